// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cityfiles/FileReplace.h"

#include <QDir>

#include <windows.h>

namespace {

QString WindowsProblem(DWORD error)
{
  wchar_t* text = nullptr;
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                 nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  const QString problem = QString::fromWCharArray(text != nullptr ? text : L"").trimmed();
  LocalFree(text);
  return problem;
}

}  // namespace

// QSaveFile's rename does not ask Windows to write the move through before it
// returns, so the file is the program's own: written beside the city under a
// name of this program's, flushed, and moved over the city.
std::optional<TReplaceFailure> ReplaceFileText(const QString& path, const QByteArray& text)
{
  const QString target = QDir::toNativeSeparators(path);
  const QString written = target + QStringLiteral(".%1.new").arg(GetCurrentProcessId());
  const auto* writtenName = reinterpret_cast<const wchar_t*>(written.utf16());
  HANDLE file =
      CreateFileW(writtenName, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return TReplaceFailure{WindowsProblem(GetLastError())};
  }
  DWORD size = 0;
  const bool whole =
      WriteFile(file, text.constData(), static_cast<DWORD>(text.size()), &size, nullptr) != FALSE &&
      size == static_cast<DWORD>(text.size()) && FlushFileBuffers(file) != FALSE;
  const DWORD writeError = GetLastError();
  CloseHandle(file);
  if (!whole) {
    DeleteFileW(writtenName);
    return TReplaceFailure{WindowsProblem(writeError)};
  }
  if (MoveFileExW(writtenName, reinterpret_cast<const wchar_t*>(target.utf16()),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == FALSE) {
    const DWORD error = GetLastError();
    DeleteFileW(writtenName);
    return TReplaceFailure{WindowsProblem(error),
                           error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED};
  }
  return std::nullopt;
}
