// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Cities the tests share: a record of a few villages, and the broken files of
// corpus/ with the fault each must be refused for.
#pragma once

#include "tally/City.h"
#include "tally/CityTally.h"
#include "tally/Operations.h"
#include "tally/SilentDisplay.h"

#include <QString>
#include <QTest>

// Builds small cities in memory and lists broken ones on disk, so that tests of keeping and of
// refusing start from the same examples. A record gets its village count first and its green
// figure is then worked out from that, because a file whose green disagrees with the rest is
// refused. CityWith puts such a record into a city that a keeper can be given. The broken files
// become rows of a data-driven test, each pairing a corpus name, which CorpusFile turns into a
// path, with words of the refusal. The village count is not checked here, though a file may hold
// only 0 to 3.
inline TCityTally WithVillages(int villages)
{
  TCityTally tally;
  tally.Villages = villages;
  RecalcGreen(tally);
  return tally;
}

// A city that holds the record, with an empty journal.
inline TCity CityWith(const TCityTally& tally)
{
  TCity city;
  // Start needs a display, but this one lives only until the return; later steps on the city are
  // handed a display of their own.
  TSilentDisplay unseen;
  city.Start(unseen, tally);
  return city;
}

inline QString CorpusFile(const QString& name)
{
  // The corpus folder must be a macro holding a string literal, since it is joined to the rest of
  // the pattern at compile time.
  return QStringLiteral(ZORBEL_CITY_CORPUS "/%1.zorbelcity").arg(name);
}

// Columns "file", a name in corpus/, and "problem", words its refusal holds.
inline void AddBrokenCityFiles()
{
  // The columns must be there before the first row, and each row fills them in this order.
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("problem");
  QTest::newRow("empty") << "empty"
                         << "файл пуст";
  QTest::newRow("plain text") << "plain-text"
                              << "это не файл города";
  QTest::newRow("JSON, but a list") << "json-array"
                                    << "это не файл города";
  QTest::newRow("another format") << "other-format"
                                  << "это не файл города";
  QTest::newRow("truncated") << "truncated"
                             << "файл повреждён или оборван";
  QTest::newRow("newer version") << "newer-version"
                                 << "его записала более новая версия программы (формат 3, а эта читает до 2)";
  QTest::newRow("version as text") << "version-as-text"
                                   << "версия формата в нём не целое число больше нуля";
  QTest::newRow("no record") << "no-tally"
                             << "в нём нет записи города";
  QTest::newRow("a field missing") << "top-score-missing"
                                   << "поле «topScore» — не целое число";
  QTest::newRow("a number as text") << "bonus-as-text"
                                    << "поле «villageBonus» — не целое число";
  // Past the range, the expected words go on to name both limits; the other whole-number rows stop
  // before that part.
  QTest::newRow("past 32 bits") << "grey-past-32-bits"
                                << "поле «greyProductivity» — не целое число от −2147483648 до 2147483647";
  QTest::newRow("not whole") << "grey-not-whole"
                             << "поле «greyProductivity» — не целое число";
  QTest::newRow("six scores") << "six-scores"
                              << "поле «branchScore» — не список из 7 целых чисел";
  QTest::newRow("riots as a number") << "riots-as-number"
                                     << "поле «riotPercent» — не конечное число";
  QTest::newRow("riots not finite") << "riots-not-finite"
                                    << "поле «riotPercent» — не конечное число";
  // From here on the numbers are refused for their range or for not agreeing with each other, not
  // for how they are written: 4 is a whole number, yet past the top of 0 to 3.
  QTest::newRow("four villages") << "four-villages"
                                 << "числа в нём не сходятся: деревень 4, а их бывает от 0 до 3";
  QTest::newRow("a score below zero") << "negative-score"
                                      << "счёт ветви «Республика» меньше нуля (-3)";
  QTest::newRow("green disagrees") << "green-disagrees"
                                   << "зелёная производительность 28 не следует";
  QTest::newRow("riots disagree") << "riots-disagree"
                                  << "два высших счёта и беспорядки не следуют из счетов ветвей";
}
