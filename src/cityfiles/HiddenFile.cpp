// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cityfiles/HiddenFile.h"

#ifdef Q_OS_WIN
#include "cityfiles/WindowsPath.h"

#include <windows.h>
#endif

// Adds the hidden attribute on Windows to those the file already has, and does nothing elsewhere;
// a file whose attributes cannot be read is left alone.
void HideFile([[maybe_unused]] const QString& path)
{
#ifdef Q_OS_WIN
  const QString whole = WholePath(path);
  const wchar_t* name = Wide(whole);
  const DWORD attributes = GetFileAttributesW(name);
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    SetFileAttributesW(name, attributes | FILE_ATTRIBUTE_HIDDEN);
  }
#endif
}
