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
#include <QTest>

class TestBuildingForms : public QObject {
  Q_OBJECT

private slots:
  void formsAreMadeHiddenOnceTheMainWindowHasPainted();
  void formsAreLaidOutAsDesigned_data();
  void formsAreLaidOutAsDesigned();
  void roadOfOneClick();
  void eachFormBuildsOnlyItsOwnBranch();
  void oneChoiceBuildsAgainAndAgain();
  void choiceSurvivesCancelAndReset();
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

QList<int> GaugeProgress(const ProgramUnderTest& program)
{
  QList<int> progress;
  for (int gauge = 1; gauge <= BranchCount; ++gauge) {
    progress << program.MForm().findChild<TGauge*>(QStringLiteral("Gauge%1").arg(gauge))->Progress();
  }
  return progress;
}

int VisibleForms(const ProgramUnderTest& program)
{
  int visible = 0;
  for (TBranch branch : AllBranches) {
    visible += program.Form(branch).isVisible() ? 1 : 0;
  }
  return visible;
}

}  // namespace

void TestBuildingForms::formsAreMadeHiddenOnceTheMainWindowHasPainted()
{
  ProgramUnderTest program;
  QStringList names;
  for (QWidget* form : ProgramUnderTest::FormWindows()) {
    names << form->objectName();
    QVERIFY(!form->isVisible());
  }
  names.sort();
  QCOMPARE(names.join(' '), "Form1 Form2 Form3 Form4 Form5 Form6 Form7");
  for (TBranch branch : AllBranches) {
    QCOMPARE(program.Form(branch).objectName(), QStringLiteral("Form%1").arg(branch + 1));
  }
}

void TestBuildingForms::formsAreLaidOutAsDesigned_data()
{
  QTest::addColumn<int>("branch");

  for (const TBuildingFormLayout& layout : FormLayouts) {
    QTest::newRow(layout.name) << int(layout.branch);
  }
}

void TestBuildingForms::formsAreLaidOutAsDesigned()
{
  QFETCH(int, branch);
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
  QCOMPARE(form.findChild<QComboBox*>("ComboBox1")->geometry(), QRect(layout.comboBox, QSize(145, 21)));
  QCOMPARE(form.findChild<QPushButton*>("Button1")->geometry(), QRect(layout.buildButton, QSize(75, 25)));
  QCOMPARE(form.findChild<QPushButton*>("Button1")->text(), "Построить");
  QCOMPARE(form.findChild<QPushButton*>("Button2")->geometry(), QRect(layout.cancelButton, QSize(75, 25)));
  QCOMPARE(form.findChild<QPushButton*>("Button2")->text(), "Отмена");

  QComboBox* entries = ProgramUnderTest::List(form);
  QCOMPARE(entries->currentText(), "Выбери здание");
  QCOMPARE(entries->currentIndex(), -1);
  QCOMPARE(entries->count(), BuildingsPerBranch);
  for (int index = 0; index < BuildingsPerBranch; ++index) {
    QCOMPARE(entries->itemText(index), FromUtf8(BuildingCatalogue[branch][index].Name));
  }

  // Nothing chosen yet: building changes nothing.
  ProgramUnderTest::Click(form, "Button1");
  QCOMPARE(GaugeProgress(program), QList<int>(BranchCount, 0));
  QCOMPARE(program.LabelText("Label15"), "0");
}

void TestBuildingForms::roadOfOneClick()
{
  ProgramUnderTest program;
  program.Click("Button3");
  TBuildingForm& magic = program.Form(brMagic);
  ProgramUnderTest::Pick(magic, 1);
  QCOMPARE(ProgramUnderTest::List(magic)->currentText(), "Библиотека ");

  ProgramUnderTest::Click(magic, "Button1");

  QCOMPARE(GaugeProgress(program), QList<int>({0, 0, 1, 0, 0, 0, 0}));
  QCOMPARE(program.LabelText("Label14"), "5");
  QCOMPARE(program.LabelText("Label13"), "0");
  QCOMPARE(program.LabelText("Label15"), "0");
  QVERIFY(magic.isVisible());
  QCOMPARE(ProgramUnderTest::List(magic)->currentIndex(), 1);
  QCOMPARE(ProgramUnderTest::List(magic)->currentText(), "Библиотека ");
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
      expected[built] = built <= branch ? 1 : 0;
    }
    QCOMPARE(GaugeProgress(program), expected);
  }
  // All seven open at once beside the main window, which still works.
  QCOMPARE(VisibleForms(program), BranchCount);
  program.Click("Button8");
  QCOMPARE(program.LabelText("Label12"), "1");
}

void TestBuildingForms::oneChoiceBuildsAgainAndAgain()
{
  ProgramUnderTest program;
  program.Click("DictButton");
  TBuildingForm& dictatorship = program.Form(brDictatorship);
  ProgramUnderTest::Pick(dictatorship, 0);
  for (int build = 0; build < 3; ++build) {
    ProgramUnderTest::Click(dictatorship, "Button1");
  }
  QCOMPARE(program.Tally().BranchScore[brDictatorship], 3);
  QVERIFY(dictatorship.isVisible());

  // Worked case: two villages, then the penal labour camp.
  ProgramUnderTest program2;
  program2.Click("Button8");
  program2.Click("Button8");
  program2.Click("DictButton");
  ProgramUnderTest::Pick(program2.Form(brDictatorship), 2);
  ProgramUnderTest::Click(program2.Form(brDictatorship), "Button1");
  QCOMPARE(program2.LabelText("Label14"), "5");
  QCOMPARE(program2.LabelText("Label13"), "14");
  QCOMPARE(GaugeProgress(program2).at(brDictatorship), 2);
}

void TestBuildingForms::choiceSurvivesCancelAndReset()
{
  ProgramUnderTest program;
  program.Click("Button6");
  TBuildingForm& trade = program.Form(brTrade);
  ProgramUnderTest::Pick(trade, 2);

  ProgramUnderTest::Click(trade, "Button2");
  QVERIFY(!trade.isVisible());
  program.Click("Button9");
  program.Click("Button6");

  QVERIFY(trade.isVisible());
  QCOMPARE(ProgramUnderTest::List(trade)->currentIndex(), 2);
  QCOMPARE(ProgramUnderTest::List(trade)->currentText(), "Банк ");
  ProgramUnderTest::Click(trade, "Button1");
  QCOMPARE(program.LabelText("Label14"), "20");
}

void TestBuildingForms::branchButtonNeverMakesASecondWindow()
{
  ProgramUnderTest program;
  const qsizetype windows = QApplication::topLevelWidgets().size();
  program.Click("Button2");
  const QPoint place = program.Form(brRepublic).pos();
  program.Click("Button2");

  QCOMPARE(QApplication::topLevelWidgets().size(), windows);
  QCOMPARE(VisibleForms(program), 1);
  QCOMPARE(program.Form(brRepublic).pos(), place);
}

void TestBuildingForms::typingNeverAddsAnEntryNorPressesAButton()
{
  ProgramUnderTest program;
  program.Click("Button5");
  TBuildingForm& religion = program.Form(brReligion);
  QLineEdit* field = ProgramUnderTest::List(religion)->lineEdit();
  field->selectAll();
  for (const QChar ch : QString("Храм")) {
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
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
  QTRY_VERIFY(program.Form(brMagic).isMinimized());
  QVERIFY(program.Form(brTechnocracy).isMinimized());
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
  QMetaObject::Connection handOver;
  handOver = connect(qApp, &QGuiApplication::focusWindowChanged, this, [&](QWindow* window) {
    if (window != program.MForm().windowHandle()) {
      return;
    }
    if (++handed == handOvers) {
      disconnect(handOver);
    }
    magic.windowHandle()->requestActivate();
  });
  program.MForm().showNormal();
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
  QVERIFY(list->lineEdit()->fontMetrics().horizontalAdvance(list->currentText()) > list->lineEdit()->width());
  QCOMPARE(list->lineEdit()->cursorPosition(), 0);

  list->showPopup();
  QAbstractItemView* view = list->view();
  QTRY_VERIFY(view->isVisible());
  for (int row = 0; row < list->count(); ++row) {
    const QModelIndex entry = view->model()->index(row, 0);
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
  QTest::keyClick(view, Qt::Key_Down);
  QTest::keyClick(view, Qt::Key_Escape);
  QTRY_VERIFY(!view->isVisible());
  QCOMPARE(list->currentText(), picked);
  QCOMPARE(list->lineEdit()->text(), picked);
  // And so, once the program has had its turn, for a screen reader that
  // takes the value from the item selected in the popup's list.
  QAccessibleTableInterface* popupList =
      QAccessible::queryAccessibleInterface(list)->child(0)->tableInterface();
  const auto selected = [&] {
    const QList<QAccessibleInterface*> cells = popupList->selectedCells();
    return cells.size() == 1 ? cells.first()->text(QAccessible::Name) : QString();
  };
  QTRY_COMPARE(selected(), picked);
}

QTEST_MAIN(TestBuildingForms)
#include "tst_buildingforms.moc"
