// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tally/FormatFigure.h"

#include <QTest>

// Checks, row by row, how a long double becomes text and which decimal separator a locale's text
// yields. Each _data function fills the table that the test of the same name fetches from, one run
// a row. The rows show at most 15 significant digits, half rounded away from zero, fixed notation
// from 0.0001 up to 15 whole digits and scientific notation outside that.
class TestFormatFigure : public QObject {
  Q_OBJECT

private slots:
  void formatsUnderBothSeparators_data();
  void formatsUnderBothSeparators();
  void separatorFromLocale_data();
  void separatorFromLocale();
};

void TestFormatFigure::formatsUnderBothSeparators_data()
{
  QTest::addColumn<long double>("figure");
  QTest::addColumn<QString>("withComma");

  QTest::newRow("zero") << 0.0L << "0";
  QTest::newRow("negative zero") << -0.0L << "0";
  QTest::newRow("whole number") << 15.0L << "15";
  QTest::newRow("negative whole number") << -2.0L << "-2";
  QTest::newRow("twelve tenths") << 12.0L / 10 << "1,2";
  QTest::newRow("one tenth") << 1.0L / 10 << "0,1";
  QTest::newRow("minus one half") << -0.5L << "-0,5";
  QTest::newRow("tenths with no tenths show no separator") << 270.0L / 10 << "27";
  QTest::newRow("int32 maximum has no thousands separator") << 2147483647.0L << "2147483647";
  // 1293 × 1292² = 2158358352, the tenths of a riot figure just above the signed 32-bit maximum of
  // 2147483647.
  QTest::newRow("widened riot figure") << 2158358352.0L / 10 << "215835835,2";
  QTest::newRow("0.0001 is still fixed") << 0.0001L << "0,0001";
  QTest::newRow("0.00001 turns scientific") << 0.00001L << "1E-5";
  QTest::newRow("scientific keeps its other digits") << -0.000015L << "-1,5E-5";
  QTest::newRow("15 nines are still fixed") << 999999999999999.0L << "999999999999999";
  QTest::newRow("1E15 turns scientific") << 1e15L << "1E15";
  QTest::newRow("large exponent has no plus sign or leading zeros") << 1.25e300L << "1,25E300";
  // The 15 kept digits end in 0, so rounding half to even would give 1E15; half away from zero
  // makes the last one 1.
  QTest::newRow("16th digit 5 rounds up, not to even") << 1000000000000005.0L << "1,00000000000001E15";
  QTest::newRow("16th digit 4 rounds down") << 1000000000000004.0L << "1E15";
  QTest::newRow("negative half rounds away from zero") << -1000000000000005.0L << "-1,00000000000001E15";
  // Fifteen nines and a 5 round to 10^15, which has 16 digits, so the choice of notation must
  // follow the rounding.
  QTest::newRow("rounding carries into a new digit") << 999999999999999.5L << "1E15";
  QTest::newRow("rounding carries inside fixed notation") << 0.1234567890123456L << "0,123456789012346";
  QTest::newRow("fraction beyond 15 digits is cut") << 2.5000000000000001L << "2,5";
  QTest::newRow("trailing zeros of the integer part stay") << 1200.0L << "1200";
}

void TestFormatFigure::formatsUnderBothSeparators()
{
  QFETCH(long double, figure);
  QFETCH(QString, withComma);

  QCOMPARE(QString::fromStdString(FormatFigure(figure, ",")), withComma);
  // The comma stands in a row only as the separator, so swapping it gives the text expected with a
  // point.
  QCOMPARE(QString::fromStdString(FormatFigure(figure, ".")), QString(withComma).replace(',', '.'));
}

void TestFormatFigure::separatorFromLocale_data()
{
  QTest::addColumn<QString>("localePoint");
  QTest::addColumn<QString>("separator");

  QTest::newRow("comma") << ","
                         << ",";
  QTest::newRow("point") << "."
                         << ".";
  // This character takes two bytes in UTF-8, so the length must be judged in characters, not
  // bytes.
  QTest::newRow("one non-ASCII character") << "٫"
                                           << "٫";
  QTest::newRow("none falls back to a point") << ""
                                              << ".";
  QTest::newRow("two characters fall back to a point") << ",,"
                                                       << ".";
}

void TestFormatFigure::separatorFromLocale()
{
  QFETCH(QString, localePoint);
  QFETCH(QString, separator);

  QCOMPARE(QString::fromStdString(DecimalSeparatorFrom(localePoint.toStdString())), separator);
}

QTEST_APPLESS_MAIN(TestFormatFigure)
#include "tst_formatfigure.moc"
