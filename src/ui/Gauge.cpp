// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Gauge.h"

#include <QPainter>

#include <algorithm>

TGauge::TGauge(QWidget* parent)
    : QProgressBar(parent)
{
  // A progress bar starts below its range, "not started"; a gauge starts empty.
  setValue(0);
}

int TGauge::PercentDone() const
{
  const qint64 span = qint64(MaxValue()) - MinValue();
  return span == 0 ? 0 : static_cast<int>((qint64(Progress()) - MinValue()) * 100 / span);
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
  return QStringLiteral("%1%").arg(PercentDone());
}

void TGauge::paintEvent(QPaintEvent* /*event*/)
{
  QPainter painter(this);
  const QRect inside = rect().adjusted(1, 1, -1, -1);
  const int barWidth = inside.width() * PercentDone() / 100;
  const QRect bar(inside.topLeft(), QSize(barWidth, inside.height()));

  painter.fillRect(rect(), Qt::black);
  painter.fillRect(inside, Qt::white);
  painter.fillRect(bar, m_foreColor);

  // The text is drawn twice, each time clipped to one side of the bar's edge,
  // in the colour that reads best on that side.
  const QColor onBar = m_foreColor.lightness() < 128 ? Qt::white : Qt::black;
  painter.setFont(font());
  painter.setClipRect(bar);
  painter.setPen(onBar);
  painter.drawText(inside, Qt::AlignCenter, text());
  painter.setClipRect(inside.adjusted(barWidth, 0, 0, 0));
  painter.setPen(Qt::black);
  painter.drawText(inside, Qt::AlignCenter, text());
}
