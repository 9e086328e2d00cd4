// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// How a branch's score reads on its gauge: the share of the gauge's range
// that it fills, written as a whole percent. The gauge shows this text and a
// screen reader says it.
#pragma once

#include <string>

inline constexpr int GaugeMinValue = 0;
inline constexpr int GaugeMaxValue = 10;

// The whole percent of minValue..maxValue that progress fills, progress held
// within the range first; 0 for an empty range.
int PercentOf(int progress, int minValue, int maxValue);

// "20%".
std::string PercentText(int percent);

// The text on a branch's gauge for the score.
std::string GaugeText(int score);
