// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader does first: asks each of the program's top-level
// windows for its UI Automation root, by which the program learns that
// someone listens.
//   ask-for-uia TITLE_PREFIX

#include <windows.h>

#include <cstring>

namespace {

const char* Prefix = "";
int Asked = 0;

BOOL CALLBACK Ask(HWND window, LPARAM)
{
  char title[256] = {};
  GetWindowTextA(window, title, sizeof title);
  if (std::strncmp(title, Prefix, std::strlen(Prefix)) == 0) {
    DWORD_PTR answer = 0;
    constexpr LPARAM UiaRootObjectId = -25;
    SendMessageTimeoutA(window, WM_GETOBJECT, 0, UiaRootObjectId, SMTO_ABORTIFHUNG, 5000, &answer);
    ++Asked;
  }
  return TRUE;
}

}  // namespace

int main(int argc, char* argv[])
{
  if (argc != 2) {
    return 2;
  }
  Prefix = argv[1];
  EnumWindows(Ask, 0);
  return Asked > 0 ? 0 : 1;
}
