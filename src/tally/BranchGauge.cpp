// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tally/BranchGauge.h"

#include <algorithm>
#include <cstdint>

int PercentOf(int progress, int minValue, int maxValue)
{
  if (maxValue <= minValue) {
    return 0;
  }
  // In 64 bits: a range as wide as int's would overflow in 32.
  const std::int64_t done = std::int64_t{std::clamp(progress, minValue, maxValue)} - minValue;
  return static_cast<int>(done * 100 / (std::int64_t{maxValue} - minValue));
}

std::string PercentText(int percent)
{
  return std::to_string(percent) + "%";
}

std::string GaugeText(int score)
{
  return PercentText(PercentOf(score, GaugeMinValue, GaugeMaxValue));
}
