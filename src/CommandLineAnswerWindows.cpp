// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLineAnswer.h"

#include <QCoreApplication>

#include <windows.h>

// Looks up the standard handle that matches the stream: null means the program has none,
// INVALID_HANDLE_VALUE that the lookup failed, and either leads to the message box, which blocks
// until dismissed.
void AnswerCommandLine(std::FILE* stream, const QString& text)
{
  const DWORD which = stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
  const HANDLE handle = GetStdHandle(which);
  if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    return;
  }
  const QString title = QCoreApplication::applicationName();
  // wchar_t is 16 bits on Windows, so UTF-16 text passes unconverted.
  MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.trimmed().utf16()),
              reinterpret_cast<const wchar_t*>(title.utf16()),
              MB_OK | MB_SETFOREGROUND | (stream == stderr ? MB_ICONERROR : MB_ICONINFORMATION));
}
