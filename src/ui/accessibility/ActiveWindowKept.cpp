// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/ActiveWindowKept.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

QWidget* WidgetOf(const QWindow* window)
{
  for (QWidget* topLevel : QApplication::topLevelWidgets()) {
    if (topLevel->windowHandle() == window && topLevel->isVisible()) {
      return topLevel;
    }
  }
  return nullptr;
}

void MakeTheFocusedWindowActive()
{
  if (QApplication::activeWindow() != nullptr || QApplication::activePopupWidget() != nullptr) {
    return;
  }
  if (QWidget* focused = WidgetOf(QGuiApplication::focusWindow())) {
    // The one call that tells Qt's widgets of an activation the system has
    // made already; asking the system again would change nothing.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(focused);
    QT_WARNING_POP
  }
}

// Looks once the events of the moment have been handled.
void LookSoon()
{
  QTimer::singleShot(0, qApp, MakeTheFocusedWindowActive);
}

class TPopupsClosing : public QObject {
protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() == QEvent::Hide && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->windowType() == Qt::Popup) {
      LookSoon();
    }
    return false;
  }
};

}  // namespace

void KeepTheActiveWindowKnown()
{
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, LookSoon);
  auto* popups = new TPopupsClosing;
  popups->setParent(qApp);
  qApp->installEventFilter(popups);
}
