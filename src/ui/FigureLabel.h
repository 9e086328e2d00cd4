// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A label that shows one figure of the tally beside its caption. Assistive
// technology reads it as the figure, labelled by the caption.
#pragma once

#include <QLabel>

#include <span>

class TFigureLabel : public QLabel {
  Q_OBJECT

public:
  explicit TFigureLabel(const QString& text, QWidget* parent = nullptr);

  // The caption on its left and the control on its right, if any. Should a
  // fallback face make the caption wider than designed, the figure keeps
  // clear of it, and if it would then reach the control, the caption gives
  // way to the left.
  void SetCaption(QLabel* caption, const QWidget* nextOnTheRight = nullptr);
  // Puts figures that stand one under the other back into one column, as
  // far right as the widest of their captions needs.
  static void LineUp(std::span<TFigureLabel* const> column);
  // Sets the text and grows or shrinks the label to it.
  void SetFigure(const QString& text);

  // A figure is one line of plain text: its size is QLabel's, measured once
  // for each new text where QLabel measures it three times.
  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

protected:
  void changeEvent(QEvent* event) override;

private:
  [[nodiscard]] int LeftClearOfCaption() const;
  void Place();

  QLabel* m_caption = nullptr;
  const QWidget* m_nextOnTheRight = nullptr;
  int m_designedLeft = 0;
  int m_designedCaptionLeft = 0;
  // The text last measured, and its size without margins.
  mutable QString m_measuredText;
  mutable QSize m_textSize;
};
