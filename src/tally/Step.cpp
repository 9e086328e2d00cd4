// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tally/Step.h"

#include "tally/BuildingCatalogue.h"
#include "tally/Operations.h"

#include <string_view>

// Names a step for the player and runs it, each by a switch on its kind. Only a build reads the
// branch and index, and the index must be one of the catalogue's, as it is used here unchecked.
std::string StepName(const TStep& step)
{
  switch (step.Kind) {
  case TStepKind::Build: {
    std::string_view name = BuildingCatalogue[step.Branch][step.Index].Name;
    // Drops trailing spaces before the bracket; in a name of nothing but spaces, npos + 1 wraps to
    // 0 and leaves it empty.
    name = name.substr(0, name.find_last_not_of(' ') + 1);
    return std::string(name) + " (" + std::string(BranchName(step.Branch)) + ")";
  }
  case TStepKind::AddVillage:
    return "+ деревня";
  case TStepKind::RemoveVillage:
    return "- деревня";
  case TStepKind::Reset:
    return "Сброс";
  }
  return {};
}

void RunStep(TCityTally& tally, TTallyDisplay& display, const TStep& step)
{
  switch (step.Kind) {
  case TStepKind::Build:
    BuildBuilding(tally, display, step.Branch, step.Index);
    break;
  case TStepKind::AddVillage:
    AddVillage(tally, display);
    break;
  case TStepKind::RemoveVillage:
    RemoveVillage(tally, display);
    break;
  case TStepKind::Reset:
    ResetTally(tally, display);
    break;
  }
}
