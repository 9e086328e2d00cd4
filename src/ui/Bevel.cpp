// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Bevel.h"

TBevel::TBevel(QWidget* parent)
    : QFrame(parent)
{
  setFrameStyle(QFrame::Box | QFrame::Sunken);
}
