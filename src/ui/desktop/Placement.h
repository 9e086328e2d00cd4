// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where windows go on the desktop's monitors. Plain geometry, so that every
// case is tested without a screen.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// The monitor that holds the largest part of the frame; the first one when
// the frame lies on none.
[[nodiscard]] QRect MonitorOf(const QRect& frame, const QList<QRect>& monitors);

// Where a hidden window's frame goes as it is shown: with more than one
// monitor, onto the active window's monitor at the offset it had from its
// own monitor's top-left corner, then left and up as far as needed to keep
// its right and bottom edges on that monitor, never past its left and top.
// Elsewhere it stays where it is.
[[nodiscard]] QPoint FrameShownOnActiveMonitor(const QRect& frame, const QRect& activeWindowFrame,
                                               const QList<QRect>& monitors);

// Where a window that belongs beside another first goes: to its right,
// tops level, or to its left where the right has no room on the monitor,
// and moved onto the monitor as far as needed where neither has.
[[nodiscard]] QPoint BesideOnTheMonitor(const QRect& other, const QSize& frame, const QRect& monitor,
                                        int gap);

// The top-left corner that centres a frame of the size on the screen; one
// larger than the screen keeps its title bar and left edge on it.
[[nodiscard]] QPoint CentredOn(const QRect& screen, const QSize& frame);
