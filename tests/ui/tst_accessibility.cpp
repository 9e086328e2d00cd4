// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology is told where no accessibility bus carries it:
// on Windows, a list is read by its accessible name. The bus test
// (tests/accessibility) checks what a screen reader on Linux hears.

#include "HeardUtterances.h"
#include "ProgramUnderTest.h"
#include "WhenBoxShows.h"
#include "ui/ApplicationTitle.h"
#include "ui/CityFileMenu.h"
#include "ui/ShowMessage.h"
#include "ui/Utf8.h"
#include "ui/WindowRoles.h"

#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QTest>

// Checks what the windows offer assistive technology: accessible names, list descriptions and
// spoken announcements. Names are read through QAccessible::queryAccessibleInterface,
// announcements are collected by THeardUtterances, and a message box is looked at from a
// WhenBoxShows callback while it is open. Qt Test calls initTestCase before the other slots, so
// the window roles are installed before a test builds its ProgramUnderTest. A slot ending in _data
// fills a table, and the slot it is named after runs once per row with a fresh program.
class TestAccessibility : public QObject {
  Q_OBJECT

private slots:
  // As the program does, before any window is made.
  void initTestCase() { InstallWindowRoles(); }
  void buttonsAndListsSayWhatTheyDo();
  void announcementsUseTheWordsOnScreen();
  void windowsAreNamedAsAVoiceSaysThem();
  void boxesAreSaidInWords_data();
  void boxesAreSaidInWords();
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
      // A button without a branch of its own above must be named by exactly its caption.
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
  // The position here is cast to TFigure below, so the labels must stand in that enum's order,
  // which is not the order of their numbers.
  const char* captions[FigureCount] = {"Label11", "Label9", "Label8", "Label10"};
  for (int figure = 0; figure < FigureCount; ++figure) {
    QCOMPARE(program.LabelText(captions[figure]), FromUtf8(FigureCaption(static_cast<TFigure>(figure))));
  }
  for (TBranch branch : AllBranches) {
    // Branches count from 0 and these labels from 1, so branch 0 is checked against Label1.
    QCOMPARE(program.LabelText(qPrintable(QStringLiteral("Label%1").arg(branch + 1))),
             FromUtf8(BranchName(branch)));
  }

  // Three quick clicks: the first is said at once, the two that follow it
  // within the pause together, as the count they reached.
  const THeardUtterances heard;
  program.Click("Button8");
  program.Click("Button8");
  program.Click("Button8");
  // Compared without waiting, so that an announcement for the second click, made too early, would
  // fail here.
  QCOMPARE(heard.Heard(), QStringList({"Количество деревень 1, Зелёная производительность 5"}));
  // The second entry gives the state reached, not the steps: three villages at 5 each make 15, and
  // a count of 2 is never heard. The macro keeps events running until the pause is over.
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
  // The watcher must exist before the click, because the box has come and gone by the time Click
  // returns.
  WhenBoxShows refusal([&](QMessageBox& box) {
    boxName = name(&box);
    boxTitle = box.windowTitle();
  });
  program.Click("Button1");
  QVERIFY(refusal.looked);
  QCOMPARE(boxTitle, ApplicationTitle());
  QCOMPARE(boxName, "Zorbel Counter");
}

void TestAccessibility::boxesAreSaidInWords_data()
{
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("said");

  const QString home = QDir::homePath();
  // Gives the path as a message shows it, with the suffix added and the platform's own separators,
  // so that the rows hold on Windows too.
  const auto file = [](const QString& path) { return QDir::toNativeSeparators(path + "." + CityFileSuffix); };
  QTest::newRow("a refused file: its name, then its folder; no colon")
      << QStringLiteral("Город из файла «%1» не открыт: это не город.").arg(file(home + "/Игры/Ромашка"))
      << "Город из файла Ромашка, в папке Игры не открыт. это не город.";
  QTest::newRow("a file at home") << QStringLiteral("Файл «%1» занят.").arg(file(home + "/Рим"))
                                  << "Файл Рим, в домашней папке занят.";
  // Just the last suffix is dropped: the shown name ends in "Рим.v2" plus the city suffix, and
  // "Рим.v2" is said.
  QTest::newRow("dots kept in the name")
      << QStringLiteral("Файл «%1» занят.").arg(file(home + "/Игры/Рим.v2"))
      << "Файл Рим.v2, в папке Игры занят.";
  // QDir::rootPath() already ends in a slash, so none is added before the name.
  QTest::newRow("at the root of a drive")
      << QStringLiteral("Файл «%1» занят.").arg(file(QDir::rootPath() + "Рим"))
      << "Файл Рим, в корне диска занят.";
  // The dash with its blanks turns into a full stop, the opening bracket into a comma, and the
  // closing one vanishes.
  QTest::newRow("a quoted word loses its quotes, a dash and brackets become pauses")
      << "поле «villages» — не целое число (от 0 до 3)"
      << "поле villages. не целое число, от 0 до 3";
  QTest::newRow("nothing to change") << "А меньше уже некуда!"
                                     << "А меньше уже некуда!";
}

void TestAccessibility::boxesAreSaidInWords()
{
  QFETCH(QString, shown);
  QFETCH(QString, said);
  ProgramUnderTest program;

  QString boxText;
  QString boxSays;
  // The callback just stores what it sees: a failed QCOMPARE in here would return from the lambda
  // and not from the test.
  WhenBoxShows box([&](QMessageBox& shownBox) {
    boxText = shownBox.text();
    // Qt gives the label that holds a message box's text this object name. The spoken wording is
    // the label's accessible name, while the text on screen has to stay as it was passed in.
    auto* label = shownBox.findChild<QLabel*>("qt_msgbox_label");
    boxSays = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
  });
  ShowMessage(shown);

  QVERIFY(box.looked);
  QCOMPARE(boxText, shown);
  QCOMPARE(boxSays, said);
}

void TestAccessibility::keysThatChangeNothingSaySo_data()
{
  QTest::addColumn<QKeySequence>("key");
  QTest::addColumn<QString>("said");

  QTest::newRow("Ctrl+Z with nothing to undo") << QKeySequence(Qt::CTRL | Qt::Key_Z) << "Нечего отменить";
  QTest::newRow("Ctrl+Y with nothing to redo") << QKeySequence(Qt::CTRL | Qt::Key_Y) << "Нечего вернуть";
  // A second key for redo, which must give the same answer as Ctrl+Y.
  QTest::newRow("Ctrl+Shift+Z with nothing to redo")
      << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) << "Нечего вернуть";
}

void TestAccessibility::keysThatChangeNothingSaySo()
{
  QFETCH(QKeySequence, key);
  QFETCH(QString, said);
  ProgramUnderTest program;
  // Qt delivers a shortcut to the active window, so the key is sent after the activation has been
  // confirmed.
  program.MForm().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&program.MForm()));
  // Made after the activation, since the comparison below allows one utterance, the answer to the
  // key.
  const THeardUtterances heard;

  QTest::keySequence(&program.MForm(), key);

  QCOMPARE(heard.Heard(), QStringList{said});
  QCOMPARE(program.Tally(), TCityTally{});
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
