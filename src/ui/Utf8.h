// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The tally speaks UTF-8; Qt speaks QString.
#pragma once

#include <QString>

#include <string_view>

inline QString FromUtf8(std::string_view text)
{
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
