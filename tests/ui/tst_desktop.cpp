// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows on a real X server with a real window manager, which places,
// frames, activates, maximises and minimises them (tests/desktop). Every case
// runs under openbox on two monitors, LEFT (1024 x 768) and RIGHT
// (1280 x 1024) beside it, and again under other managers; the refusal box is
// also tried on one small screen.

#include "ProgramUnderTest.h"
#include "WhenBoxShows.h"
#include "WindowManager.h"
#include "support/TwoMonitors.h"
#include "ui/FormLayouts.h"
#include "ui/Gauge.h"
#include "ui/desktop/FrameFitter.h"
#include "ui/desktop/Placement.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <functional>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

class TestDesktop : public QObject {
  Q_OBJECT

private slots:
  void init();
  void formsOpenWithTheirDesignedFrames_data();
  void formsOpenWithTheirDesignedFrames();
  void hiddenFormComesOntoTheActiveMonitor_data();
  void hiddenFormComesOntoTheActiveMonitor();
  void maximisedFormRestoresAfterHidingAndShowing();
  void enterPressesTheFocusedButtonButNotFromTheList();
  void restoringGivesBackTheActiveWindow();
  void menuKeyOpensTheMenuOfTheFocusedControl_data();
  void menuKeyOpensTheMenuOfTheFocusedControl();
  void refusalBoxHasItsTextOnOneLine();
  void refusalBoxIsCentred();
  void refusalBoxOffersNoMinimise();
  void minimisedRefusalBoxComesBackActive();
  void formsComeBackWithTheWindowCalledUp_data();
  void formsComeBackWithTheWindowCalledUp();
  void calledUpWindowStaysAboveAFormPickedFromATaskbar_data();
  void calledUpWindowStaysAboveAFormPickedFromATaskbar();
  void showingTheDesktopThenTheMainWindowBringsBackEveryForm();
  void calledUpWindowOpensOnTheMonitorOfItsCaller_data();
  void calledUpWindowOpensOnTheMonitorOfItsCaller();
  void calledUpWindowIsWhollyOnItsMonitor_data();
  void calledUpWindowIsWhollyOnItsMonitor();
  void windowsInFrontStayAboveAnotherProgram_data();
  void windowsInFrontStayAboveAnotherProgram();
  void windowsAreInFrontAgainAfterARestart();
  void journalKeepsToTheRulesOfTheForms();
  void refusalBoxesLeaveNothingBehind();
};

namespace {

bool TwoMonitors()
{
  return QGuiApplication::screens().size() == 2;
}

using WindowManager::ManagerAnswers;

// As the player drags a window by its title bar: by the frame the window
// manager drew. (Qt's own move() goes by a frame it can have missed under KWin.)
// Returns once the frame is there: a manager still placing a window it has
// just mapped can undo the move (mutter put the main window back in the
// middle of the screen), and the player drags it again.
void MoveFrame(QWidget& window, QPoint frameTopLeft)
{
  // A window just restored can be without its frame for a moment.
  QTRY_DESKTOP_VERIFY(!WindowManager::Frame(window).isNull());
  QElapsedTimer sinceMoved;
  const auto placed = [&] {
    if (WindowManager::OuterFrame(window).topLeft() == frameTopLeft) {
      return true;
    }
    if (!sinceMoved.isValid() || sinceMoved.elapsed() > 1000) {
      const QMargins frame = WindowManager::Frame(window);
      window.setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), window.size()));
      sinceMoved.start();
    }
    return false;
  };
  QTRY_DESKTOP_VERIFY(placed());
}

// Moves the main window's frame to the place and makes it the active window.
void PlaceMainWindow(ProgramUnderTest& program, QPoint frameTopLeft)
{
  TMForm& window = program.MForm();
  MoveFrame(window, frameTopLeft);
  QTRY_DESKTOP_COMPARE(WindowManager::OuterFrame(window).topLeft(), frameTopLeft);
  window.raise();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window, ManagerAnswers));
}

TBuildingForm& ShowForm(ProgramUnderTest& program, TBranch branch)
{
  program.Click(ProgramUnderTest::BranchButtons[branch]);
  TBuildingForm& form = program.Form(branch);
  [&] { QVERIFY(QTest::qWaitForWindowExposed(&form, ManagerAnswers)); }();
  return form;
}

// Whether the platform draws the dialog in Qt's place (GTK's file chooser).
bool DrawnByPlatform(const QWidget& window)
{
  return window.testAttribute(Qt::WA_DontShowOnScreen);
}

// The X window the player sees for the window: its own, or the one the
// platform drew for it, found by its title; empty until it is shown.
QString SeenWindow(const QWidget& window)
{
  if (!DrawnByPlatform(window)) {
    return WindowManager::WindowId(window);
  }
  return WindowManager::Run("xdotool", {"search", "--all", "--onlyvisible", "--pid",
                                        QString::number(QCoreApplication::applicationPid()), "--name",
                                        "^" + QRegularExpression::escape(window.windowTitle()) + "$"})
      .section('\n', 0, 0);
}

// Whether the window manager has framed the box, shown it, made it active and
// stopped moving it: its outer frame the same for a tenth of a second. (Two
// looks in a row can both fall between a busy manager's steps.)
template <typename Window = QMessageBox> typename WhenModalShows<Window>::Ready Framed()
{
  return [last = QRect(), unchanged = QElapsedTimer()](Window& box) mutable {
    // Qt's own idea of a box's frame is not always brought up to date.
    if (DrawnByPlatform(box) ? !WindowManager::IsActive(SeenWindow(box))
                             : !box.windowHandle()->isExposed() || !box.isActiveWindow()) {
      return false;
    }
    const QString seen = SeenWindow(box);
    if (WindowManager::Frame(seen).isNull()) {
      return false;
    }
    const QRect frame = WindowManager::OuterFrame(seen);
    if (std::exchange(last, frame) != frame) {
      unchanged.start();
      return false;
    }
    return unchanged.elapsed() >= 100;
  };
}

// Whether the minimised window has come back and the box is active, as the
// window manager has them, within ManagerAnswers. As a player would, the next
// click comes once the manager has finished restoring: the box still active
// a moment later. (Until the manager has moved the focus away, the box can
// still look active.)
bool CameBackActive(const WindowManager::XWindow& minimised, const WindowManager::XWindow& box)
{
  return QTest::qWaitFor(
      [&] { return !WindowManager::IsMinimised(minimised) && WindowManager::StaysActive(box); },
      ManagerAnswers);
}

// Brings the form from a taskbar, as a player would after a restore, and
// closes it with Alt+F4: the form goes, the main window and the city stay.
void AltF4ClosesTheFormNotTheProgram(ProgramUnderTest& program, TBuildingForm& form)
{
  WindowManager::ActivateFromTaskbar(form);
  QTRY_DESKTOP_VERIFY(WindowManager::IsActive(form));
  QTRY_DESKTOP_VERIFY(WindowManager::StaysActive(form));
  WindowManager::PressAltF4();
  QTRY_DESKTOP_VERIFY(!form.isVisible());
  QVERIFY(program.MForm().isVisible());
}

}  // namespace

void TestDesktop::init()
{
  if (QGuiApplication::platformName() != "xcb") {
    QSKIP("needs the X server of tests/desktop");
  }
  ForgetSettings();
}

void TestDesktop::formsOpenWithTheirDesignedFrames_data()
{
  QTest::addColumn<int>("branch");
  for (const TBuildingFormLayout& layout : FormLayouts) {
    QTest::newRow(layout.name) << int(layout.branch);
  }
}

void TestDesktop::formsOpenWithTheirDesignedFrames()
{
  QFETCH(int, branch);

  ProgramUnderTest program;
  PlaceMainWindow(program, {400, 300});
  TBuildingForm& form = ShowForm(program, TBranch(branch));
  QTRY_DESKTOP_COMPARE(WindowManager::OuterFrame(form), FormLayouts[branch].frame);
  qInfo() << WindowManager::Name() << "frame" << WindowManager::OuterFrame(form) << "client"
          << form.geometry();
  // The frame is the window manager's own, not an empty guess.
  QVERIFY(!WindowManager::Frame(form).isNull());
  // And the program, which places its windows by it, knows it too. (Qt's
  // own frameGeometry() can stay at the client area under KWin.)
  QTRY_DESKTOP_COMPARE(form.geometry().marginsAdded(FrameMargins(&form)), FormLayouts[branch].frame);
}

void TestDesktop::hiddenFormComesOntoTheActiveMonitor_data()
{
  QTest::addColumn<QPoint>("leftAt");  // where the form was left, hidden; null: never shown
  QTest::addColumn<bool>("leftVisible");
  QTest::addColumn<QPoint>("mainWindowAt");
  QTest::addColumn<QPoint>("shownAt");

  const QRect designedFrame = FormLayouts[brDictatorship].frame;
  const QPoint designed = designedFrame.topLeft();
  QTest::newRow("same monitor: designed place") << QPoint() << false << QPoint(400, 300) << designed;
  QTest::newRow("other monitor: same offset") << QPoint() << false << QPoint(RightMonitor.left() + 400, 300)
                                              << designed + QPoint(RightMonitor.left(), 0);
  QTest::newRow("same monitor: where it was left")
      << QPoint(RightMonitor.left() + 50, 700) << false << QPoint(RightMonitor.left() + 400, 300)
      << QPoint(RightMonitor.left() + 50, 700);
  QTest::newRow("kept within the right edge")
      << QPoint(RightMonitor.left() + 1000, 100) << false << QPoint(400, 300)
      << QPoint(LeftMonitor.right() + 1 - designedFrame.width(), 100);
  QTest::newRow("kept within the bottom edge")
      << QPoint(RightMonitor.left() + 100, 850) << false << QPoint(400, 300)
      << QPoint(100, LeftMonitor.bottom() + 1 - designedFrame.height());
  QTest::newRow("already visible: only raised") << QPoint(RightMonitor.left() + 100, 100) << true
                                                << QPoint(400, 300) << QPoint(RightMonitor.left() + 100, 100);
}

void TestDesktop::hiddenFormComesOntoTheActiveMonitor()
{
  QFETCH(QPoint, leftAt);
  QFETCH(bool, leftVisible);
  QFETCH(QPoint, mainWindowAt);
  QFETCH(QPoint, shownAt);
  if (!TwoMonitors()) {
    QSKIP("needs the two monitors of tests/desktop");
  }

  ProgramUnderTest program;
  TBuildingForm& form = program.Form(brDictatorship);
  if (!leftAt.isNull()) {
    PlaceMainWindow(program, leftAt.x() < RightMonitor.left() ? QPoint(400, 300)
                                                              : QPoint(RightMonitor.left() + 400, 300));
    ShowForm(program, brDictatorship);
    MoveFrame(form, leftAt);
    QTRY_DESKTOP_COMPARE(WindowManager::OuterFrame(form).topLeft(), leftAt);
    if (!leftVisible) {
      ProgramUnderTest::Click(form, "Button2");
      QTRY_DESKTOP_VERIFY(!form.isVisible());
    }
  }
  PlaceMainWindow(program, mainWindowAt);
  ShowForm(program, brDictatorship);
  QTRY_DESKTOP_COMPARE(WindowManager::OuterFrame(form).topLeft(), shownAt);
  QTRY_DESKTOP_VERIFY(form.isActiveWindow());
}

void TestDesktop::maximisedFormRestoresAfterHidingAndShowing()
{
  // Left open: mutter and fluxbox win, now and then, against the size that
  // the program gives back to a form restored after it was hidden while
  // maximised (mutter with three quarters of the screen, fluxbox keeping the
  // whole screen), in about one restore of five (mutter) or of twenty.
  if (const QString manager = WindowManager::Name(); manager == "Mutter" || manager == "Fluxbox") {
    QSKIP("this window manager restores a form hidden while maximised to a size of its own now and then");
  }
  ProgramUnderTest program;
  PlaceMainWindow(program, {400, 300});
  TBuildingForm& form = ShowForm(program, brMagic);
  QTRY_DESKTOP_COMPARE(WindowManager::OuterFrame(form), FormLayouts[brMagic].frame);

  // Each step once the window manager has made it, as a player's next click
  // would come.
  form.showMaximized();
  QTRY_DESKTOP_VERIFY(WindowManager::IsMaximised(form));
  QTRY_DESKTOP_VERIFY(form.width() > 800);
  ProgramUnderTest::Click(form, "Button2");
  QTRY_DESKTOP_VERIFY(WindowManager::IsWithdrawn(form));
  ShowForm(program, brMagic);
  QTRY_DESKTOP_VERIFY(form.isMaximized());
  QTRY_DESKTOP_VERIFY(WindowManager::IsMaximised(form));

  WindowManager::Unmaximise(form);
  QTRY_DESKTOP_VERIFY(!WindowManager::IsMaximised(form));
  QTRY_DESKTOP_COMPARE(WindowManager::OuterFrame(form), FormLayouts[brMagic].frame);
}

void TestDesktop::enterPressesTheFocusedButtonButNotFromTheList()
{
  ProgramUnderTest program;
  PlaceMainWindow(program, {400, 300});
  auto* plus = program.MForm().findChild<QPushButton*>("Button8");
  plus->setFocus();
  QTest::keyClick(plus, Qt::Key_Return);
  QCOMPARE(program.LabelText("Label12"), "1");
  QTest::keyClick(plus, Qt::Key_Enter);
  QCOMPARE(program.LabelText("Label12"), "2");

  TBuildingForm& form = ShowForm(program, brDictatorship);
  QTRY_DESKTOP_VERIFY(form.isActiveWindow());
  QComboBox* list = ProgramUnderTest::List(form);
  QTRY_DESKTOP_COMPARE(QApplication::focusWidget(), list);
  QTest::keyClick(list, Qt::Key_Down);
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    QTest::keyClick(list, key);
  }
  const auto* gauge = program.MForm().findChild<TGauge*>("Gauge1");
  QCOMPARE(gauge->Progress(), 0);
  QVERIFY(form.isVisible());

  auto* build = form.findChild<QPushButton*>("Button1");
  build->setFocus();
  QTest::keyClick(build, Qt::Key_Return);
  QCOMPARE(gauge->Progress(), 1);
  auto* cancel = form.findChild<QPushButton*>("Button2");
  cancel->setFocus();
  QTest::keyClick(cancel, Qt::Key_Return);
  QTRY_DESKTOP_VERIFY(!form.isVisible());
}

void TestDesktop::restoringGivesBackTheActiveWindow()
{
  ProgramUnderTest program;
  PlaceMainWindow(program, {400, 300});
  ShowForm(program, brMagic);
  ShowForm(program, brTrade);
  PlaceMainWindow(program, {400, 300});

  // By the main window's title bar, then from a taskbar; a few times, since
  // the window manager's late focus for a form is a race.
  for (int round = 0; round < 5; ++round) {
    QVERIFY(WindowManager::Minimise(program.MForm()));
    QTRY_DESKTOP_VERIFY(WindowManager::IsMinimised(program.Form(brTrade)));
    WindowManager::ActivateFromTaskbar(program.MForm());
    // As the window manager has them, not as Qt believes.
    QTRY_DESKTOP_VERIFY(!WindowManager::IsMinimised(program.Form(brTrade)));
    QTRY_DESKTOP_VERIFY(!WindowManager::IsMinimised(program.Form(brMagic)));
    const auto whoIsActive = [round] {
      return QStringLiteral("round %1: \"%2\" is active").arg(round).arg(WindowManager::ActiveWindowTitle());
    };
    QTRY_VERIFY2_WITH_TIMEOUT(WindowManager::IsActive(program.MForm()), qPrintable(whoIsActive()),
                              ManagerAnswers);
    // Still so once everything has settled.
    QTest::qWait(200);
    QVERIFY2(WindowManager::IsActive(program.MForm()), qPrintable(whoIsActive()));
  }
  QCOMPARE(QApplication::activeWindow(), &program.MForm());
  // And it lies on top of the forms: the point of the main window that the
  // Trade form covered shows the main window again.
  const QPoint covered = WindowManager::OuterFrame(program.Form(brTrade)).center();
  if (WindowManager::OuterFrame(program.MForm()).contains(covered)) {
    QTRY_DESKTOP_COMPARE(QApplication::topLevelAt(covered), &program.MForm());
  }
  AltF4ClosesTheFormNotTheProgram(program, program.Form(brTrade));
}

void TestDesktop::menuKeyOpensTheMenuOfTheFocusedControl_data()
{
  QTest::addColumn<int>("form");  // -1: the main window, else the branch's form
  QTest::addColumn<QString>("control");
  QTest::addColumn<bool>("programMenu");  // false: the list's own edit menu

  QTest::newRow("a button of the main window") << -1 << "Button9" << true;
  QTest::newRow("Построить in a form") << int(brTrade) << "Button1" << true;
  QTest::newRow("the form's list: its edit menu") << int(brTrade) << "ComboBox1" << false;
}

void TestDesktop::menuKeyOpensTheMenuOfTheFocusedControl()
{
  QFETCH(int, form);
  QFETCH(QString, control);
  QFETCH(bool, programMenu);

  ProgramUnderTest program;
  PlaceMainWindow(program, {400, 300});
  QWidget* window = form < 0 ? static_cast<QWidget*>(&program.MForm()) : &ShowForm(program, TBranch(form));
  QTRY_DESKTOP_VERIFY(WindowManager::IsActive(*window));
  auto* target = window->findChild<QWidget*>(control);
  target->setFocus();
  QTRY_DESKTOP_VERIFY(target->hasFocus() || target->isAncestorOf(QApplication::focusWidget()));

  // The key itself, through the X server, as the keyboard sends it.
  WindowManager::Run("xdotool", {"key", "Menu"});

  auto* menu = program.MForm().findChild<QMenu*>("ProgramMenu");
  if (programMenu) {
    QTRY_DESKTOP_VERIFY(menu->isVisible());
  } else {
    QTRY_DESKTOP_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
    QVERIFY(QApplication::activePopupWidget() != menu);
  }
  QApplication::activePopupWidget()->close();
}

namespace {

// Opens the refusal of a fourth village with the main window on the screen,
// and runs the check on the box once it is framed.
void RefuseFourthVillage(ProgramUnderTest& program, const QRect& screen,
                         const std::function<void(QMessageBox&)>& check)
{
  PlaceMainWindow(program, screen.topLeft() + QPoint(100, 100));
  for (int village = 0; village < 3; ++village) {
    program.Click("Button8");
  }
  const WhenBoxShows look(check, Qt::Key_Return, Framed());
  program.Click("Button8");
  QVERIFY(look.looked);
}

QRect ScreenOfTheActiveWindow()
{
  // On two monitors the box goes to the active window's, the right one.
  return TwoMonitors() ? RightMonitor : QGuiApplication::primaryScreen()->geometry();
}

}  // namespace

void TestDesktop::refusalBoxHasItsTextOnOneLine()
{
  ProgramUnderTest program;
  const QRect screen = ScreenOfTheActiveWindow();
  int lines = 0;
  QString text;
  RefuseFourthVillage(program, screen, [&](QMessageBox& box) {
    const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    lines = label->height() / label->fontMetrics().lineSpacing();
    text = label->text();
    QVERIFY(label->fontMetrics().horizontalAdvance(text) <= screen.width() / 2);
  });
  QCOMPARE(text, "Один город не может контролировать больше ТРЁХ деревень!");
  QCOMPARE(lines, 1);
}

void TestDesktop::refusalBoxIsCentred()
{
  // Over several refusals: KWin once reported, at some boxes' first expose,
  // margins that no frame can have.
  constexpr int Refusals = 10;
  ProgramUnderTest program;
  const QRect screen = ScreenOfTheActiveWindow();
  QList<QPointF> offCentre;
  const auto measure = [&](QMessageBox& box) {
    QRect frame;
    QPointF offset;
    // Once the program knows the box's frame it moves the box by it, and a
    // busy fluxbox can do that move more than a tenth of a second after the
    // box looked settled: the box was measured 2 px high and, a moment
    // later, centred.
    const bool centred = QTest::qWaitFor(
        [&] {
          frame = WindowManager::OuterFrame(box);
          offset = QRectF(frame).center() - QRectF(screen).center();
          return qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1;
        },
        ManagerAnswers);
    qInfo() << WindowManager::Name() << "box frame" << frame << "margins" << WindowManager::Frame(box) << "on"
            << screen;
    if (!centred) {
      offCentre << offset;
    }
  };
  RefuseFourthVillage(program, screen, measure);
  for (int refusal = 1; refusal < Refusals; ++refusal) {
    // As a player's click, which comes once the main window is active again.
    QVERIFY(QTest::qWaitForWindowActive(&program.MForm(), ManagerAnswers));
    const WhenBoxShows look(measure, Qt::Key_Return, Framed());
    program.Click("Button8");
    QVERIFY(look.looked);
  }
  QVERIFY2(offCentre.isEmpty(), qPrintable(QStringLiteral("%1 of %2 frames off centre, the first by %3, %4")
                                               .arg(offCentre.size())
                                               .arg(Refusals)
                                               .arg(offCentre.value(0).x())
                                               .arg(offCentre.value(0).y())));
}

void TestDesktop::refusalBoxOffersNoMinimise()
{
  ProgramUnderTest program;
  QStringList actions;
  RefuseFourthVillage(program, ScreenOfTheActiveWindow(),
                      [&](QMessageBox& box) { actions = WindowManager::AllowedActions(box); });
  QVERIFY(actions.contains("_NET_WM_ACTION_CLOSE"));
  if (const QString manager = WindowManager::Name(); manager == "Openbox" || manager == "KWin") {
    QEXPECT_FAIL("",
                 "openbox and KWin give every dialog a minimise button; minimisedRefusalBoxComesBackActive",
                 Continue);
  }
  QVERIFY2(!actions.contains("_NET_WM_ACTION_MINIMIZE"), qPrintable(actions.join(' ')));
}

void TestDesktop::minimisedRefusalBoxComesBackActive()
{
  ProgramUnderTest program;
  PlaceMainWindow(program, {100, 100});
  bool transientForMainWindow = false;
  bool boxCanBeMinimised = false;
  QStringList cameBack;
  const WhenBoxShows look(
      [&](QMessageBox& box) {
        transientForMainWindow = box.windowHandle()->transientParent() == program.MForm().windowHandle();
        boxCanBeMinimised = WindowManager::CanMinimise(box);
        // By the box's own title bar, where it has the button, and by the main window's.
        for (QWidget* minimised : {static_cast<QWidget*>(&box), static_cast<QWidget*>(&program.MForm())}) {
          if (!WindowManager::CanMinimise(*minimised)) {
            continue;
          }
          QVERIFY(WindowManager::Minimise(*minimised));
          QTRY_DESKTOP_VERIFY(box.isVisible() && !box.isMinimized() && box.windowHandle()->isExposed());
          QTRY_DESKTOP_VERIFY(!program.MForm().isMinimized());
          QVERIFY(CameBackActive(*minimised, box));
          cameBack << minimised->objectName();
        }
      },
      Qt::Key_Return, Framed());
  program.Click("Button1");
  QVERIFY(look.looked);
  QVERIFY(transientForMainWindow);
  QCOMPARE(cameBack, boxCanBeMinimised ? QStringList({"MessageBox", "MForm"}) : QStringList({"MForm"}));
}

namespace {

// The windows the program calls up over its own, each as a player calls it up.
enum TCalledUp { RefusalBox, Question, FileDialog };

// Calls the window up from the window the player is in: the refusal of a
// village that is not there from the main window's "-", the question of
// Ctrl+N after a village that is in no file, the file dialog of Ctrl+O.
void CallUp(ProgramUnderTest& program, TCalledUp kind, QWidget& from)
{
  switch (kind) {
  case RefusalBox:
    program.Click("Button1");
    break;
  case Question:
    program.Click("Button8");
    QTest::keyClick(&from, Qt::Key_N, Qt::ControlModifier);
    break;
  case FileDialog:
    QTest::keyClick(&from, Qt::Key_O, Qt::ControlModifier);
    break;
  }
}

// The key that closes the window and changes nothing.
Qt::Key Dismissal(TCalledUp kind)
{
  return kind == RefusalBox ? Qt::Key_Return : Qt::Key_Escape;
}

void AddCalledUpColumn()
{
  QTest::addColumn<int>("calledUp");
}

const std::pair<TCalledUp, const char*> CalledUpKinds[] = {
    {RefusalBox, "refusal box"}, {Question, "question"}, {FileDialog, "file dialog"}};

QRect MonitorOfFrame(const QWidget& window)
{
  QList<QRect> monitors;
  for (const QScreen* screen : QGuiApplication::screens()) {
    monitors << screen->availableGeometry();
  }
  return MonitorOf(WindowManager::OuterFrame(SeenWindow(window)), monitors);
}

}  // namespace

void TestDesktop::formsComeBackWithTheWindowCalledUp_data()
{
  AddCalledUpColumn();
  QTest::addColumn<bool>("byItself");
  for (const auto& [kind, name] : CalledUpKinds) {
    QTest::addRow("%s minimised", name) << int(kind) << true;
    QTest::addRow("main window minimised under the %s", name) << int(kind) << false;
  }
}

void TestDesktop::formsComeBackWithTheWindowCalledUp()
{
  QFETCH(int, calledUp);
  QFETCH(bool, byItself);
  const auto kind = TCalledUp(calledUp);
  ProgramUnderTest program;
  PlaceMainWindow(program, {400, 300});
  TBuildingForm& magic = ShowForm(program, brMagic);
  TBuildingForm& trade = ShowForm(program, brTrade);
  PlaceMainWindow(program, {400, 300});
  int rounds = 0;
  bool cannotBeMinimised = false;
  bool closedByAltF4 = false;
  const WhenModalShows<QDialog> look(
      [&](QDialog& window) {
        const QString seen = SeenWindow(window);
        const QString minimised = byItself ? seen : WindowManager::WindowId(program.MForm());
        // By its title bar's button, or from a pager where the manager
        // lets a pager minimise a window without one (metacity).
        if (!WindowManager::CanMinimise(minimised) && WindowManager::Name() != "Metacity") {
          cannotBeMinimised = true;
          return;
        }
        for (; rounds < 5; ++rounds) {
          QVERIFY(byItself && DrawnByPlatform(window)
                      ? WindowManager::MinimiseDrawnByPlatform(seen)
                      : WindowManager::Minimise(byItself ? static_cast<QWidget&>(window) : program.MForm()));
          QVERIFY(CameBackActive(minimised, seen));
          // As the window manager has them, once everything has settled.
          for (const QWidget* each : {static_cast<QWidget*>(&program.MForm()), static_cast<QWidget*>(&magic),
                                      static_cast<QWidget*>(&trade)}) {
            QVERIFY2(
                !WindowManager::IsMinimised(*each),
                qPrintable(QStringLiteral("%1 minimised in round %2").arg(each->objectName()).arg(rounds)));
          }
        }
        WindowManager::PressAltF4();
        QTRY_DESKTOP_VERIFY(!window.isVisible());
        closedByAltF4 = true;
      },
      Dismissal(kind), Framed<QDialog>());
  CallUp(program, kind, program.MForm());
  QVERIFY(look.looked);
  if (cannotBeMinimised) {
    QSKIP("the window manager offers no way to minimise this window");
  }
  QCOMPARE(rounds, 5);
  QVERIFY(closedByAltF4);
  AltF4ClosesTheFormNotTheProgram(program, magic);
}

void TestDesktop::calledUpWindowStaysAboveAFormPickedFromATaskbar_data()
{
  AddCalledUpColumn();
  for (const auto& [kind, name] : CalledUpKinds) {
    QTest::newRow(name) << int(kind);
  }
}

void TestDesktop::calledUpWindowStaysAboveAFormPickedFromATaskbar()
{
  QFETCH(int, calledUp);
  const auto kind = TCalledUp(calledUp);
  ProgramUnderTest program;
  PlaceMainWindow(program, {400, 300});
  TBuildingForm& form = ShowForm(program, brMagic);
  PlaceMainWindow(program, {400, 300});
  bool above = false;
  const WhenModalShows<QDialog> look(
      [&](QDialog& window) {
        const QString seen = SeenWindow(window);
        // The form blocked, as the player picks it: the window waiting for
        // an answer stays in front of it, and active.
        WindowManager::ActivateFromTaskbar(form);
        above = QTest::qWaitFor(
            [&] { return WindowManager::IsAbove(seen, form) && WindowManager::StaysActive(seen); },
            ManagerAnswers);
      },
      Dismissal(kind), Framed<QDialog>());
  CallUp(program, kind, program.MForm());
  QVERIFY(look.looked);
  QVERIFY2(above, qPrintable(WindowManager::Seen("the called-up window above the form, and active")));
}

void TestDesktop::showingTheDesktopThenTheMainWindowBringsBackEveryForm()
{
  if (!WindowManager::Supports("_NET_SHOWING_DESKTOP")) {
    QSKIP("the window manager cannot show the desktop");
  }
  ProgramUnderTest program;
  PlaceMainWindow(program, {400, 300});
  TBuildingForm& magic = ShowForm(program, brMagic);
  TBuildingForm& trade = ShowForm(program, brTrade);
  const QWidgetList forms{&magic, &trade};
  magic.raise();
  magic.activateWindow();
  QTRY_DESKTOP_VERIFY(WindowManager::IsActive(magic));
  QTRY_DESKTOP_COMPARE(WindowManager::Stacked(forms), QWidgetList({&trade, &magic}));
  const QWidgetList windows{&program.MForm(), &magic, &trade};
  const auto inSight = [](const QWidget* window) { return WindowManager::IsInSight(*window); };
  for (int round = 0; round < 5; ++round) {
    // As a panel's "Show Desktop" button: icewm stays in that mode after a
    // window is picked, and the button, still down, is pressed twice.
    if (WindowManager::ShowsDesktop()) {
      WindowManager::ShowDesktop(false);
      QTRY_DESKTOP_VERIFY(std::ranges::all_of(windows, inSight));
    }
    WindowManager::ShowDesktop(true);
    // KWin without a desktop window to show leaves every window where it is.
    if (round == 0 && !QTest::qWaitFor([&] { return !WindowManager::IsInSight(program.MForm()); },
                                       WindowManager::ManagerAnswers)) {
      QSKIP("the window manager shows the desktop with every window still in sight");
    }
    QTRY_DESKTOP_VERIFY(std::ranges::none_of(windows, inSight));
    // As a player's next click comes: once the program has been told.
    QTRY_DESKTOP_VERIFY(program.MForm().isMinimized() || !program.MForm().windowHandle()->isExposed());
    WindowManager::ActivateFromTaskbar(program.MForm());
    for (const QWidget* form : forms) {
      QTRY_VERIFY2_WITH_TIMEOUT(
          WindowManager::IsInSight(*form),
          qPrintable(QStringLiteral("round %1: %2 stays out of sight").arg(round).arg(form->objectName())),
          WindowManager::ManagerAnswers);
    }
    QTRY_DESKTOP_VERIFY(WindowManager::StaysActive(program.MForm()));
    // The forms among themselves as they were; the main window, picked, above them.
    QTRY_DESKTOP_COMPARE(WindowManager::Stacked(forms), QWidgetList({&trade, &magic}));
    QTRY_DESKTOP_COMPARE(WindowManager::Stacked({&program.MForm(), &magic}),
                         QWidgetList({&magic, &program.MForm()}));
  }
  AltF4ClosesTheFormNotTheProgram(program, trade);
}

void TestDesktop::calledUpWindowOpensOnTheMonitorOfItsCaller_data()
{
  QTest::addColumn<QKeyCombination>("keys");
  QTest::addColumn<bool>("asked");  // whether the question about unsaved changes comes first
  QTest::newRow("Ctrl+O in a form") << (Qt::CTRL | Qt::Key_O) << false;
  QTest::newRow("Ctrl+S in a form") << (Qt::CTRL | Qt::Key_S) << false;
  QTest::newRow("Ctrl+N in a form, then the question's Сохранить") << (Qt::CTRL | Qt::Key_N) << true;
}

void TestDesktop::calledUpWindowOpensOnTheMonitorOfItsCaller()
{
  QFETCH(QKeyCombination, keys);
  QFETCH(bool, asked);
  if (!TwoMonitors()) {
    QSKIP("needs the two monitors of tests/desktop");
  }
  ProgramUnderTest program;
  if (asked) {
    program.Click("Button8");
  }
  PlaceMainWindow(program, {100, 100});
  TBuildingForm& form = ShowForm(program, brTrade);
  MoveFrame(form, {RightMonitor.left() + 100, 100});
  QTRY_DESKTOP_COMPARE(WindowManager::OuterFrame(form).topLeft(), QPoint(RightMonitor.left() + 100, 100));
  form.activateWindow();
  QTRY_DESKTOP_VERIFY(WindowManager::IsActive(form));

  QRect questionOn;
  QRect dialogOn;
  // The question's default answer is Сохранить, which Enter presses.
  const WhenBoxShows question([&](QMessageBox& box) { questionOn = MonitorOfFrame(box); }, Qt::Key_Return,
                              Framed());
  const WhenModalShows<QFileDialog> dialog([&](QFileDialog& shown) { dialogOn = MonitorOfFrame(shown); },
                                           Qt::Key_Escape, Framed<QFileDialog>());
  QTest::keyClick(&form, keys.key(), keys.keyboardModifiers());
  QVERIFY(dialog.looked);
  QCOMPARE(dialogOn, RightMonitor);
  QCOMPARE(question.looked, asked);
  if (asked) {
    QCOMPARE(questionOn, RightMonitor);
  }
}

void TestDesktop::calledUpWindowIsWhollyOnItsMonitor_data()
{
  AddCalledUpColumn();
  QTest::addColumn<bool>("atTheTop");  // else the main window is in the bottom right corner
  for (const auto& [kind, name] : CalledUpKinds) {
    QTest::addRow("%s, the main window at the top", name) << int(kind) << true;
    QTest::addRow("%s, the main window in the bottom right corner", name) << int(kind) << false;
  }
}

void TestDesktop::calledUpWindowIsWhollyOnItsMonitor()
{
  QFETCH(int, calledUp);
  QFETCH(bool, atTheTop);
  const auto kind = TCalledUp(calledUp);
  ProgramUnderTest program;
  const QRect monitor = QGuiApplication::primaryScreen()->availableGeometry();
  PlaceMainWindow(program, monitor.topLeft());
  if (!atTheTop) {
    const QSize frame = WindowManager::OuterFrame(program.MForm()).size();
    PlaceMainWindow(program, monitor.bottomRight() + QPoint(1, 1) - QPoint(frame.width(), frame.height()));
  }
  QRect frame;
  const WhenModalShows<QDialog> look(
      [&](QDialog& window) { frame = WindowManager::OuterFrame(SeenWindow(window)); }, Dismissal(kind),
      Framed<QDialog>());
  CallUp(program, kind, program.MForm());
  QVERIFY(look.looked);
  qInfo() << WindowManager::Name() << "frame" << frame << "on" << monitor;
  QVERIFY2(monitor.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4 is not wholly on the monitor")
                                                   .arg(frame.x())
                                                   .arg(frame.y())
                                                   .arg(frame.width())
                                                   .arg(frame.height())));
}

namespace {

// Another program's window, as the game's would be: xmessage's, found by
// its title, stopped by its process id when the test is done.
class TOtherProgram {
public:
  TOtherProgram()
  {
    m_process.start("xmessage", {"-title", m_title, "-geometry", "900x700+0+0", "Игра"});
    [&] {
      QVERIFY2(m_process.waitForStarted(WindowManager::ManagerAnswers), "xmessage did not start");
      QTRY_DESKTOP_VERIFY(!(m_id = FindWindow()).isEmpty());
    }();
  }
  ~TOtherProgram()
  {
    m_process.kill();
    m_process.waitForFinished();
  }
  Q_DISABLE_COPY_MOVE(TOtherProgram)

  [[nodiscard]] const QString& Id() const { return m_id; }

  // As the player clicks into the game, near its top-left corner, which no
  // window of the tally covers (the main window is placed at 400, 300, the
  // forms lie right of 200, 150). Returns once the game stays active; a
  // click that a busy manager missed is made again each second.
  void Pick() const
  {
    QElapsedTimer sinceClicked;
    const auto picked = [&] {
      if (WindowManager::StaysActive(m_id)) {
        return true;
      }
      if (!sinceClicked.isValid() || sinceClicked.elapsed() > 1000) {
        WindowManager::Run("xdotool", {"mousemove", "--window", m_id, "20", "20", "click", "1"});
        // Under XWayland the compositor sees no click of xdotool's: the
        // game is picked from a taskbar as well.
        WindowManager::ActivateFromTaskbar(m_id);
        sinceClicked.start();
      }
      return false;
    };
    QTRY_DESKTOP_VERIFY(picked());
  }

private:
  // Its own window, not the frame that bears its title.
  [[nodiscard]] QString FindWindow() const
  {
    const QStringList named =
        WindowManager::Run("xdotool", {"search", "--onlyvisible", "--name", "^" + m_title + "$"}).split('\n');
    const QStringList clients = WindowManager::ClientList();
    const auto found = std::ranges::find_if(named, [&](const QString& id) { return clients.contains(id); });
    return found != named.end() ? *found : QString();
  }

  QString m_title = QStringLiteral("zorbel-other-%1").arg(QCoreApplication::applicationPid());
  QProcess m_process;
  QString m_id;
};

void PressInFrontKey(QWidget& window)
{
  QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
}

bool StateSays(const QWidget& window, const char* state)
{
  return WindowManager::Run("xprop", {"-id", WindowManager::WindowId(window), "_NET_WM_STATE"})
      .contains(QLatin1String(state));
}

}  // namespace

void TestDesktop::windowsInFrontStayAboveAnotherProgram_data()
{
  AddCalledUpColumn();
  for (const auto& [kind, name] : CalledUpKinds) {
    QTest::newRow(name) << int(kind);
  }
}

void TestDesktop::windowsInFrontStayAboveAnotherProgram()
{
  QFETCH(int, calledUp);
  const auto kind = TCalledUp(calledUp);
  const TOtherProgram game;
  ProgramUnderTest program;
  PlaceMainWindow(program, {400, 300});
  TBuildingForm& form = ShowForm(program, brMagic);
  PlaceMainWindow(program, {400, 300});
  TMForm& main = program.MForm();
  PressInFrontKey(main);
  QTRY_DESKTOP_VERIFY(StateSays(main, "_NET_WM_STATE_ABOVE") && StateSays(form, "_NET_WM_STATE_ABOVE"));
  // The game active, the tally still over it.
  game.Pick();
  QTRY_DESKTOP_VERIFY(WindowManager::IsAbove(main, game.Id()) && WindowManager::IsAbove(form, game.Id()));

  // Back in the tally, what it calls up comes in front of all of them.
  const auto backInTheTally = [&] {
    WindowManager::ActivateFromTaskbar(main);
    QTRY_DESKTOP_VERIFY(WindowManager::IsActive(main));
    QVERIFY(QTest::qWaitForWindowActive(&main, ManagerAnswers));
  };
  backInTheTally();
  bool inFront = false;
  const WhenModalShows<QDialog> look(
      [&](QDialog& window) {
        const QString seen = SeenWindow(window);
        inFront = QTest::qWaitFor(
            [&] {
              return WindowManager::IsAbove(seen, main) && WindowManager::IsAbove(seen, form) &&
                     WindowManager::IsAbove(seen, game.Id());
            },
            WindowManager::ManagerAnswers);
      },
      Dismissal(kind), Framed<QDialog>());
  CallUp(program, kind, main);
  QVERIFY(look.looked);
  QVERIFY2(inFront, qPrintable(QStringLiteral("stacked %1").arg(WindowManager::StackingOrder().join(' '))));

  // Turned off, the game covers the tally again when picked.
  backInTheTally();
  PressInFrontKey(main);
  QTRY_DESKTOP_VERIFY(!StateSays(main, "_NET_WM_STATE_ABOVE") && !StateSays(form, "_NET_WM_STATE_ABOVE"));
  game.Pick();
  QTRY_DESKTOP_VERIFY(WindowManager::IsAbove(game.Id(), main) && WindowManager::IsAbove(game.Id(), form));
  QVERIFY(WindowManager::IsInSight(main) && WindowManager::IsInSight(form));
}

void TestDesktop::windowsAreInFrontAgainAfterARestart()
{
  const TOtherProgram game;
  {
    ProgramUnderTest program;
    PlaceMainWindow(program, {400, 300});
    PressInFrontKey(program.MForm());
  }
  ProgramUnderTest program;
  PlaceMainWindow(program, {400, 300});
  QTRY_DESKTOP_VERIFY(StateSays(program.MForm(), "_NET_WM_STATE_ABOVE"));
  game.Pick();
  QTRY_DESKTOP_VERIFY(WindowManager::IsAbove(program.MForm(), game.Id()));
}

// The journal, one more window of the tally: beside the main window and
// wholly on its monitor, even with no room to its right; in front of
// another program while the tally is; minimised and back with the main
// window.
void TestDesktop::journalKeepsToTheRulesOfTheForms()
{
  const TOtherProgram game;
  ProgramUnderTest program;
  TMForm& main = program.MForm();
  const QRect monitor = main.screen()->geometry();
  PlaceMainWindow(program, {monitor.right() - WindowManager::OuterFrame(main).width() - 20, 100});
  QTest::keyClick(&main, Qt::Key_J, Qt::ControlModifier);
  QWidget* journal = nullptr;
  QTRY_VERIFY((journal = ProgramUnderTest::Window("Journal")) != nullptr && journal->isVisible());
  QTRY_DESKTOP_VERIFY(WindowManager::IsActive(*journal));
  QTRY_DESKTOP_VERIFY(monitor.contains(WindowManager::OuterFrame(*journal)));
  QVERIFY(WindowManager::OuterFrame(*journal).right() < WindowManager::OuterFrame(main).left());

  PressInFrontKey(*journal);
  QTRY_DESKTOP_VERIFY(StateSays(*journal, "_NET_WM_STATE_ABOVE"));
  game.Pick();
  QTRY_DESKTOP_VERIFY(WindowManager::IsAbove(*journal, game.Id()));
  // Back in the tally, as the program sees it: no key works before.
  WindowManager::ActivateFromTaskbar(main);
  QTRY_DESKTOP_VERIFY(WindowManager::IsActive(main));
  QVERIFY(QTest::qWaitForWindowActive(&main, ManagerAnswers));
  PressInFrontKey(main);
  QTRY_DESKTOP_VERIFY(!StateSays(*journal, "_NET_WM_STATE_ABOVE"));

  QVERIFY(WindowManager::Minimise(main));
  QTRY_DESKTOP_VERIFY(WindowManager::IsMinimised(*journal));
  WindowManager::ActivateFromTaskbar(main);
  QTRY_DESKTOP_VERIFY(!WindowManager::IsMinimised(*journal) && WindowManager::IsInSight(*journal));
}

void TestDesktop::refusalBoxesLeaveNothingBehind()
{
#if defined(__SANITIZE_ADDRESS__)
  // Its allocator keeps a heap of its own, and glibc's counts stay at nought.
  QSKIP("AddressSanitizer's heap is not counted by mallinfo2");
#elif defined(__GLIBC__)
  constexpr int BoxCount = 300;
  ProgramUnderTest program;
  PlaceMainWindow(program, {100, 100});
  // Each box is shown, framed and painted as the player sees it, then closed
  // with Enter.
  const auto refuse = [&](int times) {
    for (int box = 0; box < times; ++box) {
      const WhenBoxShows close([](QMessageBox&) {}, Qt::Key_Return, Framed());
      program.Click("Button1");
      QVERIFY(close.looked);
    }
  };
  refuse(20);
  const std::size_t before = mallinfo2().uordblks;
  refuse(BoxCount);
  const std::size_t after = mallinfo2().uordblks;
  const double perBox = (double(after) - double(before)) / BoxCount;
  qInfo("%.0f bytes of heap stay behind each box", perBox);
  // Qt's own tables grow now and then, a few dozen bytes a box over a long
  // run; a box's button icon cached anew each time leaves about 2 KiB.
  QVERIFY2(perBox < 500, qPrintable(QStringLiteral("%1 bytes stay behind each box").arg(perBox)));
#else
  QSKIP("measures the heap with glibc's mallinfo2");
#endif
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
