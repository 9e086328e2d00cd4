// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cityfiles/CityWriter.h"

#include "cityfiles/CityFile.h"

#include <QFileInfo>

TCityWriter::TCityWriter(TWritten written)
    : m_written(std::move(written))
{}

TCityWriter::~TCityWriter()
{
  {
    const std::scoped_lock lock(m_mutex);
    m_ending = true;
  }
  m_changed.notify_all();
  if (m_thread.joinable()) {
    m_thread.join();
  }
}

void TCityWriter::Write(const QString& path, const QByteArray& text, std::uint64_t serial)
{
  {
    const std::scoped_lock lock(m_mutex);
    m_next = TWrite{path, text, serial};
    // A player who keeps no city in a file never needs the thread.
    if (!m_thread.joinable()) {
      m_thread = std::thread(&TCityWriter::Run, this);
    }
  }
  m_changed.notify_all();
}

void TCityWriter::Expect(const QByteArray& text)
{
  const std::scoped_lock lock(m_mutex);
  m_onDisk = text;
}

void TCityWriter::Drop()
{
  const std::scoped_lock lock(m_mutex);
  m_next.reset();
}

void TCityWriter::Finish()
{
  std::unique_lock lock(m_mutex);
  m_changed.wait(lock, [this] { return !m_next && !m_writing; });
}

void TCityWriter::Run()
{
  std::unique_lock lock(m_mutex);
  for (;;) {
    m_changed.wait(lock, [this] { return m_next || m_ending; });
    if (!m_next) {
      return;
    }
    const TWrite write = std::move(*m_next);
    m_next.reset();
    m_writing = true;
    const QByteArray onDisk = m_onDisk;
    lock.unlock();
    TOutcome outcome;
    // Compared as cities, so that another program's spacing is no change; a
    // file deleted meanwhile is written again.
    const TCityReading now = ReadCityFile(write.Path);
    if (now.Tally ? CityText(*now.Tally) != onDisk : QFileInfo::exists(write.Path)) {
      outcome.ChangedOutside = true;
    } else {
      outcome.Problem = WriteCityFile(write.Path, write.Text);
    }
    m_written(write.Serial, outcome);
    lock.lock();
    if (!outcome.ChangedOutside && !outcome.Problem) {
      m_onDisk = write.Text;
    }
    m_writing = false;
    m_changed.notify_all();
  }
}
