// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the city is kept: the file it is tied to, if any, locked against
// every other copy of the program, and written again after every change.
// Every problem comes back as the whole message to show, naming the file.
#pragma once

#include "cityfiles/CityFormat.h"
#include "cityfiles/CityWriter.h"
#include "tally/City.h"
#include "tally/CityListener.h"

#include <QLockFile>
#include <QObject>

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>

class TCityKeeper : public QObject, public TCityListener {
  Q_OBJECT

public:
  TCityKeeper();
  ~TCityKeeper() override;
  TCityKeeper(const TCityKeeper&) = delete;
  TCityKeeper& operator=(const TCityKeeper&) = delete;
  TCityKeeper(TCityKeeper&&) = delete;
  TCityKeeper& operator=(TCityKeeper&&) = delete;

  // Empty while the city is tied to no file.
  [[nodiscard]] const QString& FilePath() const { return m_path; }
  [[nodiscard]] bool IsFilePath(const QString& path) const;
  // Whether the record holds changes that are in no file: never for a city
  // that has one, as each change is on its way there.
  [[nodiscard]] bool HasUnsavedChanges(const TCityTally& tally) const;
  // Whether it holds such changes because its file could not be written.
  [[nodiscard]] bool LostItsFile(const TCityTally& tally) const;

  // What to ask the player before the city can be opened: its lock is
  // another computer's (a folder shared with it) or cannot be read, so that
  // only the player can tell whether another copy still has the city.
  [[nodiscard]] std::optional<QString> LockLeftElsewhere(const QString& path) const;
  // Once the player has said so: the lock goes, whoever left it.
  static void TakeOverLock(const QString& path);

  enum class TMissing { Refused, StartsEmpty };
  // Ties the city to the file and gives its record, or an empty one for a
  // missing file when asked to, written there at once. On a problem, the
  // message, and nothing has changed.
  TCityReading Open(const QString& path, TMissing missing);
  // Writes the city to the file now, and ties the city to it.
  std::optional<QString> SaveAs(const QString& path, const TCity& city);
  // The city as the file it is tied to holds it now, as another program may
  // have left it; it goes on from there.
  TCityReading ReadAgain();
  // After ChangedOutside: the city written over what another program left.
  std::optional<QString> WriteOver(const TCity& city);
  // After ChangedOutside: the city tied to no file, its changes in none, so
  // that ending the program asks.
  void LetGo();
  // Ties the city to no file, beginning again from the record.
  void Forget(const TCityTally& start);
  // After every change: on its way to the city's file, if it has one.
  void CityChanged(const TCity& city, THowChanged how) override;
  // Returns once every change is in the file, or SaveFailed has said why not.
  void Settle();
  // For a program that ends without returning from its event loop, or
  // with no window left to show a message: every change in the file, and
  // the lock freed; if the last changes could not be written, why not.
  std::optional<QString> EndNow();

signals:
  // The file the city is tied to from now on; empty for none.
  void FileChanged(const QString& path);
  // A change could not be written: the city is tied to no file from now on.
  void SaveFailed(const QString& message);
  // Another program keeps the file from being written, for a while now: the
  // city stays tied to it and is written there as soon as it can be. Told
  // once for each file.
  void FileHeldUp(const QString& message);
  // Another program changed the file: nothing is written to it until the
  // player has chosen between ReadAgain, WriteOver, SaveAs and LetGo.
  void ChangedOutside(const QString& message);

private:
  std::optional<QString> Lock(const QString& path, std::unique_ptr<QLockFile>& lock) const;
  // The lock taken, unless the place can hold no city or another copy has it.
  std::optional<QString> WhyItCannotBeOpened(const QString& path, std::unique_ptr<QLockFile>& lock) const;
  void TieTo(const QString& path, std::unique_ptr<QLockFile> lock, const TCityTally& kept,
             const QByteArray& keptText);
  void Written(std::uint64_t serial, const TCityWriter::TOutcome& outcome);

  QString m_path;
  std::unique_ptr<QLockFile> m_lock;
  // The record as the file last has it, or as the city began without one.
  TCityTally m_kept;
  std::deque<std::pair<std::uint64_t, TCityTally>> m_onTheirWay;
  std::uint64_t m_lastSerial = 0;
  bool m_saveFailed = false;
  bool m_heldBack = false;
  bool m_toldHeldUp = false;
  // Last, so that it has written everything before the lock goes.
  TCityWriter m_writer;
};
