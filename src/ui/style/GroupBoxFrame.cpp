// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/style/GroupBoxFrame.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

#include <cmath>

namespace {

// Qt shares a fill out among its threads once it spans more than about 96
// rows of the device; a clip region can split a row into several spans.
constexpr int BandRows = 16;

}  // namespace

void TGroupBoxFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                        QPainter* painter, const QWidget* widget) const
{
  if (element != PE_FrameGroupBox) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // Each band is drawn whole and clipped, so every pixel is the one the
  // style draws in one go.
  const qreal rowsPerPixel = painter->device()->devicePixelRatio();
  const int bandHeight = std::max(1, int(std::floor(BandRows / rowsPerPixel)));
  const QRect& frame = option->rect;
  for (int top = frame.top(); top <= frame.bottom(); top += bandHeight) {
    painter->save();
    painter->setClipRect(QRect(frame.left(), top, frame.width(), bandHeight), Qt::IntersectClip);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    painter->restore();
  }
}

void DrawGroupBoxFramesInBands()
{
  QApplication::setStyle(new TGroupBoxFrameStyle(QApplication::style()->name()));
}
