// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop/Placement.h"

#include <algorithm>

namespace {

// Works out window positions from rectangles alone, keeping no state between calls. A monitor is
// chosen by the area it shares with a frame; a position is then clamped to it, left and top last,
// so that those edges win when the frame is too large.
qint64 Area(const QRect& rect)
{
  return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

}  // namespace

QRect MonitorOf(const QRect& frame, const QList<QRect>& monitors)
{
  if (monitors.isEmpty()) {
    return {};
  }
  return *std::ranges::max_element(monitors, [&](const QRect& a, const QRect& b) {
    return Area(a.intersected(frame)) < Area(b.intersected(frame));
  });
}

QPoint FrameShownOnActiveMonitor(const QRect& frame, const QRect& activeWindowFrame,
                                 const QList<QRect>& monitors)
{
  const QRect own = MonitorOf(frame, monitors);
  const QRect target = MonitorOf(activeWindowFrame, monitors);
  if (monitors.size() < 2 || target == own) {
    return frame.topLeft();
  }
  QPoint place = target.topLeft() + (frame.topLeft() - own.topLeft());
  // right() is the last pixel inside, hence the + 1: on a target from 1920 to 3199, a frame 400
  // wide at 3420 goes to 3200 - 400 = 2800.
  place.setX(std::max(target.left(), std::min(place.x(), target.right() + 1 - frame.width())));
  place.setY(std::max(target.top(), std::min(place.y(), target.bottom() + 1 - frame.height())));
  return place;
}

QPoint BesideOnTheMonitor(const QRect& other, const QSize& frame, const QRect& monitor, int gap)
{
  QPoint place(other.right() + 1 + gap, other.top());
  // On a monitor from 0 to 1919, with other from 1000 to 1599, gap 10 and a frame 400 wide, 1610 +
  // 400 passes 1920, so x becomes 590.
  if (place.x() + frame.width() > monitor.right() + 1) {
    place.setX(other.left() - gap - frame.width());
  }
  place.setX(std::max(monitor.left(), std::min(place.x(), monitor.right() + 1 - frame.width())));
  place.setY(std::max(monitor.top(), std::min(place.y(), monitor.bottom() + 1 - frame.height())));
  return place;
}

QPoint CentredOn(const QRect& screen, const QSize& frame)
{
  // A frame 2000 wide on a screen of 1920 gives -40, raised to 0.
  return {screen.left() + std::max(0, (screen.width() - frame.width()) / 2),
          screen.top() + std::max(0, (screen.height() - frame.height()) / 2)};
}
