// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The steps that can be undone and redone, each with the whole record as it
// was before it. Nothing is kept on disk: the history ends with the program.
#pragma once

#include "tally/CityTally.h"
#include "tally/Step.h"

#include <cstddef>
#include <deque>
#include <vector>

class TTallyHistory {
public:
  // The oldest step is forgotten once this many are kept.
  static constexpr std::size_t Depth = 100'000;

  struct TEntry {
    TStep Step;
    TCityTally Before;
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
