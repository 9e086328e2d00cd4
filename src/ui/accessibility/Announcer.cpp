// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/Announcer.h"

// Speaks an utterance and starts a 250 ms pause; changes arriving within it gather in m_unsaid,
// and the timer's end says them together, which starts the next pause.
TAnnouncer::TAnnouncer(QWidget* window)
    : QObject(window)
    , m_speech(SpeechFrom(*window))
{
  m_pause.setSingleShot(true);
  m_pause.setInterval(std::chrono::milliseconds(250));
  connect(&m_pause, &QTimer::timeout, this, &TAnnouncer::SayUnsaid);
}

void TAnnouncer::SayChange(const TSpokenChange& change, const std::string& decimalSeparator)
{
  m_unsaid.Add(change);
  m_decimalSeparator = decimalSeparator;
  if (!m_pause.isActive()) {
    SayUnsaid();
  }
}

void TAnnouncer::Say(const QString& utterance)
{
  m_unsaid.Forget();
  Speak(utterance);
}

void TAnnouncer::SayUnsaid()
{
  // The pause may end with nothing gathered; the timer then stays stopped, and the next change is
  // said at once.
  if (!m_unsaid.Empty()) {
    Speak(QString::fromStdString(m_unsaid.Take(m_decimalSeparator)));
  }
}

void TAnnouncer::Speak(const QString& utterance)
{
  m_speech->Speak(utterance);
  m_pause.start();
}
