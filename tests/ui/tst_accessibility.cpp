// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology is told where no accessibility bus carries it:
// on Windows, a list is read by its accessible name. The bus test
// (tests/accessibility) checks what a screen reader on Linux hears.

#include "ProgramWindows.h"

#include <QAccessible>
#include <QTest>

class TestAccessibility : public QObject {
  Q_OBJECT

private slots:
  void buttonsAndListsSayWhatTheyDo();
};

void TestAccessibility::buttonsAndListsSayWhatTheyDo()
{
  ProgramWindows program;
  const auto name = [](QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
  };
  for (QPushButton* button : program.MForm().findChildren<QPushButton*>()) {
    if (button->objectName() == "Button1") {
      QCOMPARE(name(button), "Убрать деревню");
    } else if (button->objectName() == "Button8") {
      QCOMPARE(name(button), "Добавить деревню");
    } else {
      QCOMPARE(name(button), button->text());
    }
  }
  for (TBranch branch : AllBranches) {
    TBuildingForm& form = program.Form(branch);
    QComboBox* list = ProgramWindows::List(form);
    QCOMPARE(list->accessibleName(), form.windowTitle());
    QCOMPARE(list->accessibleDescription(), form.windowTitle());
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
      QCOMPARE(name(button), button->text());
    }
  }
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
