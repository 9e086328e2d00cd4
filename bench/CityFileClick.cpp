// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What keeping the city in a file costs a click: "+" and "-" clicked in turn
// on the real main window, offscreen, with the city tied to no file and then
// to a file in FOLDER, alternating rounds so that a noisy machine hurts both
// alike; beside it, what writing the file itself takes, which the click
// leaves to the writer's thread.
//   city-file-click FOLDER [--rounds N]

#include "cityfiles/CityFile.h"
#include "cityfiles/CityKeeper.h"
#include "tally/City.h"
#include "ui/ProgramWindows.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int ClicksPerRound = 2'000;

double Median(std::vector<double> values)
{
  std::ranges::sort(values);
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() < 2) {
    std::fputs("usage: city-file-click FOLDER [--rounds N]\n", stderr);
    return 2;
  }
  const QString path = QDir(arguments[1]).filePath("bench.zorbelcity");
  // A new city each run: one left from the last would bring its journal.
  QFile::remove(path);
  const int rounds =
      arguments.size() == 4 && arguments[2] == "--rounds" ? std::max(1, arguments[3].toInt()) : 15;

  TCity city;
  TCityKeeper keeper;
  TProgramWindows windows(city, keeper);
  windows.MForm.show();
  auto* add = windows.MForm.findChild<QPushButton*>("Button8");
  auto* remove = windows.MForm.findChild<QPushButton*>("Button1");
  const auto microsecondsPerClick = [&] {
    QElapsedTimer timer;
    timer.start();
    for (int click = 0; click < ClicksPerRound; click += 2) {
      add->click();
      remove->click();
    }
    const double took = static_cast<double>(timer.nsecsElapsed()) / 1000 / ClicksPerRound;
    // What the writer reports comes back to this thread between rounds.
    QApplication::processEvents();
    return took;
  };

  std::vector<double> withoutFile;
  std::vector<double> withFile;
  std::vector<double> writes;
  for (int round = 0; round < rounds; ++round) {
    keeper.Forget(city.Tally());
    withoutFile.push_back(microsecondsPerClick());
    windows.OpenCityAtStart(path);
    withFile.push_back(microsecondsPerClick());

    QElapsedTimer timer;
    timer.start();
    const QByteArray text = CityText(city.Tally(), city.History());
    if (const std::optional<QString> problem = WriteCityFile(path + ".alone", text)) {
      std::fprintf(stderr, "city-file-click: %s\n", qPrintable(*problem));
      return 1;
    }
    writes.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000);
  }
  keeper.Forget(city.Tally());
  QFile::remove(path + ".alone");

  const double without = Median(withoutFile);
  const double with = Median(withFile);
  std::printf("median of %d rounds of %d clicks, in microseconds per click\n", rounds, ClicksPerRound);
  std::printf("  no file                 %8.1f\n", without);
  std::printf("  a file, kept each click %8.1f   (%+.1f, %.2f times)\n", with, with - without,
              with / without);
  std::printf("  writing the file once   %8.1f   (on the writer's thread, not the click's)\n",
              Median(writes));
  return 0;
}
