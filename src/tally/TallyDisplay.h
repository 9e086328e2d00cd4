// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the tally's operations tell the window, in the order it must happen.
// The main window implements it; tests record it.
#pragma once

#include "Branch.h"
#include "CityTally.h"

#include <array>
#include <string>
#include <string_view>

// The four figures that the main window shows as text.
enum TFigure : int {
  figVillages,  // Label12
  figGreen,     // Label13
  figGrey,      // Label14
  figRiot,      // Label15
};

inline constexpr int FigureCount = 4;

// The figure's value in the record, in the extended type that FormatFigure
// takes; every 32-bit figure is exact in it.
constexpr long double FigureValue(const TCityTally& tally, TFigure figure)
{
  switch (figure) {
  case figVillages:
    return tally.Villages;
  case figGreen:
    return tally.GreenProductivity;
  case figGrey:
    return tally.GreyProductivity;
  case figRiot:
    break;
  }
  return tally.RiotPercent;
}

// A gauge shows a branch score from 0 to this, full beyond it.
inline constexpr int GaugeMaxValue = 10;

// The caption the player reads beside a figure (Label11, Label9, Label8, Label10).
constexpr std::string_view FigureCaption(TFigure figure)
{
  constexpr std::array<std::string_view, FigureCount> captions{
      "Количество деревень", "Зелёная производительность", "Серая производительность",
      "Беспорядки II-ого рода (%)"};
  return captions[figure];
}

// What undo and redo would take back or do again, in the words of the menu:
// "Отменить: Каторга (Диктатура)", or "Отменить" alone when there is nothing.
struct TUndoRedoCaptions {
  std::string Undo;
  bool CanUndo = false;
  std::string Redo;
  bool CanRedo = false;
};

class TTallyDisplay {
public:
  virtual ~TTallyDisplay() = default;

  // The decimal separator in which figures are written, one UTF-8 character.
  [[nodiscard]] virtual std::string DecimalSeparator() const = 0;

  // The branch's gauge shows the score; the gauge clamps it into its range.
  virtual void ShowBranchScore(TBranch branch, int score) = 0;
  virtual void ShowFigure(TFigure figure, const std::string& text) = 0;
  // Modal: returns once the player has closed the message.
  virtual void ShowRefusal(std::string_view message) = 0;
  // After every change to what can be undone or redone.
  virtual void ShowUndoRedo(const TUndoRedoCaptions& captions) = 0;
  // Once a click has changed the tally: what changed, to be spoken at once
  // to a player who cannot see the window.
  virtual void Announce(const std::string& utterance) = 0;

protected:
  TTallyDisplay() = default;
  TTallyDisplay(const TTallyDisplay&) = default;
  TTallyDisplay& operator=(const TTallyDisplay&) = default;
  TTallyDisplay(TTallyDisplay&&) = default;
  TTallyDisplay& operator=(TTallyDisplay&&) = default;
};
