// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/style/FusionFrameRect.h"

#include <QGroupBox>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

QRect FusionFrameRect(const QStyle& style, const QStyleOption& option, const QWidget* widget)
{
  constexpr int TopMargin = 3;
  const auto* box = qobject_cast<const QGroupBox*>(widget);
  // A null widget or one that is no QGroupBox counts as titled, as does a checkable box without
  // text, whose indicator needs the room.
  const bool untitled = box != nullptr && !box->isCheckable() && box->title().isEmpty();
  const int titleHeight =
      std::max(style.pixelMetric(QStyle::PM_ExclusiveIndicatorHeight), option.fontMetrics.height());
  // With an indicator 13 high and a font 16 high, the top moves down 19.
  return option.rect.adjusted(0, untitled ? TopMargin : titleHeight + TopMargin, 0, 0);
}
