// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FigureLabel.h"

#include <algorithm>

namespace {

// Room between a caption that has grown and its figure.
constexpr int CaptionGap = 4;

}  // namespace

TFigureLabel::TFigureLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{}

void TFigureLabel::SetCaption(QLabel* caption)
{
  m_caption = caption;
  // The buddy gives the caption a label-for relation to the figure, and the
  // figure a labelled-by relation back.
  m_caption->setBuddy(this);
  m_designedLeft = x();
  Place();
}

void TFigureLabel::SetFigure(const QString& text)
{
  // A new text reaches assistive technology as a name change; what the
  // player hears at once comes from the main window's announcer.
  setText(text);
  Place();
}

void TFigureLabel::Place()
{
  adjustSize();
  if (m_caption != nullptr) {
    move(std::max(m_designedLeft, m_caption->geometry().right() + 1 + CaptionGap), y());
  }
}
