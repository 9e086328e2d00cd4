// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// How an utterance reaches a screen reader without moving the keyboard focus,
// one way for each Qt: from Qt 6.8 on, Qt's own announcement, which the
// accessibility bus and UI Automation carry as such (SpeechByAnnouncement.cpp);
// before it, widgets of no size that a screen reader takes for notifications
// and speaks as they appear (SpeechByNotices.cpp). The build takes the one its
// Qt has, so that a reader hears each utterance once. Proved on each Qt by
// tst_accessibility::announcementsUseTheWordsOnScreen and
// orca_speaks_every_change.
#pragma once

#include <memory>

class QString;
class QWidget;

class TSpeech {
public:
  virtual ~TSpeech() = default;
  virtual void Speak(const QString& utterance) = 0;
};

std::unique_ptr<TSpeech> SpeechFrom(QWidget& window);
