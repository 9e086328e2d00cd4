// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/CaptionFit.h"

#include <QPushButton>

namespace {

// Room on either side of a caption, inside its button.
constexpr int CaptionMargin = 4;
// Smaller than this, a caption would no longer be read comfortably.
constexpr int SmallestPixelSize = 8;

bool Fits(const QPushButton& button, const QFont& font)
{
  return QFontMetrics(font).horizontalAdvance(button.text()) + 2 * CaptionMargin <= button.width();
}

}  // namespace

void FitCaption(QPushButton& button)
{
  QFont font = button.font();
  while (!Fits(button, font) && font.pixelSize() > SmallestPixelSize) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  if (font != button.font()) {
    button.setFont(font);
  }
}
