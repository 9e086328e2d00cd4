// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Undo and redo. Every click that changes the tally goes through Perform,
// which keeps the record as it was before; UndoStep puts that record back and
// RedoStep runs the same operation again from it. Nothing is kept on disk: the
// history ends with the program, like the tally.
#pragma once

#include "Branch.h"
#include "CityTally.h"
#include "TallyDisplay.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

enum class TStepKind { Build, AddVillage, RemoveVillage, Reset };

// One click of the player's: an operation with what it was given.
struct TStep {
  TStepKind Kind = TStepKind::Reset;
  TBranch Branch = brDictatorship;  // Build only
  int Index = -1;                   // Build only: the selected list index

  static TStep Build(TBranch branch, int index) { return {TStepKind::Build, branch, index}; }
  static TStep Of(TStepKind kind) { return {kind, brDictatorship, -1}; }
};

// The step in the player's words: "Каторга (Диктатура)", "+ деревня",
// "- деревня", "Сброс".
std::string StepName(const TStep& step);

class TTallyHistory {
public:
  // The oldest step is forgotten once this many are kept.
  static constexpr std::size_t Depth = 100'000;

  struct TEntry {
    TStep Step;
    TCityTally Before;  // the whole record as it was before the step
  };

  [[nodiscard]] bool CanUndo() const { return !m_done.empty(); }
  [[nodiscard]] bool CanRedo() const { return !m_undone.empty(); }
  [[nodiscard]] const TEntry& NextUndo() const { return m_done.back(); }
  [[nodiscard]] const TEntry& NextRedo() const { return m_undone.back(); }
  [[nodiscard]] std::size_t UndoCount() const { return m_done.size(); }

  // A new step: what was undone can no longer be done again.
  void Record(const TStep& step, const TCityTally& before);
  TEntry TakeUndo();
  TEntry TakeRedo();

private:
  std::deque<TEntry> m_done;
  std::vector<TEntry> m_undone;
};

// Runs the step's operation, and nothing more.
void DoStep(TCityTally& tally, TTallyDisplay& display, const TStep& step);

// The captions of undo and redo for what the history holds now.
TUndoRedoCaptions UndoRedoCaptions(const TTallyHistory& history);

// Runs the step's operation; a step that changed the tally is kept to be
// undone, one that changed nothing (a refusal, an empty selection) is not.
void Perform(TCityTally& tally, TTallyHistory& history, TTallyDisplay& display, const TStep& step);

// Takes back the last step: every figure and gauge shows the record as it was.
void UndoStep(TCityTally& tally, TTallyHistory& history, TTallyDisplay& display);
// Does the last undone step again, showing what its operation shows.
void RedoStep(TCityTally& tally, TTallyHistory& history, TTallyDisplay& display);
