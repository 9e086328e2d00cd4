// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a hidden building form goes when it is shown, and where the journal
// first opens beside the main window, on the two monitors of tests/desktop:
// LEFT (1024 x 768) and RIGHT (1280 x 1024) beside it.

#include "support/TwoMonitors.h"
#include "ui/FormLayouts.h"
#include "ui/desktop/FrameFitter.h"
#include "ui/desktop/Placement.h"

#include <QTest>

// Checks four placement functions on plain rectangles, sizes and margins, without opening a
// window. For a slot that has a partner ending in _data, Qt Test calls the partner first to
// declare columns and fill rows, then runs the slot once per row. The slot fetches its values by
// column name, so names and types must agree on both sides. Expected points are built from the
// monitors' and the form's own edges where a row depends on them.
class TestPlacement : public QObject {
  Q_OBJECT

private slots:
  void hiddenFormComesOntoTheActiveMonitor_data();
  void hiddenFormComesOntoTheActiveMonitor();
  void centresTheFrame();
  void besideTheMainWindowOnItsMonitor_data();
  void besideTheMainWindowOnItsMonitor();
  void onlyAPossibleFrameIsUsed_data();
  void onlyAPossibleFrameIsUsed();
};

namespace {

// Form1, as designed.
constexpr QRect Form1 = FormLayouts[brDictatorship].frame;
// Read from the layout table at compile time, so the rows that use it follow the form's designed
// position.
constexpr QPoint Designed = Form1.topLeft();

}  // namespace

void TestPlacement::hiddenFormComesOntoTheActiveMonitor_data()
{
  QTest::addColumn<QList<QRect>>("monitors");
  QTest::addColumn<QPoint>("formAt");
  QTest::addColumn<QRect>("activeWindow");
  QTest::addColumn<QPoint>("shownAt");

  const QList<QRect> two{LeftMonitor, RightMonitor};
  // 400 + 597 is 997, within the left monitor's 1024, so each of these two windows lies wholly on
  // one monitor.
  const QRect onLeft(400, 300, 597, 319);
  const QRect onRight(RightMonitor.left() + 400, 300, 597, 319);
  // The active window hangs over the right and bottom edges here; with a single monitor the form
  // still keeps its place.
  QTest::newRow("one monitor: stays")
      << QList<QRect>{LeftMonitor} << Designed << QRect(900, 700, 597, 319) << Designed;
  QTest::newRow("same monitor: stays") << two << Designed << onLeft << Designed;
  QTest::newRow("other monitor: same offset")
      << two << Designed << onRight << Designed + QPoint(RightMonitor.left(), 0);
  // QRect::right() is the last column inside, so + 1 gives the edge itself. An offset of 1000
  // would leave 24 of the left monitor's 1024 columns for the form, so it moves left until it
  // fits.
  QTest::newRow("kept within the right edge") << two << QPoint(RightMonitor.left() + 1000, 100) << onLeft
                                              << QPoint(LeftMonitor.right() + 1 - Form1.width(), 100);
  QTest::newRow("kept within the bottom edge") << two << QPoint(RightMonitor.left() + 100, 850) << onLeft
                                               << QPoint(100, LeftMonitor.bottom() + 1 - Form1.height());
  // 101 pixels on the left, 178 on the right: it belongs to the right one.
  QTest::newRow("the monitor with most of the frame is its own")
      << two << QPoint(LeftMonitor.right() - 100, 50) << onLeft << QPoint(LeftMonitor.left(), 50);
  // 201 columns of the active window are on the left and 396 on the right, so the right monitor
  // counts as the active one.
  QTest::newRow("active window mostly on the right")
      << two << QPoint(100, 100) << QRect(LeftMonitor.right() - 200, 100, 597, 319)
      << QPoint(RightMonitor.left() + 100, 100);
  QTest::newRow("never past the left and top edges")
      << two << QPoint(RightMonitor.left() + 10, 10) << onLeft << QPoint(10, 10);
}

void TestPlacement::hiddenFormComesOntoTheActiveMonitor()
{
  QFETCH(QList<QRect>, monitors);
  QFETCH(QPoint, formAt);
  QFETCH(QRect, activeWindow);
  QFETCH(QPoint, shownAt);

  QCOMPARE(FrameShownOnActiveMonitor(QRect(formAt, Form1.size()), activeWindow, monitors), shownAt);
}

void TestPlacement::centresTheFrame()
{
  // Half of what is left over on each axis: (832 - 432) / 2 is 200 and (624 - 124) / 2 is 250.
  QCOMPARE(CentredOn(QRect(0, 0, 832, 624), QSize(432, 124)), QPoint(200, 250));
  QCOMPARE(CentredOn(RightMonitor, QSize(280, 100)), QPoint(RightMonitor.left() + 500, 462));
  // Larger than the screen: its title bar and left edge stay on it.
  QCOMPARE(CentredOn(QRect(0, 0, 832, 624), QSize(900, 700)), QPoint(0, 0));
  // The axes are settled apart: 1400 exceeds 1280, so x stops at the monitor's left edge, while y
  // is still centred at (1024 - 300) / 2 = 362.
  QCOMPARE(CentredOn(RightMonitor, QSize(1400, 300)), QPoint(RightMonitor.left(), 362));
}

void TestPlacement::besideTheMainWindowOnItsMonitor_data()
{
  QTest::addColumn<QRect>("mainWindow");
  QTest::addColumn<QRect>("monitor");
  QTest::addColumn<QPoint>("shownAt");
  // 40 + 600 + the gap of 8 is 648, and 648 + 360 is 1008, which still fits in 1024.
  QTest::newRow("room on the right") << QRect(40, 40, 600, 330) << LeftMonitor << QPoint(648, 40);
  // On the right it would end at 1368, past 1024; on the left it starts at 400 - 8 - 360 = 32.
  QTest::newRow("no room on the right: on the left")
      << QRect(400, 100, 600, 330) << LeftMonitor << QPoint(32, 100);
  QTest::newRow("room on neither side: at the monitor's left edge, over it")
      << QRect(200, 100, 600, 330) << LeftMonitor << QPoint(0, 100);
  // 768 - 320 is 448, the lowest top at which the whole height fits.
  QTest::newRow("low on the monitor: up as far as needed")
      << QRect(40, 600, 600, 150) << LeftMonitor << QPoint(648, 448);
  QTest::newRow("on the right monitor") << QRect(RightMonitor.left() + 660, 40, 600, 330) << RightMonitor
                                        << QPoint(RightMonitor.left() + 292, 40);
}

void TestPlacement::besideTheMainWindowOnItsMonitor()
{
  QFETCH(QRect, mainWindow);
  QFETCH(QRect, monitor);
  QFETCH(QPoint, shownAt);
  QCOMPARE(BesideOnTheMonitor(mainWindow, QSize(360, 320), monitor, 8), shownAt);
}

void TestPlacement::onlyAPossibleFrameIsUsed_data()
{
  QTest::addColumn<QMargins>("margins");
  QTest::addColumn<bool>("possible");

  // The refusal box, 158 x 108 inside its frame.
  QTest::newRow("openbox's frame") << QMargins(1, 20, 1, 5) << true;
  QTest::newRow("Wine's frame, as Windows draws it") << QMargins(4, 23, 4, 4) << true;
  QTest::newRow("a title bar alone") << QMargins(0, 37, 0, 0) << true;
  QTest::newRow("not known yet") << QMargins() << false;
  QTest::newRow("KWin at the first expose: negative") << QMargins(0, 0, -157, -70) << false;
  // The sides add up: 80 + 80 is 160, more than the 158 of the window, though neither side is too
  // wide alone. The next row does the same for the height, 100 + 9 against 108.
  QTest::newRow("wider than the window") << QMargins(80, 20, 80, 5) << false;
  QTest::newRow("taller than the window") << QMargins(1, 100, 1, 9) << false;
}

void TestPlacement::onlyAPossibleFrameIsUsed()
{
  QFETCH(QMargins, margins);
  QFETCH(bool, possible);

  QCOMPARE(CanBeAFrame(margins, QSize(158, 108)), possible);
}

// Only value types are used, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TestPlacement)
#include "tst_placement.moc"
