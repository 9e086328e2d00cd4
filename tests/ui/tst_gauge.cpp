// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Gauge.h"

#include <QImage>
#include <QTest>
#include <QtMath>

// Checks a gauge widget through the value and text it reports, the pixels it paints and its Qt
// properties. QTEST_MAIN runs the private slots; a slot ending in _data fills a table, and the
// slot of the same name then runs once per row, fetching the columns by name. Tests share no
// state: each builds its own gauge and sets the range 0 to 10 before the progress, since the
// limits decide what is kept.
class TestGauge : public QObject {
  Q_OBJECT

private slots:
  void holdsProgressInRange_data();
  void holdsProgressInRange();
  void paintsBarOverItsShare_data();
  void paintsBarOverItsShare();
  void publishesItsProperties();
  void frameIsEvenInDevicePixels();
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
  // The largest int: multiplying it by 100 for the percentage before limiting it would overflow.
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
  // No row expects 7, so a gauge that ignored an out-of-range value instead of limiting it would
  // fail here.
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
  // Progress 4 gives 41: samples at x = 2 to 37 must be blue, those from 44 on white.
  const int barEnd = 1 + progress * 10;
  for (int x = 2; x < 100; x += 7) {
    const QColor expected = x < barEnd ? color : QColor(Qt::white);
    QCOMPARE(image.pixelColor(x, 1), expected);
  }
}

void TestGauge::publishesItsProperties()
{
  TGauge gauge;
  // setProperty() returns true only for a property declared with Q_PROPERTY, so a misspelt or
  // missing one fails here.
  QVERIFY(gauge.setProperty("MinValue", 0));
  QVERIFY(gauge.setProperty("MaxValue", 10));
  QVERIFY(gauge.setProperty("Progress", 25));
  QVERIFY(gauge.setProperty("ForeColor", QColor(Qt::magenta)));

  QCOMPARE(gauge.property("Progress").toInt(), 10);
  QCOMPARE(gauge.property("MaxValue").toInt(), 10);
  QCOMPARE(gauge.property("ForeColor").value<QColor>(), QColor(Qt::magenta));
}

// Run at several scales by QT_SCALE_FACTOR (tests/ui/CMakeLists.txt).
void TestGauge::frameIsEvenInDevicePixels()
{
  TGauge gauge;
  gauge.resize(100, 17);
  gauge.SetMinValue(0);
  gauge.SetMaxValue(10);
  gauge.SetForeColor(Qt::red);
  gauge.SetProgress(5);
  gauge.show();
  const QImage image = gauge.grab().toImage();
  const qreal ratio = gauge.devicePixelRatioF();
  QCOMPARE(image.devicePixelRatio(), ratio);

  // Black pixels counted inwards from each side, through the middle of the
  // frame's other axis.
  const auto black = [&](QPoint from, QPoint step) {
    int count = 0;
    // The bounds check comes first, so a wholly black line ends at the image's edge.
    for (QPoint at = from; image.rect().contains(at) && image.pixelColor(at) == Qt::black; at += step) {
      ++count;
    }
    return count;
  };
  const int middleY = image.height() / 2;
  const int quarterX = image.width() / 4;  // on the red bar, clear of the text
  const int threeQuartersX = image.width() * 3 / 4;
  // A window manager may widen a top-level window this narrow (Windows does).
  const int lastX = qFloor(gauge.width() * ratio) - 1;
  // Rounded down to stay on a whole pixel: 17 high at ratio 1.25 is 21.25, so the last row is 20.
  const int lastY = qFloor(gauge.height() * ratio) - 1;
  const QList<int> sides{black({0, middleY}, {1, 0}), black({lastX, middleY}, {-1, 0}),
                         black({quarterX, 0}, {0, 1}), black({threeQuartersX, lastY}, {0, -1})};
  // A ratio of 1.25 expects 1 black pixel on each side, 1.5 expects 2.
  const int expected = qMax(1, qRound(ratio));
  QCOMPARE(sides, QList<int>(4, expected));
}

QTEST_MAIN(TestGauge)
#include "tst_gauge.moc"
