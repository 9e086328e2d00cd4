// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal's steps in a city's file, a few bytes each, so that a long
// game's thousands of steps stay well within the file's limit: one word a
// step, the seconds since the step before (the first since 1970, UTC;
// none for 0), then the step: a branch's letter from "a" and its
// building's place in the list from "1" ("c2"), "+" or "-" for a village,
// "r" for a reset. "1767225600c2 14+ 9r".
#pragma once

#include "tally/History.h"
#include "tally/Journal.h"

#include <QByteArray>

#include <optional>
#include <vector>

// A clock set back counts as no time. As the times add up to no more than
// the last second of year 9999, the longest journal the history keeps takes
// at most 10 bytes a step, within the file's limit (tst_journalfile).
[[nodiscard]] QByteArray StepCodes(const TTallyHistory& history);

// None if a word is not a step.
[[nodiscard]] std::optional<std::vector<TJournalStep>> ReadStepCodes(const QByteArray& codes);
