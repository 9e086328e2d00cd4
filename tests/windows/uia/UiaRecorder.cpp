// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for UI Automation's core library, put in the system's place, as
// Qt loads the library from the system folder alone: it writes down the
// words of each notification the program raises, a line each, to the file
// ZORBEL_UIA_NOTIFICATIONS names, says that a client is listening, and
// answers every other call as the system's does where no client has asked
// for anything.

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

void Record(const wchar_t* words)
{
  char path[MAX_PATH] = {};
  if (GetEnvironmentVariableA("ZORBEL_UIA_NOTIFICATIONS", path, MAX_PATH) == 0) {
    return;
  }
  const int length = WideCharToMultiByte(CP_UTF8, 0, words, -1, nullptr, 0, nullptr, nullptr);
  std::string line(static_cast<std::size_t>(length > 0 ? length - 1 : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, words, -1, line.data(), length, nullptr, nullptr);
  if (FILE* file = std::fopen(path, "ab")) {
    std::fprintf(file, "%s\n", line.c_str());
    std::fclose(file);
  }
}

}  // namespace

// Each is exported under its plain name, as the system's library has it.
#define EXPORTED extern "C" __declspec(dllexport)

EXPORTED BOOL WINAPI UiaClientsAreListening()
{
  return TRUE;
}

EXPORTED HRESULT WINAPI UiaRaiseNotificationEvent(void*, int, int, BSTR words, BSTR)
{
  Record(words == nullptr ? L"" : words);
  return S_OK;
}

EXPORTED HRESULT WINAPI UiaHostProviderFromHwnd(HWND, void** provider)
{
  *provider = nullptr;
  return S_OK;
}

EXPORTED HRESULT WINAPI UiaRaiseAutomationEvent(void*, int)
{
  return S_OK;
}

EXPORTED HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(void*, int, VARIANT, VARIANT)
{
  return S_OK;
}

EXPORTED LRESULT WINAPI UiaReturnRawElementProvider(HWND, WPARAM, LPARAM, void*)
{
  return 0;
}
