// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's windows around a tally of the test's own, shown as at start,
// with ways to reach their controls by name the way a player would.
#pragma once

#include "ui/ProgramWindows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

struct ProgramUnderTest {
  // Shows the main window as at start; each form is made when first asked for.
  ProgramUnderTest()
  {
    windows->MForm.show();
    if (!QTest::qWaitForWindowExposed(&windows->MForm, 30'000)) {
      qWarning("the main window was not shown within 30 s");
    }
  }

  [[nodiscard]] static QWidgetList FormWindows()
  {
    QWidgetList forms;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName().startsWith("Form")) {
        forms << window;
      }
    }
    return forms;
  }

  // The main window's buttons that show each branch's form, in branch order.
  static constexpr const char* BranchButtons[BranchCount] = {"DictButton", "Button2", "Button3", "Button4",
                                                             "Button5",    "Button6", "Button7"};

  [[nodiscard]] TMForm& MForm() const { return windows->MForm; }
  [[nodiscard]] TBuildingForm& Form(TBranch branch) const { return windows->Form(branch); }

  [[nodiscard]] QString LabelText(const char* name) const { return MForm().findChild<QLabel*>(name)->text(); }

  [[nodiscard]] static QComboBox* List(TBuildingForm& form)
  {
    return form.findChild<QComboBox*>("ComboBox1");
  }

  static void Click(QWidget& window, const char* buttonName)
  {
    auto* button = window.findChild<QPushButton*>(buttonName);
    QVERIFY2(button != nullptr, buttonName);
    QTest::mouseClick(button, Qt::LeftButton);
  }

  void Click(const char* buttonName) const { Click(MForm(), buttonName); }

  // Opens the form's list and clicks the entry.
  static void Pick(TBuildingForm& form, int index)
  {
    QComboBox* list = List(form);
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(index, 0)).center());
    QTRY_VERIFY(!view->isVisible());
  }

  [[nodiscard]] const TCityTally& Tally() const { return city.Tally(); }

  TCity city;
  TCityKeeper keeper;
  std::unique_ptr<TProgramWindows> windows = std::make_unique<TProgramWindows>(city, keeper);
};
