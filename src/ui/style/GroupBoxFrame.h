// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Fusion draws a group box's frame by stretching an image. Reading it makes
// the first paint load every image-format plugin installed, to ask each
// whether it reads the image; and Qt hands a stretch over many rows to its
// pool of painting threads, which the first paint waits to start. This
// style stretches an image of the same pixels, made in code, into the same
// place, band by band, each too low to be shared out; so the frame stays
// Fusion's, pixel for pixel, at every scale. Every other element is left as
// it is. Proved by tst_groupboxframe, measured by scripts/bench.
#pragma once

#include <QProxyStyle>

class TGroupBoxFrameStyle : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

// Over the application's style, if it is a Fusion that stretches an image,
// before the first window.
void DrawGroupBoxFramesWithoutImageFiles();
