// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal as the player reads it, and as it is made again from the
// steps alone: played from the record it began with, each step gives back
// the record before the next exactly, so that only the steps need keeping.
#pragma once

#include "tally/CityTally.h"
#include "tally/History.h"
#include "tally/Step.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TJournalStep {
  TStep Step;
  TMoment When;
};

struct TReplayedCity {
  TCityTally Tally;
  TTallyHistory History;
};

// The city that the steps make from the start record, the first `done` of
// them done and the rest undone. None if a step would change nothing: no
// kept step did, so they cannot have led from that start.
[[nodiscard]] std::optional<TReplayedCity> Replay(const TCityTally& start,
                                                  const std::vector<TJournalStep>& steps, std::size_t done);

inline constexpr std::string_view UndoneMark = "отменено";

// "Каторга (Диктатура)", as undo names the step; "Каторга (Диктатура) —
// отменено" once it is undone.
[[nodiscard]] std::string JournalWords(const TTallyHistory& history, std::size_t row);
// The same as a voice is to say them: "Каторга, Диктатура, отменено".
[[nodiscard]] std::string SpokenJournalWords(const TTallyHistory& history, std::size_t row);
