// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's settings, where the platform keeps a program's own: on Linux
// ~/.config/Zorbel-Counter/Zorbel-Counter.conf, on Windows the registry under
// HKEY_CURRENT_USER\Software\Zorbel-Counter. Nothing is written there until
// the player turns something on.
#pragma once

#include <QSettings>

#include <memory>

[[nodiscard]] std::unique_ptr<QSettings> ProgramSettings();
