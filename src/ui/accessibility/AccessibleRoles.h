// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology takes the program's own widgets for: the main
// window is a window, each building form a dialog, a bevel a plain group
// rather than the frame of a window, which Qt would make of any QFrame.
// Proved by screen_reader_hears_every_figure, which finds each by its
// role on the accessibility bus, and tst_accessibility.
#pragma once

void InstallAccessibleRoles();
