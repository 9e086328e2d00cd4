// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop/ProgramWindowList.h"

#include "ui/desktop/InFront.h"
#include "ui/desktop/KeptInSight.h"
#include "ui/desktop/PlatformDialog.h"
#include "ui/desktop/WindowPlace.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The program's one list, gone with it.
QPointer<TProgramWindowList>& TheList()
{
  static QPointer<TProgramWindowList> list;
  return list;
}

// A window of its own on the desktop, not a menu, a tooltip or a list's popup.
bool IsProgramWindow(const QWidget& widget)
{
  return widget.isWindow() && (widget.windowType() == Qt::Window || widget.windowType() == Qt::Dialog);
}

QWidget* WidgetOf(const QWindow* window)
{
  const QWidgetList windows = QApplication::topLevelWidgets();
  const auto found = std::ranges::find_if(
      windows, [window](const QWidget* widget) { return widget->windowHandle() == window; });
  return found != windows.end() && IsProgramWindow(**found) ? *found : nullptr;
}

// A window's rules are taken once, though it may be shown again.
constexpr char RulesTaken[] = "zorbel_rules_taken";

}  // namespace

TProgramWindowList::TProgramWindowList(QWidget& mainWindow)
    : m_mainWindow(mainWindow)
{
  TheList() = this;
  qApp->installEventFilter(this);
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TProgramWindowList::FocusMoved);
}

QWidgetList TProgramWindowList::Companions() const
{
  QWidgetList companions;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget != &m_mainWindow && IsProgramWindow(*widget) && widget->isVisible() && !widget->isModal()) {
      companions << widget;
    }
  }
  std::ranges::stable_sort(companions, {}, [this](QWidget* companion) {
    return m_byActivation.indexOf(QPointer<QWidget>(companion));
  });
  return companions;
}

QWidget& TProgramWindowList::WindowPlayerIsIn() const
{
  for (qsizetype later = m_byActivation.size() - 1; later >= 0; --later) {
    QWidget* window = m_byActivation.at(later);
    if (window != nullptr && window->isVisible() && !window->isMinimized()) {
      return *window;
    }
  }
  return m_mainWindow;
}

bool TProgramWindowList::eventFilter(QObject* watched, QEvent* event)
{
  if (event->type() != QEvent::Show) {
    return false;
  }
  // A dialog the platform draws in Qt's place shows no window of Qt's.
  if (auto* widget = qobject_cast<QWidget*>(watched);
      widget != nullptr && widget->isWindow() && widget->isModal() &&
      widget->testAttribute(Qt::WA_DontShowOnScreen) && !widget->property(RulesTaken).isValid()) {
    widget->setProperty(RulesTaken, true);
    KeepPlatformDialogInSight(*widget, m_mainWindow);
    return false;
  }
  // A widget's window is shown after the widget's own showEvent has settled
  // its size, and before the window manager is asked to map it: the place
  // is chosen once, where the player first sees the window.
  if (watched->isWidgetType()) {
    return false;
  }
  QWidget* shown = WidgetOf(qobject_cast<QWindow*>(watched));
  if (shown == nullptr) {
    return false;
  }
  SetKeptInFront(*shown, m_inFront);
  if (shown == &m_mainWindow || !shown->isModal() || shown->property(RulesTaken).isValid()) {
    return false;
  }
  shown->setProperty(RulesTaken, true);
  const QWidget* owner = shown->parentWidget();
  PlaceCentred(*shown, owner != nullptr ? *owner->screen() : *QGuiApplication::primaryScreen());
  KeepInSight(*shown, m_mainWindow);
  return false;
}

void TProgramWindowList::KeepInFront(bool inFront)
{
  m_inFront = inFront;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (IsProgramWindow(*widget)) {
      SetKeptInFront(*widget, inFront);
    }
  }
}

void TProgramWindowList::FocusMoved(QWindow* window)
{
  QWidget* active = window != nullptr ? WidgetOf(window) : nullptr;
  if (active == nullptr || active->isModal()) {
    return;
  }
  m_byActivation.removeIf(
      [active](const QPointer<QWidget>& each) { return each == nullptr || each == active; });
  m_byActivation << active;
}

QWidget* WindowPlayerIsIn()
{
  return TheList() != nullptr ? &TheList()->WindowPlayerIsIn() : QApplication::activeWindow();
}
