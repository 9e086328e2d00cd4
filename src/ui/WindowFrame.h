// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

// What a classic window frame adds to a client area. The windows were
// designed by their outer size; the window manager draws its own frame, so
// each gets the client area it was designed with.
inline constexpr QSize DesignedFrame{8, 27};
