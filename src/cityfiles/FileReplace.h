// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A file's whole new text put in place of the old as each platform makes it
// last through a power cut: written beside it, flushed to the disk, renamed
// over it, and the rename itself on the disk too, by the folder synced
// (FileReplacePosix.cpp) or the move written through (FileReplaceWindows.cpp).
// Proved by tst_citykeeper_power_cut.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct TReplaceFailure {
  QString Problem;
  // Another program held the old file up, as Windows' indexers do for a
  // moment after each write: worth trying again. Never on Linux, where a
  // file is replaced whoever has it open.
  bool HeldUp = false;
};

std::optional<TReplaceFailure> ReplaceFileText(const QString& path, const QByteArray& text);

// Whether another program has the file open so that no other may read it,
// as a backup program may for a while: only on Windows.
bool HeldFromReaders(const QString& path);

// Why a file there cannot be replaced so, known before anything is written.
enum class TReplaceObstacle {
  // Its folder has no room for the longer names of the new file and the lock.
  NameTooLong,
  // The file has other names (hard links), which a rename would leave
  // holding the old text.
  OtherNames,
};
std::optional<TReplaceObstacle> ObstacleToReplacing(const QString& path);
