// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether there is a display to open the windows on. Without one, Qt would
// abort while starting; the program reads its options first and then says
// plainly what is missing.
#pragma once

#include <QString>

// Whether the user named a platform: QT_QPA_PLATFORM or -platform.
bool PlatformChosen(int argc, const char* const argv[]);

// On X11 and Wayland systems: whether DISPLAY or WAYLAND_DISPLAY names a
// display. Elsewhere there is always one.
bool DisplayAvailable();

// The platform that needs no display, for reading the options alone.
inline constexpr const char* NoDisplayPlatform = "minimal";

// The one line printed when the program cannot show its window.
QString NoDisplayMessage(const QString& programName);
