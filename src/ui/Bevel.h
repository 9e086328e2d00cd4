// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A lowered box drawn around a group of controls. It holds none of them.
#pragma once

#include <QFrame>

class TBevel : public QFrame {
  Q_OBJECT

public:
  explicit TBevel(QWidget* parent = nullptr);
};
