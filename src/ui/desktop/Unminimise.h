// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Brings a minimised window back on every window manager: mutter leaves an
// iconic window exposed, shows it again only when asked to activate it, and
// keeps it minimised while Qt believes it restored (tst_desktop_mutter:
// restoringGivesBackTheActiveWindow). A window that is not exposed is not
// asked: Qt would ask only once it is mapped again, when the window manager
// has focused it already (fluxbox), so the request would only take the
// activation once more. The window that is to be active is activated after
// it.
#pragma once

class QWidget;

void Unminimise(QWidget& window);
