// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FigureLabel.h"

#include <QEvent>

#include <algorithm>

namespace {

// Room between a caption that has grown and its figure, and between the
// figure and the control on its right.
constexpr int Gap = 4;

}  // namespace

TFigureLabel::TFigureLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{}

void TFigureLabel::SetCaption(QLabel* caption, const QWidget* nextOnTheRight)
{
  m_caption = caption;
  m_nextOnTheRight = nextOnTheRight;
  // The buddy gives the caption a label-for relation to the figure, and the
  // figure a labelled-by relation back.
  m_caption->setBuddy(this);
  m_designedLeft = x();
  m_designedCaptionLeft = caption->x();
  Place();
}

void TFigureLabel::LineUp(std::span<TFigureLabel* const> column)
{
  int left = 0;
  for (const TFigureLabel* figure : column) {
    left = std::max(left, figure->LeftClearOfCaption());
  }
  for (TFigureLabel* figure : column) {
    figure->m_designedLeft = left;
    figure->Place();
  }
}

void TFigureLabel::SetFigure(const QString& text)
{
  // A new text reaches assistive technology as a name change; what the
  // player hears at once comes from the main window's announcer.
  setText(text);
  Place();
}

QSize TFigureLabel::sizeHint() const
{
  // As QLabel measures a line without indent: by its alignment without
  // centring, in room enough, with its margins around.
  if (!m_textSize.isValid() || m_measuredText != text()) {
    const int flags = int(alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter));
    m_textSize = fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), flags, text()).size();
    m_measuredText = text();
  }
  const QMargins margins = contentsMargins() + QMargins(margin(), margin(), margin(), margin());
  return (m_textSize + QSize(margins.left() + margins.right(), margins.top() + margins.bottom()))
      .expandedTo(minimumSize());
}

QSize TFigureLabel::minimumSizeHint() const
{
  return sizeHint();
}

void TFigureLabel::changeEvent(QEvent* event)
{
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    m_textSize = QSize();
  }
  QLabel::changeEvent(event);
}

int TFigureLabel::LeftClearOfCaption() const
{
  const int captionRight = m_designedCaptionLeft + m_caption->width();
  return std::max(m_designedLeft, captionRight + Gap);
}

void TFigureLabel::Place()
{
  adjustSize();
  if (m_caption == nullptr) {
    return;
  }
  int left = LeftClearOfCaption();
  int captionLeft = m_designedCaptionLeft;
  if (m_nextOnTheRight != nullptr) {
    const int overflow = left + width() + Gap - m_nextOnTheRight->x();
    if (overflow > 0) {
      left -= overflow;
      captionLeft -= overflow;
    }
  }
  m_caption->move(captionLeft, m_caption->y());
  move(left, y());
}
