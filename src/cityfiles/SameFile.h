// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// One file, however it was reached: through a link, a relative path, or on
// Windows in another case. Proved by tst_citykeeper.
#pragma once

#include <QString>

[[nodiscard]] bool IsSameFile(const QString& one, const QString& other);

// The one name a file is kept by: its canonical path while it exists.
[[nodiscard]] QString OneNameOf(const QString& path);
