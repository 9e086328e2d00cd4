// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tally/TallyCheck.h"

#include "tally/Operations.h"

#include <cstdint>

// Checks a tally in steps and returns the first mismatch as a message: the village count, both
// ends allowed, then the bonus and branch scores, then the figures derived from them. The ranges
// come first, so a derived figure is worked out only from inputs already within bounds, and the
// message names the cause rather than its consequence.
std::optional<std::string> WhyUnreachable(const TCityTally& tally)
{
  if (tally.Villages < 0 || tally.Villages > MaxVillages) {
    return "деревень " + std::to_string(tally.Villages) + ", а их бывает от 0 до " +
           std::to_string(MaxVillages);
  }
  if (tally.VillageBonus < 0) {
    return "прибавка с деревни меньше нуля (" + std::to_string(tally.VillageBonus) + ")";
  }
  for (TBranch branch : AllBranches) {
    if (tally.BranchScore[branch] < 0) {
      return "счёт ветви «" + std::string(BranchName(branch)) + "» меньше нуля (" +
             std::to_string(tally.BranchScore[branch]) + ")";
    }
  }
  const std::int32_t green = GreenOf(tally.Villages, tally.VillageBonus);
  if (green != tally.GreenProductivity) {
    return "зелёная производительность " + std::to_string(tally.GreenProductivity) +
           " не следует из деревень и прибавки с деревни (" + std::to_string(green) + ")";
  }
  // Recalculated on a copy, so the record's own standings stay as read for the comparison.
  TCityTally standings = tally;
  RecalcStandings(standings);
  if (standings.TopScore != tally.TopScore || standings.RunnerUpScore != tally.RunnerUpScore ||
      standings.RiotPercent != tally.RiotPercent) {
    return "два высших счёта и беспорядки не следуют из счетов ветвей";
  }
  return std::nullopt;
}
