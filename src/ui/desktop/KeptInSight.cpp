// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeptInSight.h"

#include <QEvent>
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
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    // Asking for no minimise button is not enough: openbox gives one to every
    // dialog, and minimising the box there takes its owner and the whole
    // program out of sight (tst_desktop: minimisedRefusalBoxComesBackActive).
    if (watched == &m_box && event->type() == QEvent::WindowStateChange && m_box.isMinimized()) {
      QTimer::singleShot(0, this, &TKeptInSight::BringBack);
    }
    return false;
  }

private:
  void BringBack()
  {
    if (QWidget* owner = m_box.parentWidget(); owner != nullptr) {
      owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
    }
    m_box.showNormal();
    m_box.raise();
    m_box.activateWindow();
  }

  QWidget& m_box;
};

}  // namespace

void KeepInSight(QWidget& box)
{
  new TKeptInSight(box);
}
