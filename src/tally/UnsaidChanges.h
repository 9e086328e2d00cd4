// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Changes that came faster than a screen reader could be given them, said
// together as the state they reached: the last change's words, with every
// figure that any of them changed since the last utterance. So a burst of
// clicks is heard once, ending on where the city now stands, and no figure
// between is left out or said twice.
#pragma once

#include "tally/Announcement.h"
#include "tally/CityTally.h"

#include <optional>
#include <string>
#include <string_view>

class TUnsaidChanges {
public:
  void Add(const TSpokenChange& change);
  [[nodiscard]] bool Empty() const { return !m_last.has_value(); }
  // The one utterance of all of them, which then count as said.
  [[nodiscard]] std::string Take(std::string_view decimalSeparator);
  void Forget();

private:
  // The record as the last utterance left it.
  TCityTally m_said;
  std::optional<TSpokenChange> m_last;
};
