// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal in the city's file: it comes back whole, times and undone
// steps with it, undo reaches back through a reopened file to the record
// the journal began with, bit for bit, and the longest journal fits the
// file. A journal that does not lead to the city's record is refused.

#include "cityfiles/CityFile.h"
#include "cityfiles/CityFormat.h"
#include "cityfiles/CityKeeper.h"
#include "support/CityExamples.h"
#include "support/RandomClicks.h"
#include "support/SameBits.h"
#include "support/Script.h"
#include "support/TestClock.h"
#include "tally/City.h"
#include "tally/Journal.h"
#include "tally/SilentDisplay.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <random>

class TestJournalFile : public QObject {
  Q_OBJECT

private slots:
  void journalComesBackWhole();
  void tenThousandChangesUndoBackToTheStart();
  void longestJournalFitsTheFile();
  void journalsThatCannotBeTrustedAreRefused_data();
  void journalsThatCannotBeTrustedAreRefused();
};

namespace {

using std::chrono::seconds;

// A city whose clock moves on by the given seconds at each step.
struct TimedCity {
  explicit TimedCity(seconds between, TMoment from = Evening) { TakeTimeEvery(city, between, from); }

  TCity city;
  TSilentDisplay display;
};

// Each row as "time step", "*" after an undone one.
QStringList Rows(const TTallyHistory& history)
{
  QStringList rows;
  for (std::size_t row = 0; row < history.Size(); ++row) {
    rows << QStringLiteral("%1 %2%3")
                .arg(history[row].When.time_since_epoch().count())
                .arg(QString::fromStdString(StepName(history[row].Step)))
                .arg(history.IsUndone(row) ? "*" : "");
  }
  return rows;
}

QByteArray JournalCityText()
{
  TimedCity timed(seconds(75));
  PlayScript(timed.city, timed.display, "Каторга | + | Библиотека*2 | undo | Сброс | - | + | undo | undo");
  return CityText(timed.city.Tally(), timed.city.History());
}

}  // namespace

// The corpus' file was written by the Linux build: the Windows build writes
// the same bytes, so that a city goes either way.
void TestJournalFile::journalComesBackWhole()
{
  const QByteArray text = JournalCityText();
  QFile written(CorpusFile("valid-journal"));
  QVERIFY(written.open(QIODevice::ReadOnly));
  QCOMPARE(text, written.readAll());

  const TCityReading reading = ReadCityText(text);
  QVERIFY2(reading.Tally, qPrintable(reading.Problem));
  const QStringList expected{
      "1799006475 Каторга (Диктатура)", "1799006550 + деревня",
      "1799006625 Библиотека (Магия)",  "1799006775 Сброс*",
      "1799006850 + деревня*",
  };
  QCOMPARE(Rows(reading.History), expected);
  QCOMPARE(reading.History.UndoCount(), std::size_t(3));
  QVERIFY(*reading.Tally == reading.History.NextRedo().Before);
}

// A long game: ten thousand clicks with undos and redos among them, kept
// in the city's file as they happen, reopened, and undone to the start.
void TestJournalFile::tenThousandChangesUndoBackToTheStart()
{
  QTemporaryDir folder;
  const QString path = folder.filePath("город.zorbelcity");
  std::vector<TCityTally> states;
  {
    TimedCity timed(seconds(7));
    TCityKeeper keeper;
    timed.city.TellChangesTo(keeper);
    QVERIFY(keeper.Open(path, TCityKeeper::TMissing::StartsEmpty).Tally);
    states.push_back(timed.city.Tally());
    std::mt19937 random(41);
    for (const TStep& click : RandomClicks(41, 20'000)) {
      if (timed.city.History().Size() == 10'000) {
        break;
      }
      if (random() % 10 == 0 && timed.city.History().CanUndo()) {
        timed.city.Undo(timed.display);
        states.pop_back();
      } else {
        timed.city.Perform(timed.display, click);
        if (timed.city.Tally() != states.back()) {
          states.push_back(timed.city.Tally());
        }
      }
    }
    QCOMPARE(timed.city.History().Size(), std::size_t(10'000));
    keeper.Settle();
  }
  QVERIFY2(QFileInfo(path).size() < LargestCityText / 10,
           qPrintable(QString::number(QFileInfo(path).size())));

  TCityKeeper keeper;
  TCityReading reading = keeper.Open(path, TCityKeeper::TMissing::Refused);
  QVERIFY2(reading.Tally, qPrintable(reading.Problem));
  TCity city;
  TSilentDisplay display;
  city.Start(display, *reading.Tally, std::move(reading.History));
  QCOMPARE(city.History().UndoCount(), states.size() - 1);
  while (city.History().CanUndo()) {
    QVERIFY(SameBits(city.Tally(), states.back()));
    states.pop_back();
    city.Undo(display);
  }
  QCOMPARE(states.size(), std::size_t(1));
  QVERIFY(SameBits(city.Tally(), states.front()));
}

// The history's whole depth, each step as far from the last as the latest
// time allows: the file's longest journal.
void TestJournalFile::longestJournalFitsTheFile()
{
  TimedCity timed(seconds(2'534'023), TMoment(seconds(0)));
  for (std::size_t step = 0; step < TTallyHistory::Depth; ++step) {
    timed.city.Perform(timed.display,
                       TStep::Of(step % 2 == 0 ? TStepKind::AddVillage : TStepKind::RemoveVillage));
  }
  const QByteArray text = CityText(timed.city.Tally(), timed.city.History());
  QVERIFY2(text.size() <= LargestCityText, qPrintable(QString::number(text.size())));
  const TCityReading reading = ReadCityText(text);
  QVERIFY2(reading.Tally, qPrintable(reading.Problem));
  QCOMPARE(reading.History.Size(), TTallyHistory::Depth);
}

void TestJournalFile::journalsThatCannotBeTrustedAreRefused_data()
{
  QTest::addColumn<QByteArray>("from");
  QTest::addColumn<QByteArray>("to");
  QTest::addColumn<QString>("problem");
  QTest::newRow("a step that is none")
      << QByteArray("75a3 ") << QByteArray("75h3 ") << "журнал в нём повреждён";
  QTest::newRow("a building past the list")
      << QByteArray("75a3 ") << QByteArray("75a6 ") << "журнал в нём повреждён";
  QTest::newRow("time going back") << QByteArray(" 75+ ") << QByteArray(" -75+ ") << "журнал в нём повреждён";
  QTest::newRow("more undone than there are steps")
      << QByteArray("\"undone\": 2") << QByteArray("\"undone\": 6") << "журнал в нём повреждён";
  QTest::newRow("a start that cannot be")
      << QByteArray("\"villages\": 0\n        }") << QByteArray("\"villages\": 7\n        }")
      << "журнал в нём повреждён";
  QTest::newRow("steps that lead elsewhere") << QByteArray("\"undone\": 2") << QByteArray("\"undone\": 1")
                                             << "журнал в нём не ведёт к записи города";
  QTest::newRow("a step that changes nothing")
      << QByteArray(" 150r 75+") << QByteArray(" 150r 75-") << "журнал в нём не ведёт к записи города";
}

void TestJournalFile::journalsThatCannotBeTrustedAreRefused()
{
  QFETCH(QByteArray, from);
  QFETCH(QByteArray, to);
  QFETCH(QString, problem);
  QByteArray text = JournalCityText();
  QVERIFY2(text.count(from) == 1, text.constData());
  const TCityReading reading = ReadCityText(text.replace(from, to));
  QVERIFY(!reading.Tally);
  QCOMPARE(reading.Problem, problem);
}

QTEST_GUILESS_MAIN(TestJournalFile)
#include "tst_journalfile.moc"
