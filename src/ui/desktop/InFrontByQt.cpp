// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop/InFront.h"

bool AskToKeepInFront(QWidget& window, bool inFront)
{
  AskQtToKeepInFront(window, inFront);
  return true;
}
