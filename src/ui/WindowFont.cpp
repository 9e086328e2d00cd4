// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/WindowFont.h"

#include <QStringList>

QFont WindowFont()
{
  QFont font;
  // Every Windows has Microsoft Sans Serif, the TrueType successor of the
  // designed face. The designed face itself is a bitmap face without an
  // 11 px size, which DirectWrite cannot draw. Liberation Sans, Arimo and
  // Nimbus Sans have its metrics and full Cyrillic; DejaVu Sans is wider but
  // everywhere.
  font.setFamilies(
      {"Microsoft Sans Serif", "Liberation Sans", "Arimo", "Nimbus Sans", "Nimbus Sans L", "DejaVu Sans"});
  font.setPixelSize(11);
  return font;
}
