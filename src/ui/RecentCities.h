// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The cities last opened or saved, newest first, kept in the player's
// settings from the first time a city has a file, and on Windows told to the
// shell, so that the taskbar's jump list shows them too.
#pragma once

#include <QStringList>

inline constexpr int MostRecentCities = 9;

[[nodiscard]] QStringList RecentCities();
// The file as the newest, once.
void KeepAsRecent(const QString& path);
void ForgetRecent(const QString& path);
