// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The title a desktop gives an application that sets none: the executable's
// file name up to its first dot, every letter after the first in lower case
// ("/usr/bin/ZorbelCounter" gives "Zorbelcounter").
QString ApplicationTitleFrom(const QString& executablePath);

// The title of the running program, from its own executable.
QString ApplicationTitle();
