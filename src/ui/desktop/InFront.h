// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows that stay above every other program's windows while the player
// wants them there (tst_desktop: windowsInFrontStayAboveAnotherProgram,
// windowsAreInFrontAgainAfterARestart; under Wine: program_stays_in_front).
// On X11 the window manager is asked for _NET_WM_STATE_ABOVE directly
// (InFrontX11.cpp): once Qt's WindowStaysOnTopHint has changed, Qt makes the
// window anew at its next show, under another id. Elsewhere Qt's hint does it,
// a topmost window on Windows (InFrontByQt.cpp). Qt's own Wayland platform
// has no way to ask for it.
#pragma once

class QWidget;

[[nodiscard]] bool PlatformKeepsWindowsInFront();

// Shown, hidden or about to be mapped; a window that was never in front
// is not touched.
void SetKeptInFront(QWidget& window, bool inFront);

// Each platform's way of asking (InFrontX11.cpp, InFrontByQt.cpp); false
// where the window must be shown first.
bool AskToKeepInFront(QWidget& window, bool inFront);
// Qt's WindowStaysOnTopHint, changed in place.
void AskQtToKeepInFront(QWidget& window, bool inFront);
