// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FigureLabel.h"
#include "Gauge.h"
#include "ProgramWindows.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTest>

class TestAccessibility : public QObject {
  Q_OBJECT

private slots:
  void initTestCase();
  void gaugesReadAsProgressBars();
  void figuresReadByTheirCaptions_data();
  void figuresReadByTheirCaptions();
  void buttonsAndListsReadByTheirNames();
};

void TestAccessibility::initTestCase()
{
  InstallAccessibleFigureLabels();
}

void TestAccessibility::gaugesReadAsProgressBars()
{
  ProgramWindows program;
  program.Click("Button3");
  ProgramWindows::Pick(program.Form(brMagic), 4);
  for (int build = 0; build < 3; ++build) {
    ProgramWindows::Click(program.Form(brMagic), "Button1");
  }

  const QStringList branches{"Диктатура", "Республика", "Магия",      "Варвары",
                             "Религия",   "Торговля",   "Технократия"};
  for (int gauge = 1; gauge <= BranchCount; ++gauge) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(
        program.MForm().findChild<TGauge*>(QStringLiteral("Gauge%1").arg(gauge)));
    QVERIFY(reader != nullptr);
    QCOMPARE(reader->role(), QAccessible::ProgressBar);
    QCOMPARE(reader->text(QAccessible::Name), branches.at(gauge - 1));
    // The same name the label beside it shows.
    QCOMPARE(reader->text(QAccessible::Name),
             program.MForm().findChild<QLabel*>(QStringLiteral("Label%1").arg(gauge))->text());
    QAccessibleValueInterface* value = reader->valueInterface();
    QVERIFY(value != nullptr);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 10);
    QCOMPARE(value->currentValue().toInt(), gauge == 3 ? 10 : 0);
  }
}

void TestAccessibility::figuresReadByTheirCaptions_data()
{
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("value");

  QTest::newRow("villages") << "Label12"
                            << "Количество деревень"
                            << "2";
  QTest::newRow("green") << "Label13"
                         << "Зелёная производительность"
                         << "10";
  QTest::newRow("grey") << "Label14"
                        << "Серая производительность"
                        << "15";
  QTest::newRow("riots") << "Label15"
                         << "Беспорядки II-ого рода (%)"
                         << "0";
}

void TestAccessibility::figuresReadByTheirCaptions()
{
  QFETCH(QString, label);
  QFETCH(QString, caption);
  QFETCH(QString, value);

  ProgramWindows program;
  program.Click("Button9");
  program.Click("Button8");
  program.Click("Button8");

  QAccessibleInterface* reader =
      QAccessible::queryAccessibleInterface(program.MForm().findChild<QLabel*>(label));
  QVERIFY(reader != nullptr);
  QCOMPARE(reader->role(), QAccessible::StaticText);
  QCOMPARE(reader->text(QAccessible::Name), caption);
  QCOMPARE(reader->text(QAccessible::Value), value);
}

void TestAccessibility::buttonsAndListsReadByTheirNames()
{
  ProgramWindows program;
  for (QPushButton* button : program.MForm().findChildren<QPushButton*>()) {
    QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), button->text());
  }
  for (TBranch branch : AllBranches) {
    TBuildingForm& form = program.Form(branch);
    // Qt on Linux reads an editable list by its text and its window; elsewhere
    // by its accessible name. Both lead to the form's caption.
    QComboBox* list = ProgramWindows::List(form);
    QCOMPARE(list->accessibleName(), form.windowTitle());
    QCOMPARE(QAccessible::queryAccessibleInterface(list)->parent()->text(QAccessible::Name),
             form.windowTitle());
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
      QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), button->text());
    }
  }
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
