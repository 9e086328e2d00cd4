// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QStringList>

// The faces the windows are designed for, best first.
QStringList DesignedFamilies();

// The face every window and control is drawn in: 11-pixel characters, in a
// narrow face so that the Russian captions fit the fixed layout. It names
// only the designed faces this system has, since looking up a face that is
// missing costs the first paint a search through the system's font aliases.
QFont WindowFont();
