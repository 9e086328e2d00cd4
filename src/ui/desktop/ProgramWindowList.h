// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window the program opens is one program on the desktop: the building
// forms, the boxes and questions, the file dialog and any window to come.
// Each takes its rules here as it is shown, by what it is, not by which
// window it is: a window that waits for an answer is centred on the monitor
// of the window it was called up from and kept in sight
// (tst_desktop: calledUpWindowOpensOnTheMonitorOfItsCaller,
// calledUpWindowIsWhollyOnItsMonitor, formsComeBackWithTheWindowCalledUp);
// the others are minimised and restored with the main window (MinimiseTogether).
// While the player keeps the program in front, every one of them is (InFront).
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidgetList>

class QWindow;

class TProgramWindowList : public QObject {
public:
  explicit TProgramWindowList(QWidget& mainWindow);

  // The open windows beside the main window that wait for no answer, in the
  // order the player was last in them, the latest last.
  [[nodiscard]] QWidgetList Companions() const;

  // The main window, or the companion the player was in after it.
  [[nodiscard]] QWidget& WindowPlayerIsIn() const;

  // Every window of the program above other programs' windows from now on,
  // those shown already and those still to come, or none.
  void KeepInFront(bool inFront);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void FocusMoved(QWindow* window);

  QWidget& m_mainWindow;
  // The windows that wait for no answer, the one last active last.
  QList<QPointer<QWidget>> m_byActivation;
  bool m_inFront = false;
};

// The window a box, a question or a dialog belongs to as it is called up:
// the one the player was in, though the window manager may not have handed
// the activation back yet after an earlier box.
[[nodiscard]] QWidget* WindowPlayerIsIn();
