// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where Windows has a window: its visible frame, as the compositor bounds it
// where there is one, and its client area, both in screen pixels, on one
// line: "X Y WIDTH HEIGHT X Y WIDTH HEIGHT".
//   frame-by-windows TITLE

#include "WindowByTitle.h"

#include <dwmapi.h>
#include <windows.h>

#include <cstdio>

int main()
{
  HWND window = nullptr;
  if (!WindowByTitle(window)) {
    return 2;
  }
  RECT frame{};
  RECT client{};
  POINT origin{};
  if (window == nullptr ||
      (FAILED(DwmGetWindowAttribute(window, DWMWA_EXTENDED_FRAME_BOUNDS, &frame, sizeof frame)) &&
       GetWindowRect(window, &frame) == FALSE) ||
      GetClientRect(window, &client) == FALSE || ClientToScreen(window, &origin) == FALSE) {
    return 1;
  }
  std::printf("%ld %ld %ld %ld %ld %ld %ld %ld\n", frame.left, frame.top, frame.right - frame.left,
              frame.bottom - frame.top, origin.x, origin.y, client.right, client.bottom);
  return 0;
}
