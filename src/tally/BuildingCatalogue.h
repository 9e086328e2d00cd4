// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The 35 buildings a city can erect, five to a branch, with what each adds.
#pragma once

#include "tally/Branch.h"

#include <array>
#include <cstdint>
#include <string_view>

struct TBuildingInfo {
  TBranch Branch;
  int Index;              // place in the branch's list, 0 to 4
  std::string_view Name;  // as the list shows it, trailing blank included
  std::int32_t ScoreDelta;
  std::int32_t GreyDelta;   // 0: grey productivity is left alone
  std::int32_t BonusDelta;  // 0: the village bonus is left alone
};

inline constexpr int BuildingsPerBranch = 5;

using TBranchBuildings = std::array<TBuildingInfo, BuildingsPerBranch>;

// Indexed by branch, then by list index.
extern const std::array<TBranchBuildings, BranchCount> BuildingCatalogue;
