// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology is told where no accessibility bus carries it:
// on Windows, a list is read by its accessible name. The bus test
// (tests/accessibility) checks what a screen reader on Linux hears.

#include "HeardUtterances.h"
#include "ProgramUnderTest.h"
#include "WhenBoxShows.h"
#include "ui/ApplicationTitle.h"
#include "ui/Utf8.h"
#include "ui/WindowRoles.h"

#include <QAccessible>
#include <QTest>

class TestAccessibility : public QObject {
  Q_OBJECT

private slots:
  // As the program does, before any window is made.
  void initTestCase() { InstallWindowRoles(); }
  void buttonsAndListsSayWhatTheyDo();
  void announcementsUseTheWordsOnScreen();
  void windowsAreNamedAsAVoiceSaysThem();
  void keysThatChangeNothingSaySo_data();
  void keysThatChangeNothingSaySo();
};

void TestAccessibility::buttonsAndListsSayWhatTheyDo()
{
  ProgramUnderTest program;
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
    QComboBox* list = ProgramUnderTest::List(form);
    QCOMPARE(list->accessibleName(), "Здание");
    // Said once, beside the building: the form's caption is said with the form.
    QCOMPARE(list->accessibleDescription(), QString());
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
      QCOMPARE(name(button), button->text());
    }
  }
}

void TestAccessibility::announcementsUseTheWordsOnScreen()
{
  ProgramUnderTest program;
  const char* captions[FigureCount] = {"Label11", "Label9", "Label8", "Label10"};
  for (int figure = 0; figure < FigureCount; ++figure) {
    QCOMPARE(program.LabelText(captions[figure]), FromUtf8(FigureCaption(static_cast<TFigure>(figure))));
  }
  for (TBranch branch : AllBranches) {
    QCOMPARE(program.LabelText(qPrintable(QStringLiteral("Label%1").arg(branch + 1))),
             FromUtf8(BranchName(branch)));
  }

  // Three quick clicks: the first is said at once, the two that follow it
  // within the pause together, as the count they reached.
  const THeardUtterances heard;
  program.Click("Button8");
  program.Click("Button8");
  program.Click("Button8");
  QCOMPARE(heard.Heard(), QStringList({"Количество деревень 1, Зелёная производительность 5"}));
  QTRY_COMPARE(heard.Heard(), QStringList({"Количество деревень 1, Зелёная производительность 5",
                                           "Количество деревень 3, Зелёная производительность 15"}));
}

void TestAccessibility::windowsAreNamedAsAVoiceSaysThem()
{
  ProgramUnderTest program;
  const auto name = [](QWidget* window) {
    return QAccessible::queryAccessibleInterface(window)->text(QAccessible::Name);
  };
  // The title keeps its address; the name a voice reads has none of its signs.
  QVERIFY(program.MForm().windowTitle().contains('@'));
  QCOMPARE(name(&program.MForm()), "Zorbel Counter");
  program.MForm().ShowCityName("Ромашка");
  QCOMPARE(name(&program.MForm()), "Ромашка, Zorbel Counter");

  QString boxName;
  QString boxTitle;
  WhenBoxShows refusal([&](QMessageBox& box) {
    boxName = name(&box);
    boxTitle = box.windowTitle();
  });
  program.Click("Button1");
  QVERIFY(refusal.looked);
  QCOMPARE(boxTitle, ApplicationTitle());
  QCOMPARE(boxName, "Zorbel Counter");
}

void TestAccessibility::keysThatChangeNothingSaySo_data()
{
  QTest::addColumn<QKeySequence>("key");
  QTest::addColumn<QString>("said");

  QTest::newRow("Ctrl+Z with nothing to undo") << QKeySequence(Qt::CTRL | Qt::Key_Z) << "Нечего отменить";
  QTest::newRow("Ctrl+Y with nothing to redo") << QKeySequence(Qt::CTRL | Qt::Key_Y) << "Нечего вернуть";
  QTest::newRow("Ctrl+Shift+Z with nothing to redo")
      << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) << "Нечего вернуть";
}

void TestAccessibility::keysThatChangeNothingSaySo()
{
  QFETCH(QKeySequence, key);
  QFETCH(QString, said);
  ProgramUnderTest program;
  program.MForm().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&program.MForm()));
  const THeardUtterances heard;

  QTest::keySequence(&program.MForm(), key);

  QCOMPARE(heard.Heard(), QStringList{said});
  QCOMPARE(program.Tally(), TCityTally{});
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
