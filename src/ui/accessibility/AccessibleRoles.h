// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology takes some of the program's own widgets for,
// where Qt would guess wrong: a bevel, say, would be the frame of a window,
// as Qt makes of any QFrame. Proved by screen_reader_hears_every_figure,
// which finds each by its role on the accessibility bus, and tst_accessibility.
#pragma once

#include <QAccessible>

#include <initializer_list>

struct TAccessibleRole {
  const QMetaObject* type = nullptr;
  QAccessible::Role role = QAccessible::NoRole;
};

// Before the first window: Qt keeps the first reading it makes of each widget.
void InstallAccessibleRoles(std::initializer_list<TAccessibleRole> roles);
