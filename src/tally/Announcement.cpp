// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcement.h"

#include "BranchGauge.h"
#include "Figure.h"
#include "FormatFigure.h"

namespace {

void Append(std::string& utterance, std::string_view part)
{
  if (part.empty()) {
    return;
  }
  if (!utterance.empty()) {
    utterance += ", ";
  }
  utterance += part;
}

// "Отменено: Каторга (Диктатура), Диктатура 0%, ...".
std::string HistoryUtterance(std::string_view done, const TStep& step, const TCityTally& before,
                             const TCityTally& after, std::string_view separator)
{
  std::string utterance = std::string(done) + ": " + StepName(step);
  Append(utterance, DescribeChange(before, after, separator));
  return utterance;
}

}  // namespace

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
  for (TFigure figure : AllFigures) {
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

std::string UndoUtterance(const TStep& step, const TCityTally& before, const TCityTally& after,
                          std::string_view separator)
{
  return HistoryUtterance("Отменено", step, before, after, separator);
}

std::string RedoUtterance(const TStep& step, const TCityTally& before, const TCityTally& after,
                          std::string_view separator)
{
  return HistoryUtterance("Возвращено", step, before, after, separator);
}
