// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A path as Windows' own file calls take it, for the Windows files of this
// folder only.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

// Beyond MAX_PATH only in the form that turns off Windows' own parsing,
// which needs the whole path spelt out.
inline QString WholePath(const QString& path)
{
  const QString native = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
  if (native.startsWith(QLatin1String("\\\\?\\"))) {
    return native;
  }
  if (native.startsWith(QLatin1String("\\\\"))) {
    return QStringLiteral("\\\\?\\UNC\\") + native.mid(2);
  }
  return QStringLiteral("\\\\?\\") + native;
}

inline const wchar_t* Wide(const QString& text)
{
  return reinterpret_cast<const wchar_t*>(text.utf16());
}
