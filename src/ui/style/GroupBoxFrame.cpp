// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/style/GroupBoxFrame.h"

#include "ui/style/FusionFrameRect.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <qdrawutil.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Fusion's frame image, stretched between corners of six pixels. Counted
// from the top or left edge its rows and columns are clear, a grey line, a
// faint shadow, then a fainter fill; counted from the bottom or right edge
// the line comes first. The corners are shaded as light falls on them.
constexpr int Margin = 6;
constexpr int Width = 98;
constexpr int Height = 38;
constexpr QRgb Clear = 0x00ffffff;
constexpr QRgb Line = 0x32757575;
constexpr QRgb Shadow = 0x07000000;
constexpr QRgb Fill = 0x03000000;

struct TShade {
  int X;
  int Y;
  QRgb Colour;
};

// The corners' own pixels, placed in the smallest frame they allow, whose
// middle row and column stand for the image's stretched middle.
constexpr int Smallest = 2 * Margin + 1;
constexpr std::array Corners = {
    // Top left.
    TShade{1, 1, 0x0d272727},
    TShade{2, 1, 0x345d5d5d},
    TShade{3, 1, 0x346c6c6c},
    TShade{1, 2, 0x39626262},
    TShade{2, 2, 0x1f5a5a5a},
    TShade{3, 2, 0x0a000000},
    TShade{4, 2, 0x08000000},
    TShade{1, 3, 0x346c6c6c},
    TShade{2, 3, 0x09000000},
    TShade{2, 4, 0x08000000},
    // Top right.
    TShade{10, 1, 0x346c6c6c},
    TShade{11, 1, 0x37666666},
    TShade{12, 1, 0x0c151515},
    TShade{9, 2, 0x08000000},
    TShade{10, 2, 0x0a000000},
    TShade{11, 2, 0x1e5e5e5e},
    TShade{12, 2, 0x355b5b5b},
    TShade{11, 3, 0x09000000},
    TShade{12, 3, 0x346c6c6c},
    TShade{11, 4, 0x08000000},
    // Bottom left.
    TShade{1, 12, 0x0c151515},
    TShade{2, 12, 0x37666666},
    TShade{3, 12, 0x346c6c6c},
    TShade{1, 11, 0x355b5b5b},
    TShade{2, 11, 0x1e5e5e5e},
    TShade{3, 11, 0x0a000000},
    TShade{4, 11, 0x08000000},
    TShade{1, 10, 0x346c6c6c},
    TShade{2, 10, 0x09000000},
    TShade{2, 9, 0x08000000},
    // Bottom right.
    TShade{10, 12, 0x346c6c6c},
    TShade{11, 12, 0x345d5d5d},
    TShade{12, 12, 0x0d272727},
    TShade{9, 11, 0x08000000},
    TShade{10, 11, 0x0a000000},
    TShade{11, 11, 0x1f5a5a5a},
    TShade{12, 11, 0x39626262},
    TShade{11, 10, 0x09000000},
    TShade{12, 10, 0x346c6c6c},
    TShade{11, 9, 0x08000000},
};

QPixmap FrameImage()
{
  QImage frame(Width, Height, QImage::Format_ARGB32);
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      const int fromEdge = std::min({x, y, Width - x, Height - y});
      frame.setPixel(x, y, fromEdge == 0 ? Clear : fromEdge == 1 ? Line : fromEdge == 2 ? Shadow : Fill);
    }
  }
  for (const TShade& shade : Corners) {
    frame.setPixel(shade.X > Margin ? shade.X + Width - Smallest : shade.X,
                   shade.Y > Margin ? shade.Y + Height - Smallest : shade.Y, shade.Colour);
  }
  return QPixmap::fromImage(frame);
}

// Qt shares a stretch out among its threads once it spans more than about
// 96 rows of the device; a clip region can split a row into several spans.
constexpr int BandRows = 16;

class TGroupBoxFrameStyle : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

void TGroupBoxFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                        QPainter* painter, const QWidget* widget) const
{
  if (element != PE_FrameGroupBox) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  static const QPixmap image = FrameImage();
  const QRect frame = FusionFrameRect(*this, *option, widget);
  const QMargins margins(Margin, Margin, Margin, Margin);
  // Each band is stretched whole and clipped, so that every pixel is the one
  // a single stretch gives.
  const int bandHeight = std::max(1, int(std::floor(BandRows / painter->device()->devicePixelRatio())));
  for (int top = frame.top(); top <= frame.bottom(); top += bandHeight) {
    painter->save();
    painter->setClipRect(QRect(frame.left(), top, frame.width(), bandHeight), Qt::IntersectClip);
    qDrawBorderPixmap(painter, frame, margins, image);
    painter->restore();
  }
}

}  // namespace

void DrawGroupBoxFramesWithoutImageFiles()
{
  const QString fusion = "fusion";
  if (QApplication::style()->name() == fusion) {
    QApplication::setStyle(new TGroupBoxFrameStyle(fusion));
  }
}
