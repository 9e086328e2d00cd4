// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/ActivationToldOnce.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

struct TTold {
  QPointer<QWidget> Window;
  bool Active = false;
};

// What the bus was last told of each window's activation.
std::vector<TTold>& Told()
{
  static std::vector<TTold> told;
  return told;
}

// Qt tells of a window's activation by its widget.
QWidget* WindowOf(QObject* object)
{
  auto* widget = qobject_cast<QWidget*>(object);
  return widget != nullptr && widget->isWindow() ? widget : nullptr;
}

bool OnlyActivationChanged(QAccessibleEvent* event)
{
  if (event->type() != QAccessible::StateChanged) {
    return false;
  }
  QAccessible::State activation;
  activation.active = true;
  return static_cast<QAccessibleStateChangeEvent*>(event)->changedStates() == activation;
}

void Tell(QAccessibleEvent* event);

// Qt's own way to the bus, past this handler.
void PassOn(QAccessibleEvent* event)
{
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(Tell);
}

// A window Qt holds active that the bus was last told is not: told again,
// with its focused control, as Qt tells an activation.
void TellAgainWhereTheBusIsWrong()
{
  for (const TTold& told : Told()) {
    QWidget* window = told.Window;
    if (window == nullptr || told.Active || !window->isActiveWindow()) {
      continue;
    }
    QAccessible::State activation;
    activation.active = true;
    QAccessibleStateChangeEvent activated(window, activation);
    QAccessible::updateAccessibility(&activated);
    if (QWidget* focused = window->focusWidget()) {
      QAccessibleEvent focus(focused, QAccessible::Focus);
      QAccessible::updateAccessibility(&focus);
    }
    return;
  }
}

// Whether the bus is to be told: the bus reads the window's state as it is
// told, so what it hears is that state.
bool WorthTelling(QAccessibleEvent* event)
{
  QAccessibleInterface* reported = event->accessibleInterface();
  QWidget* window = reported != nullptr ? WindowOf(reported->object()) : nullptr;
  if (window == nullptr) {
    return true;
  }
  const bool active = reported->state().active;
  auto& told = Told();
  std::erase_if(told, [](const TTold& known) { return known.Window.isNull(); });
  // Qt may read the state before it has changed: once the program is idle,
  // the bus is put right.
  QTimer::singleShot(0, qApp, TellAgainWhereTheBusIsWrong);
  const auto known =
      std::ranges::find_if(told, [window](const TTold& state) { return state.Window == window; });
  if (known == told.end()) {
    told.push_back({window, active});
    return true;
  }
  const bool repeated = known->Active == active;
  known->Active = active;
  const bool underAPopup = QApplication::activePopupWidget() != nullptr;
  return !repeated || !active || !underAPopup;
}

void Tell(QAccessibleEvent* event)
{
  if (!OnlyActivationChanged(event) || WorthTelling(event)) {
    PassOn(event);
  }
}

}  // namespace

void TellActivationsOnce()
{
  QAccessible::installUpdateHandler(Tell);
}
