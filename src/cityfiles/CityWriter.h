// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes city files on a thread of its own, so that no click waits for the
// disk. Only the newest text given is written: one that a newer one replaces
// before its turn is never written at all. A file that holds another city
// than the one last written there, as another program left it, is not
// written over.
#pragma once

#include <QByteArray>
#include <QString>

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
  // Returns once everything given has been written.
  void Finish();

private:
  struct TWrite {
    QString Path;
    QByteArray Text;
    std::uint64_t Serial = 0;
  };

  void Run();

  TWritten m_written;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::optional<TWrite> m_next;
  QByteArray m_onDisk;
  bool m_writing = false;
  bool m_ending = false;
  std::thread m_thread;
};
