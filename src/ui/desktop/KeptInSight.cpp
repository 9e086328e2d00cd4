// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop/KeptInSight.h"

#include <QEvent>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class TKeptInSight : public QObject {
public:
  TKeptInSight(QWidget& box, QWidget& mainWindow)
      : QObject(&box)
      , m_box(box)
  {
    m_box.installEventFilter(this);
    if (QWidget* owner = box.parentWidget(); owner != nullptr) {
      m_owners << owner->window();
    }
    if (!m_owners.contains(&mainWindow)) {
      m_owners << &mainWindow;
    }
    for (QWidget* owner : std::as_const(m_owners)) {
      owner->installEventFilter(this);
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
    for (QWidget* owner : std::as_const(m_owners)) {
      if (owner != nullptr) {
        owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
      }
    }
    m_box.showNormal();
    m_box.raise();
    m_box.activateWindow();
  }

  QWidget& m_box;
  // The window it belongs to, and the main window.
  QList<QPointer<QWidget>> m_owners;
};

}  // namespace

void KeepInSight(QWidget& box, QWidget& mainWindow)
{
  new TKeptInSight(box, mainWindow);
}
