// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tally/Announcement.h"

#include "tally/BranchGauge.h"
#include "tally/Figure.h"
#include "tally/FormatFigure.h"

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

// The step as a voice can say it: "плюс деревня" where the menu shows
// "+ деревня", since a speech synthesiser drops a lone minus.
std::string SpokenStepName(const TStep& step)
{
  switch (step.Kind) {
  case TStepKind::AddVillage:
    return "плюс деревня";
  case TStepKind::RemoveVillage:
    return "минус деревня";
  case TStepKind::Build:
  case TStepKind::Reset:
    break;
  }
  return StepName(step);
}

// The figure with its caption as a voice can say it: a synthesiser reads the
// caption's "II-ого" as Latin letters, so the riots are "второго рода", and
// their unit follows the figure rather than standing in brackets.
std::string SpokenFigure(TFigure figure, const std::string& text)
{
  if (figure == figRiot) {
    return "Беспорядки второго рода " + text + "%";
  }
  return std::string(FigureCaption(figure)) + " " + text;
}

// "Отменено: Каторга (Диктатура), Диктатура 0%, ...".
std::string HistoryUtterance(std::string_view done, const TStep& step, const TCityTally& before,
                             const TCityTally& after, std::string_view separator)
{
  std::string utterance = std::string(done) + ": " + SpokenStepName(step);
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
      Append(utterance, SpokenFigure(figure, text));
    }
  }
  return utterance;
}

std::string StepUtterance(const TStep& step, const TCityTally& before, const TCityTally& after,
                          std::string_view separator)
{
  switch (step.Kind) {
  case TStepKind::Build:
    return StepName(step) + ": " + DescribeChange(before, after, separator, step.Branch);
  case TStepKind::Reset:
    // Only grey productivity is left standing.
    return StepName(step) + ", " + SpokenFigure(figGrey, FormatFigure(after.GreyProductivity, separator));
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

std::string ChangeUtterance(const TSpokenChange& change, std::string_view separator)
{
  switch (change.How) {
  case THowChanged::Undone:
    return UndoUtterance(change.Step, change.Before, change.After, separator);
  case THowChanged::Redone:
    return RedoUtterance(change.Step, change.Before, change.After, separator);
  case THowChanged::Done:
    break;
  }
  return StepUtterance(change.Step, change.Before, change.After, separator);
}

std::string CityOpenedUtterance(std::string_view name)
{
  return "Город открыт: " + std::string(name);
}

std::string CitySavedUtterance()
{
  return "Город сохранён";
}

std::string NewCityUtterance()
{
  return "Новый город";
}
