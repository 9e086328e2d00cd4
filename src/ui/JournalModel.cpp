// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/JournalModel.h"

#include "cityfiles/JournalExport.h"
#include "tally/Journal.h"

#include <QApplication>
#include <QPalette>

// Feeds a list view from the city's history, while three counts taken by Told() hold what the view
// has heard so far. CityChanged compares them with the history, which has already moved on, and
// turns the difference into row signals; CityStarted resets the whole list. Once a view is
// attached, the row count may change only between a begin call and its end call.
TJournalModel::TJournalModel(TCity& city, QObject* parent)
    : QAbstractListModel(parent)
    , m_history(city.History())
{
  Told();
  city.TellChangesTo(*this);
}

int TJournalModel::rowCount(const QModelIndex& parent) const
{
  return parent.isValid() ? 0 : int(m_rows);
}

QVariant TJournalModel::data(const QModelIndex& index, int role) const
{
  if (!index.isValid() || std::size_t(index.row()) >= m_rows) {
    return {};
  }
  const auto row = std::size_t(index.row());
  switch (role) {
  case Qt::DisplayRole:
    return JournalRow(m_history, row);
  case Qt::AccessibleTextRole:
    return JournalTime(m_history[row].When) + ", " +
           QString::fromStdString(SpokenJournalWords(m_history, row));
  case Qt::ForegroundRole:
    if (m_history.IsUndone(row)) {
      return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    }
    return {};
  default:
    return {};
  }
}

void TJournalModel::CityChanged(const TCity& /*city*/, THowChanged how)
{
  switch (how) {
  case THowChanged::Done:
    // The steps undone before it went first, then the oldest past the depth.
    if (m_done < m_rows) {
      // With 5 rows of which 3 are done, rows 3 and 4 go here and the new step comes in as row 3.
      beginRemoveRows({}, int(m_done), int(m_rows) - 1);
      m_rows = m_done;
      endRemoveRows();
    }
    if (m_history.Forgotten() > m_forgotten) {
      beginRemoveRows({}, 0, 0);
      --m_rows;
      endRemoveRows();
    }
    beginInsertRows({}, int(m_rows), int(m_rows));
    Told();
    endInsertRows();
    break;
  case THowChanged::Undone:
  case THowChanged::Redone: {
    // Taken before Told() overwrites m_done. The lower count is the index of the row whose mark
    // changed: undoing from 3 to 2 and redoing from 2 to 3 both give row 2.
    const int marked = int(std::min(m_done, m_history.UndoCount()));
    Told();
    emit dataChanged(index(marked), index(marked),
                     {Qt::DisplayRole, Qt::AccessibleTextRole, Qt::ForegroundRole});
    break;
  }
  }
}

void TJournalModel::CityStarted(const TCity& /*city*/)
{
  beginResetModel();
  Told();
  endResetModel();
}

void TJournalModel::Told()
{
  m_rows = m_history.Size();
  m_done = m_history.UndoCount();
  m_forgotten = m_history.Forgotten();
}
