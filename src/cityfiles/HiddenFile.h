// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A file of the program's own beside the player's, kept out of sight: its
// name's leading dot hides it on Linux, its attribute on Windows. Proved by
// tst_cityplaces.
#pragma once

#include <QString>

void HideFile(const QString& path);
