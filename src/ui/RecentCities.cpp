// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/RecentCities.h"

#include "ui/ProgramSettings.h"
#include "ui/desktop/RecentDocuments.h"

#include <QFileInfo>

namespace {

constexpr char RecentKey[] = "cities/recent";

// One file by one name, however it was reached.
QString SameFile(const QString& path)
{
  const QFileInfo file(path);
  const QString canonical = file.canonicalFilePath();
  return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
}

bool IsSameFile(const QString& one, const QString& other)
{
#ifdef Q_OS_WIN
  return SameFile(one).compare(SameFile(other), Qt::CaseInsensitive) == 0;
#else
  return SameFile(one) == SameFile(other);
#endif
}

void Keep(const QStringList& paths)
{
  ProgramSettings()->setValue(RecentKey, paths);
}

QStringList Without(QStringList paths, const QString& path)
{
  paths.removeIf([&](const QString& each) { return IsSameFile(each, path); });
  return paths;
}

}  // namespace

QStringList RecentCities()
{
  return ProgramSettings()->value(RecentKey).toStringList().mid(0, MostRecentCities);
}

void KeepAsRecent(const QString& path)
{
  QStringList paths = Without(RecentCities(), path);
  paths.prepend(SameFile(path));
  Keep(paths.mid(0, MostRecentCities));
  AddToRecentDocuments(path);
}

void ForgetRecent(const QString& path)
{
  const QStringList paths = RecentCities();
  if (const QStringList without = Without(paths, path); without != paths) {
    Keep(without);
  }
}
