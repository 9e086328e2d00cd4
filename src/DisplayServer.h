// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether there is a display to open the windows on, and which. Without one,
// Qt would abort while starting; the program reads its options first and then
// says plainly what is missing.
#pragma once

#include <QString>

// Whether the user named a platform: QT_QPA_PLATFORM or -platform.
bool PlatformChosen(int argc, const char* const argv[]);

// On X11 and Wayland systems: whether DISPLAY or WAYLAND_DISPLAY names a
// display. Elsewhere there is always one.
bool DisplayAvailable();

// On X11 and Wayland systems: whether DISPLAY names an X display, as it does
// in an X11 session and, through XWayland, in GNOME's and KDE's Wayland ones.
bool X11DisplayAvailable();

// Where the user chose no platform and there is an X display: X11 first,
// since only there can a program place its windows (the building forms at
// their designed frames and on the main window's monitor, the refusal box in
// the middle of the screen); Wayland should X11 fail.
inline constexpr const char* X11FirstPlatforms = "xcb;wayland";

// The platform that needs no display, for reading the options alone.
inline constexpr const char* NoDisplayPlatform = "minimal";

// The one line printed when the program cannot show its window.
QString NoDisplayMessage(const QString& programName);
