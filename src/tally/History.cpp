// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tally/History.h"

void TTallyHistory::Record(const TStep& step, const TCityTally& before, TMoment when)
{
  m_entries.erase(m_entries.begin() + std::ptrdiff_t(m_done), m_entries.end());
  // After the erase the size equals m_done. At full depth one goes out and one comes in, so m_done
  // stays as it is.
  if (m_entries.size() == Depth) {
    m_entries.pop_front();
    ++m_forgotten;
  } else {
    ++m_done;
  }
  m_entries.push_back({step, before, when});
}

const TTallyHistory::TEntry& TTallyHistory::TakeUndo()
{
  // Needs CanUndo(): with m_done at 3, entry 2 is returned and becomes the next to redo.
  return m_entries[--m_done];
}

const TTallyHistory::TEntry& TTallyHistory::TakeRedo()
{
  return m_entries[m_done++];
}
