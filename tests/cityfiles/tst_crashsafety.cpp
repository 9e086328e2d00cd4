// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Killed at any moment while it keeps a long run of clicks, the program
// leaves a file that opens and holds a state the run really had.
//   ZORBEL_CRASH_SEED replays a sequence; a failure names its seed.

#include "cityfiles/CityFile.h"
#include "support/RandomClicks.h"
#include "support/RecordingDisplay.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

class TestCrashSafety : public QObject {
  Q_OBJECT

private slots:
  void killedAnyMomentLeavesAStateItHad();
};

namespace {

constexpr int Clicks = 50'000;
constexpr int Kills = 40;

std::vector<TCityTally> StatesOfTheRun(std::uint32_t seed)
{
  std::vector<TCityTally> states{TCityTally{}};
  RecordingDisplay display;
  TCityTally tally;
  for (const TStep& click : RandomClicks(seed, Clicks)) {
    RunStep(tally, display, click);
    states.push_back(tally);
  }
  return states;
}

}  // namespace

void TestCrashSafety::killedAnyMomentLeavesAStateItHad()
{
  bool given = false;
  std::uint32_t seed = qEnvironmentVariable("ZORBEL_CRASH_SEED").toUInt(&given);
  if (!given) {
    seed = QRandomGenerator::global()->generate();
  }
  qInfo("seed %u (ZORBEL_CRASH_SEED=%u replays it)", seed, seed);
  QRandomGenerator moments(seed);
  QTemporaryDir folder;
  int unchanged = 0;
  for (int kill = 0; kill < Kills; ++kill) {
    const std::uint32_t runSeed = seed + kill;
    const QString path = folder.filePath(QStringLiteral("city-%1.zorbelcity").arg(kill));
    QProcess clicker;
    clicker.start(ZORBEL_CITY_CLICKER, {path, QString::number(runSeed), QString::number(Clicks)});
    QVERIFY(clicker.waitForReadyRead(30'000));
    // The moment of the crash is what the test varies, up to about the run's length.
    QTest::qWait(moments.bounded(1, 400));
    QVERIFY2(clicker.state() == QProcess::Running, "the clicker ended before it was killed");
    ::kill(static_cast<pid_t>(clicker.processId()), SIGKILL);
    QVERIFY(clicker.waitForFinished(30'000));

    const TCityReading reading = ReadCityFile(path);
    QVERIFY2(reading.Tally,
             qPrintable(QStringLiteral("seed %1, kill %2: %3").arg(seed).arg(kill).arg(reading.Problem)));
    const std::vector<TCityTally> states = StatesOfTheRun(runSeed);
    QVERIFY2(std::ranges::find(states, *reading.Tally) != states.end(),
             qPrintable(QStringLiteral("seed %1, kill %2: a state the run never had").arg(seed).arg(kill)));
    unchanged += *reading.Tally == TCityTally{} ? 1 : 0;
  }
  // Killed so early each time that nothing was kept, the test proves nothing.
  QVERIFY(unchanged < Kills / 2);
}

QTEST_GUILESS_MAIN(TestCrashSafety)
#include "tst_crashsafety.moc"
