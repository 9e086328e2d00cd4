// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Cities in files as the player meets them: the menu's keys in every window,
// the file dialog, the one question before changes in no file go, the title,
// a city kept after every click, and broken files that change nothing.

#include "HeardUtterances.h"
#include "ProgramUnderTest.h"
#include "WhenBoxShows.h"
#include "WhenFileDialogShows.h"
#include "cityfiles/CityFile.h"
#include "cityfiles/CityFormat.h"
#include "support/CityExamples.h"
#include "ui/MainWindowLayout.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

class TestCityFiles : public QObject {
  Q_OBJECT

private slots:
  void menuHoldsTheCityEntries();
  void keysSaveOpenAndBeginCities_data();
  void keysSaveOpenAndBeginCities();
  void unsavedChangesAskFirst_data();
  void unsavedChangesAskFirst();
  void badFilesChangeNothing_data();
  void badFilesChangeNothing();
  void exitAsksNothing_data();
  void exitAsksNothing();
  void cityNamedAtStartIsKept();
  void failedSaveSaysSoAndKeepsTheCity();
  void exitAfterAFailedSaveAsks_data();
  void exitAfterAFailedSaveAsks();
  void anotherComputersLockIsAskedAbout_data();
  void anotherComputersLockIsAskedAbout();
  void anotherProgramsChangeIsNeverOverwritten_data();
  void anotherProgramsChangeIsNeverOverwritten();
  void aFileHeldByAnotherProgramLosesNothing_data();
  void aFileHeldByAnotherProgramLosesNothing();
};

namespace {

const QString DesignedTitle = QString::fromUtf8(MainWindowTitle);

// What the file holds now, or nothing while it is no city.
std::optional<TCityTally> InFile(const QString& path)
{
  return ReadCityFile(path).Tally;
}

// Into the active window, as the player's keys go; offscreen, no window is
// active again once a dialog has closed.
void Press(QWidget* target, QKeyCombination keys)
{
  target->window()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(target->window()));
  QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
}

QByteArray Bytes(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

void TestCityFiles::menuHoldsTheCityEntries()
{
  ProgramUnderTest program;
  QStringList entries;
  for (QAction* action : program.MForm().findChild<QMenu*>("ProgramMenu")->actions()) {
    entries << (action->isSeparator() ? "-" : action->text() + " " + action->shortcut().toString());
  }
  QCOMPARE(entries, QStringList({"Отменить Ctrl+Z", "Вернуть Ctrl+Y", "-", "Новый город Ctrl+N",
                                 "Открыть город… Ctrl+O", "Недавние города ", "Сохранить город как… Ctrl+S",
                                 "-", "Журнал города Ctrl+J", "-", "Поверх всех окон Ctrl+T"}));
}

void TestCityFiles::keysSaveOpenAndBeginCities_data()
{
  QTest::addColumn<bool>("inForm");
  QTest::newRow("main window") << false;
  QTest::newRow("a building form's list") << true;
}

// Saved under a name without its suffix, the city is kept after each click,
// a new city is tied to no file, and opening the file brings the city back.
void TestCityFiles::keysSaveOpenAndBeginCities()
{
  QFETCH(bool, inForm);
  QTemporaryDir folder;
  ProgramUnderTest program;
  TBuildingForm& magic = program.Form(brMagic);
  if (inForm) {
    magic.ShowInFront();
  }
  QWidget* window = inForm ? static_cast<QWidget*>(&magic) : &program.MForm();
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window));
  QWidget* focused = inForm ? static_cast<QWidget*>(ProgramUnderTest::List(magic)->lineEdit()) : window;
  const QString path = folder.filePath("Ромашка.zorbelcity");
  const THeardUtterances heard;

  program.Click("Button8");
  {
    WhenFileDialogShows save(QFileDialog::AcceptSave, folder.filePath("Ромашка"));
    Press(focused, Qt::CTRL | Qt::Key_S);
    QVERIFY(save.answered);
    QCOMPARE(save.title, "Сохранить город как");
  }
  QCOMPARE(InFile(path), WithVillages(1));
  QCOMPARE(program.MForm().windowTitle(), "Ромашка — " + DesignedTitle);
  QVERIFY(heard.Heard().contains("Город сохранён"));

  program.Click("Button8");
  QTRY_COMPARE(InFile(path), WithVillages(2));

  Press(focused, Qt::CTRL | Qt::Key_N);
  QCOMPARE(program.Tally(), TCityTally{});
  QCOMPARE(program.LabelText("Label12"), "0");
  QCOMPARE(program.MForm().windowTitle(), DesignedTitle);
  QCOMPARE(InFile(path), WithVillages(2));

  {
    WhenFileDialogShows open(QFileDialog::AcceptOpen, path);
    Press(focused, Qt::CTRL | Qt::Key_O);
    QVERIFY(open.answered);
    QCOMPARE(open.title, "Открыть город");
  }
  QCOMPARE(program.Tally(), WithVillages(2));
  QCOMPARE(program.LabelText("Label12"), "2");
  QCOMPARE(program.LabelText("Label13"), "10");
  QVERIFY(heard.Heard().contains("Открыт город Ромашка"));
  // A city opened undoes what its file's journal holds.
  QCOMPARE(program.MForm().findChild<QAction*>("Undo")->text(), "Отменить: + деревня");
}

void TestCityFiles::unsavedChangesAskFirst_data()
{
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("opened");
  QTest::newRow("Escape keeps the city") << "Escape" << false;
  QTest::newRow("not saving lets it go") << "Не сохранять" << true;
  QTest::newRow("Enter saves it first") << "Сохранить" << true;
}

void TestCityFiles::unsavedChangesAskFirst()
{
  QFETCH(QString, answer);
  QFETCH(bool, opened);
  QTemporaryDir folder;
  const QString other = folder.filePath("other.zorbelcity");
  QVERIFY(!WriteCityFile(other, CityText(WithVillages(3), {})));
  const QString saved = folder.filePath("saved.zorbelcity");

  ProgramUnderTest program;
  program.Click("Button8");
  QString question;
  {
    // Enter and Escape answer by key; the other button is clicked, after
    // which a key that does nothing lets the box close.
    const Qt::Key key = answer == "Сохранить" ? Qt::Key_Return
                        : answer == "Escape"  ? Qt::Key_Escape
                                              : Qt::Key_Shift;
    WhenBoxShows ask(
        [&](QMessageBox& box) {
          question = box.text();
          for (QAbstractButton* button : box.buttons()) {
            if (button->text() == answer && key == Qt::Key_Shift) {
              QTest::mouseClick(button, Qt::LeftButton);
            }
          }
        },
        key);
    WhenFileDialogShows save(QFileDialog::AcceptSave, saved);
    WhenFileDialogShows open(QFileDialog::AcceptOpen, other);
    Press(&program.MForm(), Qt::CTRL | Qt::Key_O);
    QVERIFY(ask.looked);
    QCOMPARE(open.answered, opened);
  }
  QCOMPARE(question, "В городе есть изменения, которых нет ни в одном файле. Сохранить их?");
  QCOMPARE(program.Tally(), opened ? WithVillages(3) : WithVillages(1));
  QCOMPARE(InFile(saved), answer == "Сохранить" ? std::optional(WithVillages(1)) : std::nullopt);

  // Nothing is asked of a city whose changes are all in its file.
  if (opened) {
    program.Click("Button9");
    Press(&program.MForm(), Qt::CTRL | Qt::Key_N);
    QCOMPARE(program.Tally(), TCityTally{});
  }
}

void TestCityFiles::badFilesChangeNothing_data()
{
  AddBrokenCityFiles();
}

void TestCityFiles::badFilesChangeNothing()
{
  QFETCH(QString, file);
  QFETCH(QString, problem);
  QTemporaryDir folder;
  const QString current = folder.filePath("current.zorbelcity");
  // A name that would be markup in rich text.
  const QString bad = folder.filePath(file + " &amp;.zorbelcity");
  QVERIFY(QFile::copy(CorpusFile(file), bad));
  const QByteArray badBytes = Bytes(bad);

  ProgramUnderTest program;
  program.windows->OpenCityAtStart(current);
  program.Click("Button8");
  QTRY_COMPARE(InFile(current), WithVillages(1));
  const QByteArray currentBytes = Bytes(current);
  const QString title = program.MForm().windowTitle();

  QString message;
  Qt::TextFormat format = Qt::AutoText;
  {
    WhenBoxShows refusal([&](QMessageBox& box) {
      message = box.text();
      format = box.textFormat();
    });
    WhenFileDialogShows open(QFileDialog::AcceptOpen, bad);
    Press(&program.MForm(), Qt::CTRL | Qt::Key_O);
    QVERIFY(open.answered);
    QVERIFY(refusal.looked);
  }
  QVERIFY2(message.startsWith("Город из файла " + Quoted(bad) + " не открыт: "), qPrintable(message));
  QVERIFY2(message.contains(problem), qPrintable(message));
  QCOMPARE(format, Qt::PlainText);
  QCOMPARE(program.Tally(), WithVillages(1));
  QCOMPARE(program.LabelText("Label12"), "1");
  QCOMPARE(program.MForm().windowTitle(), title);
  QCOMPARE(Bytes(bad), badBytes);
  // Still the city's file: the next click goes there.
  program.Click("Button8");
  QTRY_COMPARE(InFile(current), WithVillages(2));
  QVERIFY(Bytes(current) != currentBytes);
}

void TestCityFiles::exitAsksNothing_data()
{
  QTest::addColumn<bool>("withFile");
  QTest::newRow("changes in no file") << false;
  QTest::newRow("a city with its file") << true;
}

// "Выход" closes the program as it always has, whatever the city holds.
void TestCityFiles::exitAsksNothing()
{
  QFETCH(bool, withFile);
  QTemporaryDir folder;
  ProgramUnderTest program;
  if (withFile) {
    program.windows->OpenCityAtStart(folder.filePath("city.zorbelcity"));
  }
  program.Click("Button8");
  WhenBoxShows anyBox([](QMessageBox&) {});
  program.Click("Button10");
  QVERIFY(!anyBox.looked);
  QVERIFY(!program.MForm().isVisible());
}

// A name that is no file yet begins an empty city there; a second program
// that names it is refused while the first has it.
void TestCityFiles::cityNamedAtStartIsKept()
{
  QTemporaryDir folder;
  const QString path = folder.filePath("Новгород.zorbelcity");
  ProgramUnderTest program;
  program.windows->OpenCityAtStart(path);
  QCOMPARE(InFile(path), TCityTally{});
  QCOMPARE(program.MForm().windowTitle(), "Новгород — " + DesignedTitle);
  program.Click("Button9");
  QTRY_COMPARE(InFile(path)->GreyProductivity, 15);

  ProgramUnderTest second;
  QString message;
  {
    WhenBoxShows refusal([&](QMessageBox& box) { message = box.text(); });
    second.windows->OpenCityAtStart(path);
    QVERIFY(refusal.looked);
  }
  QVERIFY2(message.contains("он уже открыт в другой копии программы"), qPrintable(message));
  QCOMPARE(second.MForm().windowTitle(), DesignedTitle);
}

// The folder goes while the city is open, as a removed stick takes it: the
// next click says at once that it was not saved, and the city stays to be
// saved elsewhere.
void TestCityFiles::failedSaveSaysSoAndKeepsTheCity()
{
#ifdef Q_OS_WIN
  QSKIP("Windows keeps the lock file open, so its folder cannot go while the city is open");
#endif
  QTemporaryDir folder;
  QVERIFY(QDir(folder.path()).mkdir("stick"));
  const QString path = folder.filePath("stick/city.zorbelcity");
  ProgramUnderTest program;
  program.windows->OpenCityAtStart(path);
  QVERIFY(QDir(folder.filePath("stick")).removeRecursively());

  QString message;
  {
    WhenBoxShows refusal([&](QMessageBox& box) { message = box.text(); });
    program.Click("Button8");
    QTRY_VERIFY(refusal.looked);
  }
  QVERIFY2(message.startsWith("Город не сохранён в файл " + Quoted(path) + ": "), qPrintable(message));
  QVERIFY(message.endsWith("Он остаётся в программе; сохраните его в другом месте."));
  QCOMPARE(program.MForm().windowTitle(), DesignedTitle);
  QCOMPARE(program.Tally(), WithVillages(1));

  const QString elsewhere = folder.filePath("elsewhere.zorbelcity");
  {
    WhenFileDialogShows save(QFileDialog::AcceptSave, elsewhere);
    Press(&program.MForm(), Qt::CTRL | Qt::Key_S);
    QVERIFY(save.answered);
  }
  QCOMPARE(InFile(elsewhere), WithVillages(1));
}

// After a save has failed, the city's last changes are in no file: ending
// the program asks, the one time it does. Answered "Сохранить", the city is
// saved elsewhere and the program ends; "Отмена" keeps it open.
void TestCityFiles::exitAfterAFailedSaveAsks_data()
{
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("ends");
  QTest::newRow("Отмена: the program stays with its city") << int(Qt::Key_Escape) << false;
  QTest::newRow("Сохранить: saved elsewhere, then it ends") << int(Qt::Key_Return) << true;
}

void TestCityFiles::exitAfterAFailedSaveAsks()
{
#ifdef Q_OS_WIN
  QSKIP("Windows keeps the lock file open, so its folder cannot go while the city is open");
#endif
  QFETCH(int, key);
  QFETCH(bool, ends);
  QTemporaryDir folder;
  QVERIFY(QDir(folder.path()).mkdir("stick"));
  ProgramUnderTest program;
  program.windows->OpenCityAtStart(folder.filePath("stick/city.zorbelcity"));
  QVERIFY(QDir(folder.filePath("stick")).removeRecursively());
  {
    WhenBoxShows refusal([](QMessageBox& /*box*/) {});
    program.Click("Button8");
    QTRY_VERIFY(refusal.looked);
  }

  const QString elsewhere = folder.filePath("elsewhere.zorbelcity");
  QString question;
  {
    WhenFileDialogShows save(QFileDialog::AcceptSave, elsewhere);
    WhenBoxShows asked([&](QMessageBox& box) { question = box.text(); }, Qt::Key(key));
    program.Click("Button10");
    QTRY_VERIFY(asked.looked);
    QCOMPARE(save.answered, ends);
  }
  QCOMPARE(question, "Последние изменения города не попали в его файл. Сохранить город в другом месте?");
  QCOMPARE(program.MForm().isVisible(), !ends);
  QCOMPARE(QFile::exists(elsewhere), ends);
}

// A city whose lock another computer left, in a folder shared with it: the
// player is told whose it is and may open the city here all the same.
void TestCityFiles::anotherComputersLockIsAskedAbout_data()
{
  QTest::addColumn<bool>("openHere");
  QTest::newRow("Отмена, the default: nothing opened") << false;
  QTest::newRow("Открыть здесь: the city opened, the lock its own") << true;
}

void TestCityFiles::anotherComputersLockIsAskedAbout()
{
  QFETCH(bool, openHere);
  QTemporaryDir folder;
  const QString path = folder.filePath("Ромашка.zorbelcity");
  QVERIFY(!WriteCityFile(path, CityText(WithVillages(3), {})));
  QFile lock(folder.filePath(".Ромашка.zorbelcity.lock"));
  QVERIFY(lock.open(QIODevice::WriteOnly) && lock.write("4242\nZorbelCounter\nноутбук\n") > 0);
  lock.close();
  ProgramUnderTest program;

  QString question;
  {
    WhenFileDialogShows open(QFileDialog::AcceptOpen, path);
    WhenBoxShows asked(
        [&](QMessageBox& box) {
          question = box.text();
          for (QAbstractButton* button : box.buttons()) {
            if (openHere && button->text() == "Открыть здесь") {
              button->click();
            }
          }
        },
        openHere ? Qt::Key_Shift : Qt::Key_Return);
    Press(&program.MForm(), Qt::CTRL | Qt::Key_O);
    QTRY_VERIFY(asked.looked);
  }
  QVERIFY2(question.startsWith("Город в файле " + Quoted(path) +
                               " открыт в копии программы на компьютере «ноутбук» "
                               "(процесс 4242, с "),
           qPrintable(question));
  QVERIFY(question.endsWith("Открыть город здесь? Если та копия ещё работает, её изменения будут потеряны."));
  QTRY_COMPARE(program.LabelText("Label12"), openHere ? "3" : "0");
  QCOMPARE(program.MForm().windowTitle(), openHere ? "Ромашка — " + DesignedTitle : DesignedTitle);
}

// Another program (an editor, a sync tool) writes the city's file while the
// program has it open: the next click is not written over it, the player is
// asked, and each answer loses nothing the player did not choose to lose.
// Ctrl+O of the open city reads the file again.
void TestCityFiles::anotherProgramsChangeIsNeverOverwritten_data()
{
  QTest::addColumn<QString>("answer");  // a button's caption, "" for Return
  QTest::addColumn<int>("shownAfter");  // villages the window shows then
  QTest::addColumn<int>("inFile");      // villages the city's file holds then
  QTest::addColumn<int>("elsewhere");   // villages saved elsewhere, -1 for none
  QTest::newRow("Return: this city saved elsewhere, the other left alone") << "" << 2 << 3 << 2;
  QTest::newRow("the file's city taken") << "Взять из файла" << 3 << 3 << -1;
  QTest::newRow("this city written over it") << "Записать этот" << 2 << 2 << -1;
  QTest::newRow("Ctrl+O of the open city reads it again") << "Ctrl+O" << 3 << 3 << -1;
}

void TestCityFiles::anotherProgramsChangeIsNeverOverwritten()
{
  QFETCH(QString, answer);
  QFETCH(int, shownAfter);
  QFETCH(int, inFile);
  QFETCH(int, elsewhere);
  QTemporaryDir folder;
  const QString path = folder.filePath("Ромашка.zorbelcity");
  const QString other = folder.filePath("Копия.zorbelcity");
  ProgramUnderTest program;
  program.windows->OpenCityAtStart(path);
  program.Click("Button8");
  QTRY_COMPARE(InFile(path), WithVillages(1));
  QVERIFY(!WriteCityFile(path, CityText(WithVillages(3), {})));

  if (answer == "Ctrl+O") {
    WhenFileDialogShows open(QFileDialog::AcceptOpen, path);
    Press(&program.MForm(), Qt::CTRL | Qt::Key_O);
    QVERIFY(open.answered);
  } else {
    QString question;
    WhenFileDialogShows save(QFileDialog::AcceptSave, other);
    WhenBoxShows asked(
        [&](QMessageBox& box) {
          question = box.text();
          for (QAbstractButton* button : box.buttons()) {
            if (button->text() == answer) {
              button->click();
            }
          }
        },
        answer.isEmpty() ? Qt::Key_Return : Qt::Key_Shift);
    program.Click("Button8");
    QTRY_VERIFY(asked.looked);
    QCOMPARE(question, "Файл города " + Quoted(path) +
                           " изменила другая программа. Взять город из файла, записать в файл город из этого "
                           "окна или сохранить его в другом месте?");
  }
  QTRY_COMPARE(program.LabelText("Label12"), QString::number(shownAfter));
  QCOMPARE(InFile(path), WithVillages(inFile));
  QCOMPARE(InFile(other), elsewhere < 0 ? std::nullopt : std::optional(WithVillages(elsewhere)));
  // The city goes on in the file it is tied to now, with the next click.
  TCityTally reset;
  reset.GreyProductivity = ResetGreyProductivity;
  program.Click("Button9");
  QTRY_COMPARE(InFile(elsewhere < 0 ? path : other), std::optional(reset));
}

// A sync tool or a backup keeps the city's file open for seconds, so that
// Windows refuses to replace it: the player is told once, the city stays
// tied to its file and reaches it once the file is free; still held when the
// program ends, the save fails as any other, and ending asks.
void TestCityFiles::aFileHeldByAnotherProgramLosesNothing_data()
{
  QTest::addColumn<bool>("readable");  // as a sync tool holds it, or a backup
  QTest::addColumn<bool>("freed");
  QTest::newRow("read by a sync tool, freed a while later: every change reaches it") << true << true;
  QTest::newRow("kept from every reader, freed a while later: every change reaches it") << false << true;
  QTest::newRow("read by a sync tool until the program ends: ending asks") << true << false;
}

void TestCityFiles::aFileHeldByAnotherProgramLosesNothing()
{
#ifndef Q_OS_WIN
  QSKIP("Only Windows lets another program keep a file from being replaced");
#else
  QFETCH(bool, readable);
  QFETCH(bool, freed);
  QTemporaryDir folder;
  const QString path = folder.filePath("Ромашка.zorbelcity");
  ProgramUnderTest program;
  program.windows->OpenCityAtStart(path);
  // As sync tools open a file, others may read it but neither write nor
  // replace it; as some backups do, nobody else may even read it.
  HANDLE held =
      CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()), GENERIC_READ,
                  readable ? FILE_SHARE_READ : 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  QVERIFY(held != INVALID_HANDLE_VALUE);
  const auto release = qScopeGuard([&held] {
    if (held != INVALID_HANDLE_VALUE) {
      CloseHandle(std::exchange(held, INVALID_HANDLE_VALUE));
    }
  });
  QStringList told;
  {
    WhenBoxShows box([&](QMessageBox& shown) { told << shown.text(); });
    program.Click("Button8");
    QTRY_VERIFY_WITH_TIMEOUT(box.looked, 10'000);
  }
  QCOMPARE(told, QStringList{"Файл города " + Quoted(path) +
                             " занят другой программой. Город остаётся в программе и будет записан в этот "
                             "файл, как только она его отпустит."});
  program.Click("Button8");
  QCOMPARE(program.MForm().windowTitle(), "Ромашка — " + DesignedTitle);
  if (freed) {
    CloseHandle(std::exchange(held, INVALID_HANDLE_VALUE));
    QTRY_COMPARE_WITH_TIMEOUT(InFile(path), WithVillages(2), 5'000);
    return;
  }
  // Both boxes come within the click on "Выход": the failure, then the question.
  QString question;
  std::optional<WhenBoxShows> asked;
  {
    WhenBoxShows failure([&](QMessageBox& shown) {
      told << shown.text();
      asked.emplace([&](QMessageBox& next) { question = next.text(); }, Qt::Key_Escape);
    });
    program.Click("Button10");
    QVERIFY(failure.looked);
  }
  QVERIFY(asked && asked->looked);
  QVERIFY2(told.last().startsWith("Город не сохранён в файл " + Quoted(path)), qPrintable(told.last()));
  QCOMPARE(question, "Последние изменения города не попали в его файл. Сохранить город в другом месте?");
  QVERIFY(program.MForm().isVisible());
  QCOMPARE(program.Tally(), WithVillages(2));
  QCOMPARE(InFile(path), TCityTally{});
#endif
}

QTEST_MAIN_WITH_QTS_FILE_DIALOG(TestCityFiles)
#include "tst_cityfiles.moc"
