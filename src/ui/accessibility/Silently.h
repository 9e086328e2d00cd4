// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes a change that assistive technology is not told of as it happens; it
// still reads the new state whenever it asks. The gauges change silently,
// since the announcer already says each with its branch: proved by
// screen_reader_hears_every_figure, which hears no progress bar's own event.
#pragma once

#include <QAccessible>

template <typename Change> void Silently(Change change)
{
  const QAccessible::UpdateHandler tell = QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
  change();
  QAccessible::installUpdateHandler(tell);
}
