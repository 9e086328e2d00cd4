// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline of the start-up benchmarks: the smallest Qt Widgets program
// that shows a window with text in it, of the main window's size. What it
// costs, any Qt program pays.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
  QApplication application(argc, argv);
  QLabel window("Zorbel-Counter");
  window.resize(589, 292);
  window.show();
  return QApplication::exec();
}
