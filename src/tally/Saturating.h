// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The tally's 32-bit sums held at the ends of their range rather than past
// them: clicks alone take hundreds of millions to get there, but a city file
// can start close by, and the record must stay one the reader takes back.
#pragma once

#include <cstdint>
#include <limits>

constexpr std::int32_t Saturated(std::int64_t value)
{
  constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value < lowest ? lowest : (value > highest ? highest : value));
}

constexpr std::int32_t SaturatingAdd(std::int32_t value, std::int32_t delta)
{
  return Saturated(std::int64_t{value} + delta);
}
