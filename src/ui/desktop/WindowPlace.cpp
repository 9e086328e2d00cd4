// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop/WindowPlace.h"

#include "ui/desktop/FrameFitter.h"
#include "ui/desktop/Placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindowStateChangeEvent>

TWindowPlace::TWindowPlace(QWidget& window, const QRect& designedFrame)
    : QObject(&window)
    , m_window(window)
    , m_designedFrame(designedFrame)
{
  m_window.resize(designedFrame.size());
  m_window.installEventFilter(this);
}

QRect TWindowPlace::FrameToShow() const
{
  QList<QRect> monitors;
  for (const QScreen* screen : QGuiApplication::screens()) {
    monitors << screen->geometry();
  }
  const QWidget* active = QApplication::activeWindow();
  const QRect frame = m_shownBefore ? m_frameWhenHidden : m_designedFrame;
  // By the frame the platform reports: Qt's own frameGeometry() can stay at
  // the client area under KWin.
  return {active != nullptr ? FrameShownOnActiveMonitor(
                                  frame, active->geometry().marginsAdded(FrameMargins(active)), monitors)
                            : frame.topLeft(),
          frame.size()};
}

void TWindowPlace::ShowInFront()
{
  if (!m_window.isVisible()) {
    const QRect shown = FrameToShow();
    if (!m_shownBefore) {
      // Until the window manager has framed the window, its frame is guessed
      // to be the active window's.
      PlaceByFrame(
          m_window, [shown](const QMargins& margins) { return shown.marginsRemoved(margins); },
          FrameMargins(QApplication::activeWindow()));
    } else if (shown != m_frameWhenHidden && !m_window.isMaximized()) {
      m_window.setGeometry(shown.marginsRemoved(m_lastFrame));
    }
    m_shownBefore = true;
  }
  m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
  m_window.show();
  m_window.raise();
  m_window.activateWindow();
}

bool TWindowPlace::eventFilter(QObject* watched, QEvent* event)
{
  if (watched != &m_window) {
    return false;
  }
  if (event->type() == QEvent::Close || event->type() == QEvent::Hide) {
    // At closing too: openbox withdraws a hidden window's frame
    // (tst_desktop_two_monitors: hiddenFormComesOntoTheActiveMonitor).
    if (const QMargins frame = FrameMargins(&m_window); !frame.isNull()) {
      m_lastFrame = frame;
    }
  }
  if (event->type() == QEvent::Hide) {
    m_frameWhenHidden = m_window.geometry().marginsAdded(m_lastFrame);
    // openbox, xfwm4 and metacity all forget what a window hidden while
    // maximised is restored to (tst_desktop: maximisedFormRestoresAfterHidingAndShowing).
    if (m_window.isMaximized() && !event->spontaneous()) {
      m_geometryBeforeMaximised = m_window.normalGeometry();
    }
  } else if (event->type() == QEvent::WindowStateChange && m_geometryBeforeMaximised.isValid() &&
             !m_window.isMaximized() && !m_window.isMinimized() &&
             static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowMaximized)) {
    m_window.setGeometry(m_geometryBeforeMaximised);
    m_geometryBeforeMaximised = {};
  }
  return false;
}

void PlaceCentred(QWidget& window, const QScreen& screen)
{
  const QRect area = screen.geometry();
  const QSize client = window.size();
  PlaceByFrame(
      window,
      [area, client](const QMargins& margins) {
        const QSize frame = client.grownBy(margins);
        return QRect(CentredOn(area, frame), frame).marginsRemoved(margins);
      },
      FrameMargins(window.parentWidget()));
}
