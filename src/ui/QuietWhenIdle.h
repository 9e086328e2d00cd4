// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// While the player is in the game, nothing of the program should wake it.
// A text caret that blinks for ever wakes it twice a second, and Qt's cache
// of drawn pieces checks every half minute what it can let go. After a quiet
// spell without keys or clicks the carets stop blinking, as GNOME's do, and
// the cache is emptied, which stops its timer; the next key or click starts
// the carets again, and the next paint fills the cache. Measured by
// bench/idle-wakeups.
#pragma once

#include <chrono>

// GNOME's spell unless told.
void QuietWhenIdle(std::chrono::milliseconds spell = std::chrono::seconds(10));
