// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

// What a classic window frame adds to a client area. The main window was
// designed by its outer size, but the window manager chooses its first
// place and size; it gets the client area it was designed with. (The
// building forms measure the frame the window manager really draws.)
inline constexpr QSize DesignedFrame{8, 27};
