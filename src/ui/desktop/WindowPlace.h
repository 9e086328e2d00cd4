// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a window that is shown and hidden again and again comes back: the
// first time at its designed frame, later where the player left it, and a
// hidden one onto the monitor of the active window.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QScreen;
class QWidget;

class TWindowPlace : public QObject {
public:
  TWindowPlace(QWidget& window, const QRect& designedFrame);

  // Shows the window in front and active.
  void ShowInFront();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  [[nodiscard]] QRect FrameToShow() const;

  QWidget& m_window;
  QRect m_designedFrame;
  bool m_shownBefore = false;
  // Hidden, a window has no frame; these say where it was.
  QRect m_frameWhenHidden;
  QMargins m_lastFrame;
  QRect m_geometryBeforeMaximised;
};

// Centres the window's frame on the screen. Until the window manager frames
// the window, its frame is guessed to be its owner's.
void PlaceCentred(QWidget& window, const QScreen& screen);
