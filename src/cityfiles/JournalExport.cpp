// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cityfiles/JournalExport.h"

#include "tally/Journal.h"

#include <QDateTime>
#include <QStringList>

namespace {

// Turns a tally history into lines of text or into CSV, going through it row by row. Both forms
// take their times through LocalTime, but each has its own pattern: day first for the player, year
// first for the spreadsheet.
QDateTime LocalTime(TMoment when)
{
  return QDateTime::fromSecsSinceEpoch(when.time_since_epoch().count()).toLocalTime();
}

// Quoted only where a field needs it, its quotes doubled.
QString CsvField(const QString& field)
{
  if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\n')) {
    return field;
  }
  // The copy is there because replace() changes the string it is called on: a "b" becomes "a
  // ""b""".
  return u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

}  // namespace

QString JournalTime(TMoment when)
{
  return LocalTime(when).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

QString JournalRow(const TTallyHistory& history, std::size_t row)
{
  return JournalTime(history[row].When) + "  " + QString::fromStdString(JournalWords(history, row));
}

QString JournalAsText(const TTallyHistory& history)
{
  QStringList lines;
  for (std::size_t row = 0; row < history.Size(); ++row) {
    lines << JournalRow(history, row);
  }
  // join() puts breaks between rows only, so the last line has none after it.
  return lines.join(u'\n');
}

QByteArray JournalAsCsv(const TTallyHistory& history)
{
  QString csv = QStringLiteral("\uFEFFВремя,Изменение,Отменено\r\n");
  for (std::size_t row = 0; row < history.Size(); ++row) {
    // Only the step's name goes through CsvField, as neither the time nor the mark can hold a
    // comma or a quote. The mark is empty for a row that is not undone.
    csv += LocalTime(history[row].When).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u',' +
           CsvField(QString::fromStdString(StepName(history[row].Step))) + u',' +
           (history.IsUndone(row) ? QStringLiteral("да") : QString()) + QStringLiteral("\r\n");
  }
  return csv.toUtf8();
}
