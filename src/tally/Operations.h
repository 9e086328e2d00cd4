// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The four things a player can do to the tally: build, add or remove a
// village, reset. Each changes the tally and tells the display what changed.
#pragma once

#include "tally/Branch.h"
#include "tally/CityTally.h"
#include "tally/TallyDisplay.h"

#include <string_view>

inline constexpr std::string_view TooManyVillagesMessage =
    "Один город не может контролировать больше ТРЁХ деревень!";
inline constexpr std::string_view NoVillageToRemoveMessage = "А меньше уже некуда!";

inline constexpr int MaxVillages = 3;
inline constexpr int ResetGreyProductivity = 15;

// Applies building `index` (0 to 4) of the branch's list; any other index,
// such as -1 for an empty selection, does nothing at all.
void BuildBuilding(TCityTally& tally, TTallyDisplay& display, TBranch branch, int index);

// Refused with a message at 3 villages (AddVillage) and at 0 (RemoveVillage);
// the village and green figures are shown again either way.
void AddVillage(TCityTally& tally, TTallyDisplay& display);
void RemoveVillage(TCityTally& tally, TTallyDisplay& display);

// Clears the whole tally, except that grey productivity starts again at 15.
void ResetTally(TCityTally& tally, TTallyDisplay& display);
