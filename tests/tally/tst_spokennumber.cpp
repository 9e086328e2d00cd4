// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Percentages in the words a voice is to say: each with the word form its
// number takes, fractions as wholes and parts. The utterances they stand in
// are tst_history's.

#include "tally/SpokenNumber.h"

#include <QTest>

// Checks the Russian words made from a percentage given as text. The digits decide the result:
// whole numbers stay digits and pick the form of процент, one or two decimals become wholes and
// tenths or hundredths, and longer fractions or scientific notation are said nearly as written.
// One table feeds one test.
class TestSpokenNumber : public QObject {
  Q_OBJECT

private slots:
  void percentagesTakeTheirWordForms_data();
  void percentagesTakeTheirWordForms();
};

void TestSpokenNumber::percentagesTakeTheirWordForms_data()
{
  QTest::addColumn<QString>("figure");
  QTest::addColumn<QString>("said");

  QTest::newRow("zero") << "0"
                        << "0 процентов";
  QTest::newRow("one") << "1"
                       << "1 процент";
  QTest::newRow("few") << "3"
                       << "3 процента";
  QTest::newRow("many") << "5"
                        << "5 процентов";
  // The last digit alone would give процента, as for 3; 12 is an exception among numbers ending in
  // 2, and 111 below likewise among those ending in 1.
  QTest::newRow("teens are many") << "12"
                                  << "12 процентов";
  QTest::newRow("twenty-one is one") << "21"
                                     << "21 процент";
  QTest::newRow("a hundred and eleven is many") << "111"
                                                << "111 процентов";
  QTest::newRow("a fraction takes the genitive") << "0,4"
                                                 << "0 целых 4 десятых процента";
  QTest::newRow("one whole, one tenth: feminine") << "1,1"
                                                  << "одна целая одна десятая процента";
  // The 21 is split into 20 and a feminine одна, to agree with целая; the 11 below needs no split.
  QTest::newRow("twenty-one wholes: feminine after the tens") << "21,5"
                                                              << "20 одна целая 5 десятых процента";
  QTest::newRow("twenty-two wholes: feminine after the tens") << "22,2"
                                                              << "20 две целых две десятых процента";
  QTest::newRow("eleven wholes stay as digits") << "11,5"
                                                << "11 целых 5 десятых процента";
  // Two decimals make hundredths, and the leading zero goes: 05 is said as 5.
  QTest::newRow("hundredths") << "0,05"
                              << "0 целых 5 сотых процента";
  QTest::newRow("a long fraction by its digits") << "3,14159"
                                                 << "3 запятая 14159 процента";
  QTest::newRow("scientific notation as written") << "1,5E15"
                                                  << "1,5E15 процента";
}

void TestSpokenNumber::percentagesTakeTheirWordForms()
{
  QFETCH(QString, figure);
  QFETCH(QString, said);

  // The separator passed must be the one the figures are written with, here a comma.
  QCOMPARE(QString::fromStdString(SpokenDecimalPercent(figure.toStdString(), ",")), said);
}

QTEST_GUILESS_MAIN(TestSpokenNumber)
#include "tst_spokennumber.moc"
