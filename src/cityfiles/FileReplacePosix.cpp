// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cityfiles/FileReplace.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The rename is the folder's change, which a power cut can still take until
// the folder itself is on the disk.
std::optional<QString> SyncFolderOf(const QString& path)
{
  const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                            O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) {
    return std::nullopt;
  }
  const int synced = ::fsync(folder);
  const int error = errno;
  ::close(folder);
  // Some file systems cannot sync a folder at all; only a failing disk is a fault.
  if (synced != 0 && error == EIO) {
    return QString::fromLocal8Bit(std::strerror(error));
  }
  return std::nullopt;
}

}  // namespace

std::optional<TReplaceObstacle> ObstacleToReplacing(const QString& path)
{
  const QFileInfo file(path);
  // QSaveFile's ".XXXXXX" is the longest, one more than the lock's ".NAME.lock".
  constexpr qsizetype LongestAddition = 7;
  const long longestName = ::pathconf(QFile::encodeName(file.absolutePath()).constData(), _PC_NAME_MAX);
  if (longestName > 0 && QFile::encodeName(file.fileName()).size() + LongestAddition > longestName) {
    return TReplaceObstacle::NameTooLong;
  }
  struct stat status = {};
  if (::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode) &&
      status.st_nlink > 1) {
    return TReplaceObstacle::OtherNames;
  }
  return std::nullopt;
}

std::optional<TReplaceFailure> ReplaceFileText(const QString& path, const QByteArray& text)
{
  QSaveFile file(path);
  // The flush first: commit() would rename a file that a full disk left
  // empty over the city and report success. It then syncs the new file to
  // the disk before the rename.
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush() ||
      !file.commit()) {
    return TReplaceFailure{file.errorString()};
  }
  if (const std::optional<QString> problem = SyncFolderOf(path)) {
    return TReplaceFailure{*problem};
  }
  return std::nullopt;
}

bool HeldFromReaders(const QString& /*path*/)
{
  return false;
}
