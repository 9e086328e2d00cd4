// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Says something to a screen reader at once, without moving the keyboard
// focus, through labels of no size, which no one sees, that assistive
// technology takes for notifications (TNotice). A screen reader speaks a
// notification when it appears, so each utterance shows one anew; from Qt 6.8
// on, Qt's own announcement carries the utterance as well. Proved by
// tst_accessibility::announcementsUseTheWordsOnScreen, by
// screen_reader_hears_every_figure on the accessibility bus and by
// orca_speaks_every_change, which hears it from Orca itself.
#pragma once

#include <QLabel>
#include <QObject>

#include <array>

class TNotice : public QLabel {
  Q_OBJECT

public:
  explicit TNotice(QWidget* parent);
};

class TAnnouncer : public QObject {
  Q_OBJECT

public:
  explicit TAnnouncer(QWidget* window);

  void Say(const QString& utterance);

private:
  // A screen reader reads a notification's text when it comes to the event,
  // which may be after the next click: each utterance keeps a notice of its
  // own until several more have been said.
  std::array<TNotice*, 8> m_notices{};
  std::size_t m_last = 0;
};
