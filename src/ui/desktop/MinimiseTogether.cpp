// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop/MinimiseTogether.h"

#include "ui/desktop/Unminimise.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <chrono>

namespace {

// fluxbox focuses the windows it maps again just after the main window was
// activated (tst_desktop_fluxbox: restoringGivesBackTheActiveWindow); a
// player's own pick of a form comes later.
constexpr auto HoldActivationFor = std::chrono::milliseconds(150);

}  // namespace

TMinimiseTogether::TMinimiseTogether(QWidget& mainWindow, Companions companions)
    : m_mainWindow(mainWindow)
    , m_companions(std::move(companions))
{
  m_mainWindow.installEventFilter(this);
  m_exposeDeadline.setSingleShot(true);
  m_exposeDeadline.setInterval(std::chrono::seconds(2));
  connect(&m_exposeDeadline, &QTimer::timeout, this, &TMinimiseTogether::StopAwaitingExpose);
  m_holdActivation.setSingleShot(true);
  m_holdActivation.setInterval(HoldActivationFor);
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TMinimiseTogether::FocusMoved);
}

bool TMinimiseTogether::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == &m_mainWindow && event->type() == QEvent::WindowStateChange) {
    const bool wasMinimised =
        static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowMinimized);
    if (m_mainWindow.isMinimized() && !wasMinimised) {
      Minimised();
    } else if (!m_mainWindow.isMinimized() && wasMinimised) {
      Restored();
    }
  } else if (watched != &m_mainWindow && !m_awaitingExpose.isEmpty() &&
             (event->type() == QEvent::Expose || event->type() == QEvent::Hide)) {
    m_awaitingExpose.removeIf([this](const QPointer<QWidget>& companion) {
      if (companion == nullptr) {
        return true;
      }
      const bool mapped = !companion->isVisible() || companion->windowHandle()->isExposed();
      if (mapped) {
        companion->windowHandle()->removeEventFilter(this);
      }
      return mapped;
    });
    if (m_awaitingExpose.isEmpty()) {
      m_exposeDeadline.stop();
      Activate();
    }
  }
  return false;
}

void TMinimiseTogether::Minimised()
{
  // KeptInSight brings the main window straight back; minimising the
  // companions too races their restore (tst_desktop_xfwm4: formsComeBackWithTheRefusalBox).
  if (QApplication::activeModalWidget() != nullptr) {
    return;
  }
  for (QWidget* companion : m_companions()) {
    if (companion->isVisible() && !companion->isMinimized()) {
      companion->showMinimized();
      m_minimisedTogether << companion;
    }
  }
}

void TMinimiseTogether::Restored()
{
  m_holdActivation.stop();
  m_restored.clear();
  for (QWidget* companion : std::as_const(m_minimisedTogether)) {
    if (companion != nullptr && companion->isMinimized()) {
      Unminimise(*companion);
      m_restored << companion;
      // mutter keeps a minimised window exposed: there is no mapping to wait for.
      if (!companion->windowHandle()->isExposed()) {
        companion->windowHandle()->installEventFilter(this);
        m_awaitingExpose << companion;
      }
    }
  }
  m_minimisedTogether.clear();
  // xfwm4 focuses each window it maps again (tst_desktop_xfwm4:
  // restoringGivesBackTheActiveWindow); one it never maps is let go.
  if (m_awaitingExpose.isEmpty()) {
    Activate();
  } else {
    m_exposeDeadline.start();
  }
}

void TMinimiseTogether::StopAwaitingExpose()
{
  for (const QPointer<QWidget>& companion : std::as_const(m_awaitingExpose)) {
    if (companion != nullptr) {
      companion->windowHandle()->removeEventFilter(this);
    }
  }
  m_awaitingExpose.clear();
  Activate();
}

void TMinimiseTogether::Activate()
{
  ActivateMainWindowOrBox();
  m_holdActivation.start();
}

void TMinimiseTogether::ActivateMainWindowOrBox()
{
  QWidget* modal = QApplication::activeModalWidget();
  QWidget& active = modal != nullptr ? *modal : m_mainWindow;
  active.raise();
  active.activateWindow();
}

// Just after the main window was asked to be active, a restored companion's
// activation is the window manager's own, for mapping it again, and the main
// window takes it back.
void TMinimiseTogether::FocusMoved(QWindow* window)
{
  if (m_holdActivation.isActive() &&
      std::ranges::any_of(m_restored, [window](const QPointer<QWidget>& companion) {
        return companion != nullptr && companion->windowHandle() == window;
      })) {
    ActivateMainWindowOrBox();
  }
}
