// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/RecentCities.h"

#include "cityfiles/SameFile.h"
#include "ui/ProgramSettings.h"
#include "ui/desktop/RecentDocuments.h"

namespace {

// Keeps a list of city paths under one settings key, read afresh for each operation and written
// back whole, with entries compared as files rather than as text.
constexpr char RecentKey[] = "cities/recent";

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
  // Taking the file out first moves a known one to the front instead of doubling it; a new one
  // added to nine makes ten, and the cut below drops the oldest.
  QStringList paths = Without(RecentCities(), path);
  paths.prepend(OneNameOf(path));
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
