// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Answers the next file dialog of its kind, to open or to save, as a player
// would: goes to the file's folder,
// types its name into the name field and presses Enter. Armed before the key
// that opens the dialog, which runs a loop of its own inside that key. A dialog that Enter does not
// close is rejected, so that a broken path fails instead of hanging.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

class WhenFileDialogShows {
public:
  WhenFileDialogShows(QFileDialog::AcceptMode mode, QString path)
      : m_mode(mode)
      , m_path(std::move(path))
  {
    Poll();
  }

  bool answered = false;
  QString title;

private:
  void Poll()
  {
    QTimer::singleShot(10, &m_pollingStopsWithMe, [this] {
      QPointer<QFileDialog> dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      auto* name = dialog != nullptr && dialog->acceptMode() == m_mode
                       ? dialog->findChild<QLineEdit*>("fileNameEdit")
                       : nullptr;
      if (name == nullptr) {
        if (!m_deadline.hasExpired()) {
          Poll();
        }
        return;
      }
      title = dialog->windowTitle();
      // Where the player has gone in the dialog, then the name, key by key as
      // typed: QTest::keyClicks takes Latin letters only.
      const QFileInfo chosen(m_path);
      dialog->setDirectory(chosen.absolutePath());
      name->setFocus();
      name->selectAll();
      for (const QChar letter : chosen.fileName()) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(name, &press);
      }
      QTest::keyClick(name, Qt::Key_Return);
      answered = dialog.isNull() || !dialog->isVisible();
      if (!answered) {
        dialog->reject();
      }
    });
  }

  QFileDialog::AcceptMode m_mode;
  QString m_path;
  QDeadlineTimer m_deadline{30'000};
  QObject m_pollingStopsWithMe;
};

// A test's main with Qt's own file dialog, which the test can answer; the
// platform's, which the player gets, runs a loop of its own that no widget
// of Qt's can reach.
#define QTEST_MAIN_WITH_QTS_FILE_DIALOG(TestObject)                                                          \
  int main(int argc, char* argv[])                                                                           \
  {                                                                                                          \
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);                                                 \
    QApplication application(argc, argv);                                                                    \
    TestObject test;                                                                                         \
    QTEST_SET_MAIN_SOURCE_PATH                                                                               \
    return QTest::qExec(&test, argc, argv);                                                                  \
  }
