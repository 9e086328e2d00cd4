// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The places a player keeps cities in, on each platform: names in any
// script, paths longer than Windows' old limit and the longest names a
// folder takes keep every change; a file that the program could not write
// back as it must is refused when it is opened, before anything changes.

#include "cityfiles/CityFile.h"
#include "cityfiles/CityKeeper.h"
#include "support/CityExamples.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <unistd.h>
#endif

class TestCityPlaces : public QObject {
  Q_OBJECT

private slots:
  void citiesAreKeptThere_data();
  void citiesAreKeptThere();
  void filesThatCannotBeKeptAreRefused_data();
  void filesThatCannotBeKeptAreRefused();
  void aLockLeftBehindIsTakenOverAndHidden();
};

namespace {

// The longest name that leaves room for the program's own names beside it:
// bytes on Linux, UTF-16 units on Windows.
#ifdef Q_OS_WIN
constexpr int LongestCityName = 255 - 15;
#else
constexpr int LongestCityName = 255 - 7;
#endif

QString NameOfLength(int length)
{
  const QString extension = QStringLiteral(".zorbelcity");
  return QString(length - extension.size(), 'a') + extension;
}

bool MakeHardLink(const QString& existing, const QString& link)
{
#ifdef Q_OS_WIN
  return CreateHardLinkW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(link).utf16()),
                         reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(existing).utf16()),
                         nullptr) != FALSE;
#else
  return ::link(QFile::encodeName(existing).constData(), QFile::encodeName(link).constData()) == 0;
#endif
}

// The number of a process that has ended.
qint64 DeadProcess()
{
  QProcess process;
  process.start(QCoreApplication::applicationFilePath(), {"-functions"});
  process.waitForStarted();
  const qint64 pid = process.processId();
  process.waitForFinished();
  return pid;
}

// Folders within folders, so that the whole path is longer than 260.
QString DeepFolder(const QTemporaryDir& top)
{
  QString path = top.path();
  while (path.size() <= 300) {
    path += QStringLiteral("/папка с длинным именем");
  }
  return QDir().mkpath(path) ? path : QString();
}

}  // namespace

void TestCityPlaces::citiesAreKeptThere_data()
{
  QTest::addColumn<QString>("folder");
  QTest::addColumn<QString>("name");
  QTest::newRow("Cyrillic folder and name") << "Мои города"
                                            << "Ромашка.zorbelcity";
  QTest::newRow("a path longer than 260") << "deep"
                                          << "Ромашка.zorbelcity";
  QTest::newRow("the longest name the folder leaves room for") << "" << NameOfLength(LongestCityName);
}

// Opened as a new city, changed, and read again by another keeper once the
// first has let it go.
void TestCityPlaces::citiesAreKeptThere()
{
  QFETCH(QString, folder);
  QFETCH(QString, name);
  QTemporaryDir top;
  const QString place = folder == "deep" ? DeepFolder(top) : QDir(top.path()).filePath(folder);
  QVERIFY(QDir().mkpath(place));
  const QString path = QDir(place).filePath(name);
  {
    TCityKeeper keeper;
    QVERIFY(keeper.Open(path, TCityKeeper::TMissing::StartsEmpty).Tally);
    QSignalSpy failures(&keeper, &TCityKeeper::SaveFailed);
    keeper.CityChanged(CityWith(WithVillages(2)), THowChanged::Done);
    keeper.Settle();
    QCOMPARE(failures.count(), 0);
  }
  TCityKeeper again;
  const TCityReading reading = again.Open(path, TCityKeeper::TMissing::Refused);
  QVERIFY2(reading.Tally, qPrintable(reading.Problem));
  QCOMPARE(*reading.Tally, WithVillages(2));
}

void TestCityPlaces::filesThatCannotBeKeptAreRefused_data()
{
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("problem");
  QTest::newRow("read-only") << "read-only.zorbelcity"
                             << "файл только для чтения";
  QTest::newRow("a hard link to another name") << "linked.zorbelcity"
                                               << "у файла есть и другие имена (жёсткие ссылки)";
  QTest::newRow("a name too long for the files beside it")
      << NameOfLength(LongestCityName + 1) << "имя файла слишком длинное";
}

// Each is a good city, refused whether it is opened or saved over, with its
// text and the city in the window as they were.
void TestCityPlaces::filesThatCannotBeKeptAreRefused()
{
  QFETCH(QString, name);
  QFETCH(QString, problem);
  QTemporaryDir folder;
  const QString path = folder.filePath(name);
  QVERIFY(!WriteCityFile(path, CityText(WithVillages(3), {})));
  if (name == "read-only.zorbelcity") {
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    if (QFileInfo(path).isWritable()) {
      QSKIP("The superuser writes to any file");
    }
  }
  if (name == "linked.zorbelcity") {
    QVERIFY(MakeHardLink(path, folder.filePath("other.zorbelcity")));
  }
  const QString current = folder.filePath("current.zorbelcity");
  TCityKeeper keeper;
  QVERIFY(keeper.Open(current, TCityKeeper::TMissing::StartsEmpty).Tally);

  const TCityReading reading = keeper.Open(path, TCityKeeper::TMissing::Refused);
  QVERIFY(!reading.Tally);
  QCOMPARE(reading.Problem.left(reading.Problem.indexOf(": ")),
           "Город из файла " + Quoted(path) + " не открыт");
  QVERIFY2(reading.Problem.contains(problem), qPrintable(reading.Problem));
  const std::optional<QString> saved = keeper.SaveAs(path, CityWith(WithVillages(1)));
  QVERIFY(saved);
  QVERIFY2(saved->contains(problem), qPrintable(*saved));

  QCOMPARE(keeper.FilePath(), current);
  QCOMPARE(ReadCityFile(path).Tally, WithVillages(3));
  QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(),
           name == "linked.zorbelcity" ? 4 : 3);
}

// A program killed with its city open leaves its lock; the next one takes
// it over without a word, and the player never sees it in the folder.
void TestCityPlaces::aLockLeftBehindIsTakenOverAndHidden()
{
  QTemporaryDir folder;
  const QString path = folder.filePath("Ромашка.zorbelcity");
  QVERIFY(!WriteCityFile(path, CityText(WithVillages(3), {})));
  const QString lockPath = folder.filePath(".Ромашка.zorbelcity.lock");
  // What the lock of a process gone from this computer says: this
  // computer's name as locks spell it, another process's number.
  QString host;
  {
    QLockFile own(lockPath);
    QVERIFY(own.tryLock(0));
    qint64 pid = 0;
    QString program;
    QVERIFY(own.getLockInfo(&pid, &host, &program));
  }
  QFile lock(lockPath);
  QVERIFY(lock.open(QIODevice::WriteOnly));
  lock.write(QStringLiteral("%1\nZorbelCounter\n%2\n").arg(DeadProcess()).arg(host).toUtf8());
  lock.close();

  TCityKeeper keeper;
  const TCityReading reading = keeper.Open(path, TCityKeeper::TMissing::Refused);
  QVERIFY2(reading.Tally, qPrintable(reading.Problem));
  QVERIFY(QFileInfo(lockPath).isHidden());
  QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"Ромашка.zorbelcity"});
}

QTEST_GUILESS_MAIN(TestCityPlaces)
#include "tst_cityplaces.moc"
