// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tally/History.h"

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
