// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/Speech.h"

#include <QAccessible>
#include <QWidget>

namespace {

// Sends each utterance as one accessibility event on the window and keeps nothing between calls.
// The event can live on the stack, since it is needed only during the call. The window must still
// exist whenever Speak is called.
class TAnnouncementSpeech final : public TSpeech {
public:
  explicit TAnnouncementSpeech(QWidget& window)
      : m_window(window)
  {}

  void Speak(const QString& utterance) override
  {
    QAccessibleAnnouncementEvent announcement(&m_window, utterance);
    QAccessible::updateAccessibility(&announcement);
  }

private:
  QWidget& m_window;
};

}  // namespace

std::unique_ptr<TSpeech> SpeechFrom(QWidget& window)
{
  return std::make_unique<TAnnouncementSpeech>(window);
}
