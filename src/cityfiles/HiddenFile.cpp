// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cityfiles/HiddenFile.h"

#ifdef Q_OS_WIN
#include <QDir>

#include <windows.h>
#endif

void HideFile([[maybe_unused]] const QString& path)
{
#ifdef Q_OS_WIN
  const QString native = QDir::toNativeSeparators(path);
  const auto* name = reinterpret_cast<const wchar_t*>(native.utf16());
  const DWORD attributes = GetFileAttributesW(name);
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    SetFileAttributesW(name, attributes | FILE_ATTRIBUTE_HIDDEN);
  }
#endif
}
