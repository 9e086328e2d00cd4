// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Fusion draws a group box's frame by stretching an image, and Qt hands a
// stretch over many rows to its pool of painting threads: the first paint
// waits for the pool to start, and its threads keep the idle program waking
// until they expire. This style has Fusion draw the very same frame band by
// band, each too low to be shared out, and leaves every other element, and
// every other style, as it is. Proved by tst_groupboxframe, measured by
// scripts/bench.
#pragma once

#include <QProxyStyle>

class TGroupBoxFrameStyle : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

// Over the application's own style, before the first window.
void DrawGroupBoxFramesInBands();
