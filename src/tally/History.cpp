// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "History.h"

#include "Announcement.h"
#include "BuildingCatalogue.h"
#include "FormatFigure.h"
#include "Operations.h"

namespace {

std::string Caption(std::string verb, const TTallyHistory::TEntry* next)
{
  if (next != nullptr) {
    verb += ": " + StepName(next->Step);
  }
  return verb;
}

// Every gauge and figure.
void ShowWholeTally(const TCityTally& tally, TTallyDisplay& display)
{
  for (TBranch branch : AllBranches) {
    display.ShowBranchScore(branch, tally.BranchScore[branch]);
  }
  const std::string separator = display.DecimalSeparator();
  for (int index = 0; index < FigureCount; ++index) {
    const auto figure = static_cast<TFigure>(index);
    display.ShowFigure(figure, FormatFigure(FigureValue(tally, figure), separator));
  }
}

}  // namespace

std::string StepName(const TStep& step)
{
  switch (step.Kind) {
  case TStepKind::Build: {
    std::string_view name = BuildingCatalogue[step.Branch][step.Index].Name;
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

void DoStep(TCityTally& tally, TTallyDisplay& display, const TStep& step)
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

TUndoRedoCaptions UndoRedoCaptions(const TTallyHistory& history)
{
  const TTallyHistory::TEntry* undo = history.CanUndo() ? &history.NextUndo() : nullptr;
  const TTallyHistory::TEntry* redo = history.CanRedo() ? &history.NextRedo() : nullptr;
  return {Caption("Отменить", undo), undo != nullptr, Caption("Вернуть", redo), redo != nullptr};
}

void TTallyHistory::Record(const TStep& step, const TCityTally& before)
{
  if (m_done.size() == Depth) {
    m_done.pop_front();
  }
  m_done.push_back({step, before});
  m_undone.clear();
}

TTallyHistory::TEntry TTallyHistory::TakeUndo()
{
  TEntry entry = m_done.back();
  m_done.pop_back();
  m_undone.push_back(entry);
  return entry;
}

TTallyHistory::TEntry TTallyHistory::TakeRedo()
{
  TEntry entry = m_undone.back();
  m_undone.pop_back();
  m_done.push_back(entry);
  return entry;
}

void Perform(TCityTally& tally, TTallyHistory& history, TTallyDisplay& display, const TStep& step)
{
  const TCityTally before = tally;
  DoStep(tally, display, step);
  if (tally != before) {
    history.Record(step, before);
    display.Announce(StepUtterance(step, before, tally, display.DecimalSeparator()));
    display.ShowUndoRedo(UndoRedoCaptions(history));
  }
}

void UndoStep(TCityTally& tally, TTallyHistory& history, TTallyDisplay& display)
{
  if (!history.CanUndo()) {
    return;
  }
  const TCityTally undone = tally;
  const TTallyHistory::TEntry entry = history.TakeUndo();
  tally = entry.Before;
  ShowWholeTally(tally, display);
  display.Announce(HistoryUtterance("Отменено", entry.Step, undone, tally, display.DecimalSeparator()));
  display.ShowUndoRedo(UndoRedoCaptions(history));
}

void RedoStep(TCityTally& tally, TTallyHistory& history, TTallyDisplay& display)
{
  if (!history.CanRedo()) {
    return;
  }
  // The record is again what it was before the step, so its operation
  // changes it, and the window, exactly as the first time.
  const TCityTally before = tally;
  const TStep step = history.TakeRedo().Step;
  DoStep(tally, display, step);
  display.Announce(HistoryUtterance("Возвращено", step, before, tally, display.DecimalSeparator()));
  display.ShowUndoRedo(UndoRedoCaptions(history));
}
