// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps Qt's widgets knowing which of the program's windows the system has
// made active. When a file dialog is accepted with Enter while Qt's
// completer offers a file, Qt 6.4 lets the focus go to the main window
// without taking it as the active window: keys still reach it, but the
// accessibility bus is told that it was deactivated and of nothing after,
// and Orca says nothing more of the program. So once the system's focus
// has moved, or a popup has closed, a window that has the focus but is not
// Qt's active window is made so, which tells the bus of it and its focused
// control. Proved by orca_speaks_every_change (the Ctrl+O journey with the
// completer, then Tab).
#pragma once

// Before the first window.
void KeepTheActiveWindowKnown();
