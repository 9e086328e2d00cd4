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

inline QStringList& HeardUtterances()
{
  static QStringList heard;
  return heard;
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

class THeardUtterances {
public:
  THeardUtterances()
      : m_tell(QAccessible::installUpdateHandler(Hear))
  {
    HeardUtterances().clear();
    QAccessible::setActive(true);
  }
  ~THeardUtterances() { QAccessible::installUpdateHandler(m_tell); }
  THeardUtterances(const THeardUtterances&) = delete;
  THeardUtterances& operator=(const THeardUtterances&) = delete;
  THeardUtterances(THeardUtterances&&) = delete;
  THeardUtterances& operator=(THeardUtterances&&) = delete;

  [[nodiscard]] QStringList Heard() const { return HeardUtterances(); }

private:
  static void Hear(QAccessibleEvent* event)
  {
    if (event->type() == QAccessible::Announcement) {
      HeardUtterances() << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
    }
  }

  QAccessible::UpdateHandler m_tell;
};

#else

class THeardUtterances : public QObject {
public:
  THeardUtterances()
  {
    HeardUtterances().clear();
    qApp->installEventFilter(this);
  }

  [[nodiscard]] QStringList Heard() const { return HeardUtterances(); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() == QEvent::Show && watched->objectName() == "Notice") {
      HeardUtterances() << static_cast<QWidget*>(watched)->accessibleName();
    }
    return false;
  }
};

#endif
