// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop/BlockedWindowPicked.h"

#include "ui/desktop/Xcb.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QTimer>
#include <QWindow>

namespace {

// Watches the X11 events Qt receives for focus arriving at a window that the modal one blocks, and
// calls m_picked for it. The context owns the object, so the filter is taken out when the context
// is destroyed. Each event is passed on to Qt, as the filter only looks.
class TBlockedWindowPicked : public QObject, public QAbstractNativeEventFilter {
public:
  TBlockedWindowPicked(QObject& context, std::function<void()> picked)
      : QObject(&context)
      , m_picked(std::move(picked))
  {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }

  ~TBlockedWindowPicked() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
  Q_DISABLE_COPY_MOVE(TBlockedWindowPicked)

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
  {
    if (eventType != "xcb_generic_event_t") {
      return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client; with it masked, 0x89 counts as 9, a focus
    // event, too.
    if ((event->response_type & ~0x80) != XCB_FOCUS_IN) {
      return false;
    }
    const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
    // The window manager's focus, not a move within the window.
    if (focus->detail == XCB_NOTIFY_DETAIL_POINTER || focus->detail == XCB_NOTIFY_DETAIL_INFERIOR) {
      return false;
    }
    QWindow* modal = QGuiApplication::modalWindow();
    // winId() would create a native window where there is none, so handle() is tested first.
    const bool blocked =
        modal != nullptr && modal->winId() != focus->event &&
        std::ranges::any_of(QGuiApplication::topLevelWindows(), [&](const QWindow* window) {
          return window != modal && window->handle() != nullptr && window->winId() == focus->event;
        });
    if (blocked) {
      // Called from the event loop, after this filter has returned; a pending call is dropped if
      // the object goes first.
      QTimer::singleShot(0, this, [this] { m_picked(); });
    }
    return false;
  }

private:
  std::function<void()> m_picked;
};

}  // namespace

void WhenABlockedWindowIsPicked(QObject& context, std::function<void()> picked)
{
  if (X11Connection() != nullptr) {
    new TBlockedWindowPicked(context, std::move(picked));
  }
}
