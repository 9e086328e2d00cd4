// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told to say while one of these lives, in order, as
// the program's speech differs by Qt: from Qt 6.8 on, each announcement as
// Qt passes it on; before it, each notice as it appears.
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

class THeardUtterances : public QObject {
public:
  THeardUtterances()
  {
    Heard().clear();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    m_tell = QAccessible::installUpdateHandler(Hear);
    QAccessible::setActive(true);
#else
    qApp->installEventFilter(this);
#endif
  }
  ~THeardUtterances() override
  {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessible::installUpdateHandler(m_tell);
#endif
  }
  THeardUtterances(const THeardUtterances&) = delete;
  THeardUtterances& operator=(const THeardUtterances&) = delete;
  THeardUtterances(THeardUtterances&&) = delete;
  THeardUtterances& operator=(THeardUtterances&&) = delete;

  static QStringList& Heard()
  {
    static QStringList heard;
    return heard;
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() == QEvent::Show && watched->objectName() == "Notice") {
      Heard() << static_cast<QWidget*>(watched)->accessibleName();
    }
    return false;
  }

private:
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  static void Hear(QAccessibleEvent* event)
  {
    if (event->type() == QAccessible::Announcement) {
      Heard() << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
    }
  }

  QAccessible::UpdateHandler m_tell = nullptr;
#endif
};
