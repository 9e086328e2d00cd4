// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Everything the program counts for one city. The program keeps exactly one
// tally for its whole run; tests make their own.
#pragma once

#include "tally/Branch.h"

#include <array>
#include <cstdint>

struct TCityTally {
  std::int32_t GreenProductivity = 0;
  std::int32_t GreyProductivity = 0;
  long double RiotPercent = 0;
  std::int32_t VillageBonus = 0;
  std::array<std::int32_t, BranchCount> BranchScore{};
  std::int32_t TopScore = 0;
  std::int32_t RunnerUpScore = 0;
  std::int32_t Villages = 0;

  // Field by field, riots compared as the extended value it is.
  friend bool operator==(const TCityTally&, const TCityTally&) = default;
};

// Sets TopScore and RunnerUpScore (the two highest branch scores, equal when
// the top is shared) and RiotPercent = TopScore * RunnerUpScore^2 / 10.
void RecalcStandings(TCityTally& tally);

// What a village gives before any building adds to it.
inline constexpr std::int32_t GreenPerVillage = 5;

// Villages * (GreenPerVillage + VillageBonus), held within 32 bits.
[[nodiscard]] std::int32_t GreenOf(std::int32_t villages, std::int32_t villageBonus);
// Sets GreenProductivity to GreenOf its villages and their bonus.
void RecalcGreen(TCityTally& tally);
