// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A player's clicks at random, the same for the same seed: mostly buildings,
// then villages either way, and now and then "Сброс".
#pragma once

#include "tally/Step.h"

#include <cstdint>
#include <vector>

std::vector<TStep> RandomClicks(std::uint32_t seed, int count);
