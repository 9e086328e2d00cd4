// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop/InFront.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

bool PlatformKeepsWindowsInFront()
{
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

namespace {

constexpr char AskedInFront[] = "zorbel_in_front";

}  // namespace

void SetKeptInFront(QWidget& window, bool inFront)
{
  if (window.property(AskedInFront).toBool() == inFront) {
    return;
  }
  if (AskToKeepInFront(window, inFront)) {
    window.setProperty(AskedInFront, inFront);
  }
}

void AskQtToKeepInFront(QWidget& window, bool inFront)
{
  // Through the widget the change would make its window anew, hiding one
  // that shows; the window itself changes in place.
  window.overrideWindowFlags(window.windowFlags().setFlag(Qt::WindowStaysOnTopHint, inFront));
  if (QWindow* handle = window.windowHandle()) {
    handle->setFlag(Qt::WindowStaysOnTopHint, inFront);
  }
}
