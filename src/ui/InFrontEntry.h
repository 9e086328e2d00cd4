// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// "Поверх всех окон": while it is on, every window of the program stays above
// the game and every other program's window. It is kept between runs, and
// only once the player has turned it on; where the platform cannot keep a
// window in front, it is not offered.
#pragma once

#include <QList>
#include <QObject>

class QAction;
class QWidget;
class TAnnouncer;
class TProgramWindowList;

class TInFrontEntry : public QObject {
public:
  TInFrontEntry(QWidget& mainWindow, TProgramWindowList& windows, TAnnouncer& announcer);

  // The entry of the program's menu, or none.
  [[nodiscard]] QList<QAction*> Actions() const;

private:
  void Toggled(bool inFront);

  TProgramWindowList& m_windows;
  TAnnouncer& m_announcer;
  QAction* m_entry = nullptr;
};
