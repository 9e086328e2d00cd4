// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include "CommandLineAnswer.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

// The status with which command-line tools report a usage error.
constexpr int UsageError = 2;

}  // namespace

TCommandLine HandleCommandLine(const QStringList& arguments)
{
  QCommandLineParser parser;
  parser.setApplicationDescription("A tally of the buildings one city of a strategy game erects. "
                                   "A city opened from a file is written back to it after every change.");
  parser.addPositionalArgument(
      "city-file", "The city to open; a file that does not exist yet begins an empty city.", "[city-file]");
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();

  QString error;
  if (!parser.parse(arguments)) {
    error = parser.errorText();
  } else if (parser.positionalArguments().size() > 1) {
    error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().at(1));
  } else if (parser.positionalArguments().value(0, QStringLiteral("none")).isEmpty()) {
    // An empty name, as a script's unset variable gives: no city can be there.
    error = QStringLiteral("The city file's name is empty.");
  }
  const QString name = QCoreApplication::applicationName();
  if (!error.isEmpty()) {
    AnswerCommandLine(stderr, QStringLiteral("%1: %2\n%3").arg(name, error, parser.helpText()));
    return {UsageError, {}};
  }
  if (parser.isSet(QStringLiteral("help-all"))) {
    // Only process() lists Qt's own options too; it prints and exits by itself.
    parser.process(arguments);
  }
  if (parser.isSet(help)) {
    AnswerCommandLine(stdout, parser.helpText());
    return {0, {}};
  }
  if (parser.isSet(version)) {
    AnswerCommandLine(stdout, QStringLiteral("%1 %2\n").arg(name, QCoreApplication::applicationVersion()));
    return {0, {}};
  }
  return {std::nullopt, parser.positionalArguments().value(0)};
}
