// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Two records compared to the last bit, as undo and a reopened journal must
// give them back.
#pragma once

#include "tally/CityTally.h"

#include <cstddef>
#include <cstring>

// Padding aside: the extended riots value has six unused bytes.
inline bool SameBits(const TCityTally& left, const TCityTally& right)
{
  constexpr std::size_t riotBits = 10;
  return left == right && std::memcmp(&left.RiotPercent, &right.RiotPercent, riotBits) == 0;
}
