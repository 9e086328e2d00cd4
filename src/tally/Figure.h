// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The four figures that the player reads as text: each with its caption and
// its value in the record.
#pragma once

#include "tally/CityTally.h"

#include <array>
#include <string_view>

enum TFigure : int {
  figVillages,
  figGreen,
  figGrey,
  figRiot,
};

inline constexpr int FigureCount = 4;

inline constexpr std::array<TFigure, FigureCount> AllFigures{figVillages, figGreen, figGrey, figRiot};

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

// The caption the player reads beside the figure.
constexpr std::string_view FigureCaption(TFigure figure)
{
  constexpr std::array<std::string_view, FigureCount> captions{
      "Количество деревень", "Зелёная производительность", "Серая производительность",
      "Беспорядки II-ого рода (%)"};
  return captions[figure];
}
