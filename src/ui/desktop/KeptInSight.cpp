// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop/KeptInSight.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class TKeptInSight : public QObject {
public:
  explicit TKeptInSight(QWidget& box)
      : QObject(&box)
      , m_box(box)
  {
    m_box.installEventFilter(this);
    if (m_owner != nullptr) {
      m_owner->installEventFilter(this);
    }
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    // openbox gives every dialog a minimise button (tst_desktop:
    // minimisedRefusalBoxComesBackActive), and some managers report the owner
    // minimised after the box (tst_desktop: formsComeBackWithTheRefusalBox).
    const auto* window = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::WindowStateChange && window != nullptr && window->isMinimized() &&
        m_box.isVisible()) {
      QTimer::singleShot(0, this, &TKeptInSight::BringBack);
    }
    return false;
  }

private:
  void BringBack()
  {
    if (m_owner != nullptr) {
      m_owner->setWindowState(m_owner->windowState() & ~Qt::WindowMinimized);
    }
    m_box.showNormal();
    m_box.raise();
    m_box.activateWindow();
  }

  QWidget& m_box;
  QPointer<QWidget> m_owner{m_box.parentWidget()};
};

}  // namespace

void KeepInSight(QWidget& box)
{
  new TKeptInSight(box);
}
