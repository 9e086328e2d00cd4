// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A menu that a screen reader reads whole. Its disabled entries take the
// highlight, as Windows' menus let them, so that a reader says each as
// unavailable rather than passing over it in silence: with nothing to undo,
// the menu would otherwise say nothing at all. Opened from the keyboard, it
// highlights its first entry, the focus by which a reader announces the menu.
// Home and End go to its first and last entry, and Enter on a disabled one
// says "Недоступно".
// Proved by tst_undo::contextMenuOpensFromAnyControlAndTheKeyboard and by
// orca_speaks_every_change, which hears it from Orca.
#pragma once

#include <QContextMenuEvent>

class QComboBox;
class QMenu;
class QPoint;

void LetDisabledEntriesBeRead(QMenu& menu);
void PopUp(QMenu& menu, const QPoint& globalPlace, QContextMenuEvent::Reason reason);
// An editable list's own edit menu ("Отменить действие", "Вырезать", ...)
// the same way.
void MakeEditMenuReadable(QComboBox& list);
