// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/SpokenMessage.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>

namespace {

// The folder by its own name: the player knows where their folders are.
QString SpokenFolder(const QString& folder)
{
  // Both paths are cleaned before they are compared, so a trailing slash does not hide the home
  // folder.
  const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(folder));
  if (clean == QDir::cleanPath(QDir::homePath())) {
    return "в домашней папке";
  }
  // A cleaned root such as "/" still ends in its slash, so it has no file name.
  const QString name = QFileInfo(clean).fileName();
  if (name.isEmpty()) {
    return "в корне диска";
  }
  return "в папке " + name;
}

QString SpokenPath(const QString& path)
{
  const QFileInfo file(QDir::fromNativeSeparators(path));
  // Only the last suffix is dropped: "/srv/data/a.b.txt" is said as "a.b, в папке data".
  return file.completeBaseName() + ", " + SpokenFolder(file.absolutePath());
}

}  // namespace

QString SpokenMessage(const QString& shown)
{
  static const QRegularExpression quoted("«([^»]*)»");
  QString spoken;
  qsizetype from = 0;
  for (const QRegularExpressionMatch& match : quoted.globalMatch(shown)) {
    spoken += shown.mid(from, match.capturedStart() - from);
    const QString inside = match.captured(1);
    const bool isPath = inside.contains('/') || inside.contains('\\');
    spoken += isPath ? SpokenPath(inside) : inside;
    from = match.capturedEnd();
  }
  spoken += shown.mid(from);
  static const QRegularExpression aside(R"(\s*\(([^()]*)\))");
  // Space must follow the colon, so "12:30" stays whole.
  static const QRegularExpression pause(R"(\s*(:|—)\s+)");
  // "Отменить: Каторга (Диктатура)" first becomes "Отменить: Каторга, Диктатура", then "Отменить.
  // Каторга, Диктатура".
  return spoken.replace(aside, ", \\1").replace(pause, ". ");
}
