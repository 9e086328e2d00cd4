// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// "Поверх всех окон" as the player turns it on and off by its key, from any
// window, and as the next run finds it: which windows ask to stay in front,
// what is kept and when. Where the window manager keeps them there, and
// that Windows makes them topmost, tst_desktop and program_stays_in_front
// judge.

#include "HeardUtterances.h"
#include "ProgramUnderTest.h"
#include "WhenBoxShows.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QWindow>

class TestInFront : public QObject {
  Q_OBJECT

private slots:
  void init();
  void offeredWhereThePlatformCanKeepWindowsInFront();
  void nothingIsKeptUntilTurnedOn();
  void everyWindowStaysInFrontWhileOn();
  void nextRunFindsItAsItWasLeft_data();
  void nextRunFindsItAsItWasLeft();
};

namespace {

QAction* InFrontEntry(const ProgramUnderTest& program)
{
  return program.MForm().findChild<QAction*>("InFront");
}

bool AsksToStayInFront(const QWidget& window)
{
  return window.windowHandle() != nullptr &&
         window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

void PressInFrontKey(QWidget& window)
{
  QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
}

}  // namespace

void TestInFront::init()
{
  ForgetSettings();
}

void TestInFront::offeredWhereThePlatformCanKeepWindowsInFront()
{
  const ProgramUnderTest program;
  QAction* entry = InFrontEntry(program);
  if (QGuiApplication::platformName() == "wayland") {
    QVERIFY(entry == nullptr);
    return;
  }
  QVERIFY(entry != nullptr);
  QCOMPARE(entry->text(), QString("Поверх всех окон"));
  QVERIFY(entry->isCheckable());
  QVERIFY(!entry->isChecked());
  QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
  const QList<QAction*> menu = program.MForm().findChild<QMenu*>("ProgramMenu")->actions();
  QCOMPARE(menu.last(), entry);
}

void TestInFront::nothingIsKeptUntilTurnedOn()
{
  {
    ProgramUnderTest program;
    program.Click("Button8");
    TBuildingForm& form = program.Form(brMagic);
    form.show();
    QTest::keyClick(&program.MForm(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!AsksToStayInFront(program.MForm()));
    QVERIFY(!AsksToStayInFront(form));
  }
  QVERIFY2(!SettingsWritten(), "a run that never turned it on wrote a setting");
}

void TestInFront::everyWindowStaysInFrontWhileOn()
{
  if (QGuiApplication::platformName() == "wayland") {
    QSKIP("the platform cannot keep windows in front");
  }
  ProgramUnderTest program;
  const THeardUtterances heard;
  TBuildingForm& magic = program.Form(brMagic);
  magic.show();
  QVERIFY(QTest::qWaitForWindowExposed(&magic));
  // From a form, as its keys work in every window.
  PressInFrontKey(magic);
  QVERIFY(InFrontEntry(program)->isChecked());
  QCOMPARE(heard.Heard(), QStringList("Поверх всех окон: включено"));
  QVERIFY(AsksToStayInFront(program.MForm()));
  QVERIFY(AsksToStayInFront(magic));
  // A form first shown now, and the refusal box.
  TBuildingForm& trade = program.Form(brTrade);
  trade.show();
  QVERIFY(AsksToStayInFront(trade));
  bool boxInFront = false;
  const WhenBoxShows look([&](QMessageBox& box) { boxInFront = AsksToStayInFront(box); });
  program.Click("Button1");
  QVERIFY(look.looked);
  QVERIFY(boxInFront);
  // Each window stays as it was shown: turning it on did not hide one.
  QVERIFY(magic.isVisible() && trade.isVisible() && program.MForm().isVisible());

  // As the player is back in the main window.
  program.MForm().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&program.MForm()));
  PressInFrontKey(program.MForm());
  QVERIFY(!InFrontEntry(program)->isChecked());
  QCOMPARE(heard.Heard().last(), QString("Поверх всех окон: выключено"));
  for (const QWidget* window : {static_cast<QWidget*>(&program.MForm()), static_cast<QWidget*>(&magic),
                                static_cast<QWidget*>(&trade)}) {
    QVERIFY2(!AsksToStayInFront(*window), qPrintable(window->objectName()));
    QVERIFY(window->isVisible());
  }
}

void TestInFront::nextRunFindsItAsItWasLeft_data()
{
  QTest::addColumn<int>("presses");
  QTest::addColumn<bool>("inFront");
  QTest::newRow("turned on") << 1 << true;
  QTest::newRow("turned on, then off again") << 2 << false;
  QTest::newRow("on, off and on") << 3 << true;
}

void TestInFront::nextRunFindsItAsItWasLeft()
{
  if (QGuiApplication::platformName() == "wayland") {
    QSKIP("the platform cannot keep windows in front");
  }
  QFETCH(int, presses);
  QFETCH(bool, inFront);
  {
    ProgramUnderTest program;
    for (int press = 0; press < presses; ++press) {
      PressInFrontKey(program.MForm());
    }
  }
  QVERIFY(SettingsWritten());
  ProgramUnderTest program;
  QCOMPARE(InFrontEntry(program)->isChecked(), inFront);
  QCOMPARE(AsksToStayInFront(program.MForm()), inFront);
  TBuildingForm& form = program.Form(brReligion);
  form.show();
  QCOMPARE(AsksToStayInFront(form), inFront);
}

QTEST_MAIN(TestInFront)
#include "tst_infront.moc"
