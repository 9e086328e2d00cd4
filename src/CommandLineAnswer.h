// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the answer to a command line goes: the standard output or error it
// names, or, for a Windows program started with neither (from Explorer, a
// shortcut or a city dropped on it), a message box. Proved by
// tests/windows/answers-its-command-line.
#pragma once

#include <QString>

#include <cstdio>

void AnswerCommandLine(std::FILE* stream, const QString& text);
