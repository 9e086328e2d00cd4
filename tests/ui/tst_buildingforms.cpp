// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramUnderTest.h"
#include "tally/BuildingCatalogue.h"
#include "ui/Gauge.h"
#include "ui/Utf8.h"
#include "ui/desktop/FrameFitter.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

// Drives the building forms as a player would and checks what the main window's gauges and labels
// then show. Most tests click through ProgramUnderTest; clicksShowWhatTheyBuilt instead hands a
// text script to Play, which performs the steps and passes those starting with "?" to Check.
// Asking the program for a form makes it if it does not exist yet, so tests that count windows
// must count before they ask. Tests of focus, minimising and popups wait for the window system,
// because such changes arrive through events.
class TestBuildingForms : public QObject {
  Q_OBJECT

private slots:
  void eachFormIsMadeWhenFirstAskedFor();
  void formsAreLaidOutAsDesigned_data();
  void formsAreLaidOutAsDesigned();
  void clicksShowWhatTheyBuilt_data();
  void clicksShowWhatTheyBuilt();
  void eachFormBuildsOnlyItsOwnBranch();
  void branchButtonNeverMakesASecondWindow();
  void typingNeverAddsAnEntryNorPressesAButton();
  void focusStartsInTheList();
  void formsMinimiseWithTheMainWindow();
  void restoredFormHandsBackTheActivation_data();
  void restoredFormHandsBackTheActivation();
  void longNamesReadWhole();
  void popupLeftWithEscapeChangesNothing();
};

namespace {

// Gauges are numbered from 1 but the list from 0, so Gauge3 is at index 2, the same index as its
// branch. A gauge missing from the main window would be a null pointer here.
QList<int> GaugeProgress(const ProgramUnderTest& program)
{
  QList<int> progress;
  for (int gauge = 1; gauge <= BranchCount; ++gauge) {
    progress << program.MForm().findChild<TGauge*>(QStringLiteral("Gauge%1").arg(gauge))->Progress();
  }
  return progress;
}

// "Form3" gives "3", then 2, which is brMagic. The name must be "Form" and a number from 1 to
// BranchCount, as nothing here checks the range. Asking also makes the form, hidden, if it was not
// there.
TBuildingForm& FormNamed(const ProgramUnderTest& program, const QString& name)
{
  return program.Form(static_cast<TBranch>(name.mid(QStringLiteral("Form").size()).toInt() - 1));
}

// One check of a script: "GaugeN=V", "Gauges=V V V V V V V", "LabelN=TEXT",
// "FormN shown", "FormN hidden" or "FormN list="TEXT"", quoted for the
// entries' trailing blanks.
void Check(const ProgramUnderTest& program, const QString& check)
{
  // Cuts at the first "=" or blank: "Label13=14" gives "Label13" and "14", while "Form3 shown"
  // gives "Form3" and "shown". Later signs stay in the expected part.
  const QString subject = check.section(QRegularExpression("[= ]"), 0, 0);
  const QString expected = check.mid(subject.size() + 1);
  // Has to come before the "Gauge" prefix test, which "Gauges" would pass as well, with no number
  // behind it.
  if (subject == "Gauges") {
    QList<int> gauges;
    for (const QString& value : expected.split(' ')) {
      gauges << value.toInt();
    }
    QCOMPARE(GaugeProgress(program), gauges);
  } else if (subject.startsWith("Gauge")) {
    // "Gauge1=2" takes the "1" after five letters and looks at index 0.
    QCOMPARE(GaugeProgress(program).at(subject.mid(5).toInt() - 1), expected.toInt());
  } else if (subject.startsWith("Label")) {
    QCOMPARE(program.LabelText(qPrintable(subject)), expected);
  } else if (expected.startsWith("list=")) {
    // Skips the six characters of list=" and drops the closing quote, so a blank at the end of the
    // entry's name is still compared.
    QCOMPARE(ProgramUnderTest::List(FormNamed(program, subject))->currentText(), expected.mid(6).chopped(1));
  } else {
    // Whatever word is not "shown" counts as hidden.
    QCOMPARE(FormNamed(program, subject).isVisible(), expected == "shown");
  }
}

// A player's clicks through the windows as a script, as the tally's tests
// write them: steps separated by "|", each a main-window button ("Button8"),
// a form's button ("Form3.Button1"), a pick from a form's list ("Form3.pick
// 1"), "STEP*N" for N times, or "?CHECK" of what the windows show then.
void Play(ProgramUnderTest& program, const QString& script)
{
  // Steps are trimmed after the split, so a script may run over several lines of a raw string.
  for (const QString& token : script.split('|', Qt::SkipEmptyParts)) {
    const QString step = token.trimmed();
    if (step.startsWith('?')) {
      Check(program, step.mid(1));
      // A failed QCOMPARE returns from Check alone, so the failure is looked up here to stop the
      // script and name the step.
      QVERIFY2(!QTest::currentTestFailed(), qPrintable("at " + step));
      continue;
    }
    // "Form1.Button1*3" splits into the action and "3"; without a star there is one part and the
    // action runs once.
    const QStringList repeated = step.split('*');
    const QString& action = repeated[0];
    for (int time = 0; time < (repeated.size() > 1 ? repeated[1].toInt() : 1); ++time) {
      if (!action.startsWith("Form")) {
        program.Click(qPrintable(action));
      } else if (TBuildingForm& form = FormNamed(program, action.section('.', 0, 0));
                 action.section('.', 1).startsWith("pick ")) {
        // "Form3.pick 1" leaves "pick 1" after the dot and 1 after the blank. Entries count from
        // 0, so this picks the second.
        ProgramUnderTest::Pick(form, action.section(' ', 1).toInt());
      } else {
        ProgramUnderTest::Click(form, qPrintable(action.section('.', 1)));
      }
    }
  }
}

// Makes the forms not yet asked for; they stay hidden and add nothing to the count.
int VisibleForms(const ProgramUnderTest& program)
{
  int visible = 0;
  for (TBranch branch : AllBranches) {
    visible += program.Form(branch).isVisible() ? 1 : 0;
  }
  return visible;
}

}  // namespace

void TestBuildingForms::eachFormIsMadeWhenFirstAskedFor()
{
  ProgramUnderTest program;
  // One turn of the event loop, so that a form made by a deferred call at startup would be
  // noticed.
  QTest::qWait(0);
  QVERIFY(ProgramUnderTest::FormWindows().isEmpty());
  ProgramUnderTest::Click(program.MForm(), ProgramUnderTest::BranchButtons[brReligion]);
  // Taken before the loop below, which makes the remaining forms by asking for them.
  const QWidgetList made = ProgramUnderTest::FormWindows();
  QCOMPARE(made.size(), 1);
  QCOMPARE(made.front()->objectName(), "Form5");
  QVERIFY(made.front()->isVisible());
  for (TBranch branch : AllBranches) {
    QCOMPARE(program.Form(branch).objectName(), QStringLiteral("Form%1").arg(branch + 1));
  }
  QCOMPARE(ProgramUnderTest::FormWindows().size(), BranchCount);
}

void TestBuildingForms::formsAreLaidOutAsDesigned_data()
{
  QTest::addColumn<int>("branch");

  for (const TBuildingFormLayout& layout : FormLayouts) {
    // The row's name serves twice: it labels the result and is the object name the form must have.
    QTest::newRow(layout.name) << int(layout.branch);
  }
}

void TestBuildingForms::formsAreLaidOutAsDesigned()
{
  QFETCH(int, branch);
  // Indexed by branch, so the layouts must stand in the order of TBranch.
  const TBuildingFormLayout& layout = FormLayouts[branch];

  ProgramUnderTest program;
  ProgramUnderTest::Click(program.MForm(), ProgramUnderTest::BranchButtons[branch]);
  TBuildingForm& form = program.Form(TBranch(branch));

  QVERIFY(form.isVisible());
  QCOMPARE(form.objectName(), QTest::currentDataTag());
  QCOMPARE(form.windowTitle(), QString::fromUtf8(layout.caption));
  // Whatever frame the platform draws, the outer frame is the designed one,
  // the frame as the platform itself reports it (on Windows, Qt's own figure
  // leaves out borders that Wine draws).
  QCOMPARE(form.geometry().marginsAdded(FrameMargins(&form)), layout.frame);
  // The layout gives just the corner of each control; the sizes are the same on each form.
  QCOMPARE(form.findChild<QComboBox*>("ComboBox1")->geometry(), QRect(layout.comboBox, QSize(145, 21)));
  QCOMPARE(form.findChild<QPushButton*>("Button1")->geometry(), QRect(layout.buildButton, QSize(75, 25)));
  QCOMPARE(form.findChild<QPushButton*>("Button1")->text(), "Построить");
  QCOMPARE(form.findChild<QPushButton*>("Button2")->geometry(), QRect(layout.cancelButton, QSize(75, 25)));
  QCOMPARE(form.findChild<QPushButton*>("Button2")->text(), "Отмена");

  QComboBox* entries = ProgramUnderTest::List(form);
  QCOMPARE(entries->currentText(), "Выбери здание");
  // The prompt is text in the field and not an entry, hence no current index and no extra item in
  // the count.
  QCOMPARE(entries->currentIndex(), -1);
  QCOMPARE(entries->count(), BuildingsPerBranch);
  for (int index = 0; index < BuildingsPerBranch; ++index) {
    QCOMPARE(entries->itemText(index), FromUtf8(BuildingCatalogue[branch][index].Name));
  }

  // Nothing chosen yet: building changes nothing.
  ProgramUnderTest::Click(form, "Button1");
  // With round brackets this is BranchCount zeros; braces would make a list of two numbers.
  QCOMPARE(GaugeProgress(program), QList<int>(BranchCount, 0));
  QCOMPARE(program.LabelText("Label15"), "0");
}

void TestBuildingForms::clicksShowWhatTheyBuilt_data()
{
  QTest::addColumn<QString>("script");

  // Index 1 is the second entry. One click on Button1 raises the third gauge to 1 and Label14 to
  // 5, and the form stays open with its choice.
  QTest::newRow("one click on the road: Magic's library")
      << R"(Button3 | Form3.pick 1 | ?Form3 list="Библиотека " | Form3.Button1 | ?Gauges=0 0 1 0 0 0 0 |
            ?Label14=5 | ?Label13=0 | ?Label15=0 | ?Form3 shown | ?Form3 list="Библиотека ")";
  QTest::newRow("one choice builds again and again")
      << "DictButton | Form1.pick 0 | Form1.Button1*3 | ?Gauges=3 0 0 0 0 0 0 | ?Form1 shown";
  // Two villages alone bring Label13 to 10; one click for the entry at index 2 takes it to 14,
  // Label14 to 5 and Gauge1 to 2.
  QTest::newRow("worked case: two villages, then the penal labour camp")
      << "Button8*2 | DictButton | Form1.pick 2 | Form1.Button1 | ?Label14=5 | ?Label13=14 | ?Gauge1=2";
  // Nothing is picked after the reset, so the last Button1 can build only if the form kept its
  // choice while hidden.
  QTest::newRow("the choice survives cancel and reset")
      << R"(Button6 | Form6.pick 2 | Form6.Button2 | ?Form6 hidden | Button9 | Button6 | ?Form6 shown |
            ?Form6 list="Банк " | Form6.Button1 | ?Label14=20)";
}

void TestBuildingForms::clicksShowWhatTheyBuilt()
{
  QFETCH(QString, script);

  ProgramUnderTest program;
  Play(program, script);
}

void TestBuildingForms::eachFormBuildsOnlyItsOwnBranch()
{
  ProgramUnderTest program;
  for (TBranch branch : AllBranches) {
    ProgramUnderTest::Click(program.MForm(), ProgramUnderTest::BranchButtons[branch]);
    ProgramUnderTest::Pick(program.Form(branch), 0);
    ProgramUnderTest::Click(program.Form(branch), "Button1");

    QList<int> expected(BranchCount, 0);
    for (TBranch built : AllBranches) {
      // Earlier rounds stay counted: after the third branch the gauges must read 1 1 1 0 0 0 0.
      expected[built] = built <= branch ? 1 : 0;
    }
    QCOMPARE(GaugeProgress(program), expected);
  }
  // All seven open at once beside the main window, which still works.
  QCOMPARE(VisibleForms(program), BranchCount);
  program.Click("Button8");
  QCOMPARE(program.LabelText("Label12"), "1");
}

void TestBuildingForms::branchButtonNeverMakesASecondWindow()
{
  ProgramUnderTest program;
  program.Click("Button2");
  // Counted after the first click, when the form exists, so a second click that made another
  // window would raise the number.
  const qsizetype windows = QApplication::topLevelWidgets().size();
  const QPoint place = program.Form(brRepublic).pos();
  program.Click("Button2");

  QCOMPARE(QApplication::topLevelWidgets().size(), windows);
  // Must follow the window count: VisibleForms makes the missing forms, and hidden ones are
  // top-level widgets too.
  QCOMPARE(VisibleForms(program), 1);
  QCOMPARE(program.Form(brRepublic).pos(), place);
}

void TestBuildingForms::typingNeverAddsAnEntryNorPressesAButton()
{
  ProgramUnderTest program;
  program.Click("Button5");
  TBuildingForm& religion = program.Form(brReligion);
  QLineEdit* field = ProgramUnderTest::List(religion)->lineEdit();
  // The typed word has to replace the prompt and not be added to it.
  field->selectAll();
  for (const QChar ch : QString("Храм")) {
    // The letters travel as the event's text, because QTest::keyClick takes a character as a plain
    // char, which cannot hold a Cyrillic letter.
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
  // Return could add the typed text to an editable list or press a default button, and Escape
  // could close a dialog. The checks below rule out each of these.
  QTest::keyClick(field, Qt::Key_Return);
  QTest::keyClick(field, Qt::Key_Escape);

  QCOMPARE(ProgramUnderTest::List(religion)->count(), BuildingsPerBranch);
  QCOMPARE(ProgramUnderTest::List(religion)->currentText(), "Храм");
  QVERIFY(religion.isVisible());
  QCOMPARE(GaugeProgress(program), QList<int>(BranchCount, 0));
}

void TestBuildingForms::focusStartsInTheList()
{
  ProgramUnderTest program;
  program.Click("Button4");
  TBuildingForm& barbarians = program.Form(brBarbarians);
  QVERIFY(QTest::qWaitForWindowActive(&barbarians));
  QCOMPARE(barbarians.focusWidget(), ProgramUnderTest::List(barbarians));

  // Later it comes back to whatever held it last.
  auto* cancel = barbarians.findChild<QPushButton*>("Button2");
  // Moves the focus off the list, so that a form which set it to the list at each showing would
  // fail below.
  cancel->setFocus();
  program.MForm().activateWindow();
  program.Click("Button4");
  QVERIFY(QTest::qWaitForWindowActive(&barbarians));
  QCOMPARE(barbarians.focusWidget(), cancel);
}

void TestBuildingForms::formsMinimiseWithTheMainWindow()
{
  ProgramUnderTest program;
  program.Click("Button3");
  program.Click("Button7");

  program.MForm().showMinimized();
  // The forms follow the main window through events, so the first check waits for them.
  QTRY_VERIFY(program.Form(brMagic).isMinimized());
  QVERIFY(program.Form(brTechnocracy).isMinimized());
  // A form that was not opened must not appear because the others are minimised.
  QVERIFY(!program.Form(brTrade).isVisible());

  program.MForm().showNormal();
  QTRY_VERIFY(!program.Form(brMagic).isMinimized());
  QVERIFY(!program.Form(brTechnocracy).isMinimized());
  QVERIFY(program.Form(brTechnocracy).isVisible());
}

// As a window manager that focuses a window it maps again, but only after
// the main window has taken the activation.
void TestBuildingForms::restoredFormHandsBackTheActivation_data()
{
  QTest::addColumn<int>("handOvers");
  QTest::newRow("once, after the main window's") << 1;
  // As a window manager that had focused the form before the main window's
  // activation and focuses it again after.
  QTest::newRow("again, after the handback") << 2;
}

void TestBuildingForms::restoredFormHandsBackTheActivation()
{
  QFETCH(int, handOvers);
  ProgramUnderTest program;
  program.Click("Button3");
  QWidget& magic = program.Form(brMagic);
  program.MForm().showMinimized();
  QTRY_VERIFY(magic.isMinimized());

  int handed = 0;
  // Declared before the connection is made, so that the lambda can cut its own connection.
  QMetaObject::Connection handOver;
  // Plays the window manager: each time the main window gets the focus, the form asks for it,
  // handOvers times in all. With 2, the program must hand the activation back, lose it again and
  // hand it back once more.
  handOver = connect(qApp, &QGuiApplication::focusWindowChanged, this, [&](QWindow* window) {
    if (window != program.MForm().windowHandle()) {
      return;
    }
    if (++handed == handOvers) {
      // Cut before the last request, or the form and the main window would go on taking the
      // activation from each other.
      disconnect(handOver);
    }
    magic.windowHandle()->requestActivate();
  });
  program.MForm().showNormal();
  // Waits for the last hand-over first; the main window is also active just before it, and a check
  // then would prove nothing.
  QTRY_COMPARE(handed, handOvers);
  QTRY_COMPARE(QApplication::activeWindow(), &program.MForm());
  // And it stays so.
  QTest::qWait(100);
  QCOMPARE(QApplication::activeWindow(), &program.MForm());
}

void TestBuildingForms::longNamesReadWhole()
{
  ProgramUnderTest program;
  program.Click("Button3");
  TBuildingForm& magic = program.Form(brMagic);
  QComboBox* list = ProgramUnderTest::List(magic);

  // "Алхимическая лаборатория " is wider than the field: it shows from its first letter.
  ProgramUnderTest::Pick(magic, 2);
  QCOMPARE(list->currentText(), "Алхимическая лаборатория ");
  // Makes sure the name really is too wide here, since the cursor check would mean little for a
  // name that fits.
  QVERIFY(list->lineEdit()->fontMetrics().horizontalAdvance(list->currentText()) > list->lineEdit()->width());
  // A line edit scrolls to keep its cursor in view, so position 0 shows the beginning of the name.
  QCOMPARE(list->lineEdit()->cursorPosition(), 0);

  list->showPopup();
  QAbstractItemView* view = list->view();
  QTRY_VERIFY(view->isVisible());
  for (int row = 0; row < list->count(); ++row) {
    const QModelIndex entry = view->model()->index(row, 0);
    // Each row must be at least as wide as its own size hint, or the end of the name would be cut
    // off.
    QVERIFY2(view->visualRect(entry).width() >= view->sizeHintForIndex(entry).width(),
             qPrintable(list->itemText(row)));
  }
  QCOMPARE(view->textElideMode(), Qt::ElideNone);
  list->hidePopup();
}

// A building passed over in the open list and left with Escape: the list
// shows, and a screen reader reads, the building it had.
void TestBuildingForms::popupLeftWithEscapeChangesNothing()
{
  ProgramUnderTest program;
  program.Click("DictButton");
  TBuildingForm& dictatorship = program.Form(brDictatorship);
  QComboBox* list = ProgramUnderTest::List(dictatorship);
  ProgramUnderTest::Pick(dictatorship, 2);
  const QString picked = list->currentText();

  list->showPopup();
  QAbstractItemView* view = list->view();
  QTRY_VERIFY(view->isVisible());
  // Moves the highlight off the picked entry, so that Escape has something to undo. The keys go to
  // the view, which has the keyboard while the popup is open.
  QTest::keyClick(view, Qt::Key_Down);
  QTest::keyClick(view, Qt::Key_Escape);
  QTRY_VERIFY(!view->isVisible());
  QCOMPARE(list->currentText(), picked);
  QCOMPARE(list->lineEdit()->text(), picked);
  // And so, once the program has had its turn, for a screen reader that
  // takes the value from the item selected in the popup's list.
  QAccessibleTableInterface* popupList =
      QAccessible::queryAccessibleInterface(list)->child(0)->tableInterface();
  // Gives an empty string unless exactly one cell is selected, so no selection, or two, cannot
  // match the picked name.
  const auto selected = [&] {
    const QList<QAccessibleInterface*> cells = popupList->selectedCells();
    return cells.size() == 1 ? cells.first()->text(QAccessible::Name) : QString();
  };
  // The selection may be put back after the popup has closed, so this waits where the field's text
  // was compared at once.
  QTRY_COMPARE(selected(), picked);
}

QTEST_MAIN(TestBuildingForms)
#include "tst_buildingforms.moc"
