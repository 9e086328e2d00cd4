// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The group box's frame as the program draws it is the one Fusion draws
// from its image, pixel for pixel, at the scales players use, with a title
// and without; over another style the program draws nothing of its own.

#include "ui/GroupBoxFrame.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QStyleFactory>
#include <QTest>

#include <memory>

class TestGroupBoxFrame : public QObject {
  Q_OBJECT

private slots:
  void framesAreFusionsOwn_data();
  void framesAreFusionsOwn();
  void otherStylesDrawTheirOwn();
};

namespace {

QImage Drawn(QStyle* style, const QString& title, QSize size)
{
  QGroupBox box(title);
  box.setStyle(style);
  box.resize(size);
  return box.grab().toImage();
}

}  // namespace

void TestGroupBoxFrame::framesAreFusionsOwn_data()
{
  QTest::addColumn<QString>("title");
  QTest::addColumn<QSize>("size");
  QTest::newRow("the main window's, titled") << "Здания" << QSize(569, 101);
  QTest::newRow("untitled") << "" << QSize(120, 40);
  QTest::newRow("small, its corners nearly meeting") << "" << QSize(22, 22);
}

void TestGroupBoxFrame::framesAreFusionsOwn()
{
  QFETCH(QString, title);
  QFETCH(QSize, size);
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create("fusion"));
  TGroupBoxFrameStyle own("fusion");
  QCOMPARE(Drawn(&own, title, size), Drawn(fusion.get(), title, size));
}

void TestGroupBoxFrame::otherStylesDrawTheirOwn()
{
  const std::unique_ptr<QStyle> windows(QStyleFactory::create("windows"));
  TGroupBoxFrameStyle own("windows");
  QCOMPARE(Drawn(&own, "Здания", {200, 60}), Drawn(windows.get(), "Здания", {200, 60}));
}

QTEST_MAIN(TestGroupBoxFrame)
#include "tst_groupboxframe.moc"
