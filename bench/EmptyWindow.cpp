// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline of the start-up benchmark: the least a Qt Widgets program
// does to put one window on the screen.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
  QApplication application(argc, argv);
  QWidget window;
  window.resize(589, 292);
  window.show();
  return QApplication::exec();
}
