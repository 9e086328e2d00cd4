// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"

#include <QAccessible>

TNotice::TNotice(QWidget* parent)
    : QLabel(parent)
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
}

void TAnnouncer::Say(const QString& utterance)
{
  m_last = (m_last + 1) % m_notices.size();
  TNotice* notice = m_notices[m_last];
  notice->hide();
  notice->setText(utterance);
  notice->setAccessibleName(utterance);
  notice->show();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent announcement(notice, utterance);
  QAccessible::updateAccessibility(&announcement);
#endif
}
