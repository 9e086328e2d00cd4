// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/ListSaidOnce.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>

namespace {

constexpr char SaidOnce[] = "zorbelSaidOnce";

// A list as Qt's bus shows it: named by its text, its list of
// buildings and then its field as children; with a value text that is
// empty, which Orca takes for its value rather than the text again.
class TListSaidOnce : public QAccessibleWidget, public QAccessibleAttributesInterface {
public:
  explicit TListSaidOnce(QComboBox& list)
      : QAccessibleWidget(&list, QAccessible::ComboBox)
  {}

  [[nodiscard]] QString text(QAccessible::Text kind) const override
  {
    if (kind == QAccessible::Name || kind == QAccessible::Value) {
      return List().currentText();
    }
    return QAccessibleWidget::text(kind);
  }

  [[nodiscard]] QAccessible::State state() const override
  {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = List().isEditable();
    state.expandable = true;
    state.expanded = List().view()->isVisible();
    state.collapsed = !state.expanded;
    return state;
  }

  [[nodiscard]] int childCount() const override { return List().lineEdit() != nullptr ? 2 : 1; }
  [[nodiscard]] QAccessibleInterface* child(int index) const override
  {
    switch (index) {
    case 0:
      return QAccessible::queryAccessibleInterface(List().view());
    case 1:
      return List().lineEdit() != nullptr ? QAccessible::queryAccessibleInterface(List().lineEdit())
                                          : nullptr;
    default:
      return nullptr;
    }
  }
  [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override
  {
    if (child == nullptr) {
      return -1;
    }
    if (child->object() == List().view()) {
      return 0;
    }
    return child->object() == List().lineEdit() ? 1 : -1;
  }

  void* interface_cast(QAccessible::InterfaceType type) override
  {
    if (type == QAccessible::AttributesInterface) {
      return static_cast<QAccessibleAttributesInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }
  [[nodiscard]] QList<QAccessible::Attribute> attributeKeys() const override
  {
    return {QAccessible::Attribute::Custom};
  }
  [[nodiscard]] QVariant attributeValue(QAccessible::Attribute key) const override
  {
    if (key != QAccessible::Attribute::Custom) {
      return {};
    }
    return QVariant::fromValue(QHash<QString, QString>{{"valuetext", QString()}});
  }

private:
  [[nodiscard]] QComboBox& List() const { return *static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* ListSaidOnceAccessible(const QString& /*className*/, QObject* object)
{
  auto* list = qobject_cast<QComboBox*>(object);
  if (list == nullptr || !list->property(SaidOnce).toBool()) {
    return nullptr;
  }
  return new TListSaidOnce(*list);
}

}  // namespace

void SayListsTextOnce(QComboBox& list)
{
  // Qt keeps one copy of a factory however often it is installed.
  QAccessible::installFactory(ListSaidOnceAccessible);
  list.setProperty(SaidOnce, true);
}
