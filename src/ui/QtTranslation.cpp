// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/QtTranslation.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The system's own on Linux, which matches the Qt installed; the program's
// resources on Windows, where no Qt is installed beside it.
QString QtTranslations()
{
#ifdef ZORBEL_EMBEDDED_QT_TRANSLATIONS
  return ZORBEL_EMBEDDED_QT_TRANSLATIONS;
#else
  return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

}  // namespace

void InstallQtsRussian()
{
  auto* translator = new QTranslator(QCoreApplication::instance());
  // Without the file, Qt keeps its English words; nothing else changes.
  if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), "qtbase", "_", QtTranslations())) {
    QCoreApplication::installTranslator(translator);
  }
}

void AskThePlatformForRussian()
{
  const QByteArray languages = qgetenv("LANGUAGE");
  if (!languages.startsWith("ru")) {
    qputenv("LANGUAGE", languages.isEmpty() ? QByteArray("ru") : "ru:" + languages);
  }
}
