// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tally/Journal.h"

#include "tally/Announcement.h"
#include "tally/City.h"
#include "tally/SilentDisplay.h"

std::optional<TReplayedCity> Replay(const TCityTally& start, const std::vector<TJournalStep>& steps,
                                    std::size_t done)
{
  if (done > steps.size()) {
    return std::nullopt;
  }
  // Played as the player made them, each at its own time, then the last
  // ones undone.
  TCity city;
  TSilentDisplay unseen;
  city.Start(unseen, start);
  TMoment when;
  // The clock reads `when` by reference, and Perform asks it while recording, so setting `when`
  // before each Perform stamps the entry with that step's own time.
  city.TakeTimeFrom([&when] { return when; });
  for (const TJournalStep& step : steps) {
    const std::size_t kept = city.History().Size();
    when = step.When;
    city.Perform(unseen, step.Step);
    // Perform records only a step that changed the tally, so a journal that has not grown means
    // this step did nothing.
    if (city.History().Size() == kept) {
      return std::nullopt;
    }
  }
  // With 5 steps and done at 3, two undos run: the tally goes back to what it was after the third
  // step, and the last two stay in the journal, ready for redo.
  for (std::size_t undone = done; undone < steps.size(); ++undone) {
    city.Undo(unseen);
  }
  return TReplayedCity{city.Tally(), city.History()};
}

std::string JournalWords(const TTallyHistory& history, std::size_t row)
{
  std::string words = StepName(history[row].Step);
  if (history.IsUndone(row)) {
    words.append(" — ").append(UndoneMark);
  }
  return words;
}

// The row must be below history.Size(), as the journal's index is not checked.
std::string SpokenJournalWords(const TTallyHistory& history, std::size_t row)
{
  std::string words = SpokenStepName(history[row].Step);
  if (history.IsUndone(row)) {
    words.append(", ").append(UndoneMark);
  }
  return words;
}
