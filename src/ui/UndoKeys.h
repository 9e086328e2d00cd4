// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys of the tally's undo and redo, the same on every platform: Ctrl+Z
// takes back, Ctrl+Y and Ctrl+Shift+Z do again.
#pragma once

#include <QKeySequence>
#include <QList>

class QComboBox;

QList<QKeySequence> UndoKeys();
QList<QKeySequence> RedoKeys();

// An editable list takes these keys for its own text undo; the tally's undo
// is what the player means, so the list lets them pass to the shortcuts.
void LetUndoKeysPass(QComboBox& list);
