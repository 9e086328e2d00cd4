// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/ReadableMenu.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QProxyStyle>

namespace {

class TDisabledEntriesReadable : public QProxyStyle {
public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override
  {
    if (hint == SH_Menu_AllowActiveAndDisabled) {
      return 1;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// Opens the list's edit menu as its field would, but readable. The list
// hands a request it gets straight to the field, past the field's filters.
class TReadableEditMenu : public QObject {
public:
  explicit TReadableEditMenu(QComboBox& list)
      : QObject(&list)
      , m_field(*list.lineEdit())
  {
    list.installEventFilter(this);
    m_field.installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override
  {
    if (event->type() != QEvent::ContextMenu) {
      return false;
    }
    const auto* request = static_cast<QContextMenuEvent*>(event);
    QMenu* menu = m_field.createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    LetDisabledEntriesBeRead(*menu);
    PopUp(*menu, request->globalPos(), request->reason());
    return true;
  }

private:
  QLineEdit& m_field;
};

}  // namespace

void LetDisabledEntriesBeRead(QMenu& menu)
{
  auto* style = new TDisabledEntriesReadable;
  style->setParent(&menu);
  menu.setStyle(style);
}

void MakeEditMenuReadable(QComboBox& list)
{
  new TReadableEditMenu(list);
}

void PopUp(QMenu& menu, const QPoint& globalPlace, QContextMenuEvent::Reason reason)
{
  menu.popup(globalPlace);
  if (reason == QContextMenuEvent::Keyboard && !menu.actions().isEmpty()) {
    menu.setActiveAction(menu.actions().first());
  }
}
