// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Brings a minimised window back on every window manager, mutter's and
// fluxbox's ways included (tst_desktop_mutter, tst_desktop_fluxbox:
// restoringGivesBackTheActiveWindow); the window to be active is activated
// after it.
#pragma once

class QWidget;

void Unminimise(QWidget& window);
