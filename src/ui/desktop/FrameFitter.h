// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Places a window by its outer frame before the window manager has drawn
// that frame. The client area is placed, not the frame: window managers
// differ in where they put the frame of a window they have not framed yet
// (tst_desktop: formsOpenWithTheirDesignedFrames, refusalBoxIsCentred).
#pragma once

#include <QMargins>
#include <QRect>

#include <functional>

class QWidget;

// The client area that gives the wanted frame, were it drawn with the margins.
using ClientAreaForFrame = std::function<QRect(const QMargins& frame)>;

// Places the window by its own frame where the platform knows it already,
// else with the frame guessed to have the margins; once it is shown and the
// window manager has drawn another frame, places it once more.
void PlaceByFrame(QWidget& window, const ClientAreaForFrame& clientArea, const QMargins& guessed);

// The frame the player sees around a window, as the window system reports
// it; null where it does not know it yet (FrameMargins.cpp,
// FrameMarginsWindows.cpp).
[[nodiscard]] QMargins FrameMargins(const QWidget* window);

// Whether a window of that size can have a frame of those margins: none
// negative, none null, together no larger than the window; Qt's own figure
// can be none under KWin (tst_placement: onlyAPossibleFrameIsUsed).
[[nodiscard]] bool CanBeAFrame(const QMargins& margins, const QSize& window);
