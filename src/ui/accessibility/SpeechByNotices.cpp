// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/Speech.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include <deque>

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
    // Hidden until it has its words.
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
      : m_window(window)
  {
    // Qt keeps one copy of a factory however often it is installed.
    QAccessible::installFactory(NoticeAccessible);
  }

  Q_DISABLE_COPY_MOVE(TNoticeSpeech)

  ~TNoticeSpeech() override
  {
    for (const QPointer<TNotice>& notice : m_notices) {
      delete notice;
    }
  }

  void Speak(const QString& utterance) override
  {
    // A screen reader reads a notification's text when it comes to the
    // event, which on a busy machine can be many utterances later: each has
    // a notice of its own, never renamed, so that a late reader says a
    // notice's own words once or, once it has gone, nothing.
    auto* notice = new TNotice(&m_window);
    notice->setAccessibleName(utterance);
    notice->show();
    m_notices.emplace_back(notice);
    if (m_notices.size() > KeptNotices) {
      delete m_notices.front();
      m_notices.pop_front();
    }
  }

private:
  static constexpr std::size_t KeptNotices = 8;
  QWidget& m_window;
  std::deque<QPointer<TNotice>> m_notices;
};

}  // namespace

std::unique_ptr<TSpeech> SpeechFrom(QWidget& window)
{
  return std::make_unique<TNoticeSpeech>(window);
}

#include "SpeechByNotices.moc"
