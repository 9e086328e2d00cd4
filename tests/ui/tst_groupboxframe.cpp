// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The group box's frame as the program draws it over Fusion is the one
// Fusion draws, pixel for pixel, at the scales players use, with a title and
// without, and drawing it starts no painting thread. Another style is left
// as it is.

#include "ui/style/GroupBoxFrame.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

class TestGroupBoxFrame : public QObject {
  Q_OBJECT

private slots:
  // First, before Fusion's own drawing below has started Qt's threads.
  void aLargeFrameStartsNoThread();
  void framesAreFusionsOwn_data();
  void framesAreFusionsOwn();
  void otherStylesAreLeftAsTheyAre();
};

namespace {

// The application's style as the program sets it over Fusion.
QStyle* ProgramsFusion()
{
  QApplication::setStyle("fusion");
  DrawGroupBoxFramesWithoutImageFiles();
  return QApplication::style();
}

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
  QTest::newRow("the main window's") << "Построить здание:" << QSize(121, 265);
  QTest::newRow("untitled") << "" << QSize(120, 40);
  QTest::newRow("large, as a painting thread would take it") << "Здания" << QSize(900, 700);
  QTest::newRow("small, its corners nearly meeting") << "" << QSize(22, 22);
  QTest::newRow("too small for its corners") << "" << QSize(10, 14);
}

void TestGroupBoxFrame::framesAreFusionsOwn()
{
  QFETCH(QString, title);
  QFETCH(QSize, size);
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create("fusion"));
  QCOMPARE(Drawn(ProgramsFusion(), title, size), Drawn(fusion.get(), title, size));
}

void TestGroupBoxFrame::otherStylesAreLeftAsTheyAre()
{
  QApplication::setStyle("windows");
  const QStyle* windows = QApplication::style();
  DrawGroupBoxFramesWithoutImageFiles();
  QCOMPARE(QApplication::style(), windows);
}

void TestGroupBoxFrame::aLargeFrameStartsNoThread()
{
  const QDir threads("/proc/self/task");
  if (!threads.exists()) {
    QSKIP("Only Linux lists a process's threads");
  }
  QStyle* fusion = ProgramsFusion();
  const qsizetype before = threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
  Drawn(fusion, "Здания", {900, 700});
  QCOMPARE(threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), before);
}

QTEST_MAIN(TestGroupBoxFrame)
#include "tst_groupboxframe.moc"
