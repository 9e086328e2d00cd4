// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// An extended-precision value as text that gives back the very same value,
// on every platform and under every locale: its 64-bit significand in
// hexadecimal and its power of two, "0x3p-1" for 1.5, as C writes "%La".
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::string ExactText(long double value);

// Nothing when the text is not of that form or the value is not finite.
std::optional<long double> ExactValue(std::string_view text);
