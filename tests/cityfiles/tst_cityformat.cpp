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
#include "tally/Operations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstring>

Q_DECLARE_METATYPE(TCityTally)

class TestCityFormat : public QObject {
  Q_OBJECT

private slots:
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
};

void TestCityFormat::exactNumbersComeBack_data()
{
  QTest::addColumn<long double>("value");
  QTest::newRow("zero") << 0.0L;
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
  QCOMPARE(std::memcmp(&*back, &value, 10), 0);
}

void TestCityFormat::malformedExactNumbersAreRefused_data()
{
  QTest::addColumn<QString>("text");
  QTest::newRow("decimal") << "1.2";
  QTest::newRow("empty") << "";
  QTest::newRow("no significand") << "0xp+1";
  QTest::newRow("no exponent") << "0x3p";
  QTest::newRow("exponent without sign") << "0x3p1";
  QTest::newRow("two signs") << "0x3p--1";
  QTest::newRow("significand past 64 bits") << "0x10000000000000000p+0";
  QTest::newRow("infinite") << "0x1p+99999";
  QTest::newRow("exponent past any type") << "0x1p+999999999999";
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
  if (std::setlocale(LC_ALL, locale.constData()) == nullptr) {
    QSKIP(qPrintable("the locale " + locale + " is not installed"));
  }
  QLocale::setDefault(locale == "C" ? QLocale::c() : QLocale(QLocale::Russian));
  RecordingDisplay display;
  TCityTally tally;
  std::vector<TCityTally> records;
  for (const TStep& click : RandomClicks(20261215, 3000)) {
    RunStep(tally, display, click);
    records.push_back(tally);
  }
  TCityTally riotous;
  riotous.BranchScore = {60000, 0, 59999, 0, 0, 0, 0};
  RecalcStandings(riotous);
  records.push_back(riotous);

  const std::vector<TStep> further = RandomClicks(7, 20);
  for (const TCityTally& record : records) {
    const TCityReading reading = ReadCityText(CityText(record));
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
  QVERIFY(riotous.RiotPercent > 2147483648.0L);
  std::setlocale(LC_ALL, "C");
  QLocale::setDefault(QLocale::c());
}

// Written by the Linux build: the Windows build reads the same records from
// them and writes the same bytes, so that a city goes either way.
void TestCityFormat::goodFilesOpen_data()
{
  QTest::addColumn<QString>("file");
  QTest::addColumn<TCityTally>("record");
  TCityTally riots12;
  riots12.BranchScore = {3, 2, 0, 0, 0, 0, 0};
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
}

void TestCityFormat::goodFilesOpen()
{
  QFETCH(QString, file);
  QFETCH(TCityTally, record);
  const QString path = CorpusFile(file);
  const TCityReading reading = ReadCityFile(path);
  QVERIFY2(reading.Tally.has_value(), qPrintable(reading.Problem));
  QVERIFY(*reading.Tally == record);
  QFile written(path);
  QVERIFY(written.open(QIODevice::ReadOnly));
  QCOMPARE(CityText(record), written.readAll());
}

void TestCityFormat::filesAreRefusedWithTheirFault_data()
{
  AddBrokenCityFiles();
}

void TestCityFormat::filesAreRefusedWithTheirFault()
{
  QFETCH(QString, file);
  QFETCH(QString, problem);
  const TCityReading reading = ReadCityFile(CorpusFile(file));
  QVERIFY(!reading.Tally.has_value());
  QVERIFY2(reading.Problem.contains(problem), qPrintable(reading.Problem));
}

QTEST_GUILESS_MAIN(TestCityFormat)
#include "tst_cityformat.moc"
