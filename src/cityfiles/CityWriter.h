// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes city files on a thread of its own, so that no click waits for the
// disk. Only the newest text given is written: one that a newer one replaces
// before its turn is never written at all.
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
  // Told on the writer's thread, once each write has ended: which one, and
  // what went wrong, if anything.
  using TWritten = std::function<void(std::uint64_t serial, const std::optional<QString>& problem)>;

  explicit TCityWriter(TWritten written);
  // Writes what is still to be written before it ends.
  ~TCityWriter();
  TCityWriter(const TCityWriter&) = delete;
  TCityWriter& operator=(const TCityWriter&) = delete;
  TCityWriter(TCityWriter&&) = delete;
  TCityWriter& operator=(TCityWriter&&) = delete;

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
  bool m_writing = false;
  bool m_ending = false;
  std::thread m_thread;
};
