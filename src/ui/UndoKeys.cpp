// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/UndoKeys.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

namespace {

class TUndoKeysPass : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    // An override left unaccepted lets the shortcut run; the key itself,
    // which comes only when there is nothing to undo, is dropped.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
      const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
      if (UndoKeys().contains(pressed) || RedoKeys().contains(pressed)) {
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

QList<QKeySequence> UndoKeys()
{
  return {QKeySequence(Qt::CTRL | Qt::Key_Z)};
}

QList<QKeySequence> RedoKeys()
{
  return {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
}

void LetUndoKeysPass(QComboBox& list)
{
  // Refused by its field, the override goes on to the list, which hands it
  // to the field's handler again: both must let it pass.
  auto* pass = new TUndoKeysPass(&list);
  list.installEventFilter(pass);
  list.lineEdit()->installEventFilter(pass);
}
