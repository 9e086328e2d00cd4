// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The two monitors of tests/desktop/start-desktop, side by side.
#pragma once

#include <QRect>

inline constexpr QRect LeftMonitor{0, 0, 1024, 768};
inline constexpr QRect RightMonitor{1024, 0, 1280, 1024};
