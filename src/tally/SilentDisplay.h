// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A display that drops what the tally tells it, for steps played where no
// window is to show them: a refusal closes at once, as if the player pressed
// Enter.
#pragma once

#include "tally/TallyDisplay.h"

class TSilentDisplay : public TTallyDisplay {
public:
  [[nodiscard]] std::string DecimalSeparator() const override { return ","; }
  void ShowBranchScore(TBranch /*branch*/, int /*score*/) override {}
  void ShowFigure(TFigure /*figure*/, const std::string& /*text*/) override {}
  void ShowRefusal(std::string_view /*message*/) override {}
  void ShowUndoRedo(const TUndoRedoCaptions& /*captions*/) override {}
  void AnnounceChange(const TSpokenChange& /*change*/) override {}
  void AnnounceNothingDone(TNothingDone /*what*/) override {}
};
