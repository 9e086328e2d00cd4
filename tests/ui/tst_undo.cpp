// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Undo and redo as the player reaches them: by their keys in whichever
// window is active, and from the main window's context menu.

#include "HeardUtterances.h"
#include "ProgramUnderTest.h"
#include "ui/Gauge.h"
#include "ui/QtTranslation.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

// Drives a whole program through key presses, clicks, context menu events and the accessibility
// interface, and reads the outcome from labels, menu entries and the city's tally. Each test makes
// its own ProgramUnderTest, so no undo steps carry over from one test or row to the next. Most
// tests start from the same two steps, a library and then a village, and count on that order when
// they undo. The menu and its two actions are looked up by object name under the main window and
// compared by pointer, also when the menu was opened from a building form.
class TestUndo : public QObject {
  Q_OBJECT

private slots:
  // Qt Test runs this once before the other slots. The check on the list's own edit menu needs
  // Qt's texts in Russian.
  void initTestCase() { InstallQtsRussian(); }
  void keysWorkInEveryWindow_data();
  void keysWorkInEveryWindow();
  void listKeepsItsTextWithNothingToUndo();
  void contextMenuNamesTheSteps();
  void contextMenuOpensFromAnyControlAndTheKeyboard_data();
  void contextMenuOpensFromAnyControlAndTheKeyboard();
  void menuEntryUndoesAReset();
  void menuEntriesSayWhatTheyTakeBack();
  void menuKeysReachEveryEntry();
};

namespace {

// Null where the main window has no such descendant. The menu belongs to the main window, so the
// pointer is good only while the program lives.
QMenu* ProgramMenu(const ProgramUnderTest& program)
{
  return program.MForm().findChild<QMenu*>("ProgramMenu");
}

QAction* Action(const ProgramUnderTest& program, const char* name)
{
  return program.MForm().findChild<QAction*>(name);
}

// Builds "Библиотека " (grey 5) and adds a village: two steps to take back.
void BuildLibraryAndAVillage(ProgramUnderTest& program)
{
  // The village has to come last: the first undo then takes back the village and the second the
  // library, which the callers rely on.
  program.Click("Button3");
  TBuildingForm& magic = program.Form(brMagic);
  ProgramUnderTest::Pick(magic, 1);
  ProgramUnderTest::Click(magic, "Button1");
  program.Click("Button8");
}

// Sends only the first combination of the sequence, split into key and modifiers as
// QTest::keyClick wants them; a sequence of several chords would lose the rest.
void Press(QWidget* target, const QKeySequence& keys)
{
  const QKeyCombination combination = keys[0];
  QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
}

}  // namespace

// Both windows are paired with both redo keys, so a shortcut that works in one window only, or one
// missing redo key, fails in a row of its own.
void TestUndo::keysWorkInEveryWindow_data()
{
  QTest::addColumn<bool>("inForm");
  QTest::addColumn<QKeySequence>("redoKey");

  QTest::newRow("main window, Ctrl+Y") << false << QKeySequence(Qt::CTRL | Qt::Key_Y);
  QTest::newRow("main window, Ctrl+Shift+Z") << false << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
  QTest::newRow("form's list focused, Ctrl+Y") << true << QKeySequence(Qt::CTRL | Qt::Key_Y);
  QTest::newRow("form's list focused, Ctrl+Shift+Z")
      << true << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

void TestUndo::keysWorkInEveryWindow()
{
  QFETCH(bool, inForm);
  QFETCH(QKeySequence, redoKey);

  ProgramUnderTest program;
  BuildLibraryAndAVillage(program);
  TBuildingForm& magic = program.Form(brMagic);
  // The cast gives both branches of the conditional one type, since the form and the main window
  // are different classes.
  QWidget* window = inForm ? static_cast<QWidget*>(&magic) : &program.MForm();
  window->activateWindow();
  // Activation comes from the window system some time after the request, and shortcuts reach only
  // the active window, so the keys must wait for it.
  QVERIFY(QTest::qWaitForWindowActive(window));
  // In the form the focus goes to the list's line edit, the hard case: a QLineEdit has an undo of
  // its own for Ctrl+Z and could take the key before the program does.
  QWidget* focused = inForm ? static_cast<QWidget*>(ProgramUnderTest::List(magic)->lineEdit())
                            : program.MForm().findChild<QPushButton*>("Button8");
  focused->setFocus();

  // The village goes first, so Label12 falls from 1 to 0 while the library still stands; the
  // second press brings Label14 from 5 to 0 and leaves an empty tally.
  Press(focused, QKeySequence(Qt::CTRL | Qt::Key_Z));
  QCOMPARE(program.LabelText("Label12"), "0");
  Press(focused, QKeySequence(Qt::CTRL | Qt::Key_Z));
  QCOMPARE(program.LabelText("Label14"), "0");
  QCOMPARE(program.Tally(), TCityTally{});

  // Two redos replay both steps in their first order, so all three labels must show what they
  // showed before the undoing.
  Press(focused, redoKey);
  Press(focused, redoKey);
  QCOMPARE(program.LabelText("Label14"), "5");
  QCOMPARE(program.LabelText("Label12"), "1");
  QCOMPARE(program.LabelText("Label13"), "5");
  // The list's own text was never undone.
  QCOMPARE(ProgramUnderTest::List(magic)->currentText(), "Библиотека ");
}

// Nothing has been built, so the program has no step to take back. Ctrl+Z must not fall through to
// the line edit then, or the player's typing would vanish.
void TestUndo::listKeepsItsTextWithNothingToUndo()
{
  ProgramUnderTest program;
  program.Click("Button2");
  TBuildingForm& republic = program.Form(brRepublic);
  QVERIFY(QTest::qWaitForWindowActive(&republic));
  QLineEdit* field = ProgramUnderTest::List(republic)->lineEdit();
  field->setFocus();
  QTest::keyClicks(field, "ab");
  // Read back from the field, as it may hold more than the two letters. The check that "ab"
  // arrived keeps the final comparison from passing on a field that took no keys.
  const QString typed = field->text();
  QVERIFY(typed.contains("ab"));

  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);

  QCOMPARE(field->text(), typed);
}

void TestUndo::contextMenuNamesTheSteps()
{
  ProgramUnderTest program;
  QAction* undo = Action(program, "Undo");
  QAction* redo = Action(program, "Redo");
  // With no step to name, the captions are the bare words and both entries are disabled.
  QCOMPARE(undo->text(), "Отменить");
  QVERIFY(!undo->isEnabled());
  QCOMPARE(redo->text(), "Вернуть");
  QVERIFY(!redo->isEnabled());
  QCOMPARE(undo->shortcut().toString(), "Ctrl+Z");
  QCOMPARE(redo->shortcut().toString(), "Ctrl+Y");

  BuildLibraryAndAVillage(program);
  QCOMPARE(undo->text(), "Отменить: + деревня");
  QVERIFY(undo->isEnabled());
  QVERIFY(!redo->isEnabled());

  // Undoing moves the village over to redo, and the undo caption then names the step beneath it,
  // the library.
  undo->trigger();
  QCOMPARE(undo->text(), "Отменить: Библиотека (Магия)");
  QCOMPARE(redo->text(), "Вернуть: + деревня");
  QVERIFY(redo->isEnabled());
  // Compares pointers, so the menu must begin with these very actions, undo before redo.
  QCOMPARE(ProgramMenu(program)->actions().mid(0, 2), QList<QAction*>({undo, redo}));
}

void TestUndo::contextMenuOpensFromAnyControlAndTheKeyboard_data()
{
  QTest::addColumn<int>("form");  // -1: the main window, else the branch's form
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("how");       // "right-click", "Shift+F10" or "Menu"
  QTest::addColumn<bool>("programMenu");  // false: the list's own edit menu

  QTest::newRow("right-click on a caption") << -1 << "Label9"
                                            << "right-click" << true;
  QTest::newRow("right-click on a gauge") << -1 << "Gauge4"
                                          << "right-click" << true;
  QTest::newRow("right-click on a button in the group") << -1 << "Button5"
                                                        << "right-click" << true;
  // Names the window itself rather than a control inside it, as Form3 does further down; the test
  // handles such a row apart.
  QTest::newRow("right-click on the window") << -1 << "MForm"
                                             << "right-click" << true;
  QTest::newRow("Shift+F10 on the focused button") << -1 << "Button9"
                                                   << "Shift+F10" << true;
  QTest::newRow("Menu key on the focused button") << -1 << "Button9"
                                                  << "Menu" << true;
  QTest::newRow("right-click on a form") << int(brMagic) << "Form3"
                                         << "right-click" << true;
  QTest::newRow("Shift+F10 on Построить") << int(brMagic) << "Button1"
                                          << "Shift+F10" << true;
  QTest::newRow("Menu key on Построить") << int(brMagic) << "Button1"
                                         << "Menu" << true;
  // A text field has an edit menu of its own, which must open here in place of the program's menu.
  QTest::newRow("Shift+F10 in the list: its edit menu") << int(brMagic) << "ComboBox1"
                                                        << "Shift+F10" << false;
  QTest::newRow("Menu key in the list: its edit menu") << int(brMagic) << "ComboBox1"
                                                       << "Menu" << false;
}

void TestUndo::contextMenuOpensFromAnyControlAndTheKeyboard()
{
  QFETCH(int, form);
  QFETCH(QString, control);
  QFETCH(QString, how);
  QFETCH(bool, programMenu);

  ProgramUnderTest program;
  QWidget* window = &program.MForm();
  if (form >= 0) {
    // The branch number serves twice: as the index of the main window's button that opens the
    // form, and as the TBranch that finds it.
    program.Click(ProgramUnderTest::BranchButtons[form]);
    window = &program.Form(TBranch(form));
  }
  QVERIFY(QTest::qWaitForWindowActive(window));
  // findChild searches descendants only and would not find the window by its own name.
  QWidget* target = control == window->objectName() ? window : window->findChild<QWidget*>(control);
  QVERIFY(target != nullptr);
  if (how == "right-click") {
    const QPoint inside = target->rect().center();
    // The event carries the point twice, in the control's coordinates and on the screen. Qt passes
    // a context menu event that a control does not accept on to its parent, so a plain caption can
    // leave it to the window.
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, target->mapToGlobal(inside));
    QApplication::sendEvent(target, &event);
  } else {
    // Through the window, as the keyboard sends them.
    target->setFocus();
    // Focus may settle on the control or on a widget inside it, as an editable list has one;
    // either will do. Without the wait the key could go to another control.
    QTRY_VERIFY(target->hasFocus() || target->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(window->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
  }

  QMenu* menu = ProgramMenu(program);
  if (programMenu) {
    QTRY_VERIFY(menu->isVisible());
    // From the keyboard, the first entry has the focus a screen reader
    // announces, though there is nothing to undo yet.
    QCOMPARE(menu->activeAction(), how == "right-click" ? nullptr : Action(program, "Undo"));
    menu->close();
  } else {
    // The edit menu is not looked up by name but taken as the popup now open. The cast gives null
    // for no popup or one of another kind, so the wait lasts until a menu is there.
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
    auto* editMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // Without this, the program's menu opening over the list would be taken for the edit menu.
    QVERIFY(editMenu != menu);
    QCOMPARE(editMenu->activeAction(), editMenu->actions().first());
    // Qt's own words, in the program's language.
    QVERIFY2(editMenu->actions().first()->text().startsWith("&Отменить действие"),
             qPrintable(editMenu->actions().first()->text()));
    editMenu->close();
  }
}

void TestUndo::menuEntryUndoesAReset()
{
  ProgramUnderTest program;
  BuildLibraryAndAVillage(program);
  program.Click("Button9");
  // The reset takes Label14 from 5 to 15, so undoing it must give 5 again, not the 0 of an empty
  // city.
  QCOMPARE(program.LabelText("Label14"), "15");

  QMenu* menu = ProgramMenu(program);
  // popup() returns at once, whereas exec() would hold the test here until the menu closed.
  menu->popup(program.MForm().mapToGlobal(QPoint(10, 10)));
  QTRY_VERIFY(menu->isVisible());
  QAction* undo = Action(program, "Undo");
  QCOMPARE(undo->text(), "Отменить: Сброс");
  // As a hand moves the mouse, across the entry and then a click: from Qt 6.8
  // on, a menu takes no click before the mouse has moved in it.
  const QPoint entry = menu->actionGeometry(undo).center();
  // Nine moves, from 8 pixels left of the entry's centre to the centre itself, where the click
  // then lands.
  for (int step = 8; step >= 0; --step) {
    QTest::mouseMove(menu->windowHandle(), entry - QPoint(step, 0));
  }
  QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, entry);

  QCOMPARE(program.LabelText("Label14"), "5");
  QCOMPARE(program.LabelText("Label12"), "1");
  QCOMPARE(program.LabelText("Label13"), "5");
  // The gauge is checked as well as the labels, since it keeps a value of its own that must come
  // back with them.
  QCOMPARE(program.MForm().findChild<TGauge*>("Gauge3")->Progress(), 1);
}

void TestUndo::menuEntriesSayWhatTheyTakeBack()
{
  ProgramUnderTest program;
  BuildLibraryAndAVillage(program);
  QAction* undo = Action(program, "Undo");
  QMenu* menu = ProgramMenu(program);
  menu->popup(program.MForm().mapToGlobal(QPoint(10, 10)));
  QTRY_VERIFY(menu->isVisible());
  // The interface a screen reader would query; its children stand in the order of the menu's
  // entries, so 0 is undo and 1 is redo.
  QAccessibleInterface* entries = QAccessible::queryAccessibleInterface(menu);
  const auto entry = [&](int index) { return entries->child(index); };

  // The menu shows its caption, a voice says words without its signs.
  QCOMPARE(undo->text(), "Отменить: + деревня");
  // The plus sign is spoken as a word and the colon is dropped. Further down, the brackets of
  // "Библиотека (Магия)" turn into a comma in the same way.
  QCOMPARE(entry(0)->text(QAccessible::Name), "Отменить плюс деревня");
  QCOMPARE(entry(0)->role(), QAccessible::MenuItem);
  QCOMPARE(entry(0)->text(QAccessible::Accelerator), "Ctrl+Z");
  QCOMPARE(entry(1)->text(QAccessible::Name), "Вернуть");
  QVERIFY(entry(1)->state().disabled);
  // The way back from a child to its index must agree with the way there.
  QCOMPARE(entries->indexOfChild(entry(1)), 1);

  // The menu stays open while the step is undone, so the names and the disabled state must follow
  // the change and not be fixed when it opens.
  undo->trigger();
  QCOMPARE(entry(0)->text(QAccessible::Name), "Отменить Библиотека, Магия");
  QCOMPARE(entry(1)->text(QAccessible::Name), "Вернуть плюс деревня");
  QVERIFY(!entry(1)->state().disabled);
  // Entries Qt reads itself keep their captions.
  QCOMPARE(entry(3)->text(QAccessible::Name), "Новый город");

  // Presses the entry as assistive software would, without mouse or key. The village is already
  // undone, so this takes back the library and the tally is empty.
  entry(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(program.Tally(), TCityTally{});
  menu->close();
}

void TestUndo::menuKeysReachEveryEntry()
{
  ProgramUnderTest program;
  QVERIFY(QTest::qWaitForWindowActive(&program.MForm()));
  QTest::keyClick(program.MForm().windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
  QMenu* menu = ProgramMenu(program);
  QTRY_VERIFY(menu->isVisible());
  const QList<QAction*> entries = menu->actions();

  // End comes before Home because a menu opened from the keyboard starts on its first entry; Home
  // would otherwise have nothing to move.
  QTest::keyClick(menu, Qt::Key_End);
  QCOMPARE(menu->activeAction(), entries.last());
  QTest::keyClick(menu, Qt::Key_Home);
  QCOMPARE(menu->activeAction(), entries.first());

  // Nothing to undo: Enter on the disabled entry says so and leaves the menu
  // open on it.
  const THeardUtterances heard;
  QTest::keyClick(menu, Qt::Key_Return);
  // The whole list is compared, so a second announcement would fail as surely as none.
  QCOMPARE(heard.Heard(), QStringList{"Недоступно"});
  QVERIFY(menu->isVisible());
  QCOMPARE(menu->activeAction(), entries.first());
  menu->close();
}

// Real windows are shown and focused here, so the tests need a full QApplication.
QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
