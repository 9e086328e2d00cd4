// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a record read from elsewhere is one that clicks could have made:
// villages within their limits, no score or bonus below zero, and every
// derived figure what the rules make of the rest.
#pragma once

#include "tally/CityTally.h"

#include <optional>
#include <string>

// What is wrong, in the player's words, or nothing when the record holds.
std::optional<std::string> WhyUnreachable(const TCityTally& tally);
