// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A window that waits for an answer and that the platform draws in Qt's
// place (GTK's file chooser, once Debian's qt6-gtk-platformtheme is there)
// is no window of Qt's: it takes the rules of the program's own through the
// window system. It is centred on the monitor of the window it belongs to
// and kept in sight, that window and the main window with it
// (tst_desktop_*_gtk: formsComeBackWithTheWindowCalledUp,
// calledUpWindowOpensOnTheMonitorOfItsCaller, calledUpWindowIsWhollyOnItsMonitor).
// Where the platform draws no such window, nothing (PlatformDialogNone.cpp).
#pragma once

class QWidget;

void KeepPlatformDialogInSight(QWidget& dialog, QWidget& mainWindow);
