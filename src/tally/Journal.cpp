// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tally/Journal.h"

#include "tally/Announcement.h"
#include "tally/SilentDisplay.h"

std::optional<TReplayedCity> Replay(const TCityTally& start, const std::vector<TJournalStep>& steps,
                                    std::size_t done)
{
  TSilentDisplay unseen;
  std::deque<TTallyHistory::TEntry> entries;
  TCityTally tally = start;
  std::optional<TCityTally> current = done == 0 ? std::optional(start) : std::nullopt;
  for (const TJournalStep& step : steps) {
    const TCityTally before = tally;
    RunStep(tally, unseen, step.Step);
    if (tally == before) {
      return std::nullopt;
    }
    entries.push_back({step.Step, before, step.When});
    if (entries.size() == done) {
      current = tally;
    }
  }
  if (!current) {
    return std::nullopt;
  }
  return TReplayedCity{*current, TTallyHistory(std::move(entries), done)};
}

std::string JournalWords(const TTallyHistory& history, std::size_t row)
{
  std::string words = StepName(history[row].Step);
  if (history.IsUndone(row)) {
    words.append(" — ").append(UndoneMark);
  }
  return words;
}

std::string SpokenJournalWords(const TTallyHistory& history, std::size_t row)
{
  std::string words = SpokenStepName(history[row].Step);
  if (history.IsUndone(row)) {
    words.append(", ").append(UndoneMark);
  }
  return words;
}
