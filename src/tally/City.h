// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The one city the windows work on: its tally and its history, and the one
// place where a click, an undo and a redo run. Each shows what it changed,
// says it to a screen reader, gives the menu its new captions and then tells
// its listener.
#pragma once

#include "tally/Announcement.h"
#include "tally/CityListener.h"
#include "tally/CityTally.h"
#include "tally/History.h"
#include "tally/Step.h"
#include "tally/TallyDisplay.h"

#include <functional>
#include <utility>
#include <vector>

class TCity {
public:
  [[nodiscard]] const TCityTally& Tally() const { return m_tally; }
  [[nodiscard]] const TTallyHistory& History() const { return m_history; }

  // Told of every change from now on, after the display and after those
  // told before it.
  void TellChangesTo(TCityListener& listener) { m_listeners.push_back(&listener); }
  // Where the time of each step comes from; the system clock unless a test
  // says otherwise.
  void TakeTimeFrom(std::function<TMoment()> clock) { m_clock = std::move(clock); }

  // Runs the step's operation; a step that changed the tally is kept to be
  // undone, one that changed nothing (a refusal, an empty selection) is not,
  // and a reset that found nothing to reset says so.
  void Perform(TTallyDisplay& display, const TStep& step);
  // Takes back the last step: every figure and gauge shows the record as it
  // was. With nothing to take back, says so; the same for redo.
  void Undo(TTallyDisplay& display);
  // Does the last undone step again, showing what its operation shows.
  void Redo(TTallyDisplay& display);
  // Goes on from the given record, as when a city is opened or begun anew:
  // every figure and gauge shows it, and only the steps of the given
  // journal, which led to it, can be undone.
  void Start(TTallyDisplay& display, const TCityTally& tally, TTallyHistory history = {});

  // The captions of undo and redo for what the history holds now.
  [[nodiscard]] TUndoRedoCaptions UndoRedoCaptions() const;

private:
  void Changed(TTallyDisplay& display, THowChanged how, const TStep& step, const TCityTally& before);

  TCityTally m_tally;
  TTallyHistory m_history;
  std::vector<TCityListener*> m_listeners;
  std::function<TMoment()> m_clock = [] {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  };
};
