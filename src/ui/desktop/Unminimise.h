// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Brings a minimised window back on every window manager: mutter maps an
// iconic window again only when asked to activate it, and keeps it minimised
// while Qt believes it restored (tst_desktop's
// restoringGivesBackTheActiveWindow on a tests/desktop/start-desktop of
// mutter, run by hand). The window that is to be active is activated after
// it.
#pragma once

class QWidget;

void Unminimise(QWidget& window);
