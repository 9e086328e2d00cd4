// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tally/City.h"

#include "tally/Announcement.h"
#include "tally/Figure.h"
#include "tally/FormatFigure.h"

namespace {

// With no step waiting, next is null and the bare verb comes back; with one, the menu reads like
// "Отменить: Каторга (Диктатура)".
std::string Caption(std::string verb, const TTallyHistory::TEntry* next)
{
  if (next != nullptr) {
    verb += ": " + StepName(next->Step);
  }
  return verb;
}

std::string SpokenCaption(std::string verb, const TTallyHistory::TEntry* next)
{
  if (next != nullptr) {
    verb.append(" ").append(SpokenStepName(next->Step));
  }
  return verb;
}

// Every gauge and figure.
void ShowWholeTally(const TCityTally& tally, TTallyDisplay& display)
{
  for (TBranch branch : AllBranches) {
    display.ShowBranchScore(branch, tally.BranchScore[branch]);
  }
  // Asked for once, so the four figures share one separator.
  const std::string separator = display.DecimalSeparator();
  for (TFigure figure : AllFigures) {
    display.ShowFigure(figure, FormatFigure(FigureValue(tally, figure), separator));
  }
}

}  // namespace

TUndoRedoCaptions TCity::UndoRedoCaptions() const
{
  // NextUndo and NextRedo index the journal unchecked, so each is reached only after its Can test;
  // a null pointer then stands for "nothing there", giving the bare caption and a false flag.
  const TTallyHistory::TEntry* undo = m_history.CanUndo() ? &m_history.NextUndo() : nullptr;
  const TTallyHistory::TEntry* redo = m_history.CanRedo() ? &m_history.NextRedo() : nullptr;
  return {Caption("Отменить", undo),       undo != nullptr,
          Caption("Вернуть", redo),        redo != nullptr,
          SpokenCaption("Отменить", undo), SpokenCaption("Вернуть", redo)};
}

void TCity::Perform(TTallyDisplay& display, const TStep& step)
{
  // RunStep changes m_tally in place, so this copy is the only way to tell whether the step did
  // anything, and it becomes the entry that Undo restores.
  const TCityTally before = m_tally;
  RunStep(m_tally, display, step);
  if (m_tally != before) {
    // Recorded before Changed runs, because the captions and the listeners read the history and
    // must find the new step in it.
    m_history.Record(step, before, m_clock());
    Changed(display, THowChanged::Done, step, before);
  } else if (step.Kind == TStepKind::Reset) {
    display.AnnounceNothingDone(TNothingDone::AlreadyReset);
  }
}

void TCity::Undo(TTallyDisplay& display)
{
  if (!m_history.CanUndo()) {
    display.AnnounceNothingDone(TNothingDone::NothingToUndo);
    return;
  }
  // Changed wants the record as it stood before this change, which for an undo is the one being
  // taken back.
  const TCityTally undone = m_tally;
  // TakeUndo only moves the done mark and erases nothing, so the reference stays good for the
  // lines below.
  const TTallyHistory::TEntry& entry = m_history.TakeUndo();
  m_tally = entry.Before;
  ShowWholeTally(m_tally, display);
  Changed(display, THowChanged::Undone, entry.Step, undone);
}

void TCity::Redo(TTallyDisplay& display)
{
  if (!m_history.CanRedo()) {
    display.AnnounceNothingDone(TNothingDone::NothingToRedo);
    return;
  }
  // The record is again what it was before the step, so its operation
  // changes it, and the window, exactly as the first time.
  const TCityTally before = m_tally;
  // Run directly and not through Perform, whose Record would drop the undone steps still waiting
  // after this one.
  const TStep step = m_history.TakeRedo().Step;
  RunStep(m_tally, display, step);
  Changed(display, THowChanged::Redone, step, before);
}

void TCity::Start(TTallyDisplay& display, const TCityTally& tally, TTallyHistory history)
{
  m_tally = tally;
  m_history = std::move(history);
  ShowWholeTally(m_tally, display);
  display.ShowUndoRedo(UndoRedoCaptions());
  for (TCityListener* listener : m_listeners) {
    listener->CityStarted(*this);
  }
}

// Called once m_tally and m_history both hold their new state, since the announcement, the
// captions and the listeners all read them.
void TCity::Changed(TTallyDisplay& display, THowChanged how, const TStep& step, const TCityTally& before)
{
  display.AnnounceChange({how, step, before, m_tally});
  display.ShowUndoRedo(UndoRedoCaptions());
  for (TCityListener* listener : m_listeners) {
    listener->CityChanged(*this, how);
  }
}
