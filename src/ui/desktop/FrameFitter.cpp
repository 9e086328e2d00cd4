// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop/FrameFitter.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// The frame reported for the window, null where it is not known or
// cannot be one.
QMargins ReportedFrame(const QWidget& window)
{
  const QMargins reported = FrameMargins(&window);
  return CanBeAFrame(reported, window.size()) ? reported : QMargins();
}

// Lives on the window until its first frame is known.
class TFrameFitter : public QObject {
public:
  TFrameFitter(QWidget& window, ClientAreaForFrame clientArea, const QMargins& guessed)
      : QObject(&window)
      , m_window(window)
      , m_clientArea(std::move(clientArea))
      , m_guessed(guessed)
  {
    m_window.windowHandle()->installEventFilter(this);
    m_lookAgain.setInterval(std::chrono::milliseconds(20));
    connect(&m_lookAgain, &QTimer::timeout, this, &TFrameFitter::Fit);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    QWindow* handle = m_window.windowHandle();
    if (watched == handle && event->type() == QEvent::Expose && handle->isExposed()) {
      Fit();
    }
    return QObject::eventFilter(watched, event);
  }

private:
  void Fit()
  {
    const QMargins drawn = ReportedFrame(m_window);
    if (drawn.isNull()) {
      // A busy window manager can tell a window's frame only after it has
      // shown the window, and show it no more (tst_desktop_fluxbox:
      // refusalBoxIsCentred): it is asked again for a while.
      if (!m_lookAgain.isActive()) {
        m_stopLooking.setRemainingTime(std::chrono::seconds(2));
        m_lookAgain.start();
      } else if (m_stopLooking.hasExpired()) {
        m_lookAgain.stop();
        deleteLater();
      }
      return;
    }
    if (drawn != m_guessed && !m_window.isMaximized()) {
      m_window.setGeometry(m_clientArea(drawn));
    }
    m_lookAgain.stop();
    deleteLater();
  }

  QWidget& m_window;
  ClientAreaForFrame m_clientArea;
  QMargins m_guessed;
  QTimer m_lookAgain;
  QDeadlineTimer m_stopLooking;
};

}  // namespace

bool CanBeAFrame(const QMargins& margins, const QSize& window)
{
  const bool noneNegative =
      margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 && margins.bottom() >= 0;
  return noneNegative && !margins.isNull() && margins.left() + margins.right() <= window.width() &&
         margins.top() + margins.bottom() <= window.height();
}

void PlaceByFrame(QWidget& window, const ClientAreaForFrame& clientArea, const QMargins& guessed)
{
  // The native window is made in its place: under metacity, Qt's own figure
  // for the frame of a window placed only after it was made stays empty
  // (tst_desktop_metacity).
  window.setGeometry(clientArea(guessed));
  window.winId();
  // Windows knows a window's frame as soon as the window exists, an X11
  // window manager only once it has framed it.
  const QMargins known = ReportedFrame(window);
  const QMargins margins = known.isNull() ? guessed : known;
  if (margins != guessed) {
    window.setGeometry(clientArea(margins));
  }
  new TFrameFitter(window, clientArea, margins);
}
