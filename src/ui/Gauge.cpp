// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Gauge.h"

#include "tally/BranchGauge.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>

TGauge::TGauge(QWidget* parent)
    : QProgressBar(parent)
{
  // A progress bar starts below its range, "not started"; a gauge starts empty.
  setValue(0);
}

int TGauge::PercentDone() const
{
  return PercentOf(Progress(), MinValue(), MaxValue());
}

void TGauge::SetMinValue(int minValue)
{
  setRange(minValue, std::max(minValue, MaxValue()));
}

void TGauge::SetMaxValue(int maxValue)
{
  setRange(std::min(MinValue(), maxValue), maxValue);
}

void TGauge::SetProgress(int progress)
{
  // QProgressBar ignores a value outside its range; the gauge holds it at the edge.
  setValue(std::clamp(progress, MinValue(), MaxValue()));
}

void TGauge::SetForeColor(const QColor& color)
{
  m_foreColor = color;
  update();
}

QString TGauge::text() const
{
  return QString::fromStdString(PercentText(PercentDone()));
}

void TGauge::paintEvent(QPaintEvent* /*event*/)
{
  QPainter painter(this);
  // The frame and the bar are laid in whole device pixels, so that at a
  // fractional scale the frame is as wide on every side.
  const qreal ratio = devicePixelRatioF();
  const int line = std::max(1, qRound(ratio));
  const QRect outer(0, 0, qFloor(width() * ratio), qFloor(height() * ratio));
  const QRect inside = outer.adjusted(line, line, -line, -line);
  const QRect bar(inside.topLeft(), QSize(inside.width() * PercentDone() / 100, inside.height()));

  painter.save();
  painter.scale(1 / ratio, 1 / ratio);
  painter.fillRect(outer, Qt::black);
  painter.fillRect(inside, Qt::white);
  painter.fillRect(bar, m_foreColor);
  painter.restore();

  // The text is drawn twice, each time clipped to one side of the bar's edge,
  // in the colour that reads best on that side.
  const QRectF textArea(QPointF(inside.topLeft()) / ratio, QSizeF(inside.size()) / ratio);
  const QRectF barArea(textArea.topLeft(), QSizeF(bar.size()) / ratio);
  const QColor onBar = m_foreColor.lightness() < 128 ? Qt::white : Qt::black;
  painter.setFont(font());
  painter.setClipRect(barArea);
  painter.setPen(onBar);
  painter.drawText(textArea, Qt::AlignCenter, text());
  painter.setClipRect(textArea.adjusted(barArea.width(), 0, 0, 0));
  painter.setPen(Qt::black);
  painter.drawText(textArea, Qt::AlignCenter, text());
}
