// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcement.h"

#include "FormatFigure.h"
#include "History.h"
#include "TallyDisplay.h"

#include <algorithm>

namespace {

void Append(std::string& utterance, std::string_view part)
{
  if (!utterance.empty()) {
    utterance += ", ";
  }
  utterance += part;
}

}  // namespace

std::string GaugeText(int score)
{
  return std::to_string(std::clamp(score, 0, GaugeMaxValue) * 100 / GaugeMaxValue) + " %";
}

std::string DescribeChange(const TCityTally& before, const TCityTally& after,
                           std::string_view decimalSeparator, std::optional<TBranch> built)
{
  std::string utterance;
  const auto sayBranch = [&](TBranch branch) {
    Append(utterance, std::string(BranchName(branch)) + " " + GaugeText(after.BranchScore[branch]));
  };
  if (built) {
    sayBranch(*built);
  }
  for (TBranch branch : AllBranches) {
    if (branch != built && before.BranchScore[branch] != after.BranchScore[branch]) {
      sayBranch(branch);
    }
  }
  for (int index = 0; index < FigureCount; ++index) {
    const auto figure = static_cast<TFigure>(index);
    const std::string text = FormatFigure(FigureValue(after, figure), decimalSeparator);
    if (text != FormatFigure(FigureValue(before, figure), decimalSeparator)) {
      Append(utterance, std::string(FigureCaption(figure)) + " " + text);
    }
  }
  return utterance;
}

std::string StepUtterance(const TStep& step, const TCityTally& before, const TCityTally& after,
                          std::string_view separator)
{
  switch (step.Kind) {
  case TStepKind::Build:
    return DescribeChange(before, after, separator, step.Branch);
  case TStepKind::Reset:
    // Only grey productivity is left standing.
    return StepName(step) + ", " + std::string(FigureCaption(figGrey)) + " " +
           FormatFigure(after.GreyProductivity, separator);
  case TStepKind::AddVillage:
  case TStepKind::RemoveVillage:
    break;
  }
  return DescribeChange(before, after, separator);
}

std::string HistoryUtterance(std::string_view done, const TStep& step, const TCityTally& before,
                             const TCityTally& after, std::string_view separator)
{
  std::string utterance = std::string(done) + ": " + StepName(step);
  const std::string change = DescribeChange(before, after, separator);
  if (!change.empty()) {
    utterance += ", " + change;
  }
  return utterance;
}
