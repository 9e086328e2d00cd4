// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// An entry of the program's menu whose keys work from the main window and
// from every building form alike.
#pragma once

#include <QKeySequence>
#include <QList>

class QAction;
class QWidget;

QAction* AddProgramWideAction(QWidget& window, const char* name, const QList<QKeySequence>& keys);

// While the action is disabled, its keys still reach the slot, so that the
// player hears that they had nothing to do: a disabled action takes no key.
void KeepKeysWhileDisabled(QWidget& window, QAction& action);
