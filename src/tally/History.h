// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The city's journal: every step that changed it, oldest first, each with
// the whole record as it was before it and when it was made. The first
// DoneCount() steps are done and can be undone, the rest were undone and can
// be done again, until a new step drops them.
#pragma once

#include "tally/CityTally.h"
#include "tally/Step.h"

#include <chrono>
#include <cstddef>
#include <deque>

// When a step was made, to the second, as the system clock had it.
using TMoment = std::chrono::sys_seconds;

class TTallyHistory {
public:
  // The oldest step is forgotten once this many are kept.
  static constexpr std::size_t Depth = 100'000;

  struct TEntry {
    TStep Step;
    TCityTally Before;
    TMoment When;
  };

  [[nodiscard]] bool CanUndo() const { return m_done > 0; }
  [[nodiscard]] bool CanRedo() const { return m_done < m_entries.size(); }
  [[nodiscard]] const TEntry& NextUndo() const { return m_entries[m_done - 1]; }
  [[nodiscard]] const TEntry& NextRedo() const { return m_entries[m_done]; }
  [[nodiscard]] std::size_t UndoCount() const { return m_done; }

  // The journal, row by row.
  [[nodiscard]] std::size_t Size() const { return m_entries.size(); }
  [[nodiscard]] const TEntry& operator[](std::size_t row) const { return m_entries[row]; }
  [[nodiscard]] bool IsUndone(std::size_t row) const { return row >= m_done; }
  // How many of the oldest steps have been forgotten past the depth.
  [[nodiscard]] std::size_t Forgotten() const { return m_forgotten; }

  // A new step: what was undone can no longer be done again.
  void Record(const TStep& step, const TCityTally& before, TMoment when);
  const TEntry& TakeUndo();
  const TEntry& TakeRedo();

private:
  std::deque<TEntry> m_entries;
  std::size_t m_done = 0;
  std::size_t m_forgotten = 0;
};
