// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cityfiles/CityWriter.h"

#include "cityfiles/CityFile.h"
#include "cityfiles/FileReplace.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// A file held up for a moment, as Windows' indexers hold one after each
// write, is tried again at once; one held for longer, once a second.
constexpr std::chrono::milliseconds FirstPause{10};
constexpr std::chrono::milliseconds LongestPause{1000};
// Held longer than this, the keeper is told, once.
constexpr std::chrono::milliseconds HeldTooLong{1000};
// Once someone waits for the writes to finish: tried again more often, and
// given up after a while, so that a program can still end.
constexpr std::chrono::milliseconds PauseWhileWaitedFor{100};
constexpr std::chrono::seconds WaitedForAtMost{2};

}  // namespace

// Passes texts to a single background thread through one waiting slot, guarded by m_mutex. Write
// fills the slot and Run empties it, then writes the file and calls m_written with the mutex
// released. One condition variable serves both sides: it wakes Run for work or for the end, and
// Finish once the writer is idle.
TCityWriter::TCityWriter(TWritten written)
    : m_written(std::move(written))
{}

TCityWriter::~TCityWriter()
{
  Finish();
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
  m_last = {};
}

void TCityWriter::Drop()
{
  const std::scoped_lock lock(m_mutex);
  m_next.reset();
  m_held.reset();
}

TCityWriter::TOutcome TCityWriter::Finish()
{
  std::unique_lock lock(m_mutex);
  if (m_waiting++ == 0) {
    m_waitedSince = TClock::now();
  }
  m_changed.wait(lock, [this] { return !m_next && !m_held && !m_writing; });
  --m_waiting;
  return m_last;
}

bool TCityWriter::GivenUp(TClock::time_point now) const
{
  return m_waiting > 0 && now - m_waitedSince >= WaitedForAtMost;
}

TCityWriter::TOutcome TCityWriter::WriteUnlessChanged(const TWrite& write, const QByteArray& onDisk)
{
  TOutcome outcome;
  // Compared as cities, so that another program's spacing is no change; a
  // file deleted meanwhile is written again.
  const TCityReading now = ReadCityFile(write.Path);
  if (!now.Tally && QFileInfo::exists(write.Path)) {
    if (HeldFromReaders(write.Path)) {
      return {now.Problem, false, true};
    }
    outcome.ChangedOutside = true;
  } else if (now.Tally && CityText(*now.Tally, now.History) != onDisk) {
    outcome.ChangedOutside = true;
  } else if (const std::optional<TReplaceFailure> failure = ReplaceFileText(write.Path, write.Text)) {
    outcome.Problem = failure->Problem;
    outcome.HeldUp = failure->HeldUp;
  }
  return outcome;
}

void TCityWriter::Run()
{
  std::unique_lock lock(m_mutex);
  std::optional<TClock::time_point> heldSince;
  bool heldTold = false;
  std::chrono::milliseconds pause = FirstPause;
  for (;;) {
    const auto due = [this] { return m_next || m_ending; };
    if (m_held && !m_next) {
      m_changed.wait_for(lock, m_waiting > 0 ? std::min(pause, PauseWhileWaitedFor) : pause, due);
    } else {
      m_changed.wait(lock, due);
    }
    if (!m_next && !m_held) {
      return;
    }
    // A newer text takes the place of the held one.
    const TWrite write = m_next ? std::move(*m_next) : std::move(*m_held);
    m_next.reset();
    m_held.reset();
    m_writing = true;
    const QByteArray onDisk = m_onDisk;
    lock.unlock();
    TOutcome outcome = WriteUnlessChanged(write, onDisk);
    const TClock::time_point now = TClock::now();
    lock.lock();
    const bool tryAgain = outcome.HeldUp && !GivenUp(now);
    bool tell = !tryAgain;
    if (tryAgain) {
      heldSince = heldSince.value_or(now);
      tell = !heldTold && now - *heldSince >= HeldTooLong;
      heldTold = heldTold || tell;
      pause = std::min(pause * 2, LongestPause);
      if (!m_next) {
        m_held = write;
      }
    } else {
      outcome.HeldUp = false;
      heldSince.reset();
      heldTold = false;
      pause = FirstPause;
      if (!outcome.ChangedOutside && !outcome.Problem) {
        m_onDisk = write.Text;
      }
      m_last = outcome;
    }
    lock.unlock();
    if (tell) {
      m_written(write.Serial, outcome);
    }
    lock.lock();
    m_writing = false;
    m_changed.notify_all();
  }
}
