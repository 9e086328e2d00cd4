// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the accessibility bus told rightly, and once, which window is
// active. Qt tells the bus of an activation by the state it reads as it
// tells it, and Qt 6.4 reads the main window it activates at start as
// inactive: the bus hears it was deactivated. So once the program is idle,
// a window that Qt holds active but the bus was last told is not is told
// again, with its focused control. And when a popup menu opens over a
// window, Qt tells the bus again that the window is active, and Orca 43
// reads its title after the menu's first entry, as if the menu had closed:
// while a popup is open, an activation the bus has been told already is
// not told again (ActivationToldOnce.cpp). From Qt 6.8 on, Qt reads the
// state rightly and tells the bus as it is (ActivationToldAsQtTellsIt.cpp):
// told again there, a refusal box's activation cut Orca 48 short of its
// text. Proved by orca_speaks_every_change (the menu with nothing in it to
// undo, the refusals) on both Qts.
#pragma once

// Before the first window.
void TellActivationsOnce();
