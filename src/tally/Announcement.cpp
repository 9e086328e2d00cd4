// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tally/Announcement.h"

#include "tally/BranchGauge.h"
#include "tally/BuildingCatalogue.h"
#include "tally/Figure.h"
#include "tally/FormatFigure.h"
#include "tally/SpokenNumber.h"

#include <algorithm>

namespace {

// Puts a change of the tally into words for a screen reader, from the step and the tallies before
// and after it. ChangeUtterance chooses the wording by how the change came about, and most of it
// ends in DescribeChange, which compares the two tallies and speaks the values of the later one.
// Parts are joined by commas and sentences by full stops, and nothing is added for an empty part,
// so no stray sign is left.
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

// The figure with its caption as a voice can say it: a synthesiser reads the
// caption's "II-ого" as Latin letters, so the riots are "второго рода", and
// their unit is a word after the figure rather than a sign in brackets.
std::string SpokenFigure(TFigure figure, const std::string& text, std::string_view separator)
{
  if (figure == figRiot) {
    return "Беспорядки второго рода " + SpokenDecimalPercent(text, separator);
  }
  return std::string(FigureCaption(figure)) + " " + text;
}

// "Отменено. Каторга, Диктатура. Диктатура 0 процентов, ...": sentences, as
// a speech server reads a colon out.
std::string HistoryUtterance(std::string_view done, const TStep& step, const TCityTally& before,
                             const TCityTally& after, std::string_view separator)
{
  std::string utterance = std::string(done) + ". " + SpokenStepName(step);
  // No built branch is passed on, so an undo or redo names a branch after the step's own name only
  // if its score changed.
  const std::string change = DescribeChange(before, after, separator);
  if (!change.empty()) {
    utterance += ". " + change;
  }
  return utterance;
}

}  // namespace

std::string SpokenStepName(const TStep& step)
{
  switch (step.Kind) {
  case TStepKind::Build: {
    std::string name(BuildingCatalogue[step.Branch][step.Index].Name);
    // Drops trailing blanks, which would otherwise stand before the comma. For a name of blanks
    // alone the search gives npos, and npos + 1 is 0, so the whole name goes.
    name.erase(name.find_last_not_of(' ') + 1);
    // Hyphens become blanks only in this copy; the catalogue keeps its spelling.
    std::ranges::replace(name, '-', ' ');
    return name + ", " + std::string(BranchName(step.Branch));
  }
  case TStepKind::AddVillage:
    return "плюс деревня";
  case TStepKind::RemoveVillage:
    return "минус деревня";
  case TStepKind::Reset:
    break;
  }
  return StepName(step);
}

std::string DescribeChange(const TCityTally& before, const TCityTally& after,
                           std::string_view decimalSeparator, std::optional<TBranch> built)
{
  std::string utterance;
  const auto sayBranch = [&](TBranch branch) {
    // Speaks the score's place between the gauge's two ends as a percentage, not the score itself.
    const int percent = PercentOf(after.BranchScore[branch], GaugeMinValue, GaugeMaxValue);
    Append(utterance, std::string(BranchName(branch)) + " " + SpokenPercent(std::to_string(percent)));
  };
  // Said before the loop and without comparing scores, so that a build is confirmed even if the
  // score stayed the same.
  if (built) {
    sayBranch(*built);
  }
  for (TBranch branch : AllBranches) {
    // Leaves out the branch already said. When nothing was built, the empty optional equals no
    // branch, so the scores alone decide.
    if (branch != built && before.BranchScore[branch] != after.BranchScore[branch]) {
      sayBranch(branch);
    }
  }
  for (TFigure figure : AllFigures) {
    const std::string text = FormatFigure(FigureValue(after, figure), decimalSeparator);
    // Compares the texts, not the numbers: a change too small to show in the formatted figure is
    // not spoken.
    if (text != FormatFigure(FigureValue(before, figure), decimalSeparator)) {
      Append(utterance, SpokenFigure(figure, text, decimalSeparator));
    }
  }
  return utterance;
}

std::string StepUtterance(const TStep& step, const TCityTally& before, const TCityTally& after,
                          std::string_view separator)
{
  switch (step.Kind) {
  case TStepKind::Build:
    return SpokenStepName(step) + ". " + DescribeChange(before, after, separator, step.Branch);
  case TStepKind::Reset:
    // Only grey productivity is left standing.
    return StepName(step) + ", " +
           SpokenFigure(figGrey, FormatFigure(after.GreyProductivity, separator), separator);
  // A village step is not named, only its effect, so the utterance is empty if no score and no
  // figure's text changed.
  case TStepKind::AddVillage:
  case TStepKind::RemoveVillage:
    break;
  }
  return DescribeChange(before, after, separator);
}

// The tallies are those around the undo, not around the step when it was first done: "after" is
// the city with the step taken back, and its values are the ones spoken.
std::string UndoUtterance(const TStep& step, const TCityTally& before, const TCityTally& after,
                          std::string_view separator)
{
  return HistoryUtterance("Отменено", step, before, after, separator);
}

// Here "after" is the city with the step in force again.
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
  // Done leaves the switch for the return below, which also gives the function a result after the
  // last case.
  case THowChanged::Done:
    break;
  }
  return StepUtterance(change.Step, change.Before, change.After, separator);
}

std::string CityOpenedUtterance(std::string_view name)
{
  // A string_view cannot be joined to text with + directly, so the name is copied into a string
  // first.
  return "Открыт город " + std::string(name);
}

std::string CitySavedUtterance()
{
  return "Город сохранён";
}

std::string NewCityUtterance()
{
  return "Новый город";
}

std::string NothingDoneUtterance(TNothingDone what)
{
  switch (what) {
  case TNothingDone::NothingToUndo:
    return "Нечего отменить";
  case TNothingDone::NothingToRedo:
    return "Нечего вернуть";
  // Handled by the return after the switch, so that the function ends with a text on every path.
  case TNothingDone::AlreadyReset:
    break;
  }
  return "Город уже сброшен";
}
