// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLineAnswer.h"

void AnswerCommandLine(std::FILE* stream, const QString& text)
{
  std::fputs(text.toLocal8Bit().constData(), stream);
}
