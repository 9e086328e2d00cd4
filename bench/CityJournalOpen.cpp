// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a city's journal costs: opening a city of 10,000 changes against a
// city of the first format version, which has none (reading the file,
// playing its steps again), in alternating rounds so that a noisy machine
// hurts both alike; each file's size; and what writing the city's text
// again takes after each change, on the click's thread.
//   city-journal-open FOLDER [--rounds N]

#include "cityfiles/CityFile.h"
#include "cityfiles/CityFormat.h"
#include "support/RandomClicks.h"
#include "tally/City.h"
#include "tally/SilentDisplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr std::size_t Changes = 10'000;

double Median(std::vector<double> values)
{
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// A long evening: a change every half minute or so.
TCity PlayedCity()
{
  TCity city;
  TSilentDisplay display;
  TMoment now{std::chrono::seconds(1'799'006'400)};
  city.TakeTimeFrom([&now] { return now += std::chrono::seconds(31); });
  for (const TStep& click : RandomClicks(42, 40'000)) {
    if (city.History().Size() == Changes) {
      break;
    }
    city.Perform(display, click);
  }
  return city;
}

double MillisecondsToOpen(const QString& path)
{
  QElapsedTimer timer;
  timer.start();
  const TCityReading reading = ReadCityFile(path);
  const double took = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  if (!reading.Tally) {
    std::fprintf(stderr, "city-journal-open: %s\n", qPrintable(reading.Problem));
    std::exit(1);
  }
  return took;
}

}  // namespace

int main(int argc, char* argv[])
{
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 2) {
    std::fputs("usage: city-journal-open FOLDER [--rounds N]\n", stderr);
    return 2;
  }
  const int rounds =
      arguments.size() == 4 && arguments[2] == "--rounds" ? std::max(1, arguments[3].toInt()) : 41;
  const TCity city = PlayedCity();
  const QString journal = QDir(arguments[1]).filePath("journal.zorbelcity");
  const QString plain = QDir(arguments[1]).filePath("plain.zorbelcity");
  // The first version's text: the record alone.
  QByteArray firstVersion = CityText(city.Tally(), {});
  firstVersion.replace(firstVersion.indexOf("    \"journal\""),
                       firstVersion.indexOf("    \"tally\"") - firstVersion.indexOf("    \"journal\""), "");
  firstVersion.replace("\"version\": 2", "\"version\": 1");
  for (const auto& [path, text] :
       {std::pair{journal, CityText(city.Tally(), city.History())}, std::pair{plain, firstVersion}}) {
    if (const std::optional<QString> problem = WriteCityFile(path, text)) {
      std::fprintf(stderr, "city-journal-open: %s\n", qPrintable(*problem));
      return 1;
    }
  }

  std::vector<double> journalOpens;
  std::vector<double> plainOpens;
  std::vector<double> texts;
  for (int round = 0; round < rounds; ++round) {
    plainOpens.push_back(MillisecondsToOpen(plain));
    journalOpens.push_back(MillisecondsToOpen(journal));
    QElapsedTimer timer;
    timer.start();
    const QByteArray text = CityText(city.Tally(), city.History());
    texts.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    Q_UNUSED(text);
  }
  const double withJournal = Median(journalOpens);
  const double without = Median(plainOpens);
  std::printf("median of %d rounds, in milliseconds\n", rounds);
  std::printf("  open a version-1 city          %8.3f   %7lld bytes\n", without, QFileInfo(plain).size());
  std::printf("  open a city of %zu changes  %8.3f   %7lld bytes   (%.0f times)\n", Changes, withJournal,
              QFileInfo(journal).size(), withJournal / without);
  std::printf("  its text again, after a change %8.3f   (on the click's thread)\n", Median(texts));
  QFile::remove(journal);
  QFile::remove(plain);
  return 0;
}
