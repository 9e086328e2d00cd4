// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/style/FusionFrameRect.h"

#include <QStyleOption>

QRect FusionFrameRect(const QStyle& /*style*/, const QStyleOption& option, const QWidget* /*widget*/)
{
  return option.rect;
}
