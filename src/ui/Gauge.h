// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A horizontal gauge: a bar of ForeColor over the share of its width that
// Progress takes of MinValue..MaxValue, on white in a one-pixel black frame,
// with the whole percentage written in its middle.
#pragma once

#include <QColor>
#include <QProgressBar>

class TGauge : public QProgressBar {
  Q_OBJECT
  Q_PROPERTY(int MinValue READ MinValue WRITE SetMinValue)
  Q_PROPERTY(int MaxValue READ MaxValue WRITE SetMaxValue)
  Q_PROPERTY(int Progress READ Progress WRITE SetProgress)
  Q_PROPERTY(QColor ForeColor READ ForeColor WRITE SetForeColor)

public:
  explicit TGauge(QWidget* parent = nullptr);

  [[nodiscard]] int MinValue() const { return minimum(); }
  [[nodiscard]] int MaxValue() const { return maximum(); }
  [[nodiscard]] int Progress() const { return value(); }
  [[nodiscard]] QColor ForeColor() const { return m_foreColor; }
  [[nodiscard]] int PercentDone() const;

  void SetMinValue(int minValue);
  void SetMaxValue(int maxValue);
  // Held within MinValue..MaxValue.
  void SetProgress(int progress);
  void SetForeColor(const QColor& color);

  [[nodiscard]] QString text() const override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QColor m_foreColor = Qt::black;
};
