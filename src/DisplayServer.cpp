// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayServer.h"

#include <QtGlobal>

#include <cstring>

bool PlatformChosen(int argc, const char* const argv[])
{
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    return true;
  }
  // Qt takes its options with one dash or two.
  for (int index = 1; index < argc; ++index) {
    if (std::strcmp(argv[index], "-platform") == 0 || std::strcmp(argv[index], "--platform") == 0) {
      return true;
    }
  }
  return false;
}

namespace {

// Where DISPLAY and WAYLAND_DISPLAY name the displays; elsewhere there is
// always one.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
constexpr bool NamedDisplays = true;
#else
constexpr bool NamedDisplays = false;
#endif

}  // namespace

bool DisplayAvailable()
{
  return !NamedDisplays || X11DisplayAvailable() || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool X11DisplayAvailable()
{
  return NamedDisplays && !qEnvironmentVariableIsEmpty("DISPLAY");
}

QString NoDisplayMessage(const QString& programName)
{
  return QStringLiteral("%1: no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set. "
                        "Start it in a desktop session, or choose a platform with -platform or "
                        "QT_QPA_PLATFORM.\n")
      .arg(programName);
}
