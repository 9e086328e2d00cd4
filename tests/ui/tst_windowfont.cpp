// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows' face, named by the designed faces this system has, is the
// face the whole designed list comes to, at the same size.

#include "ui/WindowFont.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

class TestWindowFont : public QObject {
  Q_OBJECT

private slots:
  void isTheFaceTheDesignedListComesTo();
};

void TestWindowFont::isTheFaceTheDesignedListComesTo()
{
  QFont designed;
  designed.setFamilies(DesignedFamilies());
  designed.setPixelSize(11);
  const QFont font = WindowFont();
  QCOMPARE(QFontInfo(font).family(), QFontInfo(designed).family());
  QCOMPARE(QFontInfo(font).pixelSize(), QFontInfo(designed).pixelSize());
  const QString caption = "Беспорядки второго рода";
  QCOMPARE(QFontMetrics(font).horizontalAdvance(caption), QFontMetrics(designed).horizontalAdvance(caption));
}

QTEST_MAIN(TestWindowFont)
#include "tst_windowfont.moc"
