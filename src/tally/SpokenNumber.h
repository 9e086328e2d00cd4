// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Percentages as a voice is to say them. A speech server turns "%" into a
// word that agrees with no number, or drops it, and reads "0,4" as two
// numbers; so the unit is written as the word in the form its number takes,
// and a fraction as whole and parts, with the feminine numerals those take.
// The digits stay digits: a synthesiser says them right.
#pragma once

#include <string>
#include <string_view>

// "1 процент", "3 процента", "11 процентов", "-21 процент".
std::string SpokenPercent(std::string_view wholeNumber);

// A figure as FormatFigure writes it, with that separator, as a percentage:
// "0,4" as "0 целых 4 десятых процента", "21,5" as "20 одна целая 5
// десятых процента", "12" as "12 процентов".
std::string SpokenDecimalPercent(std::string_view figureText, std::string_view decimalSeparator);
