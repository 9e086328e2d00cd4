// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Says something to a screen reader without moving the keyboard focus, in the
// way its Qt has (TSpeech). Clicks that come faster than a reader can follow
// are said together (TUnsaidChanges).
// Proved by tst_accessibility::announcementsUseTheWordsOnScreen, by
// screen_reader_hears_every_figure on the accessibility bus and by
// orca_speaks_every_change, which hears it from Orca itself, bursts included.
#pragma once

#include "tally/UnsaidChanges.h"
#include "ui/accessibility/Speech.h"

#include <QObject>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>

class TAnnouncer : public QObject {
  Q_OBJECT

public:
  explicit TAnnouncer(QWidget* window);

  // Says the change at once, unless an utterance has just been made: then it
  // waits for the pause to end, with any others that follow it, to be said
  // together with them.
  void SayChange(const TSpokenChange& change, const std::string& decimalSeparator);
  // Says the words at once; changes still waiting are no longer worth saying.
  void Say(const QString& utterance);

private:
  void SayUnsaid();
  void Speak(const QString& utterance);

  // About as long as a screen reader takes to come to an event after it has
  // said the last: clicks closer than this are said together.
  QTimer m_pause;
  TUnsaidChanges m_unsaid;
  std::string m_decimalSeparator;
  std::unique_ptr<TSpeech> m_speech;
};
