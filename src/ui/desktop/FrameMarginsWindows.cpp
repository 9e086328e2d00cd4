// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop/FrameFitter.h"

#include <QWidget>

#include <dwmapi.h>
#include <windows.h>

// Windows: asked of Windows itself, which knows a window's frame as soon as
// the window exists. Qt's own figure assumes the borders that Windows 10's
// compositor keeps invisible, which Wine draws (tests/windows:
// forms_and_box_in_place_wine_frames). The compositor says where the visible
// frame ends; without one, the window's rectangle is all visible.
QMargins FrameMargins(const QWidget* window)
{
  if (window == nullptr || window->internalWinId() == 0) {
    return {};
  }
  const auto handle = reinterpret_cast<HWND>(window->internalWinId());
  RECT outer{};
  if (FAILED(DwmGetWindowAttribute(handle, DWMWA_EXTENDED_FRAME_BOUNDS, &outer, sizeof outer)) &&
      GetWindowRect(handle, &outer) == FALSE) {
    return {};
  }
  RECT client{};
  POINT origin{};
  if (GetClientRect(handle, &client) == FALSE || ClientToScreen(handle, &origin) == FALSE) {
    return {};
  }
  // Windows counts device pixels, Qt device-independent ones.
  const qreal ratio = window->devicePixelRatioF();
  return {qRound((origin.x - outer.left) / ratio), qRound((origin.y - outer.top) / ratio),
          qRound((outer.right - origin.x - client.right) / ratio),
          qRound((outer.bottom - origin.y - client.bottom) / ratio)};
}
