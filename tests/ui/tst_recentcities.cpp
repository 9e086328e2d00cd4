// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// "Недавние города" as the player reaches it: the program's menu by its key,
// the submenu by the arrow keys, a city by its digit. What the list holds
// across runs, and a city whose file has gone.

#include "ProgramUnderTest.h"
#include "WhenBoxShows.h"
#include "WhenFileDialogShows.h"
#include "cityfiles/CityFile.h"
#include "cityfiles/CityFormat.h"
#include "support/CityExamples.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

class TestRecentCities : public QObject {
  Q_OBJECT

private slots:
  void init();
  void nothingIsKeptBeforeACityHasAFile();
  void digitOpensACityAsCtrlODoes_data();
  void digitOpensACityAsCtrlODoes();
  void listKeepsTheNineLastNewestFirst();
  void aCityWhoseFileHasGoneLeavesTheList();
};

namespace {

QString WriteCity(const QTemporaryDir& folder, const QString& name, int villages)
{
  QString path = folder.filePath(name + ".zorbelcity");
  [&] { QVERIFY(!WriteCityFile(path, CityText(WithVillages(villages), {}))); }();
  return path;
}

// One run of the program in which the player opens each city in turn.
void OpenInARun(const QStringList& paths)
{
  const ProgramUnderTest program;
  for (const QString& path : paths) {
    program.windows->OpenCityAtStart(path);
  }
}

// The program's menu by Shift+F10 in the main window, down to the submenu,
// which the right arrow opens: what it offers, each entry's text and hint.
QMenu* OpenRecentCities(ProgramUnderTest& program)
{
  TMForm& main = program.MForm();
  main.activateWindow();
  if (!QTest::qWaitForWindowActive(&main)) {
    return nullptr;
  }
  QTest::keyClick(main.windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
  auto* menu = main.findChild<QMenu*>("ProgramMenu");
  auto* recent = main.findChild<QMenu*>("RecentCities");
  if (!QTest::qWaitFor([&] { return menu->isVisible(); })) {
    return nullptr;
  }
  for (int down = 0; down < menu->actions().size() && menu->activeAction() != recent->menuAction(); ++down) {
    QTest::keyClick(menu, Qt::Key_Down);
  }
  QTest::keyClick(menu, Qt::Key_Right);
  if (!QTest::qWaitFor([&] { return recent->isVisible(); })) {
    menu->close();
    return nullptr;
  }
  return recent;
}

QStringList Offered(const QMenu& recent)
{
  QStringList entries;
  for (const QAction* entry : recent.actions()) {
    entries << entry->text() + " | " + entry->toolTip();
  }
  return entries;
}

QString Folder(const QTemporaryDir& folder)
{
  return QDir::toNativeSeparators(QDir(folder.path()).canonicalPath());
}

}  // namespace

void TestRecentCities::init()
{
  ForgetSettings();
}

void TestRecentCities::nothingIsKeptBeforeACityHasAFile()
{
  {
    ProgramUnderTest program;
    program.Click("Button8");
    // Asked about the village, the player keeps the city.
    const WhenBoxShows ask([](QMessageBox&) {}, Qt::Key_Escape);
    QTest::keyClick(&program.MForm(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(ask.looked);
    auto* recent = program.MForm().findChild<QMenu*>("RecentCities");
    QVERIFY(!recent->menuAction()->isEnabled());
  }
  QVERIFY2(!SettingsWritten(), "a run that gave no city a file wrote a setting");
}

void TestRecentCities::digitOpensACityAsCtrlODoes_data()
{
  QTest::addColumn<bool>("unsaved");  // a village in no file, asked about first
  QTest::newRow("the city in its file") << false;
  QTest::newRow("after a change in no file") << true;
}

void TestRecentCities::digitOpensACityAsCtrlODoes()
{
  QFETCH(bool, unsaved);
  QTemporaryDir folder;
  const QString romashka = WriteCity(folder, "Ромашка", 2);
  const QString vasilek = WriteCity(folder, "Василёк & Ко", 3);
  OpenInARun({romashka, vasilek});
  ProgramUnderTest program;
  QCOMPARE(program.Tally(), TCityTally{});
  if (unsaved) {
    program.Click("Button8");
  }
  QMenu* recent = OpenRecentCities(program);
  QVERIFY(recent != nullptr);
  QCOMPARE(Offered(*recent),
           QStringList({"&1 Василёк && Ко | " + Folder(folder), "&2 Ромашка | " + Folder(folder)}));
  QString question;
  const WhenBoxShows ask([&](QMessageBox& box) { question = box.text(); }, Qt::Key_Escape);
  QTest::keyClick(recent, Qt::Key_2);
  QCOMPARE(ask.looked, unsaved);
  if (unsaved) {
    // Escape keeps the city the player has.
    QCOMPARE(question, "В городе есть изменения, которых нет ни в одном файле. Сохранить их?");
    QCOMPARE(program.Tally(), WithVillages(1));
    return;
  }
  QCOMPARE(program.Tally(), WithVillages(2));
  QCOMPARE(program.keeper.FilePath(), romashka);
  // Opened, it is the newest.
  recent = OpenRecentCities(program);
  QVERIFY(recent != nullptr);
  QCOMPARE(Offered(*recent).first(), "&1 Ромашка | " + Folder(folder));
  recent->close();
}

void TestRecentCities::listKeepsTheNineLastNewestFirst()
{
  QTemporaryDir folder;
  QStringList names;
  {
    ProgramUnderTest program;
    for (int city = 1; city <= 11; ++city) {
      names.prepend(QStringLiteral("Город %1").arg(city));
      program.windows->OpenCityAtStart(WriteCity(folder, names.first(), city % 4));
    }
    // Saved under another name, the same city again: once, the newest.
    const QString copy = folder.filePath("Копия.zorbelcity");
    WhenFileDialogShows save(QFileDialog::AcceptSave, copy);
    program.MForm().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program.MForm()));
    QTest::keyClick(&program.MForm(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(save.answered);
    program.windows->OpenCityAtStart(folder.filePath("Город 11.zorbelcity"));
    program.windows->OpenCityAtStart(copy);
  }
  ProgramUnderTest program;
  QMenu* recent = OpenRecentCities(program);
  QVERIFY(recent != nullptr);
  QStringList expected;
  const QStringList newest = QStringList({"Копия", "Город 11"}) + names.mid(1, 7);
  for (int place = 0; place < newest.size(); ++place) {
    expected << QStringLiteral("&%1 %2 | %3").arg(place + 1).arg(newest[place], Folder(folder));
  }
  QCOMPARE(Offered(*recent), expected);
  recent->close();
}

void TestRecentCities::aCityWhoseFileHasGoneLeavesTheList()
{
  QTemporaryDir folder;
  const QString kept = WriteCity(folder, "Ромашка", 1);
  const QString gone = WriteCity(folder, "Пропавший", 2);
  OpenInARun({kept, gone});
  QVERIFY(QFile::remove(gone));
  ProgramUnderTest program;
  QMenu* recent = OpenRecentCities(program);
  QVERIFY(recent != nullptr);
  QString message;
  const WhenBoxShows told([&](QMessageBox& box) { message = box.text(); });
  QTest::keyClick(recent, Qt::Key_1);
  QVERIFY(told.looked);
  QCOMPARE(message, "Файла " + Quoted(gone) + " больше нет: он убран из недавних городов.");
  QCOMPARE(program.Tally(), TCityTally{});
  QVERIFY(program.keeper.FilePath().isEmpty());
  recent = OpenRecentCities(program);
  QVERIFY(recent != nullptr);
  QCOMPARE(Offered(*recent), QStringList("&1 Ромашка | " + Folder(folder)));
  recent->close();
}

QTEST_MAIN_WITH_QTS_FILE_DIALOG(TestRecentCities)
#include "tst_recentcities.moc"
