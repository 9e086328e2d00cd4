// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Fusion draws a group box's frame from an image, and reading that image
// costs the program's first paint the search through every image-format
// plugin installed. This style makes the same image in code and has Qt
// stretch it as Fusion does, so that the frame is the same pixel for pixel,
// and leaves every other element, and every other style, as it is. (The
// stretch itself still starts Qt's pool of threads.) Proved by
// tst_groupboxframe, measured by scripts/bench.
#pragma once

#include <QProxyStyle>

class TGroupBoxFrameStyle : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

// Over the application's own style, before the first window.
void DrawGroupBoxFramesWithoutImages();
