// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/WindowFont.h"

#include <QFontDatabase>

QStringList DesignedFamilies()
{
  // Every Windows has Microsoft Sans Serif, the TrueType successor of the
  // designed face. The designed face itself is a bitmap face without an
  // 11 px size, which DirectWrite cannot draw. Liberation Sans, Arimo and
  // Nimbus Sans have its metrics and full Cyrillic; DejaVu Sans is wider but
  // everywhere.
  return {"Microsoft Sans Serif", "Liberation Sans", "Arimo", "Nimbus Sans", "Nimbus Sans L", "DejaVu Sans"};
}

namespace {

QStringList InstalledDesignedFamilies()
{
  const QStringList installed = QFontDatabase::families();
  QStringList families;
  for (const QString& family : DesignedFamilies()) {
    if (installed.contains(family, Qt::CaseInsensitive)) {
      families << family;
    }
  }
  // With none of them, the system's own substitutes are the best there is.
  return families.isEmpty() ? DesignedFamilies() : families;
}

}  // namespace

QFont WindowFont()
{
  static const QStringList families = InstalledDesignedFamilies();
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(11);
  return font;
}
