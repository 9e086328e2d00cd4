// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// "Журнал города" as the player reaches it: by its key from the main window,
// following every change while it is open, whole again once the city is
// opened from its file, copied as text and saved as CSV, which Python's csv
// module reads back as a spreadsheet would.

#include "HeardUtterances.h"
#include "ProgramUnderTest.h"
#include "WhenFileDialogShows.h"
#include "support/CityExamples.h"
#include "support/Script.h"
#include "support/TestClock.h"
#include "tally/SilentDisplay.h"
#include "ui/JournalModel.h"

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestJournal : public QObject {
  Q_OBJECT

private slots:
  void rowsFollowEveryChange_data();
  void rowsFollowEveryChange();
  void journalComesBackWithItsCity();
  void journalIsCopiedAndSavedAsCsv();
  void rowsStayTrueToTheModelPastTheDepth();
};

namespace {

using std::chrono::seconds;

// The journal's window by its key, as the player opens it.
QListView* OpenJournal(const ProgramUnderTest& program)
{
  QTest::keyClick(program.MForm().windowHandle(), Qt::Key_J, Qt::ControlModifier);
  QWidget* journal = ProgramUnderTest::Window("Journal");
  if (journal == nullptr || !QTest::qWaitForWindowExposed(journal)) {
    return nullptr;
  }
  return journal->findChild<QListView*>("JournalList");
}

QStringList Rows(const QListView& list, int role = Qt::DisplayRole)
{
  QStringList rows;
  for (int row = 0; row < list.model()->rowCount(); ++row) {
    rows << list.model()->index(row, 0).data(role).toString();
  }
  return rows;
}

// The rows without their times, which the clock gives.
QStringList Words(const QStringList& rows)
{
  QStringList words;
  for (const QString& row : rows) {
    words << row.section("  ", 1);
  }
  return words;
}

// The local time so many seconds after the evening's start.
QString LocalTime(int after, const char* format = "dd.MM.yyyy HH:mm:ss")
{
  return QDateTime::fromSecsSinceEpoch(Evening.time_since_epoch().count() + after)
      .toLocalTime()
      .toString(format);
}

}  // namespace

void TestJournal::rowsFollowEveryChange_data()
{
  QTest::addColumn<QString>("script");
  QTest::addColumn<QStringList>("rows");
  QTest::newRow("nothing yet") << "" << QStringList{};
  QTest::newRow("builds") << "Каторга | Библиотека"
                          << QStringList{"Каторга (Диктатура)", "Библиотека (Магия)"};
  QTest::newRow("villages either way") << "+ | + | -" << QStringList{"+ деревня", "+ деревня", "- деревня"};
  QTest::newRow("a reset") << "Каторга | Сброс" << QStringList{"Каторга (Диктатура)", "Сброс"};
  QTest::newRow("a reset with nothing to reset: no row") << "Сброс | Сброс" << QStringList{"Сброс"};
  QTest::newRow("undo") << "Каторга | + | undo" << QStringList{"Каторга (Диктатура)", "+ деревня — отменено"};
  QTest::newRow("undo to the start") << "Каторга | + | undo | undo | undo"
                                     << QStringList{"Каторга (Диктатура) — отменено", "+ деревня — отменено"};
  QTest::newRow("undo, then redo") << "Каторга | + | undo | undo | redo"
                                   << QStringList{"Каторга (Диктатура)", "+ деревня — отменено"};
  QTest::newRow("a new change after undo drops the undone")
      << "Каторга | + | - | undo | undo | Библиотека"
      << QStringList{"Каторга (Диктатура)", "Библиотека (Магия)"};
}

// Open before the script, so that each change reaches the open window.
void TestJournal::rowsFollowEveryChange()
{
  QFETCH(QString, script);
  QFETCH(QStringList, rows);
  ProgramUnderTest program;
  TakeTimeEvery(program.city, seconds(60));
  QListView* list = OpenJournal(program);
  QVERIFY(list != nullptr);
  QCOMPARE(list->window()->windowTitle(), "Журнал города");
  QVERIFY(list->window()->isActiveWindow() || QGuiApplication::platformName() == "offscreen");

  // Qt's own tester checks each change the view is told of against the rows.
  const QAbstractItemModelTester tester(list->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
  PlayScript(program.city, program.MForm(), script);
  QCOMPARE(Words(Rows(*list)), rows);
  if (!rows.isEmpty()) {
    QCOMPARE(Rows(*list).first().section("  ", 0, 0), LocalTime(60));
  }
  // What a screen reader reads each row by: the same, in words.
  for (const QString& spoken : Rows(*list, Qt::AccessibleTextRole)) {
    QVERIFY2(!spoken.contains('(') && !spoken.contains("—") && !spoken.contains('+'), qPrintable(spoken));
  }
}

// A city's file brings its journal, the undone steps marked, and undo and
// redo from any window go on through it.
void TestJournal::journalComesBackWithItsCity()
{
  QTemporaryDir folder;
  const QString path = folder.filePath("город.zorbelcity");
  QVERIFY(QFile::copy(CorpusFile("valid-journal"), path));
  ProgramUnderTest program;
  program.windows->OpenCityAtStart(path);
  QListView* list = OpenJournal(program);
  QVERIFY(list != nullptr);
  const QStringList opened{"Каторга (Диктатура)", "+ деревня", "Библиотека (Магия)", "Сброс — отменено",
                           "+ деревня — отменено"};
  QCOMPARE(Words(Rows(*list)), opened);
  // The file's six steps came 75 seconds apart; one was dropped.
  QCOMPARE(Rows(*list, Qt::AccessibleTextRole).last(), LocalTime(6 * 75) + ", плюс деревня, отменено");

  QTest::keyClick(list, Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(Words(Rows(*list)).at(3), "Сброс");
  QCOMPARE(program.Tally().GreyProductivity, ResetGreyProductivity);

  QTest::keyClick(program.MForm().windowHandle(), Qt::Key_N, Qt::ControlModifier);
  QCOMPARE(Rows(*list), QStringList{});
}

void TestJournal::journalIsCopiedAndSavedAsCsv()
{
  ProgramUnderTest program;
  TakeTimeEvery(program.city, seconds(60));
  PlayScript(program.city, program.MForm(), "Каторга | + | undo");
  QListView* list = OpenJournal(program);
  QVERIFY(list != nullptr);
  const THeardUtterances heard;
  ProgramUnderTest::Click(*list->window(), "CopyJournal");
  QCOMPARE(QGuiApplication::clipboard()->text(),
           LocalTime(60) + "  Каторга (Диктатура)\n" + LocalTime(120) + "  + деревня — отменено");
  QVERIFY(heard.Heard().contains("Журнал скопирован"));

  QTemporaryDir folder;
  const QString path = folder.filePath("журнал.csv");
  {
    WhenFileDialogShows save(QFileDialog::AcceptSave, path);
    ProgramUnderTest::Click(*list->window(), "SaveJournal");
    QVERIFY(save.answered);
    QCOMPARE(save.title, "Сохранить журнал как");
  }
  QVERIFY(heard.Heard().contains("Журнал сохранён"));
  const QString python = QStandardPaths::findExecutable("python3");
  if (python.isEmpty()) {
    QSKIP("no python3 to read the CSV with");
  }
  QProcess reader;
  reader.start(python, {"-c",
                        "import csv, json, sys\n"
                        "with open(sys.argv[1], encoding='utf-8-sig', newline='') as table:\n"
                        "    print(json.dumps(list(csv.reader(table))))\n",
                        path});
  QVERIFY(reader.waitForFinished(30'000));
  QCOMPARE(reader.exitCode(), 0);
  const QJsonArray table = QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
  const QJsonArray expected{
      QJsonArray{"Время", "Изменение", "Отменено"},
      QJsonArray{LocalTime(60, "yyyy-MM-dd HH:mm:ss"), "Каторга (Диктатура)", ""},
      QJsonArray{LocalTime(120, "yyyy-MM-dd HH:mm:ss"), "+ деревня", "да"},
  };
  QCOMPARE(table, expected);
}

// Through a full history that forgets its oldest step at each new one, an
// undo and new changes after it, the rows are the history's from end to end.
void TestJournal::rowsStayTrueToTheModelPastTheDepth()
{
  TCity city;
  TSilentDisplay display;
  TJournalModel model(city, nullptr);
  const auto village = [](std::size_t step) {
    return TStep::Of(step % 2 == 0 ? TStepKind::AddVillage : TStepKind::RemoveVillage);
  };
  for (std::size_t step = 0; step < TTallyHistory::Depth + 3; ++step) {
    city.Perform(display, village(step));
  }
  city.Undo(display);
  city.Undo(display);
  city.Perform(display, TStep::Of(TStepKind::Reset));
  city.Perform(display, TStep::Build(brMagic, 0));
  QCOMPARE(model.rowCount(), int(TTallyHistory::Depth));
  // The three oldest and the two undone went.
  QCOMPARE(model.index(0).data().toString().section("  ", 1), "- деревня");
  QCOMPARE(model.index(int(TTallyHistory::Depth) - 1).data().toString().section("  ", 1),
           QString::fromStdString(StepName(TStep::Build(brMagic, 0))));
  QCOMPARE(model.index(int(TTallyHistory::Depth) - 2).data().toString().section("  ", 1), "Сброс");
}

QTEST_MAIN_WITH_QTS_FILE_DIALOG(TestJournal)
#include "tst_journal.moc"
