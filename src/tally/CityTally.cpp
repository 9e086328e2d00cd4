// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tally/CityTally.h"

#include "tally/Saturating.h"

void RecalcStandings(TCityTally& tally)
{
  const auto& score = tally.BranchScore;

  tally.TopScore = score[brDictatorship];
  for (TBranch branch : AllBranches) {
    if (score[branch] > tally.TopScore) {
      tally.TopScore = score[branch];
    }
  }

  // Each branch at the top takes the best of the others; with a shared top
  // that best is the top itself, and the last such branch has the final say.
  for (TBranch top : AllBranches) {
    if (score[top] != tally.TopScore) {
      continue;
    }
    const TBranch first = top == brDictatorship ? brRepublic : brDictatorship;
    tally.RunnerUpScore = score[first];
    for (TBranch other : AllBranches) {
      if (other != top && other != first && score[other] > tally.RunnerUpScore) {
        tally.RunnerUpScore = score[other];
      }
    }
  }

  // Multiplied in the extended type: the 32-bit product would overflow once
  // both scores pass 1290, and stays exact here up to scores near 2.6 million.
  const long double product =
      static_cast<long double>(tally.TopScore) * tally.RunnerUpScore * tally.RunnerUpScore;
  tally.RiotPercent = product / 10;
}

std::int32_t GreenOf(std::int32_t villages, std::int32_t villageBonus)
{
  return Saturated(std::int64_t{villages} * villageBonus + std::int64_t{villages} * GreenPerVillage);
}

void RecalcGreen(TCityTally& tally)
{
  tally.GreenProductivity = GreenOf(tally.Villages, tally.VillageBonus);
}
