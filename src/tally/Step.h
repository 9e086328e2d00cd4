// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// One click of the player's that can change the tally: which operation, with
// what it was given, its name in the player's words, and running it.
#pragma once

#include "tally/Branch.h"
#include "tally/CityTally.h"
#include "tally/TallyDisplay.h"

#include <string>

enum class TStepKind { Build, AddVillage, RemoveVillage, Reset };

struct TStep {
  TStepKind Kind = TStepKind::Reset;
  TBranch Branch = brDictatorship;  // Build only
  int Index = -1;                   // Build only: the selected list index

  static TStep Build(TBranch branch, int index) { return {TStepKind::Build, branch, index}; }
  static TStep Of(TStepKind kind) { return {kind, brDictatorship, -1}; }
};

// "Каторга (Диктатура)", "+ деревня", "- деревня", "Сброс".
std::string StepName(const TStep& step);

// Runs the step's operation, and nothing more.
void RunStep(TCityTally& tally, TTallyDisplay& display, const TStep& step);
