// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Speech.h"

#include <QAccessibleWidget>
#include <QWidget>

#include <array>

namespace {

// A widget of no size, which no one sees, named by the words it says.
class TNotice : public QWidget {
  Q_OBJECT

public:
  explicit TNotice(QWidget* parent)
      : QWidget(parent)
  {
    setObjectName("Notice");
    setGeometry(0, 0, 0, 0);
    // Nothing to show before the first utterance.
    hide();
  }
};

QAccessibleInterface* NoticeAccessible(const QString& className, QObject* object)
{
  if (className != QLatin1String(TNotice::staticMetaObject.className())) {
    return nullptr;
  }
  return new QAccessibleWidget(qobject_cast<QWidget*>(object), QAccessible::Notification);
}

class TNoticeSpeech final : public TSpeech {
public:
  explicit TNoticeSpeech(QWidget& window)
  {
    // Qt keeps one copy of a factory however often it is installed.
    QAccessible::installFactory(NoticeAccessible);
    for (TNotice*& notice : m_notices) {
      notice = new TNotice(&window);
    }
  }

  void Speak(const QString& utterance) override
  {
    m_last = (m_last + 1) % m_notices.size();
    TNotice* notice = m_notices[m_last];
    notice->hide();
    notice->setAccessibleName(utterance);
    notice->show();
  }

private:
  // A screen reader reads a notification's text when it comes to the event,
  // which may be after the next utterance: each keeps a notice of its own
  // until several more have been said.
  std::array<TNotice*, 8> m_notices{};
  std::size_t m_last = 0;
};

}  // namespace

std::unique_ptr<TSpeech> SpeechFrom(QWidget& window)
{
  return std::make_unique<TNoticeSpeech>(window);
}

#include "SpeechByNotices.moc"
