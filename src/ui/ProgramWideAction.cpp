// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ProgramWideAction.h"

#include <QAction>
#include <QWidget>

QAction* AddProgramWideAction(QWidget& window, const char* name, const QList<QKeySequence>& keys)
{
  auto* action = new QAction(&window);
  action->setObjectName(name);
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::ApplicationShortcut);
  window.addAction(action);
  return action;
}

void KeepKeysWhileDisabled(QWidget& window, QAction& action)
{
  // The keys are copied here, so the action must have its shortcuts before this call.
  QAction* whileDisabled =
      AddProgramWideAction(window, qPrintable(action.objectName() + "WhileDisabled"), action.shortcuts());
  whileDisabled->setEnabled(!action.isEnabled());
  QObject::connect(&action, &QAction::enabledChanged, whileDisabled,
                   [whileDisabled](bool enabled) { whileDisabled->setEnabled(!enabled); });
  // Signal to signal, so the action's slots run even though it is disabled.
  QObject::connect(whileDisabled, &QAction::triggered, &action, &QAction::triggered);
}
