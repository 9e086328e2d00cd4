// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tally/Operations.h"

#include "tally/BuildingCatalogue.h"
#include "tally/FormatFigure.h"
#include "tally/Saturating.h"

namespace {

void ShowFigure(TTallyDisplay& display, TFigure figure, long double value)
{
  display.ShowFigure(figure, FormatFigure(value, display.DecimalSeparator()));
}

void ShowVillagesAndGreen(TCityTally& tally, TTallyDisplay& display)
{
  ShowFigure(display, figVillages, tally.Villages);
  // Green depends on the number of villages, so it is worked out anew before it is shown.
  RecalcGreen(tally);
  ShowFigure(display, figGreen, tally.GreenProductivity);
}

}  // namespace

void BuildBuilding(TCityTally& tally, TTallyDisplay& display, TBranch branch, int index)
{
  // Checked before the catalogue is indexed, since the array does no check of its own.
  if (index < 0 || index >= BuildingsPerBranch) {
    return;
  }
  const TBuildingInfo& building = BuildingCatalogue[branch][index];

  tally.BranchScore[branch] = SaturatingAdd(tally.BranchScore[branch], building.ScoreDelta);
  display.ShowBranchScore(branch, tally.BranchScore[branch]);

  if (building.GreyDelta != 0) {
    tally.GreyProductivity = SaturatingAdd(tally.GreyProductivity, building.GreyDelta);
    ShowFigure(display, figGrey, tally.GreyProductivity);
  }
  // Green is villages times 5 plus the bonus, so a new bonus changes it at once: with 3 villages,
  // the bonus of 2 from "Каторга " lifts green from 15 to 21.
  if (building.BonusDelta != 0) {
    tally.VillageBonus = SaturatingAdd(tally.VillageBonus, building.BonusDelta);
    RecalcGreen(tally);
    ShowFigure(display, figGreen, tally.GreenProductivity);
  }

  // Needs the new branch score, so it follows the addition above. From an empty tally, "Каторга "
  // gives scores of 2 and 0 and riots of 0; "Форум " then makes both top scores 2, and riots 2 * 2
  // * 2 / 10 = 0.8.
  RecalcStandings(tally);
  ShowFigure(display, figRiot, tally.RiotPercent);
}

void AddVillage(TCityTally& tally, TTallyDisplay& display)
{
  // A refusal leaves the count alone but still falls through to showing the figures again.
  if (tally.Villages == MaxVillages) {
    display.ShowRefusal(TooManyVillagesMessage);
  } else {
    ++tally.Villages;
  }
  ShowVillagesAndGreen(tally, display);
}

void RemoveVillage(TCityTally& tally, TTallyDisplay& display)
{
  if (tally.Villages == 0) {
    display.ShowRefusal(NoVillageToRemoveMessage);
  } else {
    --tally.Villages;
  }
  ShowVillagesAndGreen(tally, display);
}

// Sets each field of the tally by hand and recalculates nothing, so a field added to TCityTally
// must be cleared here too. Run on a tally already reset, it changes no value, which is how
// TCity::Perform knows to say so.
void ResetTally(TCityTally& tally, TTallyDisplay& display)
{
  tally.GreyProductivity = ResetGreyProductivity;
  ShowFigure(display, figGrey, tally.GreyProductivity);
  tally.GreenProductivity = 0;
  ShowFigure(display, figGreen, tally.GreenProductivity);
  tally.Villages = 0;
  ShowFigure(display, figVillages, tally.Villages);

  // With every score at 0, the top, the runner-up and the riots are 0 as well, just as
  // RecalcStandings would find them.
  tally.BranchScore.fill(0);
  tally.TopScore = 0;
  tally.RunnerUpScore = 0;
  for (TBranch branch : AllBranches) {
    display.ShowBranchScore(branch, 0);
  }
  tally.VillageBonus = 0;

  tally.RiotPercent = 0;
  // The same text that FormatFigure gives for zero, which needs no separator.
  display.ShowFigure(figRiot, "0");
}
