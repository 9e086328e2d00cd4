// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cityfiles/FileReplace.h"

#include "cityfiles/WindowsPath.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

namespace {

// Replaces a file on Windows by writing the new text to a second file beside it, flushing that and
// moving it over the target, so that a failed write leaves the old text in place.
// ObstacleToReplacing and HeldFromReaders only ask about the file and change nothing. Paths go
// through WholePath before each call, and a failure carries Windows' own message for its error
// code.
QString WindowsProblem(DWORD error)
{
  wchar_t* text = nullptr;
  // With FORMAT_MESSAGE_ALLOCATE_BUFFER the call allocates the text and stores its address through
  // the pointer, hence the cast and the LocalFree below. If there is no message, the pointer stays
  // null and the problem is empty.
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                 nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  const QString problem = QString::fromWCharArray(text != nullptr ? text : L"").trimmed();
  LocalFree(text);
  return problem;
}

}  // namespace

std::optional<TReplaceObstacle> ObstacleToReplacing(const QString& path)
{
  // The longest of the program's own names beside it: ".4294967295.new".
  constexpr qsizetype LongestAddition = 15;
  constexpr qsizetype LongestName = 255;
  // A name of 240 characters still passes, as 240 + 15 is 255; one of 241 does not.
  if (QFileInfo(path).fileName().size() + LongestAddition > LongestName) {
    return TReplaceObstacle::NameTooLong;
  }
  const QString whole = WholePath(path);
  // Asking for no access rights is enough to read the link count, and does not need the right to
  // read the text.
  HANDLE file = CreateFileW(Wide(whole), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  // A file that cannot be opened, a missing one included, counts as no obstacle.
  if (file == INVALID_HANDLE_VALUE) {
    return std::nullopt;
  }
  BY_HANDLE_FILE_INFORMATION information = {};
  const bool known = GetFileInformationByHandle(file, &information) != FALSE;
  CloseHandle(file);
  if (known && information.nNumberOfLinks > 1) {
    return TReplaceObstacle::OtherNames;
  }
  return std::nullopt;
}

// QSaveFile's rename does not ask Windows to write the move through before it
// returns, so the file is the program's own: written beside the city under a
// name of this program's, flushed, and moved over the city.
std::optional<TReplaceFailure> ReplaceFileText(const QString& path, const QByteArray& text)
{
  const QString target = WholePath(path);
  // The process number keeps two running copies of the program from writing to the same new file.
  const QString written = target + QStringLiteral(".%1.new").arg(GetCurrentProcessId());
  // The pointer leads into the string above, which therefore has to live until the last call that
  // uses the name.
  const wchar_t* writtenName = Wide(written);
  HANDLE file =
      CreateFileW(writtenName, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return TReplaceFailure{WindowsProblem(GetLastError())};
  }
  DWORD size = 0;
  const bool whole =
      WriteFile(file, text.constData(), static_cast<DWORD>(text.size()), &size, nullptr) != FALSE &&
      size == static_cast<DWORD>(text.size()) && FlushFileBuffers(file) != FALSE;
  // Taken before CloseHandle and DeleteFileW, either of which may set another error.
  const DWORD writeError = GetLastError();
  CloseHandle(file);
  if (!whole) {
    DeleteFileW(writtenName);
    return TReplaceFailure{WindowsProblem(writeError)};
  }
  if (MoveFileExW(writtenName, Wide(target), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == FALSE) {
    // Kept before the clean-up for the same reason: both the message and HeldUp depend on it.
    const DWORD error = GetLastError();
    DeleteFileW(writtenName);
    return TReplaceFailure{WindowsProblem(error),
                           error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED};
  }
  return std::nullopt;
}

bool HeldFromReaders(const QString& path)
{
  // Shares everything itself, so that a sharing violation comes from how the other program opened
  // the file.
  HANDLE file =
      CreateFileW(Wide(WholePath(path)), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    CloseHandle(file);
    return false;
  }
  // Other failures, such as a missing file, do not count as held.
  return GetLastError() == ERROR_SHARING_VIOLATION;
}
