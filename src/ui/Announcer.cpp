// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"

#include <QAccessible>

TAnnouncer::TAnnouncer(QWidget* parent)
    : QLabel(parent)
{
  setObjectName("Announcer");
  setGeometry(0, 0, 0, 0);
  // Nothing to show before the first change.
  hide();
}

void TAnnouncer::Say(const QString& utterance)
{
  hide();
  setText(utterance);
  setAccessibleName(utterance);
  show();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent announcement(this, utterance);
  QAccessible::updateAccessibility(&announcement);
#endif
}
