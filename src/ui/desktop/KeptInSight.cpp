// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop/KeptInSight.h"

#include "ui/desktop/BlockedWindowPicked.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

TKeptInSight::TKeptInSight(QWidget& box, QWidget& mainWindow, ShowInFront showInFront)
    : QObject(&box)
    , m_box(box)
    , m_showInFront(std::move(showInFront))
{
  if (!m_showInFront) {
    m_showInFront = [&box] {
      box.showNormal();
      box.raise();
      box.activateWindow();
    };
  }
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
  // A window it blocks, picked from a taskbar, comes in front of it where it
  // belongs to another window (tst_desktop_icewm:
  // calledUpWindowStaysAboveAFormPickedFromATaskbar), and of a dialog the
  // platform draws anywhere (tst_desktop_two_monitors_gtk).
  WhenABlockedWindowIsPicked(*this, [this] {
    if (m_box.isVisible()) {
      m_showInFront();
    }
  });
}

bool TKeptInSight::eventFilter(QObject* watched, QEvent* event)
{
  // openbox gives every dialog a minimise button (tst_desktop:
  // minimisedRefusalBoxComesBackActive), and some managers report the owner
  // minimised after the box (tst_desktop: formsComeBackWithTheWindowCalledUp).
  const auto* window = qobject_cast<QWidget*>(watched);
  if (event->type() == QEvent::WindowStateChange && window != nullptr && window->isMinimized() &&
      m_box.isVisible()) {
    QTimer::singleShot(0, this, &TKeptInSight::BringBack);
  }
  return false;
}

void TKeptInSight::BringBack()
{
  if (!m_box.isVisible()) {
    return;
  }
  for (QWidget* owner : std::as_const(m_owners)) {
    if (owner != nullptr) {
      owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
    }
  }
  m_showInFront();
}

void KeepInSight(QWidget& box, QWidget& mainWindow)
{
  new TKeptInSight(box, mainWindow);
}
