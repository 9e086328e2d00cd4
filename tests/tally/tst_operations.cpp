// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/RecordingDisplay.h"
#include "support/Script.h"
#include "tally/BuildingCatalogue.h"
#include "tally/Operations.h"

#include <QTest>

// Runs building, village and reset steps on a bare tally, with no city and no history, and
// compares every write in its exact order. In the expected text, joined with "; ", a Gauge entry
// is a branch's score, Label12 the villages, Label13 green and Label14 grey productivity, and
// Label15 the riots. The table plays one script to set the scene, clears the writes, then plays
// the action; the other tests look at the tally's own fields or at the building catalogue.
class TestOperations : public QObject {
  Q_OBJECT

private slots:
  void writesWhatChangedInOrder_data();
  void writesWhatChangedInOrder();
  void emptySelectionBuildsNothing();
  void refusalLeavesTheTallyAlone();
  void resetTwiceEqualsResetOnce();
  void catalogueListsEveryBranchInOrder();
};

namespace {

// Runs the script through the four operations themselves, keeping no history.
void Run(const QString& script, TCityTally& tally, TTallyDisplay& display)
{
  // The tally is the caller's and is changed in place, so a second Run goes on from where the
  // first stopped.
  for (const TStep& step : ParseSteps(script)) {
    RunStep(tally, display, step);
  }
}

}  // namespace

void TestOperations::writesWhatChangedInOrder_data()
{
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("action");
  QTest::addColumn<QString>("writes");

  QTest::newRow("first building shows its gauge and riots only") << ""
                                                                 << "Тюрьма"
                                                                 << "Gauge1=1; Label15=0";
  // Riots fit top score × runner-up score² / 10 throughout this table. Here Republic has 2 and
  // Dictatorship 1: 2 × 1² / 10 = 0.2.
  QTest::newRow("runner-up appears") << "Тюрьма"
                                     << "Форум"
                                     << "Gauge2=2; Label15=0,2";
  // A building with a bonus has green written even when it stays 0, as without villages here; grey
  // is written for buildings that change it. Riots are 4 × 2² / 10 = 1.6.
  QTest::newRow("grey and bonus change, green stays zero without villages")
      << "Тюрьма | Форум"
      << "Черная башня"
      << "Gauge3=4; Label14=10; Label13=0; Label15=1,6";
  QTest::newRow("covert police then forum") << "Тайная полиция"
                                            << "Форум"
                                            << "Gauge2=2; Label15=1,2";
  // A tie counts the shared score as both top and runner-up: 3 × 3² / 10 = 2.7.
  QTest::newRow("two branches at three") << "Тайная полиция"
                                         << "Колизей"
                                         << "Gauge4=3; Label15=2,7";
  QTest::newRow("runner-up is the Dictatorship score") << "Парламент | Форум"
                                                       << "Тюрьма"
                                                       << "Gauge1=1; Label15=0,5";
  QTest::newRow("bonus multiplies with villages") << "+ | +"
                                                  << "Каторга"
                                                  << "Gauge1=2; Label14=5; Label13=14; Label15=0";
  // The two bonuses together make 6, so three villages give 3 × (5 + 6) = 33.
  QTest::newRow("second bonus building") << "+ | + | + | Артефакт"
                                         << "Монастырь"
                                         << "Gauge5=3; Label14=10; Label13=33; Label15=0,3";
  QTest::newRow("pyramid lowers grey below zero") << ""
                                                  << "Пирамида"
                                                  << "Gauge1=3; Label14=-2; Label15=0";
  // A reset leaves grey at 15, not 0, and the pyramid takes off 2.
  QTest::newRow("pyramid after a reset starts from 15") << "Сброс"
                                                        << "Пирамида"
                                                        << "Gauge1=3; Label14=13; Label15=0";
  QTest::newRow("score past the gauge still counts") << "Паровая машина | Паровая машина | Паровая машина"
                                                     << "Паровая машина"
                                                     << "Gauge7=12; Label14=40; Label15=0";
  QTest::newRow("same building twice adds twice") << "Мэрия"
                                                  << "Мэрия"
                                                  << "Gauge2=4; Label14=14; Label15=0";

  QTest::newRow("first village") << ""
                                 << "+"
                                 << "Label12=1; Label13=5";
  QTest::newRow("third village") << "+ | +"
                                 << "+"
                                 << "Label12=3; Label13=15";
  // A refusal still writes the village count and green productivity, both unchanged, after its
  // message.
  QTest::newRow("fourth village is refused, figures shown again")
      << "+ | + | +"
      << "+"
      << "Message: Один город не может контролировать больше ТРЁХ деревень!; Label12=3; Label13=15";
  QTest::newRow("no village to remove") << ""
                                        << "-"
                                        << "Message: А меньше уже некуда!; Label12=0; Label13=0";
  QTest::newRow("village with bonus two") << "Каторга"
                                          << "+"
                                          << "Label12=1; Label13=7";
  QTest::newRow("second village with bonus two") << "Каторга | +"
                                                 << "+"
                                                 << "Label12=2; Label13=14";
  QTest::newRow("village removed with bonus two") << "Каторга | + | +"
                                                  << "-"
                                                  << "Label12=1; Label13=7";
  QTest::newRow("after reset the bonus is gone") << "Каторга | Сброс"
                                                 << "+"
                                                 << "Label12=1; Label13=5";
  QTest::newRow("after reset no village to remove") << "+ | Сброс"
                                                    << "-"
                                                    << "Message: А меньше уже некуда!; Label12=0; Label13=0";

  // A reset writes every figure, changed or not, so the list does not depend on the state before
  // it; the next row expects the same from a full gauge.
  QTest::newRow("reset at start")
      << ""
      << "Сброс"
      << "Label14=15; Label13=0; Label12=0; Gauge1=0; Gauge2=0; Gauge3=0; Gauge4=0; Gauge5=0; Gauge6=0; "
         "Gauge7=0; Label15=0";
  QTest::newRow("reset after a full gauge writes the same")
      << "Паровая машина | Паровая машина | Паровая машина | Паровая машина | + | Черная башня"
      << "Сброс"
      << "Label14=15; Label13=0; Label12=0; Gauge1=0; Gauge2=0; Gauge3=0; Gauge4=0; Gauge5=0; Gauge6=0; "
         "Gauge7=0; Label15=0";
}

void TestOperations::writesWhatChangedInOrder()
{
  QFETCH(QString, before);
  QFETCH(QString, action);
  QFETCH(QString, writes);

  for (const std::string separator : {",", "."}) {
    TCityTally tally;
    RecordingDisplay display(separator);
    Run(before, tally, display);
    display.writes.clear();

    Run(action, tally, display);

    // All commas in the expected text are swapped, so a row's message must not contain one.
    QCOMPARE(display.writes.join("; "), QString(writes).replace(',', QString::fromStdString(separator)));
  }
}

void TestOperations::emptySelectionBuildsNothing()
{
  for (TBranch branch : AllBranches) {
    // Valid indexes run from 0 to BuildingsPerBranch - 1; these are the nearest ones on either
    // side.
    for (int index : {-1, BuildingsPerBranch}) {
      TCityTally tally;
      RecordingDisplay display;
      BuildBuilding(tally, display, branch, index);

      QVERIFY(display.writes.isEmpty());
      QCOMPARE(tally.BranchScore, TCityTally{}.BranchScore);
      QCOMPARE(tally.GreyProductivity, 0);
      QCOMPARE(tally.RiotPercent, 0.0L);
    }
  }
}

void TestOperations::refusalLeavesTheTallyAlone()
{
  TCityTally tally;
  RecordingDisplay display;
  Run("Каторга | + | + | +", tally, display);

  AddVillage(tally, display);

  QCOMPARE(tally.Villages, 3);
  QCOMPARE(tally.VillageBonus, 2);
  // 3 × (5 + 2) = 21. Had a fourth village slipped into the sum, it would be 28.
  QCOMPARE(tally.GreenProductivity, 21);
}

void TestOperations::resetTwiceEqualsResetOnce()
{
  TCityTally once;
  TCityTally twice;
  RecordingDisplay display;
  Run("Черная башня | + | Мэрия | Сброс", once, display);
  Run("Черная башня | + | Мэрия | Сброс | Сброс", twice, display);

  for (const TCityTally* tally : {&once, &twice}) {
    // Checked field by field, since a reset tally is not a new one: its grey is 15 where a new
    // tally has 0.
    QCOMPARE(tally->GreyProductivity, 15);
    QCOMPARE(tally->GreenProductivity, 0);
    QCOMPARE(tally->RiotPercent, 0.0L);
    QCOMPARE(tally->VillageBonus, 0);
    QCOMPARE(tally->BranchScore, TCityTally{}.BranchScore);
    QCOMPARE(tally->TopScore, 0);
    QCOMPARE(tally->RunnerUpScore, 0);
    QCOMPARE(tally->Villages, 0);
  }
}

void TestOperations::catalogueListsEveryBranchInOrder()
{
  int withTrailingBlank = 0;
  int changingGrey = 0;
  int changingBonus = 0;
  for (TBranch branch : AllBranches) {
    for (int index = 0; index < BuildingsPerBranch; ++index) {
      const TBuildingInfo& building = BuildingCatalogue[branch][index];
      // A building is looked up by its place, so the branch and index it carries must agree with
      // that place.
      QCOMPARE(building.Branch, branch);
      QCOMPARE(building.Index, index);
      withTrailingBlank += building.Name.ends_with(' ') ? 1 : 0;
      // Compared with zero, not counted as positive, since the pyramid lowers grey.
      changingGrey += building.GreyDelta != 0 ? 1 : 0;
      changingBonus += building.BonusDelta != 0 ? 1 : 0;
    }
  }
  // These totals guard the table as a whole: an edited building that gains or loses a blank or an
  // effect fails here, and the total must then be changed with it.
  QCOMPARE(withTrailingBlank, 27);
  QCOMPARE(changingGrey, 15);
  QCOMPARE(changingBonus, 6);
}

QTEST_APPLESS_MAIN(TestOperations)
#include "tst_operations.moc"
