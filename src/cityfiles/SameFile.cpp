// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cityfiles/SameFile.h"

#include <QFileInfo>

bool IsSameFile(const QString& one, const QString& other)
{
  const QFileInfo first(one);
  const QFileInfo second(other);
  // QFileInfo counts any two missing files as one, by their empty canonical
  // paths.
  if (!first.exists() || !second.exists()) {
    return first.absoluteFilePath() == second.absoluteFilePath();
  }
  return first == second;
}

QString OneNameOf(const QString& path)
{
  const QFileInfo file(path);
  const QString canonical = file.canonicalFilePath();
  return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
}
