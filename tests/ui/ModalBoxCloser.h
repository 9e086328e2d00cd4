// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Closes the next modal message box with a key, from a timer armed before
// the click that opens it, and keeps its title and text. Should the key not
// close it, done() does, so that a broken path fails instead of hanging.
// Also keeps the face its text is shown in.
#pragma once

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

class ModalBoxCloser {
public:
  explicit ModalBoxCloser(Qt::Key key = Qt::Key_Return)
      : m_key(key)
  {
    Poll(FirstTry);
  }

  bool closed = false;
  bool closedByKey = false;
  QString title;
  QString text;
  bool hadIcon = true;
  Qt::WindowModality modality = Qt::NonModal;
  int buttonCount = 0;
  QFontInfo textFace{QFont()};

private:
  // The box opens inside the click, so the first look, at once, finds it;
  // later looks give a slow platform a second.
  static constexpr int FirstTry = 100;

  void Poll(int triesLeft)
  {
    QTimer::singleShot(triesLeft == FirstTry ? 0 : 10, &m_pollingStopsWithMe, [this, triesLeft] {
      QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) {
        if (triesLeft > 0) {
          Poll(triesLeft - 1);
        }
        return;
      }
      title = box->windowTitle();
      text = box->text();
      hadIcon = box->icon() != QMessageBox::NoIcon;
      modality = box->windowModality();
      buttonCount = static_cast<int>(box->buttons().size());
      textFace = QFontInfo(box->findChild<QLabel*>("qt_msgbox_label")->font());
      QTest::keyClick(box, m_key);
      closedByKey = box.isNull() || !box->isVisible();
      if (!closedByKey) {
        box->done(QMessageBox::Cancel);
      }
      closed = true;
    });
  }

  Qt::Key m_key;
  // Owns the pending poll, so a closer that saw no box stops polling when it goes.
  QObject m_pollingStopsWithMe;
};
