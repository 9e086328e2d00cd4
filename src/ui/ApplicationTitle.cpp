// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ApplicationTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

// Builds a title from an executable's path, or from the running program's own.
QString ApplicationTitleFrom(const QString& executablePath)
{
  const QString fileName = QFileInfo(executablePath).fileName();
  // Without a dot, indexOf gives -1, and left(-1) keeps the whole name.
  const QString name = fileName.left(fileName.indexOf('.'));
  return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle()
{
  return ApplicationTitleFrom(QCoreApplication::applicationFilePath());
}
