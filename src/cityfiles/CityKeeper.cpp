// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cityfiles/CityKeeper.h"

#include "cityfiles/CityFile.h"
#include "cityfiles/HiddenFile.h"
#include "cityfiles/SameFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSysInfo>

namespace {

// AsReason takes off the full stop a system message may end with, as the sentence here brings its
// own.
QString NotOpened(const QString& path, const QString& problem)
{
  return QStringLiteral("Город из файла %1 не открыт: %2.").arg(Quoted(path), AsReason(problem));
}

QString NotSaved(const QString& path, const QString& problem)
{
  return QStringLiteral(
             "Город не сохранён в файл %1: %2. Он остаётся в программе; сохраните его в другом месте.")
      .arg(Quoted(path), AsReason(problem));
}

// Beside the city and hidden (the leading dot is Linux's way); beside the
// file itself whatever link leads there, so that two programs meet at one lock,
// where its folder takes one.
QString LockPath(const QString& path)
{
  // A link /home/a/x to /data/y gives /data/.y.lock, or /home/a/.x.lock if /data cannot be written
  // to. A missing file has no canonical path, so existence is tested first and the name as given
  // is used.
  const QFileInfo named(path);
  const QFileInfo target(named.canonicalFilePath());
  const QFileInfo& city = named.exists() && QFileInfo(target.absolutePath()).isWritable() ? target : named;
  return city.absoluteDir().filePath(QStringLiteral(".%1.lock").arg(city.fileName()));
}

// What a program killed between writing a city's new file and renaming it
// over the city leaves beside it (QSaveFile's NAME.XXXXXX on Linux, the
// program's own NAME.PID.new on Windows). One no newer than the city is of
// no use any more; a newer one may hold the last change, and stays.
void RemoveOlderLeftovers(const QString& path)
{
  // Open calls this only after taking the lock and reading the city whole, so nothing is removed
  // beside a file that turned out unreadable.
  const QFileInfo city(path);
  QDir folder = city.absoluteDir();
  const QString name = city.fileName();
  for (const QFileInfo& leftover :
       folder.entryInfoList({name + ".??????", name + ".*.new"}, QDir::Files | QDir::Hidden | QDir::System)) {
    if (leftover.lastModified() <= city.lastModified()) {
      folder.remove(leftover.fileName());
    }
  }
}

}  // namespace

// The writer calls back on its own thread. The queued call carries the outcome, by value, to the
// keeper's thread, so Written can use the members without a lock.
TCityKeeper::TCityKeeper()
    : m_writer([this](std::uint64_t serial, const TCityWriter::TOutcome& outcome) {
      QMetaObject::invokeMethod(
          this, [this, serial, outcome] { Written(serial, outcome); }, Qt::QueuedConnection);
    })
{}

// m_writer goes first and may still post reports while it finishes; the QObject base, destroyed
// last, discards them unrun.
TCityKeeper::~TCityKeeper() = default;

bool TCityKeeper::IsFilePath(const QString& path) const
{
  return !m_path.isEmpty() && IsSameFile(path, m_path);
}

// Without a file the record is compared with m_kept, so a city undone back to that state has
// nothing unsaved.
bool TCityKeeper::HasUnsavedChanges(const TCityTally& tally) const
{
  return m_path.isEmpty() && tally != m_kept;
}

bool TCityKeeper::LostItsFile(const TCityTally& tally) const
{
  return m_saveFailed && HasUnsavedChanges(tally);
}

std::optional<QString> TCityKeeper::Lock(const QString& path, std::unique_ptr<QLockFile>& lock) const
{
  lock = std::make_unique<QLockFile>(LockPath(path));
  // Held as long as the city is open; only a lock whose program has ended is
  // taken over.
  lock->setStaleLockTime(0);
  // Does not wait for the holder. On failure the object left in lock holds nothing, and callers
  // return with the problem.
  if (lock->tryLock(0)) {
    HideFile(LockPath(path));
    return std::nullopt;
  }
  qint64 pid = 0;
  QString host;
  QString program;
  switch (lock->error()) {
  case QLockFile::LockFailedError:
    lock->getLockInfo(&pid, &host, &program);
    return QStringLiteral("он уже открыт в другой копии программы (процесс %1 на %2)").arg(pid).arg(host);
  case QLockFile::PermissionError:
    return QStringLiteral("в его папку нельзя писать, а город записывается туда после каждого изменения");
  default:
    return QStringLiteral("не удалось создать файл блокировки %1").arg(Quoted(LockPath(path)));
  }
}

// The lock comes last, as the one step that leaves something on the disk: a place that can hold no
// city gets no lock file.
std::optional<QString> TCityKeeper::WhyItCannotBeOpened(const QString& path,
                                                        std::unique_ptr<QLockFile>& lock) const
{
  const QFileInfo file(path);
  if (std::optional<QString> problem = WhyNoCityFileCanBeThere(file)) {
    return problem;
  }
  if (std::optional<QString> problem = WhyNoCityCanBeKeptThere(file)) {
    return problem;
  }
  return Lock(path, lock);
}

// Tries the lock and gives it back at once, so Open must still take it for itself. Gives nothing
// where there is nothing to ask: the lock is free, the failure is of another kind, or a copy on
// this computer holds it. Open then succeeds or gives its own message.
std::optional<QString> TCityKeeper::LockLeftElsewhere(const QString& path) const
{
  const QString lockPath = LockPath(path);
  QLockFile lock(lockPath);
  lock.setStaleLockTime(0);
  if (lock.tryLock(0)) {
    lock.unlock();
    return std::nullopt;
  }
  if (lock.error() != QLockFile::LockFailedError) {
    return std::nullopt;
  }
  qint64 pid = 0;
  QString host;
  QString program;
  const QDateTime since = QFileInfo(lockPath).lastModified();
  if (!lock.getLockInfo(&pid, &host, &program)) {
    return QStringLiteral("Город в файле %1 закрыт блокировкой %2, которую не прочесть (с %3).")
        .arg(Quoted(path), Quoted(lockPath), QLocale().toString(since, QLocale::ShortFormat));
  }
  // A copy running on this computer holds its city for real. (Windows names
  // the computer in capitals in the lock, in small letters to QSysInfo.)
  if (host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0) {
    return std::nullopt;
  }
  return QStringLiteral(
             "Город в файле %1 открыт в копии программы на компьютере «%2» (процесс %3, с %4), или "
             "та копия закончилась, не сняв блокировку.")
      .arg(Quoted(path), host)
      .arg(pid)
      .arg(QLocale().toString(since, QLocale::ShortFormat));
}

void TCityKeeper::TakeOverLock(const QString& path)
{
  // The result is not looked at: if the lock file stays, the next Open finds it held and says so.
  QLockFile(LockPath(path)).removeStaleLockFile();
}

// Works on locals until TieTo, so an early return frees the new lock and leaves the former city
// tied and locked. With TMissing::Refused, a missing file falls through to ReadCityFile, which
// refuses it.
TCityReading TCityKeeper::Open(const QString& path, TMissing missing)
{
  std::unique_ptr<QLockFile> lock;
  if (const std::optional<QString> problem = WhyItCannotBeOpened(path, lock)) {
    return Refused(NotOpened(path, *problem));
  }
  if (missing == TMissing::StartsEmpty && !QFileInfo::exists(path)) {
    const TCityTally empty;
    const QByteArray text = CityText(empty, {});
    if (const std::optional<QString> problem = WriteCityFile(path, text)) {
      return Refused(NotOpened(path, *problem));
    }
    TieTo(path, std::move(lock), empty, text);
    return {empty, {}, {}};
  }
  TCityReading reading = ReadCityFile(path);
  if (!reading.Tally) {
    return Refused(NotOpened(path, reading.Problem));
  }
  RemoveOlderLeftovers(path);
  // The writer is given the city's text made anew, not the file's bytes, because it compares in
  // that form. A version 1 file or one with other spacing is thus not taken for changed.
  TieTo(path, std::move(lock), *reading.Tally, CityText(*reading.Tally, reading.History));
  return reading;
}

std::optional<QString> TCityKeeper::SaveAs(const QString& path, const TCity& city)
{
  if (const std::optional<QString> problem = WhyNoCityCanBeKeptThere(QFileInfo(path))) {
    return NotSaved(path, *problem);
  }
  std::unique_ptr<QLockFile> lock;
  // The lock held already covers this file; a second QLockFile on it would fail against this very
  // program.
  if (!IsFilePath(path)) {
    if (const std::optional<QString> problem = Lock(path, lock)) {
      return NotSaved(path, *problem);
    }
  }
  // Waits out the writer, so that an older text cannot land over the one written below.
  m_writer.Finish();
  const QByteArray text = CityText(city.Tally(), city.History());
  if (const std::optional<QString> problem = WriteCityFile(path, text)) {
    return NotSaved(path, *problem);
  }
  // For the same file the held lock is handed back to TieTo, as a null one would free it.
  TieTo(path, lock ? std::move(lock) : std::move(m_lock), city.Tally(), text);
  return std::nullopt;
}

// If the file cannot be read, m_heldBack stays set and changes still go nowhere; on success TieTo
// clears it and the writer expects what was just read.
TCityReading TCityKeeper::ReadAgain()
{
  m_writer.Finish();
  TCityReading reading = ReadCityFile(m_path);
  if (!reading.Tally) {
    return Refused(NotOpened(m_path, reading.Problem));
  }
  TieTo(m_path, std::move(m_lock), *reading.Tally, CityText(*reading.Tally, reading.History));
  return reading;
}

// Writes directly, past the writer's comparison with the text it expects, which would refuse
// again.
std::optional<QString> TCityKeeper::WriteOver(const TCity& city)
{
  m_writer.Finish();
  const QByteArray text = CityText(city.Tally(), city.History());
  if (const std::optional<QString> problem = WriteCityFile(m_path, text)) {
    return NotSaved(m_path, *problem);
  }
  TieTo(m_path, std::move(m_lock), city.Tally(), text);
  return std::nullopt;
}

void TCityKeeper::LetGo()
{
  TieTo({}, nullptr, m_kept, {});
  // Set after TieTo, which clears it.
  m_saveFailed = true;
}

void TCityKeeper::Forget(const TCityTally& start)
{
  TieTo({}, nullptr, start, {});
}

// Every change of file goes through here, and the order matters. Expect comes after Finish, as a
// write still running would replace the expected text with its own. Emptying m_onTheirWay makes
// Written ignore reports still queued for the old file. The signal comes last, when all the
// members agree.
void TCityKeeper::TieTo(const QString& path, std::unique_ptr<QLockFile> lock, const TCityTally& kept,
                        const QByteArray& keptText)
{
  // The last change to the old file lands before its lock goes.
  m_writer.Finish();
  m_onTheirWay.clear();
  m_lock = std::move(lock);
  m_kept = kept;
  m_saveFailed = false;
  m_heldBack = false;
  m_toldHeldUp = false;
  m_writer.Expect(keptText);
  if (path != m_path) {
    m_path = path;
    emit FileChanged(m_path);
  }
}

void TCityKeeper::CityChanged(const TCity& city, THowChanged /*how*/)
{
  if (m_path.isEmpty() || m_heldBack) {
    return;
  }
  // Serials go on rising across files, so a late report for an earlier file is below the first one
  // waiting here.
  m_onTheirWay.emplace_back(++m_lastSerial, city.Tally());
  m_writer.Write(m_path, CityText(city.Tally(), city.History()), m_lastSerial);
}

void TCityKeeper::Settle()
{
  // The writer reports before it counts as idle, so once this returns the reports are already
  // posted and can be delivered below.
  m_writer.Finish();
  // What the writer reported is waiting in this thread's queue.
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

std::optional<QString> TCityKeeper::EndNow()
{
  // Takes the outcome straight from the writer, since a report queued for Written might never be
  // delivered. The lock goes only after that last write.
  const TCityWriter::TOutcome last = m_writer.Finish();
  m_lock.reset();
  if (m_path.isEmpty() || !(m_heldBack || last.ChangedOutside || last.Problem)) {
    return std::nullopt;
  }
  const QString problem =
      last.Problem ? AsReason(*last.Problem) : QStringLiteral("его изменила другая программа");
  return QStringLiteral("Последние изменения города не записаны в файл %1: %2.").arg(Quoted(m_path), problem);
}

void TCityKeeper::Written(std::uint64_t serial, const TCityWriter::TOutcome& outcome)
{
  // Written before the city was tied to another file, or to none.
  if (m_heldBack || m_onTheirWay.empty() || serial < m_onTheirWay.front().first) {
    return;
  }
  if (outcome.HeldUp) {
    if (!std::exchange(m_toldHeldUp, true)) {
      emit FileHeldUp(
          QStringLiteral("Файл города %1 занят другой программой. Город остаётся в программе и будет "
                         "записан в этот файл, как только она его отпустит.")
              .arg(Quoted(m_path)));
    }
    // The change stays in m_onTheirWay, as the writer keeps trying.
    return;
  }
  if (outcome.ChangedOutside) {
    // Drops the text still waiting; m_heldBack then keeps CityChanged from sending more until
    // TieTo clears it.
    m_writer.Drop();
    m_onTheirWay.clear();
    m_heldBack = true;
    emit ChangedOutside(
        QStringLiteral(
            "Файл города %1 изменила другая программа. Взять город из файла, записать в файл город "
            "из этого окна или сохранить его в другом месте?")
            .arg(Quoted(m_path)));
    return;
  }
  if (const std::optional<QString>& problem = outcome.Problem) {
    // Copied, as TieTo empties m_path before the message names the file. Drop comes before TieTo
    // so that its Finish does not wait for a text that is no longer wanted.
    const QString path = m_path;
    m_writer.Drop();
    TieTo({}, nullptr, m_kept, {});
    m_saveFailed = true;
    emit SaveFailed(NotSaved(path, *problem));
    return;
  }
  // The writer skips texts that a newer one has replaced, so one report settles all up to its
  // serial: with 5, 6 and 7 waiting, a report for 6 makes the record of 6 the kept one and leaves
  // 7.
  while (!m_onTheirWay.empty() && m_onTheirWay.front().first <= serial) {
    m_kept = m_onTheirWay.front().second;
    m_onTheirWay.pop_front();
  }
}
