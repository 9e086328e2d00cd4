// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A figure, which measures its text once, takes the size QLabel gives the
// same text, in the windows' face and after the face or the text changes.

#include "ui/FigureLabel.h"
#include "ui/WindowFont.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

class TestFigureLabel : public QObject {
  Q_OBJECT

private slots:
  void measuresAsQLabelDoes_data();
  void measuresAsQLabelDoes();
};

void TestFigureLabel::measuresAsQLabelDoes_data()
{
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("margin");
  QTest::newRow("zero") << "0" << 0;
  QTest::newRow("a decimal") << "29,4" << 0;
  QTest::newRow("thousands") << "1234567" << 0;
  QTest::newRow("negative") << "-12" << 0;
  QTest::newRow("a percent") << "100%" << 0;
  QTest::newRow("with a margin") << "0,4" << 3;
}

void TestFigureLabel::measuresAsQLabelDoes()
{
  QFETCH(QString, text);
  QFETCH(int, margin);
  TFigureLabel figure("0");
  QLabel label;
  for (QLabel* each : std::initializer_list<QLabel*>{&figure, &label}) {
    each->setFont(WindowFont());
    each->setMargin(margin);
  }
  figure.SetFigure(text);
  label.setText(text);
  QCOMPARE(figure.sizeHint(), label.sizeHint());
  QCOMPARE(figure.minimumSizeHint(), label.minimumSizeHint());
  QCOMPARE(figure.size(), label.sizeHint());

  QFont larger = WindowFont();
  larger.setPixelSize(23);
  figure.setFont(larger);
  label.setFont(larger);
  QCOMPARE(figure.sizeHint(), label.sizeHint());
}

QTEST_MAIN(TestFigureLabel)
#include "tst_figurelabel.moc"
