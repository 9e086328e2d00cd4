// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

// The program's icon: 32 x 32 pixels in the 16 classic colours.
QIcon ProgramIcon();
