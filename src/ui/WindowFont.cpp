// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFont.h"

#include <QStringList>

QFont WindowFont()
{
  QFont font;
  // The designed face is seldom installed outside Windows. Liberation Sans,
  // Arimo and Nimbus Sans have its metrics and full Cyrillic; DejaVu Sans is
  // wider but everywhere.
  font.setFamilies(
      {"MS Sans Serif", "Liberation Sans", "Arimo", "Nimbus Sans", "Nimbus Sans L", "DejaVu Sans"});
  font.setPixelSize(11);
  return font;
}
