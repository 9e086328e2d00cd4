// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/SpokenMenuEntry.h"

#include <QAccessibleInterface>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QStyle>

namespace {

// Gives a marked menu entry an accessible interface whose name is the words kept in a dynamic
// property of its action. SpeakEntryAs installs the factory and sets the property; the factory
// answers only for actions that carry it and declines the rest. The interface stores neither words
// nor state: it asks the action and its menu at each query, so changed words are read without a
// new interface.
constexpr char SpokenWords[] = "zorbelSpokenWords";

class TSpokenEntry : public QAccessibleInterface, public QAccessibleActionInterface {
public:
  explicit TSpokenEntry(QAction& entry)
      : m_entry(&entry)
  {}

  // An interface can outlive its action, which the QPointer then shows as null; an action that is
  // in no menu is invalid too.
  [[nodiscard]] bool isValid() const override { return !m_entry.isNull() && Menu() != nullptr; }
  [[nodiscard]] QObject* object() const override { return m_entry; }
  [[nodiscard]] QWindow* window() const override
  {
    QMenu* menu = Menu();
    return menu != nullptr ? menu->windowHandle() : nullptr;
  }
  [[nodiscard]] QAccessibleInterface* parent() const override
  {
    return QAccessible::queryAccessibleInterface(Menu());
  }
  [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  [[nodiscard]] int childCount() const override { return 0; }
  [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }

  [[nodiscard]] QString text(QAccessible::Text kind) const override
  {
    if (m_entry.isNull()) {
      return {};
    }
    switch (kind) {
    case QAccessible::Name:
      return m_entry->property(SpokenWords).toString();
    case QAccessible::Accelerator:
      return m_entry->shortcut().toString();
    default:
      return {};
    }
  }
  void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}

  [[nodiscard]] QRect rect() const override
  {
    QMenu* menu = Menu();
    // actionGeometry is in the menu's own coordinates, while a reader needs the screen's: with the
    // menu's corner at (100, 200), an entry at (0, 24) is told at (100, 224).
    return menu != nullptr ? menu->actionGeometry(m_entry).translated(menu->mapToGlobal(QPoint(0, 0)))
                           : QRect();
  }
  [[nodiscard]] QAccessible::Role role() const override { return QAccessible::MenuItem; }
  [[nodiscard]] QAccessible::State state() const override
  {
    QMenu* menu = Menu();
    QAccessible::State state;
    // Menu() is null for a deleted action as well, so past this check m_entry can be used without
    // a test of its own.
    if (menu == nullptr) {
      state.invalid = true;
      return state;
    }
    state.invisible = !menu->isVisible() || !m_entry->isVisible();
    state.focused = menu->activeAction() == m_entry;
    state.hotTracked = menu->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
    state.disabled = !m_entry->isEnabled();
    state.checkable = m_entry->isCheckable();
    state.checked = m_entry->isChecked();
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override
  {
    // The cast moves the pointer to the second base; a plain this, turned into void*, would point
    // to the wrong one.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }
  [[nodiscard]] QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override
  {
    if (name == pressAction() && !m_entry.isNull() && m_entry->isEnabled()) {
      m_entry->trigger();
    }
  }
  [[nodiscard]] QStringList keyBindingsForAction(const QString& /*name*/) const override { return {}; }

private:
  [[nodiscard]] QMenu* Menu() const
  {
    if (m_entry.isNull()) {
      return nullptr;
    }
    // The first menu found stands for the entry: were it in two, its parent, place and visibility
    // would be told of that one alone.
    for (QObject* owner : m_entry->associatedObjects()) {
      if (auto* menu = qobject_cast<QMenu*>(owner)) {
        return menu;
      }
    }
    return nullptr;
  }

  QPointer<QAction> m_entry;
};

QAccessibleInterface* SpokenEntryAccessible(const QString& /*className*/, QObject* object)
{
  auto* entry = qobject_cast<QAction*>(object);
  // Empty words still make a valid property, so an entry given them is handled here too.
  if (entry == nullptr || !entry->property(SpokenWords).isValid()) {
    return nullptr;
  }
  return new TSpokenEntry(*entry);
}

}  // namespace

void SpeakEntryAs(QAction& entry, const QString& words)
{
  // Qt keeps one copy of a factory however often it is installed.
  QAccessible::installFactory(SpokenEntryAccessible);
  entry.setProperty(SpokenWords, words);
}
