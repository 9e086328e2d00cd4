// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Looks at the next modal window of its kind (a message box unless told
// otherwise) once it is ready, then closes it with a key: armed before the
// click that opens the window, since the window runs a loop of its own inside
// that click. Should the key not close it, done() does, so that a broken path
// fails instead of hanging; a window that never comes leaves `looked` false.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

template <typename Window> class WhenModalShows {
public:
  using Look = std::function<void(Window&)>;
  // Whether the window is as the player would see it; offscreen it is at once.
  using Ready = std::function<bool(Window&)>;

  explicit WhenModalShows(Look look, Qt::Key key = Qt::Key_Return, Ready ready = {})
      : m_look(std::move(look))
      , m_ready(std::move(ready))
      , m_key(key)
  {
    Poll();
  }

  bool looked = false;
  bool closedByKey = false;

private:
  // Qt knows a dialog that the platform draws in its place (GTK's file
  // chooser) by a modal window of the platform's, not by the widget.
  static QWidget* ModalWidget()
  {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      return modal;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto modal = std::ranges::find_if(
        windows, [](const QWidget* window) { return window->isVisible() && window->isModal(); });
    return modal != windows.end() ? *modal : nullptr;
  }

  void Poll()
  {
    QTimer::singleShot(m_firstLook ? 0 : 10, &m_pollingStopsWithMe, [this] {
      m_firstLook = false;
      QPointer<Window> window = qobject_cast<Window*>(ModalWidget());
      if (window == nullptr || (m_ready && !m_ready(*window))) {
        if (!m_deadline.hasExpired()) {
          Poll();
        } else if (window != nullptr) {
          static_cast<QDialog*>(window.data())->done(QDialog::Rejected);
        }
        return;
      }
      m_look(*window);
      looked = true;
      QTest::keyClick(window, m_key);
      closedByKey = window.isNull() || !window->isVisible();
      if (!closedByKey) {
        static_cast<QDialog*>(window.data())->done(QDialog::Rejected);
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

using WhenBoxShows = WhenModalShows<QMessageBox>;
