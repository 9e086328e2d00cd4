// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A label that shows one figure of the tally. Assistive technology hears it
// by the caption beside it, with the figure as its value.
#pragma once

#include <QLabel>

class TFigureLabel : public QLabel {
  Q_OBJECT

public:
  explicit TFigureLabel(const QString& text, QWidget* parent = nullptr);

  // Sets the text and grows or shrinks the label to it.
  void SetFigure(const QString& text);
};

// Makes assistive technology read figure labels as described above.
void InstallAccessibleFigureLabels();
