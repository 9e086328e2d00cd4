// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window and its open companions are minimised and restored as one
// program, however the player does it, "Show Desktop" too; restored, the
// main window is the active one, or the box that blocks it, also where the
// window manager hands the activation to a companion it has just mapped
// again. It must go before the windows it watches.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidgetList>
#include <QWindow>

#include <functional>

class TMinimiseTogether : public QObject {
public:
  using Companions = std::function<QWidgetList()>;

  TMinimiseTogether(QWidget& mainWindow, Companions companions);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The main window minimised, or only out of sight.
  void GoneFromSight(bool minimised);
  void Restored();
  void CompanionChanged(QEvent* event);
  void RestoreSettled();
  void UnwatchRestored();
  void Activate();
  void ActivateMainWindowOrBox();
  void FocusMoved(QWindow* window);

  QWidget& m_mainWindow;
  Companions m_companions;
  // Whether the main window is out of sight, and the companions that were
  // open as it went.
  bool m_away = false;
  QList<QPointer<QWidget>> m_goneTogether;
  // The companions the last restore brought back; their windows are watched
  // while it settles.
  QList<QPointer<QWidget>> m_restored;
  // The restored companions that the window manager has yet to map again.
  QList<QPointer<QWidget>> m_awaitingExpose;
  QTimer m_restoreSettles;
  // While it runs, a restored companion that takes the activation gives it
  // back.
  QTimer m_holdActivation;
};
