// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ContextMenuKey.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QShortcut>
#include <QWidget>

void OpenContextMenusWithShiftF10(QWidget& window)
{
  auto* key = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), &window);
  QObject::connect(key, &QShortcut::activated, &window, [&window] {
    QWidget* focused = window.focusWidget() != nullptr ? window.focusWidget() : &window;
    const QPoint centre = focused->rect().center();
    // Unhandled, it goes up to the window, as the Menu key's does.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, focused->mapToGlobal(centre));
    QApplication::sendEvent(focused, &event);
  });
}
