// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Drives the real windows through a long random sequence of everything a
// player can do, undo and redo among it, and checks after every step what
// must always hold. Undo and redo are checked against a history of the
// test's own: a stack of the records before each change. Set
// ZORBEL_LONGRUN_SEED to replay a sequence; a failure names its seed.

#include "ProgramUnderTest.h"
#include "WhenBoxShows.h"
#include "tally/BranchGauge.h"
#include "tally/BuildingCatalogue.h"
#include "tally/FormatFigure.h"
#include "tally/Operations.h"
#include "ui/Gauge.h"

#include <QAction>
#include <QApplication>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <vector>

class TestLongRun : public QObject {
  Q_OBJECT

private slots:
  void invariantsHoldThroughoutAPlayersEvening();
};

namespace {

quint32 Seed()
{
  bool given = false;
  const quint32 seed = qEnvironmentVariable("ZORBEL_LONGRUN_SEED").toUInt(&given);
  return given ? seed : QRandomGenerator::global()->generate();
}

// One step of a player, picked at random; returns what it did.
QString TakeAStep(ProgramUnderTest& program, QRandomGenerator& random)
{
  const auto branch = TBranch(random.bounded(BranchCount));
  TBuildingForm& form = program.Form(branch);
  switch (random.bounded(12)) {
  case 0:
  case 1:
  case 2: {
    // -1 leaves the list empty, as at start.
    const int index = random.bounded(-1, BuildingsPerBranch);
    ProgramUnderTest::List(form)->setCurrentIndex(index);
    ProgramUnderTest::Click(form, "Button1");
    return QStringLiteral("build %1 of branch %2").arg(index).arg(branch);
  }
  case 3:
  case 4: {
    // A refusal box may open; it is closed with Enter.
    const WhenBoxShows box([](QMessageBox&) {});
    program.Click("Button8");
    return "+";
  }
  case 5:
  case 6: {
    const WhenBoxShows box([](QMessageBox&) {}, Qt::Key_Escape);
    program.Click("Button1");
    return "-";
  }
  case 7:
    program.Click("Button9");
    return "reset";
  case 8:
    program.Click(ProgramUnderTest::BranchButtons[branch]);
    return QStringLiteral("show form %1").arg(branch);
  case 9:
    ProgramUnderTest::Click(form, "Button2");
    return QStringLiteral("hide form %1").arg(branch);
  case 10:
    program.MForm().findChild<QAction*>("Undo")->trigger();
    return "undo";
  default:
    program.MForm().findChild<QAction*>("Redo")->trigger();
    return "redo";
  }
}

QString Figure(const ProgramUnderTest& program, long double value)
{
  return QString::fromStdString(FormatFigure(value, program.MForm().DecimalSeparator()));
}

}  // namespace

void TestLongRun::invariantsHoldThroughoutAPlayersEvening()
{
  const quint32 seed = Seed();
  qInfo("seed %u (ZORBEL_LONGRUN_SEED=%u replays it)", seed, seed);
  QRandomGenerator random(seed);
  ProgramUnderTest program;
  // Every form made, with the list each holds, as the evening goes on to.
  for (TBranch branch : AllBranches) {
    [[maybe_unused]] const TBuildingForm& form = program.Form(branch);
  }
  const qsizetype windows = QApplication::topLevelWidgets().size();

  std::vector<TCityTally> undone;
  std::vector<TCityTally> redone;
  for (int step = 0; step < 10000; ++step) {
    const TCityTally before = program.Tally();
    const QString action = TakeAStep(program, random);
    const QString where = QStringLiteral("seed %1, step %2 (%3)").arg(seed).arg(step).arg(action);
    const TCityTally& tally = program.Tally();

    std::vector<TCityTally>& from = action == "undo" ? undone : redone;
    std::vector<TCityTally>& to = action == "undo" ? redone : undone;
    if (action == "undo" || action == "redo") {
      QVERIFY2(tally == (from.empty() ? before : from.back()), qPrintable(where));
      if (!from.empty()) {
        from.pop_back();
        to.push_back(before);
      }
    } else if (tally != before) {
      undone.push_back(before);
      redone.clear();
    }

    for (TBranch branch : AllBranches) {
      const auto* gauge = program.MForm().findChild<TGauge*>(QStringLiteral("Gauge%1").arg(branch + 1));
      QVERIFY2(gauge->Progress() == std::clamp(tally.BranchScore[branch], GaugeMinValue, GaugeMaxValue),
               qPrintable(where));
    }
    QVERIFY2(tally.Villages >= 0 && tally.Villages <= MaxVillages, qPrintable(where));
    QVERIFY2(program.LabelText("Label12") == Figure(program, tally.Villages), qPrintable(where));
    QVERIFY2(tally.GreenProductivity == tally.Villages * (GreenPerVillage + tally.VillageBonus),
             qPrintable(where));
    QVERIFY2(program.LabelText("Label13") == Figure(program, tally.GreenProductivity), qPrintable(where));
    QVERIFY2(program.LabelText("Label14") == Figure(program, tally.GreyProductivity), qPrintable(where));
    QVERIFY2(program.LabelText("Label15") == Figure(program, tally.RiotPercent), qPrintable(where));
    QVERIFY2(QApplication::topLevelWidgets().size() == windows, qPrintable(where));
    QVERIFY2(QApplication::activeModalWidget() == nullptr, qPrintable(where));
  }
}

QTEST_MAIN(TestLongRun)
#include "tst_longrun.moc"
