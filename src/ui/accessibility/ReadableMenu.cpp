// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/ReadableMenu.h"

#include "ui/accessibility/Speech.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QProxyStyle>

#include <memory>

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

// Home and End go to the first and last entry, as in the system's menus;
// Enter on a disabled entry, which Qt passes over in silence, says that it
// is unavailable.
class TMenuKeys : public QObject {
public:
  explicit TMenuKeys(QMenu& menu)
      : QObject(&menu)
      , m_menu(menu)
  {
    menu.installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override
  {
    if (event->type() != QEvent::KeyPress) {
      return false;
    }
    const QList<QAction*> entries = Entries();
    if (entries.isEmpty()) {
      return false;
    }
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Home:
      m_menu.setActiveAction(entries.first());
      return true;
    case Qt::Key_End:
      m_menu.setActiveAction(entries.last());
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (QAction* active = m_menu.activeAction(); active != nullptr && !active->isEnabled()) {
        Speech().Speak("Недоступно");
        return true;
      }
      return false;
    default:
      return false;
    }
  }

private:
  [[nodiscard]] QList<QAction*> Entries() const
  {
    QList<QAction*> entries;
    for (QAction* action : m_menu.actions()) {
      if (!action->isSeparator() && action->isVisible()) {
        entries.append(action);
      }
    }
    return entries;
  }

  // Made on the first word: a notice lives in its window.
  TSpeech& Speech()
  {
    if (!m_speech) {
      m_speech = SpeechFrom(m_menu);
    }
    return *m_speech;
  }

  QMenu& m_menu;
  std::unique_ptr<TSpeech> m_speech;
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
  new TMenuKeys(menu);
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
