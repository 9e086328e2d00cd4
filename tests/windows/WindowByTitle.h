// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The helpers here are run as "HELPER TITLE": the window of that title, or
// null where there is none; false where the command line is not so.
#pragma once

#include <windows.h>

#include <shellapi.h>

inline bool WindowByTitle(HWND& window)
{
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr || count != 2) {
    return false;
  }
  window = FindWindowW(nullptr, arguments[1]);
  LocalFree(arguments);
  return true;
}
