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
#include <utility>

namespace {

// fluxbox focuses the windows it maps again just after the main window was
// activated (tst_desktop_fluxbox: restoringGivesBackTheActiveWindow); a
// player's own pick of a form comes later.
constexpr auto HoldActivationFor = std::chrono::milliseconds(150);

// How long a restore is the window manager's business: the companions it has
// yet to map are awaited, and one it minimises again is brought back.
constexpr auto RestoreSettlesIn = std::chrono::seconds(2);

}  // namespace

TMinimiseTogether::TMinimiseTogether(QWidget& mainWindow, Companions companions)
    : m_mainWindow(mainWindow)
    , m_companions(std::move(companions))
{
  m_mainWindow.installEventFilter(this);
  m_restoreSettles.setSingleShot(true);
  m_restoreSettles.setInterval(RestoreSettlesIn);
  connect(&m_restoreSettles, &QTimer::timeout, this, &TMinimiseTogether::RestoreSettled);
  m_holdActivation.setSingleShot(true);
  m_holdActivation.setInterval(HoldActivationFor);
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TMinimiseTogether::FocusMoved);
}

bool TMinimiseTogether::eventFilter(QObject* watched, QEvent* event)
{
  QWindow* mainWindow = m_mainWindow.windowHandle();
  if (watched == &m_mainWindow && event->type() == QEvent::Show) {
    // Installed once, however often the window is shown.
    mainWindow->installEventFilter(this);
  } else if (watched == &m_mainWindow && event->type() == QEvent::WindowStateChange) {
    const bool wasMinimised =
        static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowMinimized);
    if (m_mainWindow.isMinimized() && !wasMinimised) {
      GoneFromSight(true);
    } else if (!m_mainWindow.isMinimized() && wasMinimised) {
      Restored();
    }
  } else if (watched == mainWindow && event->type() == QEvent::Expose) {
    // "Show Desktop" takes windows out of sight, and Qt does not call them
    // minimised: some managers only unmap them (openbox), others leave Qt's
    // state as it was (xfwm4, metacity, icewm).
    if (!mainWindow->isExposed() && m_mainWindow.isVisible() && !m_mainWindow.isMinimized()) {
      GoneFromSight(false);
    } else if (mainWindow->isExposed() && !m_mainWindow.isMinimized()) {
      Restored();
    }
  } else if (watched != &m_mainWindow && watched != mainWindow) {
    CompanionChanged(event);
  }
  return false;
}

void TMinimiseTogether::CompanionChanged(QEvent* event)
{
  if (event->type() == QEvent::WindowStateChange) {
    // A window manager can minimise again what was restored: openbox, which
    // leaves "Show Desktop" by minimising the windows it had hidden, and
    // mutter, whose own minimising may be told after the restore. The
    // widget learns its new state after its window.
    QTimer::singleShot(0, this, [this] {
      for (const QPointer<QWidget>& companion : std::as_const(m_restored)) {
        if (companion != nullptr && companion->isMinimized() && m_restoreSettles.isActive()) {
          Unminimise(*companion);
        }
      }
    });
    return;
  }
  if (m_awaitingExpose.isEmpty() || (event->type() != QEvent::Expose && event->type() != QEvent::Hide)) {
    return;
  }
  m_awaitingExpose.removeIf([](const QPointer<QWidget>& companion) {
    return companion == nullptr || !companion->isVisible() || companion->windowHandle()->isExposed();
  });
  if (m_awaitingExpose.isEmpty()) {
    Activate();
  }
}

void TMinimiseTogether::GoneFromSight(bool minimised)
{
  // KeptInSight or PlatformDialog brings the main window straight back;
  // minimising the companions too races their restore
  // (tst_desktop_xfwm4: formsComeBackWithTheWindowCalledUp).
  if (QGuiApplication::modalWindow() != nullptr) {
    return;
  }
  // "Show Desktop" takes every window out of sight, the companions before the
  // main window or after it: each comes back with the main window
  // (tst_desktop: showingTheDesktopThenTheMainWindowBringsBackEveryForm).
  if (!m_away) {
    m_away = true;
    // What a restore brought back goes again.
    m_restoreSettles.stop();
    UnwatchRestored();
    m_restored.clear();
    m_goneTogether.clear();
    for (QWidget* companion : m_companions()) {
      m_goneTogether << companion;
    }
  }
  if (minimised) {
    for (const QPointer<QWidget>& companion : std::as_const(m_goneTogether)) {
      if (companion != nullptr && !companion->isMinimized()) {
        companion->showMinimized();
      }
    }
  }
}

void TMinimiseTogether::Restored()
{
  if (!std::exchange(m_away, false)) {
    return;
  }
  m_holdActivation.stop();
  for (const QPointer<QWidget>& companion : std::as_const(m_goneTogether)) {
    if (companion == nullptr || !companion->isVisible()) {
      continue;
    }
    if (companion->isMinimized()) {
      Unminimise(*companion);
    }
    m_restored << companion;
    companion->windowHandle()->installEventFilter(this);
    // mutter keeps a minimised window exposed: there is no mapping to wait for.
    if (!companion->windowHandle()->isExposed()) {
      m_awaitingExpose << companion;
    }
  }
  m_goneTogether.clear();
  m_restoreSettles.start();
  // xfwm4 focuses each window it maps again (tst_desktop_xfwm4:
  // restoringGivesBackTheActiveWindow); one it never maps is let go.
  if (m_awaitingExpose.isEmpty()) {
    Activate();
  }
}

void TMinimiseTogether::RestoreSettled()
{
  const bool awaited = !m_awaitingExpose.isEmpty();
  UnwatchRestored();
  if (awaited) {
    Activate();
  }
}

void TMinimiseTogether::UnwatchRestored()
{
  m_awaitingExpose.clear();
  for (const QPointer<QWidget>& companion : std::as_const(m_restored)) {
    if (companion != nullptr) {
      companion->windowHandle()->removeEventFilter(this);
    }
  }
}

void TMinimiseTogether::Activate()
{
  ActivateMainWindowOrBox();
  m_holdActivation.start();
}

void TMinimiseTogether::ActivateMainWindowOrBox()
{
  QWidget* modal = QApplication::activeModalWidget();
  // A dialog the platform draws in Qt's place is activated by PlatformDialog.
  if (modal == nullptr && QGuiApplication::modalWindow() != nullptr) {
    return;
  }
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
