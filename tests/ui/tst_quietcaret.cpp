// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Carets stop blinking after a quiet spell and blink again from the next
// key or click, as often as the player comes back.

#include "ui/QuietCaret.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

class TestQuietCaret : public QObject {
  Q_OBJECT

private slots:
  void caretsBlinkAgainFromTheNextKeyOrClick();
};

void TestQuietCaret::caretsBlinkAgainFromTheNextKeyOrClick()
{
  const int blinking = QApplication::cursorFlashTime();
  QVERIFY(blinking > 0);
  QLineEdit edit;
  edit.show();
  QuietTheCaretsWhenIdle(std::chrono::milliseconds(100));
  for (int round = 0; round < 2; ++round) {
    QTRY_COMPARE(QApplication::cursorFlashTime(), 0);
    if (round == 0) {
      QTest::keyClick(&edit, Qt::Key_A);
    } else {
      QTest::mouseClick(&edit, Qt::LeftButton);
    }
    QCOMPARE(QApplication::cursorFlashTime(), blinking);
  }
}

QTEST_MAIN(TestQuietCaret)
#include "tst_quietcaret.moc"
