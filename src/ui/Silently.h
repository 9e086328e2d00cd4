// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes a change that assistive technology is not told of as it happens; it
// still reads the new state whenever it asks.
#pragma once

#include <QAccessible>

template <typename Change> void Silently(Change change)
{
  const QAccessible::UpdateHandler tell = QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
  change();
  QAccessible::installUpdateHandler(tell);
}
