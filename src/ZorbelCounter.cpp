// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Zorbel-Counter: a tally of the buildings one city of a strategy game erects.

#include "CommandLine.h"
#include "DisplayServer.h"
#include "OrderlyEnd.h"
#include "cityfiles/CityKeeper.h"
#include "tally/City.h"
#include "ui/ProgramIcon.h"
#include "ui/ProgramWindows.h"
#include "ui/QtTranslation.h"
#include "ui/QuietWhenIdle.h"
#include "ui/WindowRoles.h"
#include "ui/accessibility/ActivationToldOnce.h"
#include "ui/accessibility/ActiveWindowKept.h"
#include "ui/style/GroupBoxFrame.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
  // --help, --version and usage errors are answered without a display too.
  const bool chosen = PlatformChosen(argc, argv);
  const bool noDisplay = !chosen && !DisplayAvailable();
  if (noDisplay) {
    qputenv("QT_QPA_PLATFORM", NoDisplayPlatform);
  } else if (!chosen && X11DisplayAvailable()) {
    qputenv("QT_QPA_PLATFORM", X11FirstPlatforms);
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName("ZorbelCounter");
  QApplication::setApplicationVersion(ZORBEL_VERSION);
  const TCommandLine commandLine = HandleCommandLine(QApplication::arguments());
  if (commandLine.ExitCode) {
    return *commandLine.ExitCode;
  }
  if (noDisplay) {
    std::fputs(NoDisplayMessage(QApplication::applicationName()).toLocal8Bit().constData(), stderr);
    return EXIT_FAILURE;
  }
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(ZORBEL_APP_ID);
  QApplication::setWindowIcon(ProgramIcon());
  // Before the first window: Qt keeps the first reading it makes of each.
  InstallWindowRoles();
  KeepTheActiveWindowKnown();
  TellActivationsOnce();
  InstallQtsRussian();
  AskThePlatformForRussian();
  QuietWhenIdle();
  DrawGroupBoxFramesWithoutImageFiles();

  TCity city;
  // Made before the windows and gone after them, so that the city's last
  // change is written before the program ends.
  TCityKeeper keeper;
  const TOrderlyEnd orderlyEnd(keeper);
  TProgramWindows windows(city, keeper);
  windows.MForm.show();
  if (!commandLine.CityFile.isEmpty()) {
    windows.OpenCityAtStart(commandLine.CityFile);
  }
  return QApplication::exec();
}
