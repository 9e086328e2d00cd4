// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Ends a Windows session for one program, as a logoff does: asks the window
// with WM_QUERYENDSESSION, tells it WM_ENDSESSION, then ends its process as
// Windows does once the message is answered.
//   end-session TITLE

#include "WindowByTitle.h"

#include <windows.h>

int main()
{
  HWND window = nullptr;
  if (!WindowByTitle(window)) {
    return 2;
  }
  DWORD processId = 0;
  if (window == nullptr || GetWindowThreadProcessId(window, &processId) == 0) {
    return 1;
  }
  HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId);
  if (process == nullptr) {
    return 1;
  }
  DWORD_PTR answer = 0;
  SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL, 5000, &answer);
  SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_NORMAL, 5000, &answer);
  TerminateProcess(process, 0);
  WaitForSingleObject(process, 5000);
  CloseHandle(process);
  return 0;
}
