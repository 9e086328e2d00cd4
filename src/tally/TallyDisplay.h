// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the tally tells the window to show and say, in the order it must
// happen. The main window implements it; tests record it.
#pragma once

#include "tally/Branch.h"
#include "tally/Figure.h"

#include <string>
#include <string_view>

struct TSpokenChange;
enum class TNothingDone;

// What undo and redo would take back or do again, in the words of the menu:
// "Отменить: Каторга (Диктатура)", or "Отменить" alone when there is
// nothing; and as a voice is to say them: "Отменить Каторга, Диктатура".
struct TUndoRedoCaptions {
  std::string Undo;
  bool CanUndo = false;
  std::string Redo;
  bool CanRedo = false;
  std::string SpokenUndo;
  std::string SpokenRedo;
};

class TTallyDisplay {
public:
  virtual ~TTallyDisplay() = default;

  // The decimal separator in which figures are written, one UTF-8 character.
  [[nodiscard]] virtual std::string DecimalSeparator() const = 0;

  // The branch's gauge shows the score, held within the gauge's range.
  virtual void ShowBranchScore(TBranch branch, int score) = 0;
  virtual void ShowFigure(TFigure figure, const std::string& text) = 0;
  // Why a click was refused; the operation goes on once the player has read it.
  virtual void ShowRefusal(std::string_view message) = 0;
  // After every change to what can be undone or redone.
  virtual void ShowUndoRedo(const TUndoRedoCaptions& captions) = 0;
  // Once a click, an undo or a redo has changed the tally: what changed, to
  // be spoken to a player who cannot see the window.
  virtual void AnnounceChange(const TSpokenChange& change) = 0;
  // Once undo, redo or a reset had nothing to do: said, as nothing is seen.
  virtual void AnnounceNothingDone(TNothingDone what) = 0;

protected:
  TTallyDisplay() = default;
  TTallyDisplay(const TTallyDisplay&) = default;
  TTallyDisplay& operator=(const TTallyDisplay&) = default;
  TTallyDisplay(TTallyDisplay&&) = default;
  TTallyDisplay& operator=(TTallyDisplay&&) = default;
};
