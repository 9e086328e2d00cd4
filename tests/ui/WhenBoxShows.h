// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Looks at the next modal message box once it is ready, then closes it with
// a key: armed before the click that opens the box, since the box runs a
// loop of its own inside that click. Should the key not close it, done()
// does, so that a broken path fails instead of hanging; a box that never
// comes leaves `looked` false.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

class WhenBoxShows {
public:
  using Look = std::function<void(QMessageBox&)>;
  // Whether the box is as the player would see it; offscreen it is at once.
  using Ready = std::function<bool(QMessageBox&)>;

  explicit WhenBoxShows(Look look, Qt::Key key = Qt::Key_Return, Ready ready = {})
      : m_look(std::move(look))
      , m_ready(std::move(ready))
      , m_key(key)
  {
    Poll();
  }

  bool looked = false;
  bool closedByKey = false;

private:
  void Poll()
  {
    QTimer::singleShot(m_firstLook ? 0 : 10, &m_pollingStopsWithMe, [this] {
      m_firstLook = false;
      QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || (m_ready && !m_ready(*box))) {
        if (!m_deadline.hasExpired()) {
          Poll();
        } else if (box != nullptr) {
          box->done(QMessageBox::Cancel);
        }
        return;
      }
      m_look(*box);
      looked = true;
      QTest::keyClick(box, m_key);
      closedByKey = box.isNull() || !box->isVisible();
      if (!closedByKey) {
        box->done(QMessageBox::Cancel);
      }
    });
  }

  Look m_look;
  Ready m_ready;
  Qt::Key m_key;
  bool m_firstLook = true;
  QDeadlineTimer m_deadline{30'000};
  // Owns the pending poll, so that a look that saw no box stops when it goes.
  QObject m_pollingStopsWithMe;
};
