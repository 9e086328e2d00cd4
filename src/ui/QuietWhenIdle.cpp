// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/QuietWhenIdle.h"

#include <QApplication>
#include <QEvent>
#include <QPixmapCache>
#include <QTimer>

#include <utility>

namespace {

// One single-shot timer is started again by each key press, mouse press or input-method event in
// the application. When it runs out, the caret's flash time is saved and set to 0, and after this
// further delay the pixmap cache is cleared. The next such event gives the saved flash time back.
constexpr std::chrono::seconds CaretsPainted(1);

class TQuietWhenIdle : public QObject {
public:
  explicit TQuietWhenIdle(std::chrono::milliseconds spell)
      : QObject(QCoreApplication::instance())
  {
    m_spell.setSingleShot(true);
    m_spell.setInterval(spell);
    connect(&m_spell, &QTimer::timeout, this, [this] {
      m_blinking = QApplication::cursorFlashTime();
      QApplication::setCursorFlashTime(0);
      // Once the carets' last paint has filled it again.
      QTimer::singleShot(CaretsPainted, this, [] { QPixmapCache::clear(); });
    });
    QCoreApplication::instance()->installEventFilter(this);
    m_spell.start();
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::InputMethod:
      // Zero means there is no blink to give back. The exchange resets it, so a saved 1000 is
      // restored by the first key and later keys only restart the timer.
      if (m_blinking > 0) {
        QApplication::setCursorFlashTime(std::exchange(m_blinking, 0));
      }
      m_spell.start();
      break;
    default:
      break;
    }
    return QObject::eventFilter(watched, event);
  }

private:
  QTimer m_spell;
  // The blink while quiet, to be given back.
  int m_blinking = 0;
};

}  // namespace

void QuietWhenIdle(std::chrono::milliseconds spell)
{
  // The application object owns it and deletes it, so that object must exist before this call.
  new TQuietWhenIdle(spell);
}
