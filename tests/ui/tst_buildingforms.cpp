// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BuildingCatalogue.h"
#include "FrameFitter.h"
#include "Gauge.h"
#include "ProgramWindows.h"
#include "Text.h"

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
  void longNamesReadWhole();
};

namespace {

QList<int> GaugeProgress(const ProgramWindows& program)
{
  QList<int> progress;
  for (int gauge = 1; gauge <= BranchCount; ++gauge) {
    progress << program.MForm().findChild<TGauge*>(QStringLiteral("Gauge%1").arg(gauge))->Progress();
  }
  return progress;
}

int VisibleForms(const ProgramWindows& program)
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
  ProgramWindows program;
  QStringList names;
  for (QWidget* form : ProgramWindows::FormWindows()) {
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
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QRect>("frame");
  QTest::addColumn<QPoint>("list");
  QTest::addColumn<QPoint>("build");
  QTest::addColumn<QPoint>("cancel");

  QTest::newRow("Form1") << 0 << "Построить здание Диктатуры" << QRect(303, 124, 279, 162) << QPoint(16, 48)
                         << QPoint(176, 48) << QPoint(96, 96);
  QTest::newRow("Form2") << 1 << "Построить здание Республики" << QRect(288, 194, 277, 161) << QPoint(16, 48)
                         << QPoint(176, 48) << QPoint(88, 88);
  QTest::newRow("Form3") << 2 << "Построить здание Магии" << QRect(258, 221, 266, 163) << QPoint(16, 48)
                         << QPoint(168, 48) << QPoint(88, 88);
  QTest::newRow("Form4") << 3 << "Построить здание Варваров" << QRect(274, 232, 261, 152) << QPoint(16, 48)
                         << QPoint(168, 48) << QPoint(96, 80);
  QTest::newRow("Form5") << 4 << "Построить здание Религии" << QRect(297, 251, 277, 148) << QPoint(16, 48)
                         << QPoint(176, 48) << QPoint(112, 80);
  QTest::newRow("Form6") << 5 << "Построить здание Торговли" << QRect(233, 166, 277, 151) << QPoint(8, 48)
                         << QPoint(176, 48) << QPoint(104, 80);
  QTest::newRow("Form7") << 6 << "Построить здание Технократии" << QRect(219, 159, 292, 154) << QPoint(16, 48)
                         << QPoint(176, 48) << QPoint(104, 88);
}

void TestBuildingForms::formsAreLaidOutAsDesigned()
{
  QFETCH(int, branch);
  QFETCH(QString, caption);
  QFETCH(QRect, frame);
  QFETCH(QPoint, list);
  QFETCH(QPoint, build);
  QFETCH(QPoint, cancel);

  ProgramWindows program;
  ProgramWindows::Click(program.MForm(), ProgramWindows::BranchButtons[branch]);
  TBuildingForm& form = program.Form(TBranch(branch));

  QVERIFY(form.isVisible());
  QCOMPARE(form.objectName(), QTest::currentDataTag());
  QCOMPARE(form.windowTitle(), caption);
  // Whatever frame the platform draws, the outer frame is the designed one,
  // the frame as the platform itself reports it (on Windows, Qt's own figure
  // leaves out borders that Wine draws).
  QCOMPARE(form.geometry().marginsAdded(FrameMargins(&form)), frame);
  QCOMPARE(form.findChild<QComboBox*>("ComboBox1")->geometry(), QRect(list, QSize(145, 21)));
  QCOMPARE(form.findChild<QPushButton*>("Button1")->geometry(), QRect(build, QSize(75, 25)));
  QCOMPARE(form.findChild<QPushButton*>("Button1")->text(), "Построить");
  QCOMPARE(form.findChild<QPushButton*>("Button2")->geometry(), QRect(cancel, QSize(75, 25)));
  QCOMPARE(form.findChild<QPushButton*>("Button2")->text(), "Отмена");

  QComboBox* entries = ProgramWindows::List(form);
  QCOMPARE(entries->currentText(), "Выбери здание");
  QCOMPARE(entries->currentIndex(), -1);
  QCOMPARE(entries->count(), BuildingsPerBranch);
  for (int index = 0; index < BuildingsPerBranch; ++index) {
    QCOMPARE(entries->itemText(index), FromUtf8(BuildingCatalogue[branch][index].Name));
  }

  // Nothing chosen yet: building changes nothing.
  ProgramWindows::Click(form, "Button1");
  QCOMPARE(GaugeProgress(program), QList<int>(BranchCount, 0));
  QCOMPARE(program.LabelText("Label15"), "0");
}

void TestBuildingForms::roadOfOneClick()
{
  ProgramWindows program;
  program.Click("Button3");
  TBuildingForm& magic = program.Form(brMagic);
  ProgramWindows::Pick(magic, 1);
  QCOMPARE(ProgramWindows::List(magic)->currentText(), "Библиотека ");

  ProgramWindows::Click(magic, "Button1");

  QCOMPARE(GaugeProgress(program), QList<int>({0, 0, 1, 0, 0, 0, 0}));
  QCOMPARE(program.LabelText("Label14"), "5");
  QCOMPARE(program.LabelText("Label13"), "0");
  QCOMPARE(program.LabelText("Label15"), "0");
  QVERIFY(magic.isVisible());
  QCOMPARE(ProgramWindows::List(magic)->currentIndex(), 1);
  QCOMPARE(ProgramWindows::List(magic)->currentText(), "Библиотека ");
}

void TestBuildingForms::eachFormBuildsOnlyItsOwnBranch()
{
  ProgramWindows program;
  for (TBranch branch : AllBranches) {
    ProgramWindows::Click(program.MForm(), ProgramWindows::BranchButtons[branch]);
    ProgramWindows::Pick(program.Form(branch), 0);
    ProgramWindows::Click(program.Form(branch), "Button1");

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
  ProgramWindows program;
  program.Click("DictButton");
  TBuildingForm& dictatorship = program.Form(brDictatorship);
  ProgramWindows::Pick(dictatorship, 0);
  for (int build = 0; build < 3; ++build) {
    ProgramWindows::Click(dictatorship, "Button1");
  }
  QCOMPARE(program.tally.BranchScore[brDictatorship], 3);
  QVERIFY(dictatorship.isVisible());

  // Worked case: two villages, then the penal labour camp.
  ProgramWindows program2;
  program2.Click("Button8");
  program2.Click("Button8");
  program2.Click("DictButton");
  ProgramWindows::Pick(program2.Form(brDictatorship), 2);
  ProgramWindows::Click(program2.Form(brDictatorship), "Button1");
  QCOMPARE(program2.LabelText("Label14"), "5");
  QCOMPARE(program2.LabelText("Label13"), "14");
  QCOMPARE(GaugeProgress(program2).at(brDictatorship), 2);
}

void TestBuildingForms::choiceSurvivesCancelAndReset()
{
  ProgramWindows program;
  program.Click("Button6");
  TBuildingForm& trade = program.Form(brTrade);
  ProgramWindows::Pick(trade, 2);

  ProgramWindows::Click(trade, "Button2");
  QVERIFY(!trade.isVisible());
  program.Click("Button9");
  program.Click("Button6");

  QVERIFY(trade.isVisible());
  QCOMPARE(ProgramWindows::List(trade)->currentIndex(), 2);
  QCOMPARE(ProgramWindows::List(trade)->currentText(), "Банк ");
  ProgramWindows::Click(trade, "Button1");
  QCOMPARE(program.LabelText("Label14"), "20");
}

void TestBuildingForms::branchButtonNeverMakesASecondWindow()
{
  ProgramWindows program;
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
  ProgramWindows program;
  program.Click("Button5");
  TBuildingForm& religion = program.Form(brReligion);
  QLineEdit* field = ProgramWindows::List(religion)->lineEdit();
  field->selectAll();
  for (const QChar ch : QString("Храм")) {
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
  QTest::keyClick(field, Qt::Key_Return);
  QTest::keyClick(field, Qt::Key_Escape);

  QCOMPARE(ProgramWindows::List(religion)->count(), BuildingsPerBranch);
  QCOMPARE(ProgramWindows::List(religion)->currentText(), "Храм");
  QVERIFY(religion.isVisible());
  QCOMPARE(GaugeProgress(program), QList<int>(BranchCount, 0));
}

void TestBuildingForms::focusStartsInTheList()
{
  ProgramWindows program;
  program.Click("Button4");
  TBuildingForm& barbarians = program.Form(brBarbarians);
  QVERIFY(QTest::qWaitForWindowActive(&barbarians));
  QCOMPARE(barbarians.focusWidget(), ProgramWindows::List(barbarians));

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
  ProgramWindows program;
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

void TestBuildingForms::longNamesReadWhole()
{
  ProgramWindows program;
  program.Click("Button3");
  TBuildingForm& magic = program.Form(brMagic);
  QComboBox* list = ProgramWindows::List(magic);

  // "Алхимическая лаборатория " is wider than the field: it shows from its first letter.
  ProgramWindows::Pick(magic, 2);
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

QTEST_MAIN(TestBuildingForms)
#include "tst_buildingforms.moc"
