// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The seven building branches of a city, in the fixed order in which the
// standings scan them and the main window shows them.
#pragma once

#include <array>
#include <string_view>

enum TBranch : int {
  brDictatorship,
  brRepublic,
  brMagic,
  brBarbarians,
  brReligion,
  brTrade,
  brTechnocracy,
};

inline constexpr int BranchCount = 7;

inline constexpr std::array<TBranch, BranchCount> AllBranches{
    brDictatorship, brRepublic, brMagic, brBarbarians, brReligion, brTrade, brTechnocracy};

// The name the player reads beside a branch's gauge and on its button.
constexpr std::string_view BranchName(TBranch branch)
{
  constexpr std::array<std::string_view, BranchCount> names{
      "Диктатура", "Республика", "Магия", "Варвары", "Религия", "Торговля", "Технократия"};
  return names[branch];
}
