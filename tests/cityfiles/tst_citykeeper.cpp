// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a city is kept, against the disk as it is: another running program
// holds its city, a crashed one does not, files that cannot be cities are
// refused before anything changes, and a full disk is reported at once.

#include "cityfiles/CityFile.h"
#include "cityfiles/CityFormat.h"
#include "cityfiles/CityKeeper.h"
#include "support/CityExamples.h"
#include "tally/Operations.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <memory>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestCityKeeper : public QObject {
  Q_OBJECT

private slots:
  void unopenableFilesChangeNothing_data();
  void unopenableFilesChangeNothing();
  void anotherProgramHoldsItsCity();
  void locksLeftElsewhereCanBeTakenOver_data();
  void locksLeftElsewhereCanBeTakenOver();
  void aLinkLeadsToTheSameLock();
  void aCityWhoseFileWentIsLockedUnderItsNewName();
  void aDeletedLockLetsNoWriteGoUnseen();
  void fullDiskIsReportedAtOnce();
  void powerCutKeepsTheLastChange();
  void leftoversOlderThanTheCityGo();
};

namespace {

// The program itself, holding the city, on a platform that needs no display.
class TProgramHolding {
public:
  explicit TProgramHolding(const QString& path)
  {
    m_process.setProgram(ZORBEL_PROGRAM);
    m_process.setArguments({"-platform", "offscreen", path});
    m_process.start();
  }
  ~TProgramHolding()
  {
    if (m_process.state() != QProcess::NotRunning) {
      m_process.kill();
      m_process.waitForFinished();
    }
  }
  TProgramHolding(const TProgramHolding&) = delete;
  TProgramHolding& operator=(const TProgramHolding&) = delete;
  TProgramHolding(TProgramHolding&&) = delete;
  TProgramHolding& operator=(TProgramHolding&&) = delete;

  [[nodiscard]] qint64 Pid() const { return m_process.processId(); }
  // As a crash or the system would end it: no chance to clean up.
  void Kill()
  {
    ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL);
    m_process.waitForFinished();
  }

private:
  QProcess m_process;
};

}  // namespace

void TestCityKeeper::unopenableFilesChangeNothing_data()
{
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("problem");
  QTest::newRow("vanished") << "gone.zorbelcity"
                            << "такого файла нет";
  QTest::newRow("a folder") << "folder.zorbelcity"
                            << "это папка, а не файл";
  QTest::newRow("too large") << "large.zorbelcity"
                             << "файл слишком велик для города (больше 1048576 байт)";
  // Reading it fails whoever reads it, root included.
  QTest::newRow("unreadable") << "unreadable.zorbelcity"
                              << "файл не читается";
  QTest::newRow("a pipe, which would never end its text")
      << "pipe.zorbelcity"
      << "это не обычный файл, а канал, устройство или сокет";
  QTest::newRow("a device") << "device.zorbelcity"
                            << "это не обычный файл, а канал, устройство или сокет";
  QTest::newRow("a link in a loop") << "loop.zorbelcity"
                                    << "это ссылка, которая никуда не ведёт или ведёт по кругу";
  QTest::newRow("a link to nothing") << "dangling.zorbelcity"
                                     << "это ссылка, которая никуда не ведёт или ведёт по кругу";
  QTest::newRow("in a folder that is not there") << "missing/city.zorbelcity"
                                                 << "папки «";
  // As the system gives a name that is not UTF-8: "\xff" comes as U+FFFD.
  QTest::newRow("a name the system cannot give as it is")
      << QFile::decodeName("\xff.zorbelcity") << "в имени файла есть знаки, которых нет в кодировке системы";
}

void TestCityKeeper::unopenableFilesChangeNothing()
{
  QFETCH(QString, path);
  QFETCH(QString, problem);
  QTemporaryDir folder;
  QVERIFY(QDir(folder.path()).mkdir("folder.zorbelcity"));
  QFile large(folder.filePath("large.zorbelcity"));
  QVERIFY(large.open(QIODevice::WriteOnly));
  QVERIFY(large.write(QByteArray(LargestCityText + 1, ' ')) == LargestCityText + 1);
  large.close();
  QVERIFY(QFile::link("/proc/self/mem", folder.filePath("unreadable.zorbelcity")));
  QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath("pipe.zorbelcity")).constData(), 0600), 0);
  QVERIFY(QFile::link("/dev/zero", folder.filePath("device.zorbelcity")));
  QVERIFY(QFile::link(folder.filePath("loop.zorbelcity"), folder.filePath("loop.zorbelcity")));
  QVERIFY(QFile::link(folder.filePath("nowhere"), folder.filePath("dangling.zorbelcity")));
  const QByteArray unnamedPath = QFile::encodeName(folder.path()) + "/\xff.zorbelcity";
  const int unnamed = ::open(unnamedPath.constData(), O_WRONLY | O_CREAT, 0600);
  // QTemporaryDir cannot name it to remove it.
  const auto removeUnnamed = qScopeGuard([&unnamedPath] { ::unlink(unnamedPath.constData()); });
  QVERIFY(unnamed >= 0 && ::write(unnamed, "{}", 2) == 2 && ::close(unnamed) == 0);
  const QString current = folder.filePath("current.zorbelcity");
  const QString chosen = QDir(folder.path()).absoluteFilePath(path);

  TCityKeeper keeper;
  QVERIFY(keeper.Open(current, TCityKeeper::TMissing::StartsEmpty).Tally);
  QSignalSpy changes(&keeper, &TCityKeeper::FileChanged);
  // Named on the command line, a missing file begins a city; none of these.
  if (QTest::currentDataTag() != QByteArrayLiteral("vanished")) {
    QVERIFY(!keeper.Open(chosen, TCityKeeper::TMissing::StartsEmpty).Tally);
  }
  const TCityReading reading = keeper.Open(chosen, TCityKeeper::TMissing::Refused);
  QVERIFY(!reading.Tally);
  QCOMPARE(reading.Problem.left(reading.Problem.indexOf(": ")),
           "Город из файла " + Quoted(chosen) + " не открыт");
  QVERIFY2(reading.Problem.contains(problem), qPrintable(reading.Problem));
  QCOMPARE(keeper.FilePath(), current);
  QCOMPARE(changes.count(), 0);
  QVERIFY(!QFileInfo::exists(chosen) || QFileInfo(chosen).isDir() || !QFileInfo(chosen).isFile() ||
          QFileInfo(chosen).size() == 0 || QFileInfo(chosen).size() == LargestCityText + 1);
  QVERIFY(!QFileInfo(chosen).isSymLink() || QFileInfo(chosen).symLinkTarget() != current);
  keeper.CityChanged(CityWith(WithVillages(1)), THowChanged::Done);
  QTRY_COMPARE(ReadCityFile(current).Tally, WithVillages(1));
}

// The second program is refused while the first runs, and takes the city
// over once the first has been killed.
void TestCityKeeper::anotherProgramHoldsItsCity()
{
  QTemporaryDir folder;
  const QString path = folder.filePath("city.zorbelcity");
  TProgramHolding first(path);
  QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path), 30'000);

  TCityKeeper keeper;
  TCityReading reading;
  QTRY_VERIFY_WITH_TIMEOUT(
      (reading = keeper.Open(path, TCityKeeper::TMissing::Refused)).Problem.contains("процесс"), 30'000);
  QVERIFY2(reading.Problem.contains(
               QStringLiteral("он уже открыт в другой копии программы (процесс %1 на ").arg(first.Pid())),
           qPrintable(reading.Problem));
  QVERIFY(keeper.FilePath().isEmpty());

  first.Kill();
  reading = keeper.Open(path, TCityKeeper::TMissing::Refused);
  QVERIFY2(reading.Tally, qPrintable(reading.Problem));
  QCOMPARE(keeper.FilePath(), path);
}

// A lock that only the player can judge (another computer's, in a folder
// shared with it, or one that cannot be read) is told of with what it says
// and can be taken over; a lock whose process is gone goes by itself.
void TestCityKeeper::locksLeftElsewhereCanBeTakenOver_data()
{
  QTest::addColumn<QByteArray>("lock");
  QTest::addColumn<QString>("told");  // empty: nothing to ask
  QTest::newRow("another computer's") << QByteArray("4242\nZorbelCounter\nдругой-компьютер\n")
                                      << "на компьютере «другой-компьютер» (процесс 4242, с ";
  QTest::newRow("garbled") << QByteArray("\x01\x02 not a lock") << "закрыт блокировкой «";
  QTest::newRow("empty") << QByteArray() << "закрыт блокировкой «";
  QTest::newRow("this computer's, its process gone")
      << QByteArray("2147483646\nZorbelCounter\n" + QSysInfo::machineHostName().toUtf8() + "\n") << "";
}

void TestCityKeeper::locksLeftElsewhereCanBeTakenOver()
{
  QFETCH(QByteArray, lock);
  QFETCH(QString, told);
  QTemporaryDir folder;
  const QString path = folder.filePath("город.zorbelcity");
  QVERIFY(!WriteCityFile(path, CityText(WithVillages(2), {})));
  QFile lockFile(folder.filePath(".город.zorbelcity.lock"));
  QVERIFY(lockFile.open(QIODevice::WriteOnly) && lockFile.write(lock) == lock.size());
  lockFile.close();

  TCityKeeper keeper;
  const std::optional<QString> asked = keeper.LockLeftElsewhere(path);
  QCOMPARE(asked.has_value(), !told.isEmpty());
  if (asked) {
    QVERIFY2(asked->contains(told), qPrintable(*asked));
    QVERIFY(!keeper.Open(path, TCityKeeper::TMissing::Refused).Tally);
    TCityKeeper::TakeOverLock(path);
  }
  const TCityReading reading = keeper.Open(path, TCityKeeper::TMissing::Refused);
  QVERIFY2(reading.Tally, qPrintable(reading.Problem));
  QCOMPARE(*reading.Tally, WithVillages(2));
}

// A second program reaches the city through a link to its file: the lock is
// the same, beside the file itself.
void TestCityKeeper::aLinkLeadsToTheSameLock()
{
  QTemporaryDir folder;
  const QString path = folder.filePath("город.zorbelcity");
  QVERIFY(QDir(folder.path()).mkdir("links"));
  const QString link = folder.filePath("links/ярлык.zorbelcity");
  QVERIFY(QFile::link(path, link));
  TCityKeeper first;
  QVERIFY(first.Open(path, TCityKeeper::TMissing::StartsEmpty).Tally);
  TCityKeeper second;
  const TCityReading reading = second.Open(link, TCityKeeper::TMissing::Refused);
  QVERIFY(!reading.Tally);
  QVERIFY2(reading.Problem.contains("он уже открыт в другой копии программы"), qPrintable(reading.Problem));
  QVERIFY(!QFileInfo::exists(folder.filePath("links/.ярлык.zorbelcity.lock")));
}

// The player deletes the city's file while it is open, then saves the city
// under a new name: that name is locked, not taken for the file that went.
void TestCityKeeper::aCityWhoseFileWentIsLockedUnderItsNewName()
{
  QTemporaryDir folder;
  const QString gone = folder.filePath("ушедший.zorbelcity");
  TCityKeeper first;
  QVERIFY(first.Open(gone, TCityKeeper::TMissing::StartsEmpty).Tally);
  QVERIFY(QFile::remove(gone));
  const QString renamed = folder.filePath("новый.zorbelcity");
  QVERIFY(!first.SaveAs(renamed, CityWith(WithVillages(1))));

  TCityKeeper second;
  const TCityReading reading = second.Open(renamed, TCityKeeper::TMissing::Refused);
  QVERIFY(!reading.Tally);
  QVERIFY2(reading.Problem.contains("он уже открыт в другой копии программы"), qPrintable(reading.Problem));
}

// Someone deletes the lock while the city is open, and a second program
// opens the city too: whichever writes second finds the other's city in the
// file and asks, instead of writing over it.
void TestCityKeeper::aDeletedLockLetsNoWriteGoUnseen()
{
  QTemporaryDir folder;
  const QString path = folder.filePath("город.zorbelcity");
  TCityKeeper first;
  QVERIFY(first.Open(path, TCityKeeper::TMissing::StartsEmpty).Tally);
  QVERIFY(QFile::remove(folder.filePath(".город.zorbelcity.lock")));
  TCityKeeper second;
  QVERIFY(second.Open(path, TCityKeeper::TMissing::Refused).Tally);
  QSignalSpy firstAsks(&first, &TCityKeeper::ChangedOutside);
  QSignalSpy secondAsks(&second, &TCityKeeper::ChangedOutside);

  second.CityChanged(CityWith(WithVillages(2)), THowChanged::Done);
  second.Settle();
  first.CityChanged(CityWith(WithVillages(1)), THowChanged::Done);
  first.Settle();
  QCOMPARE(firstAsks.count(), 1);
  QCOMPARE(secondAsks.count(), 0);
  QCOMPARE(ReadCityFile(path).Tally, WithVillages(2));
}

// Run in a mount namespace of its own (ZORBEL_PRIVATE_MOUNTS), so that the
// small file system it mounts goes with it.
void TestCityKeeper::fullDiskIsReportedAtOnce()
{
  if (qEnvironmentVariable("ZORBEL_PRIVATE_MOUNTS") != "1") {
    QSKIP("needs a mount namespace of its own: run as tst_citykeeper_full_disk");
  }
  QTemporaryDir folder;
  QCOMPARE(QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=16k", "tmpfs", folder.path()}), 0);
  const std::unique_ptr<QTemporaryDir, void (*)(QTemporaryDir*)> unmounted(
      &folder, [](QTemporaryDir* mounted) { QProcess::execute("umount", {mounted->path()}); });
  const QString path = folder.filePath("city.zorbelcity");
  TCityKeeper keeper;
  QVERIFY(keeper.Open(path, TCityKeeper::TMissing::StartsEmpty).Tally);
  QFile filler(folder.filePath("filler"));
  QVERIFY(filler.open(QIODevice::WriteOnly));
  while (filler.write(QByteArray(1024, 'x')) > 0 && filler.flush()) {
  }
  filler.close();

  QSignalSpy failures(&keeper, &TCityKeeper::SaveFailed);
  keeper.CityChanged(CityWith(WithVillages(1)), THowChanged::Done);
  // Said before another city could replace this one.
  keeper.Settle();
  QCOMPARE(failures.count(), 1);
  const QString message = failures.front().front().toString();
  QVERIFY2(message.startsWith("Город не сохранён в файл " + Quoted(path) + ": "), qPrintable(message));
  QVERIFY(keeper.FilePath().isEmpty());
  QVERIFY(keeper.HasUnsavedChanges(WithVillages(1)));
  // The file still holds the city as it was before the click.
  QCOMPARE(ReadCityFile(path).Tally, TCityTally{});
}

// An ext4 disk of its own, in a mount namespace of its own: each change is
// written, and then the power goes at once, as EXT4_IOC_SHUTDOWN without a
// flush of the journal has it. Mounted again, the file holds the last change.
void TestCityKeeper::powerCutKeepsTheLastChange()
{
  if (qEnvironmentVariable("ZORBEL_PRIVATE_MOUNTS") != "1") {
    QSKIP("needs a mount namespace of its own: run as tst_citykeeper_power_cut");
  }
  QTemporaryDir work;
  const QString image = work.filePath("disk.img");
  const QString disk = work.filePath("disk");
  QVERIFY(QFile(image).open(QIODevice::WriteOnly) && QFile::resize(image, qint64{32} * 1024 * 1024));
  QCOMPARE(QProcess::execute("mkfs.ext4", {"-q", "-F", image}), 0);
  QVERIFY(QDir().mkdir(disk));
  const auto mount = [&] { return QProcess::execute("mount", {"-o", "loop", image, disk}) == 0; };
  if (!mount()) {
    QSKIP("this system lends no loop device to mount an image on");
  }
  const QString path = disk + "/город.zorbelcity";
  constexpr unsigned long ShutDown = _IOR('X', 125, std::uint32_t);  // EXT4_IOC_SHUTDOWN
  constexpr std::uint32_t WithoutJournalFlush = 2;                   // EXT4_GOING_FLAGS_NOLOGFLUSH
  for (int villages = 1; villages <= MaxVillages; ++villages) {
    {
      TCityKeeper keeper;
      QVERIFY(keeper.Open(path, TCityKeeper::TMissing::StartsEmpty).Tally);
      keeper.CityChanged(CityWith(WithVillages(villages)), THowChanged::Done);
      keeper.Settle();
      const int folder = ::open(QFile::encodeName(disk).constData(), O_RDONLY | O_DIRECTORY);
      QVERIFY(folder >= 0);
      std::uint32_t flags = WithoutJournalFlush;
      QCOMPARE(::ioctl(folder, ShutDown, &flags), 0);
      ::close(folder);
    }
    QCOMPARE(QProcess::execute("umount", {disk}), 0);
    QVERIFY(mount());
    QCOMPARE(ReadCityFile(path).Tally, WithVillages(villages));
    QFile::remove(disk + "/.город.zorbelcity.lock");
  }
  QCOMPARE(QProcess::execute("umount", {disk}), 0);
}

// A program killed between writing a city's new file and its rename leaves
// that file beside the city: opening the city removes it once the city is
// newer, and keeps one that may hold a later change.
void TestCityKeeper::leftoversOlderThanTheCityGo()
{
  QTemporaryDir folder;
  const QString path = folder.filePath("город.zorbelcity");
  {
    TCityKeeper keeper;
    QVERIFY(keeper.Open(path, TCityKeeper::TMissing::StartsEmpty).Tally);
  }
  const QDateTime written = QFileInfo(path).lastModified();
  const auto leave = [&](const QString& name, qint64 secondsAfterTheCity) {
    QFile leftover(folder.filePath(name));
    QVERIFY(leftover.open(QIODevice::WriteOnly) && leftover.write(CityText(WithVillages(1), {})) > 0 &&
            leftover.flush());
    QVERIFY(leftover.setFileTime(written.addSecs(secondsAfterTheCity), QFileDevice::FileModificationTime));
  };
  leave("город.zorbelcity.a1B2c3", -60);
  leave("город.zorbelcity.4242.new", 0);
  leave("город.zorbelcity.Zz9Yy8", 60);
  leave("город.zorbelcity.old", -60);
  leave("другой.zorbelcity.a1B2c3", -60);

  TCityKeeper keeper;
  QVERIFY(keeper.Open(path, TCityKeeper::TMissing::Refused).Tally);
  QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
  left.sort();
  QCOMPARE(left, QStringList({".город.zorbelcity.lock", "город.zorbelcity", "город.zorbelcity.Zz9Yy8",
                              "город.zorbelcity.old", "другой.zorbelcity.a1B2c3"}));
}

QTEST_GUILESS_MAIN(TestCityKeeper)
#include "tst_citykeeper.moc"
