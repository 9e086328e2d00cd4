// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the X window manager of tests/desktop says and does, asked the way a
// pager or a taskbar asks it: through xprop and xdotool, not through Qt, so
// that Qt's own view of its windows is what is judged.
#pragma once

#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace WindowManager {

inline QString Run(const QString& program, const QStringList& arguments)
{
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(5000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString WindowId(const QWidget& window)
{
  return QString::number(window.winId());
}

// The name the manager gives itself, such as "Openbox", "Xfwm4" or "Metacity".
inline QString Name()
{
  const QString check = Run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
  const QString id = QRegularExpression("window id # (0x[0-9a-f]+)").match(check).captured(1);
  return QRegularExpression("= \"([^\"]*)\"").match(Run("xprop", {"-id", id, "_NET_WM_NAME"})).captured(1);
}

// The frame the manager says it drew around the window; null before it has.
inline QMargins Frame(const QWidget& window)
{
  const QString extents = Run("xprop", {"-id", WindowId(window), "_NET_FRAME_EXTENTS"});
  const auto match = QRegularExpression(R"(= (\d+), (\d+), (\d+), (\d+))").match(extents);
  if (!match.hasMatch()) {
    return {};
  }
  // left, right, top, bottom
  return {match.captured(1).toInt(), match.captured(3).toInt(), match.captured(2).toInt(),
          match.captured(4).toInt()};
}

inline QRect OuterFrame(const QWidget& window)
{
  return window.geometry().marginsAdded(Frame(window));
}

inline QStringList AllowedActions(const QWidget& window)
{
  const QString actions = Run("xprop", {"-id", WindowId(window), "_NET_WM_ALLOWED_ACTIONS"});
  return actions.section('=', 1).simplified().split(", ");
}

inline bool IsActive(const QWidget& window)
{
  return Run("xdotool", {"getactivewindow"}).trimmed() == WindowId(window);
}

// Whether the window is active at three looks, a tenth of a second apart.
inline bool StaysActive(const QWidget& window)
{
  for (int look = 0; look < 3; ++look) {
    if (look > 0) {
      QTest::qWait(100);
    }
    if (!IsActive(window)) {
      return false;
    }
  }
  return true;
}

// Whether the manager keeps the window minimised (iconic, or hidden), whatever
// Qt believes.
inline bool IsMinimised(const QWidget& window)
{
  const QString state = Run("xprop", {"-id", WindowId(window), "WM_STATE", "_NET_WM_STATE"});
  return state.contains("Iconic") || state.contains("_NET_WM_STATE_HIDDEN");
}

// As the minimise button of the window's title bar.
inline void Minimise(const QWidget& window)
{
  Run("xdotool", {"windowminimize", WindowId(window)});
}

// As a click on the window's entry in a taskbar.
inline void ActivateFromTaskbar(const QWidget& window)
{
  Run("xdotool", {"windowactivate", WindowId(window)});
}

// As the player's Alt+F4, which the manager takes for the active window.
inline void PressAltF4()
{
  Run("xdotool", {"key", "alt+F4"});
}

}  // namespace WindowManager
