// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Says something to a screen reader at once, without moving the keyboard
// focus: a label of no size, which no one sees, that assistive technology
// takes for a notification. A screen reader speaks a notification when it
// appears, so each utterance shows it anew; from Qt 6.8 on, Qt's own
// announcement carries the utterance as well.
#pragma once

#include <QLabel>

class TAnnouncer : public QLabel {
  Q_OBJECT

public:
  explicit TAnnouncer(QWidget* parent);

  void Say(const QString& utterance);
};
