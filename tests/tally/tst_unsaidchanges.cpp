// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Clicks that come faster than a screen reader is given them are said as one
// utterance of the state they reached.

#include "support/RecordingDisplay.h"
#include "support/Script.h"
#include "tally/City.h"
#include "tally/UnsaidChanges.h"

#include <QTest>

// Plays scripts of clicks on a city and checks the one utterance that the gathered changes add up
// to. Each row has a script whose changes count as already said, a burst that follows it on the
// same city, and the words expected for the burst. A display that keeps the burst's changes in a
// TUnsaidChanges stands between the script and the check.
class TestUnsaidChanges : public QObject {
  Q_OBJECT

private slots:
  void burstIsSaidAsTheStateReached_data();
  void burstIsSaidAsTheStateReached();
};

namespace {

// Holds back every change it is told of, as the announcer does during its pause.
class HoldingDisplay : public RecordingDisplay {
public:
  void AnnounceChange(const TSpokenChange& change) override { unsaid.Add(change); }

  TUnsaidChanges unsaid;
};

}  // namespace

void TestUnsaidChanges::burstIsSaidAsTheStateReached_data()
{
  QTest::addColumn<QString>("said");
  QTest::addColumn<QString>("burst");
  QTest::addColumn<QString>("utterance");

  QTest::newRow("one change, in its own words") << "+"
                                                << "Каторга"
                                                << "Каторга, Диктатура. Диктатура 20 процентов, Зелёная "
                                                   "производительность 7, Серая производительность 5";
  // With the build made beforehand there are seventeen: grey reaches 17 * 5 = 85, while the
  // branch, at 20 percent a build, stops at 100.
  QTest::newRow("the same build held down: its branch where it ended")
      << "Каторга"
      << "Каторга*16"
      << "Каторга, Диктатура. Диктатура 100 процентов, Серая производительность 85";
  // Dictatorship is built first but said second, since the last change leads. Its 10 percent must
  // still be said, or the listener would miss it.
  QTest::newRow("builds in two branches: both, the last one's first")
      << ""
      << "Тюрьма | Форум"
      << "Форум, Республика. Республика 20 процентов, Диктатура 10 процентов, Беспорядки второго рода 0 "
         "целых две десятых процента";
  QTest::newRow("villages one way: the count reached")
      << "+"
      << "+ | +"
      << "Количество деревень 3, Зелёная производительность 15";
  // The count ends at 1, where it began, yet the burst is not silent.
  QTest::newRow("there and back: the last change says where it stands")
      << "+"
      << "- | +"
      << "Количество деревень 1, Зелёная производительность 5";
  // The second undo takes back the first build, so Тюрьма is named, but both branches are said at
  // 0.
  QTest::newRow("undone twice: what the second left")
      << "Тюрьма | Форум"
      << "undo | undo"
      << "Отменено. Тюрьма, Диктатура. Диктатура 0 процентов, Республика 0 процентов, Беспорядки второго "
         "рода 0 процентов";
  QTest::newRow("ending on a reset: only grey is left to say") << "+"
                                                               << "Тюрьма | Сброс"
                                                               << "Сброс, Серая производительность 15";
}

void TestUnsaidChanges::burstIsSaidAsTheStateReached()
{
  QFETCH(QString, said);
  QFETCH(QString, burst);
  QFETCH(QString, utterance);
  TCity city;
  RecordingDisplay saying;
  // A separate display takes these changes, so they move the city on without entering the held
  // burst.
  PlayScript(city, saying, said);
  HoldingDisplay holding;
  PlayScript(city, holding, burst);

  QCOMPARE(QString::fromStdString(holding.unsaid.Take(",")), utterance);
  // Taking the utterance must also empty the store, or the same changes would be said again with
  // the next burst.
  QVERIFY(holding.unsaid.Empty());
}

QTEST_GUILESS_MAIN(TestUnsaidChanges)
#include "tst_unsaidchanges.moc"
