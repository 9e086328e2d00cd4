// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether Windows keeps the window of that title above every window that is
// not topmost: "1" or "0".
//   topmost-by-windows TITLE

#include "WindowByTitle.h"

#include <windows.h>

#include <cstdio>

int main()
{
  HWND window = nullptr;
  if (!WindowByTitle(window)) {
    return 2;
  }
  if (window == nullptr) {
    return 1;
  }
  std::printf("%d\n", (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0 ? 1 : 0);
  return 0;
}
