// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal taken out of the program: as text for the clipboard, a row a
// line as the window shows it, and as CSV for a spreadsheet (UTF-8 with its
// byte order mark, which LibreOffice Calc and Excel read it by; a header
// line, then a row a change; the time as Calc reads a date and time).
#pragma once

#include "tally/History.h"

#include <QByteArray>
#include <QString>

#include <cstddef>

// The local time of a step, as the journal's window shows it: "03.01.2027 21:05:13".
[[nodiscard]] QString JournalTime(TMoment when);

// A row as the window shows it: "03.01.2027 21:05:13  Каторга (Диктатура)".
[[nodiscard]] QString JournalRow(const TTallyHistory& history, std::size_t row);
// Each row as a line.
[[nodiscard]] QString JournalAsText(const TTallyHistory& history);
[[nodiscard]] QByteArray JournalAsCsv(const TTallyHistory& history);
