// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Shift+F10 opens the context menu of the focused control in the window, as
// the Menu key does: the list's own edit menu in a building form's list,
// elsewhere the window's, which is the program's menu. Desktops give both
// keys that meaning; Qt gives it only to the Menu key.
#pragma once

class QWidget;

void OpenContextMenusWithShiftF10(QWidget& window);
