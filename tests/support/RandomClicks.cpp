// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/RandomClicks.h"

#include "tally/BuildingCatalogue.h"

#include <random>

// Turns a seed into a list of clicks by drawing one number for each and cutting its range into
// buildings, villages and a reset. The distribution's results depend on the standard library, so a
// seed replays only where the same one is used.
std::vector<TStep> RandomClicks(std::uint32_t seed, int count)
{
  std::mt19937 random(seed);
  constexpr int Buildings = BranchCount * BuildingsPerBranch;
  // Both ends are included, so ten values lie past the buildings: nine for villages, the last for
  // the reset.
  std::uniform_int_distribution<int> pick(0, Buildings + 9);
  std::vector<TStep> clicks;
  for (int click = 0; click < count; ++click) {
    const int chosen = pick(random);
    if (chosen < Buildings) {
      // With N buildings a branch, the number N + 2 means branch 1, building 2.
      clicks.push_back(
          TStep::Build(static_cast<TBranch>(chosen / BuildingsPerBranch), chosen % BuildingsPerBranch));
    } else if (chosen == Buildings + 9) {
      clicks.push_back(TStep::Of(TStepKind::Reset));
    } else {
      clicks.push_back(TStep::Of(chosen % 2 == 0 ? TStepKind::AddVillage : TStepKind::RemoveVillage));
    }
  }
  return clicks;
}
