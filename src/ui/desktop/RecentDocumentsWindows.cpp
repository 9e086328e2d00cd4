// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop/RecentDocuments.h"

#include <QDir>
#include <QString>

#include <windows.h>

#include <shlobj.h>

void AddToRecentDocuments(const QString& path)
{
  const QString native = QDir::toNativeSeparators(path);
  // The shell reads a null-terminated UTF-16 path, which utf16() gives; the pointer is into
  // native, so native must outlive the call.
  SHAddToRecentDocs(SHARD_PATHW, reinterpret_cast<const wchar_t*>(native.utf16()));
}
