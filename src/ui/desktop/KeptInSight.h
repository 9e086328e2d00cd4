// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A window that waits for an answer and blocks every other window stays in
// sight: minimised, by its own title bar, with its owner or with the main
// window, it comes straight back in front and active, its owner and the main
// window with it; it comes in front again of any window of the program the
// player picks while it waits.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

class TKeptInSight : public QObject {
public:
  // How the box comes in front and active: as a window of Qt's, unless told.
  using ShowInFront = std::function<void()>;

  TKeptInSight(QWidget& box, QWidget& mainWindow, ShowInFront showInFront = {});

  // Brings the owner and the main window back, and the box in front.
  void BringBack();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget& m_box;
  ShowInFront m_showInFront;
  // The window it belongs to, and the main window.
  QList<QPointer<QWidget>> m_owners;
};

// Keeps a window of Qt's in sight for as long as it lives.
void KeepInSight(QWidget& box, QWidget& mainWindow);
