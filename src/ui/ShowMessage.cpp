// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShowMessage.h"

#include "ApplicationTitle.h"

#include <QMessageBox>

void ShowMessage(const QString& text)
{
  // No parent: the box is modal to the whole application, every building
  // dialog included, and centred on the screen rather than on one window.
  QMessageBox box;
  box.setObjectName("MessageBox");
  box.setWindowTitle(ApplicationTitle());
  box.setIcon(QMessageBox::NoIcon);
  box.setText(text);
  box.setStandardButtons(QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.exec();
}
