// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FigureLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class AccessibleFigureLabel : public QAccessibleWidget {
public:
  explicit AccessibleFigureLabel(TFigureLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText)
  {}

  [[nodiscard]] QString text(QAccessible::Text t) const override
  {
    if (t == QAccessible::Value) {
      return static_cast<const QLabel*>(widget())->text();
    }
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* CreateAccessibleFigureLabel(const QString& className, QObject* object)
{
  if (className == QLatin1String(TFigureLabel::staticMetaObject.className())) {
    return new AccessibleFigureLabel(static_cast<TFigureLabel*>(object));
  }
  return nullptr;
}

}  // namespace

TFigureLabel::TFigureLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{}

void TFigureLabel::SetFigure(const QString& text)
{
  setText(text);
  adjustSize();
  QAccessibleValueChangeEvent changed(this, text);
  QAccessible::updateAccessibility(&changed);
}

void InstallAccessibleFigureLabels()
{
  QAccessible::installFactory(CreateAccessibleFigureLabel);
}
