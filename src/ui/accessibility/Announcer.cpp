// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"

#include <QAccessible>

TNotice::TNotice(QWidget* parent)
    : QWidget(parent)
{
  setObjectName("Notice");
  setGeometry(0, 0, 0, 0);
  // Nothing to show before the first change.
  hide();
}

TAnnouncer::TAnnouncer(QWidget* window)
    : QObject(window)
{
  for (TNotice*& notice : m_notices) {
    notice = new TNotice(window);
  }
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
  if (!m_unsaid.Empty()) {
    Speak(QString::fromStdString(m_unsaid.Take(m_decimalSeparator)));
  }
}

void TAnnouncer::Speak(const QString& utterance)
{
  m_last = (m_last + 1) % m_notices.size();
  TNotice* notice = m_notices[m_last];
  notice->hide();
  notice->setAccessibleName(utterance);
  notice->show();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent announcement(notice, utterance);
  QAccessible::updateAccessibility(&announcement);
#endif
  m_pause.start();
}
