// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FigureLabel.h"

#include <QAccessible>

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
  // A new text is announced to assistive technology as a name change.
  setText(text);
  Place();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  if (m_caption != nullptr) {
    QAccessibleAnnouncementEvent announcement(this, m_caption->text() + ' ' + text);
    QAccessible::updateAccessibility(&announcement);
  }
#endif
}

void TFigureLabel::Place()
{
  adjustSize();
  if (m_caption != nullptr) {
    move(std::max(m_designedLeft, m_caption->geometry().right() + 1 + CaptionGap), y());
  }
}
