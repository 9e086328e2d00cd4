// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop/Unminimise.h"

#include <QWidget>
#include <QWindow>

void Unminimise(QWidget& window)
{
  // Only the minimised bit is cleared, so a maximised window comes back maximised.
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  // windowHandle() is null until the window has been created.
  if (window.windowHandle()->isExposed()) {
    window.windowHandle()->requestActivate();
  }
}
