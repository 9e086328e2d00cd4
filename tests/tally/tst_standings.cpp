// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tally/CityTally.h"
#include "tally/FormatFigure.h"

#include <QStringList>
#include <QTest>

// Checks two recalculations of a city tally, each on a fresh tally filled by hand. Qt Test calls a
// test slot once for every row that its _data partner adds, so the fetched names and types must
// match the columns declared there. Scores enter as text, and RecalcStandings must leave the top
// score, the runner-up and the riot figure; RecalcGreen is tested separately.
class TestStandings : public QObject {
  Q_OBJECT

private slots:
  void ranksTheTwoHighestScores_data();
  void ranksTheTwoHighestScores();
  void greenProductivityFollowsVillagesAndBonus_data();
  void greenProductivityFollowsVillagesAndBonus();
};

namespace {

// "3 2 0 0 0 0 0": the seven branch scores, Dictatorship to Technocracy.
TCityTally TallyWithScores(const QString& scores)
{
  TCityTally tally;
  const QStringList values = scores.split(' ', Qt::SkipEmptyParts);
  for (TBranch branch : AllBranches) {
    // The branch is the index into the text, so a row needs a number for each branch. A word that
    // is not a number would count as 0 without an error.
    tally.BranchScore[branch] = values.at(branch).toInt();
  }
  return tally;
}

}  // namespace

void TestStandings::ranksTheTwoHighestScores_data()
{
  QTest::addColumn<QString>("scores");
  QTest::addColumn<int>("top");
  QTest::addColumn<int>("runnerUp");
  QTest::addColumn<QString>("riot");

  QTest::newRow("all zero") << "0 0 0 0 0 0 0" << 0 << 0 << "0";
  QTest::newRow("one branch above zero") << "1 0 0 0 0 0 0" << 1 << 0 << "0";
  // The riot figures here fit top * runner-up * runner-up / 10: 3 * 2 * 2 / 10 = 1.2.
  QTest::newRow("Dictatorship leads Republic") << "3 2 1 0 0 0 0" << 3 << 2 << "1,2";
  QTest::newRow("runner-up shared below the top") << "0 2 4 0 0 2 0" << 4 << 2 << "1,6";
  // A tie fills both places, so the runner-up is 3 and not the next lower 1, giving 27 / 10 = 2.7.
  QTest::newRow("tie at the top keeps runner-up equal") << "3 1 3 1 0 1 0" << 3 << 3 << "2,7";
  QTest::newRow("three-way tie at the top") << "3 0 3 1 3 0 0" << 3 << 3 << "2,7";
  QTest::newRow("tie at the top without Dictatorship") << "0 5 0 0 0 5 0" << 5 << 5 << "12,5";
  QTest::newRow("top held by the last branch alone") << "1 0 0 0 0 0 5" << 5 << 1 << "0,5";
  QTest::newRow("Dictatorship alone at the top") << "6 1 4 0 0 0 2" << 6 << 4 << "9,6";
  QTest::newRow("score above the gauge counts in full") << "0 0 0 12 3 0 0" << 12 << 3 << "10,8";
  // 1293 * 1292 * 1292 is 2158358352, just past the signed 32-bit limit of 2147483647.
  QTest::newRow("product past the 32-bit range stays exact")
      << "0 0 1292 1293 0 0 0" << 1293 << 1292 << "215835835,2";
}

void TestStandings::ranksTheTwoHighestScores()
{
  QFETCH(QString, scores);
  QFETCH(int, top);
  QFETCH(int, runnerUp);
  QFETCH(QString, riot);

  TCityTally tally = TallyWithScores(scores);
  RecalcStandings(tally);

  QCOMPARE(tally.TopScore, top);
  QCOMPARE(tally.RunnerUpScore, runnerUp);
  QCOMPARE(QString::fromStdString(FormatFigure(tally.RiotPercent, ",")), riot);
}

void TestStandings::greenProductivityFollowsVillagesAndBonus_data()
{
  QTest::addColumn<int>("villages");
  QTest::addColumn<int>("bonus");
  QTest::addColumn<int>("green");

  QTest::newRow("no villages and a bonus") << 0 << 7 << 0;
  QTest::newRow("villages without a bonus") << 2 << 0 << 10;
  // The rows fit villages * (5 + bonus), here 3 * (5 + 5) = 30; without villages the bonus yields
  // nothing.
  QTest::newRow("three villages, bonus five") << 3 << 5 << 30;
}

void TestStandings::greenProductivityFollowsVillagesAndBonus()
{
  QFETCH(int, villages);
  QFETCH(int, bonus);
  QFETCH(int, green);

  TCityTally tally;
  tally.Villages = villages;
  tally.VillageBonus = bonus;
  RecalcGreen(tally);

  QCOMPARE(tally.GreenProductivity, green);
}

QTEST_APPLESS_MAIN(TestStandings)
#include "tst_standings.moc"
