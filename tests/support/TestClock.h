// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A city's clock that the test sets: its journal begins on one evening and
// each step comes so many seconds after the one before.
#pragma once

#include "tally/City.h"

#include <chrono>

// 2027-01-03 20:00:00 UTC.
inline constexpr TMoment Evening{std::chrono::seconds(1'799'006'400)};

inline void TakeTimeEvery(TCity& city, std::chrono::seconds between, TMoment from = Evening)
{
  city.TakeTimeFrom([now = from, between]() mutable { return now += between; });
}
