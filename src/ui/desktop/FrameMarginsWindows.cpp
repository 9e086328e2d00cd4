// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop/FrameFitter.h"

#include <QWidget>

#include <dwmapi.h>
#include <windows.h>

// Windows: asked of its compositor, as Qt's figure counts borders that are
// invisible on Windows 10 but drawn by Wine (tests/windows:
// forms_and_box_in_place_wine_frames); without one, all of it is visible.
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
