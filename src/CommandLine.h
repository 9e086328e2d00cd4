// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's few options: --help, --version and the city to open. Qt has
// taken its own (-style, -platform, ...) out of the arguments before these
// are read.
#pragma once

#include <QStringList>

#include <optional>

struct TCommandLine {
  // Set when the program is to stop at once with this code.
  std::optional<int> ExitCode;
  // The city file named, if any.
  QString CityFile;
};

// Reads the arguments; prints help, the version or an error with the usage.
TCommandLine HandleCommandLine(const QStringList& arguments);
