// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ApplicationTitle.h"

#include <QTest>

// Checks row by row how ApplicationTitleFrom makes a title from a program's path: the file name up
// to its first dot, its first letter kept and the rest in lower case.
class TestApplicationTitle : public QObject {
  Q_OBJECT

private slots:
  void titleFromExecutable_data();
  void titleFromExecutable();
};

void TestApplicationTitle::titleFromExecutable_data()
{
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("title");

  QTest::newRow("installed program") << "/usr/bin/ZorbelCounter"
                                     << "Zorbelcounter";
  QTest::newRow("cut at the first dot") << "/opt/zc/Zorbel.Counter.exe"
                                        << "Zorbel";
  // The "z" stays small and "ORBEL" is lowered, so the first letter is not raised to a capital.
  QTest::newRow("first letter keeps its case") << "zORBEL"
                                               << "zorbel";
  QTest::newRow("dotted folders do not count") << "/home/a.b/Tally"
                                               << "Tally";
  QTest::newRow("Cyrillic name") << "/usr/bin/СЧЁТЧИК"
                                 << "Счётчик";
}

void TestApplicationTitle::titleFromExecutable()
{
  QFETCH(QString, path);
  QFETCH(QString, title);

  QCOMPARE(ApplicationTitleFrom(path), title);
}

// Plain strings go in and come out, so no application object is made.
QTEST_APPLESS_MAIN(TestApplicationTitle)
#include "tst_applicationtitle.moc"
