// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/ListName.h"

#include <QComboBox>
#include <QLabel>

// Gives the list its accessible name and a buddy label with the same words, owned by the list's
// parent widget.
void NameList(QComboBox& list, const QString& name)
{
  list.setAccessibleName(name);
  auto* label = new QLabel(name, list.parentWidget());
  label->setObjectName("ListLabel");
  label->setGeometry(list.x(), list.y(), 0, 0);
  label->setBuddy(&list);
}
