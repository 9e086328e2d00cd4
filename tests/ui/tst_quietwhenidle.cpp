// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// After a quiet spell carets stop blinking and Qt's cache of drawn pieces is
// empty; carets blink again from the next key or click, as often as the
// player comes back.

#include "ui/QuietWhenIdle.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPixmapCache>
#include <QTest>

class TestQuietWhenIdle : public QObject {
  Q_OBJECT

private slots:
  void quietAfterASpellUntilTheNextKeyOrClick();
};

void TestQuietWhenIdle::quietAfterASpellUntilTheNextKeyOrClick()
{
  const int blinking = QApplication::cursorFlashTime();
  QVERIFY(blinking > 0);
  QLineEdit edit;
  edit.show();
  QuietWhenIdle(std::chrono::milliseconds(100));
  for (int round = 0; round < 2; ++round) {
    QPixmap drawn(8, 8);
    drawn.fill(Qt::gray);
    const QPixmapCache::Key cached = QPixmapCache::insert(drawn);
    QVERIFY(cached.isValid());
    QTRY_COMPARE(QApplication::cursorFlashTime(), 0);
    QTRY_VERIFY(!QPixmapCache::find(cached, &drawn));
    if (round == 0) {
      QTest::keyClick(&edit, Qt::Key_A);
    } else {
      QTest::mouseClick(&edit, Qt::LeftButton);
    }
    QCOMPARE(QApplication::cursorFlashTime(), blinking);
  }
}

QTEST_MAIN(TestQuietWhenIdle)
#include "tst_quietwhenidle.moc"
