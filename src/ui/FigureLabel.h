// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A label that shows one figure of the tally beside its caption. Assistive
// technology reads it as the figure, labelled by the caption.
#pragma once

#include <QLabel>

class TFigureLabel : public QLabel {
  Q_OBJECT

public:
  explicit TFigureLabel(const QString& text, QWidget* parent = nullptr);

  // The caption beside it. The figure keeps clear of it, should a fallback
  // face make the caption wider than designed.
  void SetCaption(QLabel* caption);
  // Sets the text and grows or shrinks the label to it.
  void SetFigure(const QString& text);

private:
  void Place();

  QLabel* m_caption = nullptr;
  int m_designedLeft = 0;
};
