// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// The face every window and control is drawn in: 11-pixel characters, in a
// narrow face so that the Russian captions fit the fixed layout.
QFont WindowFont();
