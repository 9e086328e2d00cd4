// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Gauge.h"

#include <QImage>
#include <QTest>

class TestGauge : public QObject {
  Q_OBJECT

private slots:
  void holdsProgressInRange_data();
  void holdsProgressInRange();
  void paintsBarOverItsShare_data();
  void paintsBarOverItsShare();
  void publishesItsProperties();
};

void TestGauge::holdsProgressInRange_data()
{
  QTest::addColumn<int>("progress");
  QTest::addColumn<int>("shown");
  QTest::addColumn<QString>("text");

  QTest::newRow("empty") << 0 << 0 << "0%";
  QTest::newRow("three tenths") << 3 << 3 << "30%";
  QTest::newRow("full") << 10 << 10 << "100%";
  QTest::newRow("above the range stays full") << 12 << 10 << "100%";
  QTest::newRow("far above the range") << 2147483647 << 10 << "100%";
  QTest::newRow("below the range stays empty") << -4 << 0 << "0%";
}

void TestGauge::holdsProgressInRange()
{
  QFETCH(int, progress);
  QFETCH(int, shown);
  QFETCH(QString, text);

  TGauge gauge;
  gauge.SetMinValue(0);
  gauge.SetMaxValue(10);
  gauge.SetProgress(7);
  gauge.SetProgress(progress);

  QCOMPARE(gauge.Progress(), shown);
  QCOMPARE(gauge.text(), text);
}

void TestGauge::paintsBarOverItsShare_data()
{
  QTest::addColumn<int>("progress");
  QTest::addColumn<QColor>("color");

  QTest::newRow("empty") << 0 << QColor(Qt::red);
  QTest::newRow("four tenths") << 4 << QColor(Qt::blue);
  QTest::newRow("full") << 10 << QColor(Qt::yellow);
}

void TestGauge::paintsBarOverItsShare()
{
  QFETCH(int, progress);
  QFETCH(QColor, color);

  TGauge gauge;
  gauge.resize(102, 17);
  gauge.SetMinValue(0);
  gauge.SetMaxValue(10);
  gauge.SetForeColor(color);
  gauge.SetProgress(progress);
  const QImage image = gauge.grab().toImage();

  // One pixel of black frame, then 100 pixels of which each tenth is a point.
  QCOMPARE(image.pixelColor(0, 1), QColor(Qt::black));
  const int barEnd = 1 + progress * 10;
  for (int x = 2; x < 100; x += 7) {
    const QColor expected = x < barEnd ? color : QColor(Qt::white);
    QCOMPARE(image.pixelColor(x, 1), expected);
  }
}

void TestGauge::publishesItsProperties()
{
  TGauge gauge;
  QVERIFY(gauge.setProperty("MinValue", 0));
  QVERIFY(gauge.setProperty("MaxValue", 10));
  QVERIFY(gauge.setProperty("Progress", 25));
  QVERIFY(gauge.setProperty("ForeColor", QColor(Qt::magenta)));

  QCOMPARE(gauge.property("Progress").toInt(), 10);
  QCOMPARE(gauge.property("MaxValue").toInt(), 10);
  QCOMPARE(gauge.property("ForeColor").value<QColor>(), QColor(Qt::magenta));
}

QTEST_MAIN(TestGauge)
#include "tst_gauge.moc"
