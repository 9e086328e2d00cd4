// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FrameFitter.h"

#include <QWidget>
#include <QWindow>

// X11 and Wayland: Qt knows the frame once the window manager, or Qt's own
// decorations, have drawn it.
QMargins FrameMargins(const QWidget* window)
{
  return window != nullptr && window->windowHandle() != nullptr ? window->windowHandle()->frameMargins()
                                                                : QMargins();
}
