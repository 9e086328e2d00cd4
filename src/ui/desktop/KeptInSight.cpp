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
    // Asking for no minimise button is not enough: openbox gives one to every
    // dialog, and minimising the box there takes its owner and the whole
    // program out of sight (tst_desktop: minimisedRefusalBoxComesBackActive).
    // The owner is watched as well: a window manager that minimises the box
    // with its owner may report the owner only after the box has come back
    // (tst_desktop: formsComeBackWithTheRefusalBox).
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
