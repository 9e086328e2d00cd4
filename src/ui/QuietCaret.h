// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A text caret that blinks for ever wakes the program twice a second while
// the player is in the game. After a quiet spell without keys or clicks the
// carets stop blinking, as GNOME's do, and the next key or click starts
// them again. Measured by bench/idle-wakeups.
#pragma once

#include <chrono>

// GNOME's spell unless told.
void QuietTheCaretsWhenIdle(std::chrono::milliseconds spell = std::chrono::seconds(10));
