// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's windows around a tally of the test's own, shown as at start,
// with ways to reach their controls by name the way a player would.
#pragma once

#include "ui/ProgramSettings.h"
#include "ui/ProgramWindows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The player's settings in a folder of the test program's own, the same for
// its whole run, so that a program made again finds what the last one kept.
inline QString SettingsApart()
{
  static QTemporaryDir folder;
  static const bool moved = [] {
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    return true;
  }();
  Q_UNUSED(moved)
  return folder.path();
}

// As on a computer where the program has never run.
inline void ForgetSettings()
{
  const QString folder = SettingsApart();
  ProgramSettings()->clear();
  QDir(folder).removeRecursively();
  QDir().mkpath(folder);
}

// Whether anything has been written to the settings since they were forgotten.
inline bool SettingsWritten()
{
  return !QDir(SettingsApart()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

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

  // The window of the program by its name, once it has been made.
  [[nodiscard]] static QWidget* Window(const char* name)
  {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == QLatin1String(name)) {
        return window;
      }
    }
    return nullptr;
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

  QString settingsFolder = SettingsApart();
  TCity city;
  TCityKeeper keeper;
  std::unique_ptr<TProgramWindows> windows = std::make_unique<TProgramWindows>(city, keeper);
};
