// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A player who never stops: opens the city file and clicks at random, one
// click per turn of the event loop, as the windows would, keeping the city
// after each through the program's own keeper. After the last click it waits
// to be killed, so that a fast machine's kill still meets a running program.
//   city-clicker FILE SEED CLICKS

#include "cityfiles/CityKeeper.h"
#include "support/RandomClicks.h"
#include "tally/City.h"
#include "tally/SilentDisplay.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 4) {
    std::fputs("usage: city-clicker FILE SEED CLICKS\n", stderr);
    return 2;
  }
  TCityKeeper keeper;
  TCityReading opened = keeper.Open(arguments[1], TCityKeeper::TMissing::StartsEmpty);
  if (!opened.Tally) {
    std::fputs(qPrintable(opened.Problem + "\n"), stderr);
    return 1;
  }
  TCity city;
  TSilentDisplay display;
  city.TellChangesTo(keeper);
  city.Start(display, *opened.Tally, std::move(opened.History));
  const std::vector<TStep> clicks = RandomClicks(arguments[2].toUInt(), arguments[3].toInt());
  std::size_t next = 0;
  QTimer clicking;
  QObject::connect(&clicking, &QTimer::timeout, [&] {
    if (next == clicks.size()) {
      clicking.stop();
      return;
    }
    city.Perform(display, clicks[next++]);
  });
  clicking.start(0);
  std::puts("clicking");
  std::fflush(stdout);
  return QCoreApplication::exec();
}
