// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal's rows for a view, read from the city's history itself. Each
// change is passed on as the rows it touches (one added, some dropped, one
// marked undone or done again), never as a new list, so that the view keeps
// its place and a screen reader hears nothing of it (tst_journal).
#pragma once

#include "tally/City.h"
#include "tally/CityListener.h"

#include <QAbstractListModel>

#include <cstddef>

class TJournalModel : public QAbstractListModel, public TCityListener {
public:
  TJournalModel(TCity& city, QObject* parent);

  [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

  void CityChanged(const TCity& city, THowChanged how) override;
  void CityStarted(const TCity& city) override;

private:
  void Told();

  const TTallyHistory& m_history;
  // The history as the view last heard of it.
  std::size_t m_rows = 0;
  std::size_t m_done = 0;
  std::size_t m_forgotten = 0;
};
