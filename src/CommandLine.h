// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's few options: --help and --version. Qt has taken its own
// (-style, -platform, ...) out of the arguments before these are read.
#pragma once

#include <QStringList>

#include <optional>

// Reads the arguments; prints help, the version or an error with the usage.
// Returns the exit code when the program is to stop there, nothing when it
// is to start.
std::optional<int> HandleCommandLine(const QStringList& arguments);
