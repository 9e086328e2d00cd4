// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes city files on a thread of its own, so that no click waits for the
// disk. Only the newest text given is written: one that a newer one replaces
// before its turn is never written at all. A file that holds another city
// than the one last written there, as another program left it, is not
// written over. A file that another program holds open, as a sync tool or
// a virus scanner does, is tried again until it can be written, for as long
// as nobody waits for it to finish.
#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class TCityWriter {
public:
  struct TOutcome {
    // What went wrong, if anything.
    std::optional<QString> Problem;
    // The file holds a city other than the one last written there.
    bool ChangedOutside = false;
    // Another program has held the file for a while; the text waits to be
    // tried again.
    bool HeldUp = false;
  };
  // Told on the writer's thread, once each write has ended.
  using TWritten = std::function<void(std::uint64_t serial, const TOutcome& outcome)>;

  explicit TCityWriter(TWritten written);
  // Writes what is still to be written before it ends.
  ~TCityWriter();
  TCityWriter(const TCityWriter&) = delete;
  TCityWriter& operator=(const TCityWriter&) = delete;
  TCityWriter(TCityWriter&&) = delete;
  TCityWriter& operator=(TCityWriter&&) = delete;

  // The text the file holds now, as the program last read or wrote it.
  void Expect(const QByteArray& text);
  void Write(const QString& path, const QByteArray& text, std::uint64_t serial);
  // Forgets what is still to be written.
  void Drop();
  // Returns once everything given has been written, or has failed, with
  // how the last write ended; a held file is given a few seconds more.
  TOutcome Finish();

private:
  struct TWrite {
    QString Path;
    QByteArray Text;
    std::uint64_t Serial = 0;
  };

  using TClock = std::chrono::steady_clock;

  void Run();
  [[nodiscard]] static TOutcome WriteUnlessChanged(const TWrite& write, const QByteArray& onDisk);
  // A held file is tried again for ever, unless someone has waited too long.
  [[nodiscard]] bool GivenUp(TClock::time_point now) const;

  TWritten m_written;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::optional<TWrite> m_next;
  // The text that another program keeps from its file, to be tried again.
  std::optional<TWrite> m_held;
  QByteArray m_onDisk;
  TOutcome m_last;
  bool m_writing = false;
  bool m_ending = false;
  // How many wait for the writes to finish, and since when the first did.
  int m_waiting = 0;
  TClock::time_point m_waitedSince;
  std::thread m_thread;
};
