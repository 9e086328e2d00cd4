// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Zorbel-Counter: a tally of the buildings one city of a strategy game erects.

#include "AccessibleRoles.h"
#include "CityTally.h"
#include "CommandLine.h"
#include "History.h"
#include "ProgramIcon.h"
#include "Windows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
  QApplication application(argc, argv);
  QApplication::setApplicationName("ZorbelCounter");
  QApplication::setApplicationVersion(ZORBEL_VERSION);
  if (const std::optional<int> exitCode = HandleCommandLine(QApplication::arguments())) {
    return *exitCode;
  }
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(ZORBEL_APP_ID);
  QApplication::setWindowIcon(ProgramIcon());
  // Before the first window: Qt keeps the first reading it makes of each.
  InstallAccessibleRoles();

  TCityTally CityTally;
  TTallyHistory CityHistory;
  TWindows windows(CityTally, CityHistory);
  windows.MForm.show();
  return QApplication::exec();
}
