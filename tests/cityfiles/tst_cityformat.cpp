// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The city file's text: every record that clicks make comes back to the last
// bit under any locale, and every broken or foreign file is refused with a
// message that says what is wrong with it.

#include "cityfiles/CityFile.h"
#include "cityfiles/ExactNumber.h"
#include "support/CityExamples.h"
#include "support/RandomClicks.h"
#include "support/RecordingDisplay.h"
#include "support/Script.h"
#include "tally/City.h"
#include "tally/Operations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>

// Checks the round trip between a city record and its text: ExactText and ExactValue for single
// long doubles, CityText and ReadCityText for whole records, ReadCityFile for files of the corpus.
// Each test slot takes its rows from its _data slot. Records are made by playing clicks or by
// setting fields and recalculating the derived ones, then written, read back and compared. Some
// are played on afterwards, so that a difference the comparison passes over can still show. The
// metatype declaration lets a whole TCityTally travel as a column of test data.
Q_DECLARE_METATYPE(TCityTally)

class TestCityFormat : public QObject {
  Q_OBJECT

private slots:
  // Qt Test finds these slots by name and pairs a test with the slot of the same name ending in
  // _data, so the two must be renamed together.
  void exactNumbersComeBack_data();
  void exactNumbersComeBack();
  void malformedExactNumbersAreRefused_data();
  void malformedExactNumbersAreRefused();
  void recordsComeBackExactly_data();
  void recordsComeBackExactly();
  void goodFilesOpen_data();
  void goodFilesOpen();
  void filesAreRefusedWithTheirFault_data();
  void filesAreRefusedWithTheirFault();
  void clicksFromTheEdgesStayReadable_data();
  void clicksFromTheEdgesStayReadable();
};

void TestCityFormat::exactNumbersComeBack_data()
{
  QTest::addColumn<long double>("value");
  QTest::newRow("zero") << 0.0L;
  // Equal to plain zero under ==, so only the comparison of bytes in the test can tell a lost
  // sign.
  QTest::newRow("negative zero") << -0.0L;
  QTest::newRow("twelve tenths, not exact in binary") << 12.0L / 10;
  QTest::newRow("riots past 2^31") << 12495000500.0L;
  QTest::newRow("minus one half") << -0.5L;
  QTest::newRow("largest") << LDBL_MAX;
  QTest::newRow("smallest normal") << LDBL_MIN;
  QTest::newRow("smallest subnormal") << LDBL_TRUE_MIN;
}

void TestCityFormat::exactNumbersComeBack()
{
  QFETCH(long double, value);
  const std::optional<long double> back = ExactValue(ExactText(value));
  QVERIFY2(back.has_value(), ExactText(value).c_str());
  // An x87 long double has 10 bytes of value; the rest of its storage is padding, which may differ
  // between equal numbers and must stay out of the comparison.
  QCOMPARE(std::memcmp(&*back, &value, 10), 0);
}

void TestCityFormat::malformedExactNumbersAreRefused_data()
{
  QTest::addColumn<QString>("text");
  // The C library's strtold would take this and the unsigned exponent below; ExactValue must be
  // stricter and take only the hexadecimal form with a signed exponent.
  QTest::newRow("decimal") << "1.2";
  QTest::newRow("empty") << "";
  QTest::newRow("no significand") << "0xp+1";
  QTest::newRow("no exponent") << "0x3p";
  QTest::newRow("exponent without sign") << "0x3p1";
  QTest::newRow("two signs") << "0x3p--1";
  // A one and sixteen zeros in hexadecimal is 2^64, which needs 65 bits: the smallest significand
  // that no longer fits.
  QTest::newRow("significand past 64 bits") << "0x10000000000000000p+0";
  // Well formed, but the largest long double lies just below 2^16384, so the value would become
  // infinity.
  QTest::newRow("infinite") << "0x1p+99999";
  // This exponent does not fit 32 bits either; it must be refused, not wrapped round into a small
  // one that looks valid.
  QTest::newRow("exponent past any type") << "0x1p+999999999999";
  // The number before the space is good, 1.5, so this row fails unless the reader insists on using
  // up the whole text.
  QTest::newRow("trailing text") << "0x3p-1 ";
}

void TestCityFormat::malformedExactNumbersAreRefused()
{
  QFETCH(QString, text);
  QVERIFY(!ExactValue(text.toStdString()).has_value());
}

void TestCityFormat::recordsComeBackExactly_data()
{
  QTest::addColumn<QByteArray>("locale");
  QTest::newRow("decimal point") << QByteArray("C");
#ifdef Q_OS_WIN
  QTest::newRow("decimal comma") << QByteArray("Russian_Russia.1251");
#else
  QTest::newRow("decimal comma") << QByteArray("ru_RU.UTF-8");
#endif
}

// Many records that clicks reach, one after another: each read back equals
// the record, and goes on from there exactly as the record itself does.
void TestCityFormat::recordsComeBackExactly()
{
  QFETCH(QByteArray, locale);
  // setlocale gives null when the system lacks the locale; the row is then skipped, since running
  // on under the old locale would prove nothing about the comma.
  if (std::setlocale(LC_ALL, locale.constData()) == nullptr) {
    QSKIP(qPrintable("the locale " + locale + " is not installed"));
  }
  // Qt keeps a default locale apart from the C library's, so both are switched: number formatting
  // through either could otherwise bring in a comma unnoticed.
  QLocale::setDefault(locale == "C" ? QLocale::c() : QLocale(QLocale::Russian));
  RecordingDisplay display;
  TCityTally tally;
  std::vector<TCityTally> records;
  for (const TStep& click : RandomClicks(20261215, 3000)) {
    RunStep(tally, display, click);
    records.push_back(tally);
  }
  TCityTally riotous;
  // Random clicks are not relied on to reach huge riots, so two high, nearly equal scores are set
  // by hand; RecalcStandings then works out RiotPercent from them.
  riotous.BranchScore = {60000, 0, 59999, 0, 0, 0, 0};
  RecalcStandings(riotous);
  records.push_back(riotous);

  // The same clicks are played from the original and from the copy read back, so that both the
  // records and everything shown on the way can be compared.
  const std::vector<TStep> further = RandomClicks(7, 20);
  for (const TCityTally& record : records) {
    const TCityReading reading = ReadCityText(CityText(record, {}));
    QVERIFY2(reading.Tally.has_value(), qPrintable(reading.Problem));
    QVERIFY(*reading.Tally == record);
    TCityTally original = record;
    TCityTally reopened = *reading.Tally;
    RecordingDisplay originalDisplay;
    RecordingDisplay reopenedDisplay;
    for (const TStep& click : further) {
      RunStep(original, originalDisplay, click);
      RunStep(reopened, reopenedDisplay, click);
    }
    QVERIFY(reopened == original);
    QCOMPARE(reopenedDisplay.writes, originalDisplay.writes);
  }
  // Guards the example itself: were RiotPercent to stay within 2^31, the record above would no
  // longer try a value too large for 32 bits.
  QVERIFY(riotous.RiotPercent > 2147483648.0L);
  // Both locales belong to the whole process, so they are put back for the tests that run next.
  std::setlocale(LC_ALL, "C");
  QLocale::setDefault(QLocale::c());
}

// Files of the format's first version, without a journal, as the Linux
// build wrote them: both builds read the same records from them.
void TestCityFormat::goodFilesOpen_data()
{
  QTest::addColumn<QString>("file");
  QTest::addColumn<TCityTally>("record");
  TCityTally riots12;
  riots12.BranchScore = {3, 2, 0, 0, 0, 0, 0};
  // The derived fields take part in the comparison, so they are recalculated after the fields they
  // come from: standings after the scores, green after the villages and their bonus.
  RecalcStandings(riots12);
  riots12.Villages = 1;
  RecalcGreen(riots12);
  riots12.GreyProductivity = ResetGreyProductivity;
  TCityTally riotsPast2To31;
  riotsPast2To31.BranchScore = {5000, 3, 0, 4999, 0, 1, 0};
  RecalcStandings(riotsPast2To31);
  riotsPast2To31.Villages = 3;
  riotsPast2To31.VillageBonus = 4;
  RecalcGreen(riotsPast2To31);
  riotsPast2To31.GreyProductivity = -7;
  QTest::newRow("start") << "valid-start" << TCityTally{};
  QTest::newRow("riots of 1.2") << "valid-riots-1-2" << riots12;
  QTest::newRow("riots past 2^31") << "valid-riots-past-2-31" << riotsPast2To31;
  TCityTally edges;
  // One short of the end: 2147483646 here, and -2147483647 for grey below.
  edges.BranchScore[brTechnocracy] = std::numeric_limits<std::int32_t>::max() - 1;
  RecalcStandings(edges);
  edges.GreyProductivity = std::numeric_limits<std::int32_t>::min() + 1;
  edges.VillageBonus = std::numeric_limits<std::int32_t>::max() - 1;
  QTest::newRow("at the edges of 32 bits") << "valid-edges" << edges;
}

void TestCityFormat::goodFilesOpen()
{
  QFETCH(QString, file);
  QFETCH(TCityTally, record);
  const QString path = CorpusFile(file);
  const TCityReading reading = ReadCityFile(path);
  QVERIFY2(reading.Tally.has_value(), qPrintable(reading.Problem));
  QVERIFY(*reading.Tally == record);
  QCOMPARE(reading.History.Size(), std::size_t(0));
  // The file shows that old text is still read; writing the expected record anew shows that
  // today's text gives the same one.
  const TCityReading again = ReadCityText(CityText(record, {}));
  QVERIFY2(again.Tally && *again.Tally == record, qPrintable(again.Problem));
}

void TestCityFormat::filesAreRefusedWithTheirFault_data()
{
  // The helper has to add the columns "file" and "problem", which the test fetches by those names.
  AddBrokenCityFiles();
}

void TestCityFormat::filesAreRefusedWithTheirFault()
{
  QFETCH(QString, file);
  QFETCH(QString, problem);
  const TCityReading reading = ReadCityFile(CorpusFile(file));
  QVERIFY(!reading.Tally.has_value());
  // Only a part of the message is compared, so its other wording may change without touching the
  // rows.
  QVERIFY2(reading.Problem.contains(problem), qPrintable(reading.Problem));
}

// A record that only a file can reach, at the ends of 32 bits: every click
// from it is defined, holds the sums at their ends, and leaves a record that
// the reader takes back, equal, after undo and redo too.
void TestCityFormat::clicksFromTheEdgesStayReadable_data()
{
  constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
  QTest::addColumn<TCityTally>("record");
  QTest::addColumn<QString>("clicks");
  QTest::addColumn<TCityTally>("reached");

  TCityTally topScore;
  topScore.BranchScore[brTechnocracy] = highest - 1;
  RecalcStandings(topScore);
  TCityTally topScoreHeld = topScore;
  topScoreHeld.BranchScore[brTechnocracy] = highest;
  topScoreHeld.GreyProductivity = highest;
  RecalcStandings(topScoreHeld);
  // Set after the copy was taken. The score starts 1 below the top and grey 20 below, and three
  // clicks must bring both to 2147483647 without wrapping to negative.
  topScore.GreyProductivity = highest - 20;
  QTest::newRow("a score and grey held at the top") << topScore << "Паровая машина*3" << topScoreHeld;

  TCityTally lowGrey;
  lowGrey.GreyProductivity = lowest + 1;
  TCityTally lowGreyHeld = lowGrey;
  lowGreyHeld.GreyProductivity = lowest;
  lowGreyHeld.BranchScore[brDictatorship] = 6;
  RecalcStandings(lowGreyHeld);
  QTest::newRow("grey held at the bottom") << lowGrey << "Пирамида*2" << lowGreyHeld;

  TCityTally bigBonus;
  // Half of the top, rounded down, is 1073741823. Twice that still fits, at 2147483646, but three
  // times is 3221225469, so the third village is the one that needs the limit.
  bigBonus.VillageBonus = highest / 2;
  bigBonus.Villages = 1;
  RecalcGreen(bigBonus);
  TCityTally bigBonusHeld = bigBonus;
  bigBonusHeld.Villages = 3;
  // Written out, not taken from RecalcGreen, so that the expected limit does not depend on the
  // function being tried.
  bigBonusHeld.GreenProductivity = highest;
  QTest::newRow("green held at the top by villages") << bigBonus << "+*2" << bigBonusHeld;

  TCityTally topBonus;
  topBonus.VillageBonus = highest - 1;
  TCityTally topBonusHeld = topBonus;
  topBonusHeld.VillageBonus = highest;
  topBonusHeld.BranchScore[brDictatorship] = 2;
  topBonusHeld.GreyProductivity = 5;
  topBonusHeld.Villages = 1;
  RecalcStandings(topBonusHeld);
  RecalcGreen(topBonusHeld);
  // The village comes after the click that fills the bonus, so green is worked out from a bonus
  // already at its end.
  QTest::newRow("the bonus held at the top") << topBonus << "Каторга | +" << topBonusHeld;
}

void TestCityFormat::clicksFromTheEdgesStayReadable()
{
  QFETCH(TCityTally, record);
  QFETCH(QString, clicks);
  QFETCH(TCityTally, reached);
  const TCityReading opened = ReadCityText(CityText(record, {}));
  QVERIFY2(opened.Tally.has_value(), qPrintable(opened.Problem));

  TCity city;
  RecordingDisplay display;
  // Starts from the record read back, not from the row's own, so the clicks continue what a file
  // would give.
  city.Start(display, *opened.Tally);
  PlayScript(city, display, clicks);
  QVERIFY(city.Tally() == reached);
  // The order matters: redo has something to bring back only because undo went just before it.
  for (const char* step : {"", "undo", "redo"}) {
    PlayScript(city, display, step);
    // Here the city's own journal is written too, where the other tests pass an empty one, so the
    // text must stay readable with these steps in it.
    const TCityReading again = ReadCityText(CityText(city.Tally(), city.History()));
    QVERIFY2(again.Tally.has_value(), qPrintable(again.Problem));
    QVERIFY(*again.Tally == city.Tally());
  }
}

// Runs on QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestCityFormat)
#include "tst_cityformat.moc"
