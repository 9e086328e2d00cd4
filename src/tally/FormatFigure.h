// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// How a figure becomes the text of a label: the general format with 15
// significant digits, as the player's desktop writes numbers.
#pragma once

#include <string>
#include <string_view>

// "0" for zero; otherwise at most 15 significant digits, a 16th digit of 5 or
// more rounding up, trailing zeros dropped; fixed notation from 0.0001 up to
// below 1E15, scientific ("1,5E-7", "1E15") outside; never a thousands
// separator.
// The separator is one character, UTF-8 encoded.
std::string FormatFigure(long double figure, std::string_view decimalSeparator);

// The separator that FormatFigure should use for a locale's UTF-8 decimal
// point: the point itself when it is one character, "." when it is empty or
// longer.
std::string DecimalSeparatorFrom(std::string_view localeDecimalPoint);
