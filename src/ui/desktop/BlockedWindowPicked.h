// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// While a window waits for an answer, Qt hands the focus of a window it
// blocks on to the waiting one, but some X11 window managers have raised the
// blocked window over it by then, and Qt cannot hand anything to a dialog
// the platform draws in its place. Here the program learns that the player
// picked a blocked window, for as long as the context lives
// (BlockedWindowPickedX11.cpp); Windows keeps a dialog above the windows it
// blocks itself (BlockedWindowPickedNone.cpp).
#pragma once

#include <functional>

class QObject;

void WhenABlockedWindowIsPicked(QObject& context, std::function<void()> picked);
