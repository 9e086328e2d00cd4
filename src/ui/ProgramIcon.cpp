// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ProgramIcon.h"

#include <QPixmap>

// Compiled in rather than read from a resource: no file and no image-format
// plugin is looked up at start.
#include "icons/zorbel-counter.xpm"

QIcon ProgramIcon()
{
  return {QPixmap(zorbel_counter)};
}
