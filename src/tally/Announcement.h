// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says once a click has been handled: what changed, in
// the words the player reads in the window, spelt as a voice can say them, so
// that a player who cannot see it keeps recording click by click.
#pragma once

#include "tally/Branch.h"
#include "tally/CityTally.h"
#include "tally/Step.h"

#include <optional>
#include <string>
#include <string_view>

// The step as a voice can say it, with no sign or bracket a speech server
// would read out: "Каторга, Диктатура", "Караван сарай, Торговля", "плюс
// деревня", "Сброс".
std::string SpokenStepName(const TStep& step);

// Each branch whose score changed, as "Магия 20 процентов", then each figure
// whose text changed, as "Серая производительность 5" or "Беспорядки
// второго рода 0 целых 4 десятых процента", separated by commas. A branch
// that was built is named first even when its gauge was already full.
std::string DescribeChange(const TCityTally& before, const TCityTally& after,
                           std::string_view decimalSeparator, std::optional<TBranch> built = std::nullopt);

// Once the step has been done: for a build, what was built and the change,
// its branch first ("Каторга, Диктатура. Диктатура 20 процентов, ..."); for "Сброс"
// its name and the grey productivity it leaves; for a village, the change.
std::string StepUtterance(const TStep& step, const TCityTally& before, const TCityTally& after,
                          std::string_view decimalSeparator);

// Once the step has been undone: "Отменено. Каторга, Диктатура. Диктатура 0 процентов, ...".
std::string UndoUtterance(const TStep& step, const TCityTally& before, const TCityTally& after,
                          std::string_view decimalSeparator);

// Once the step has been done again: "Возвращено. Каторга, Диктатура. ...".
std::string RedoUtterance(const TStep& step, const TCityTally& before, const TCityTally& after,
                          std::string_view decimalSeparator);

// How a change of the tally came about.
enum class THowChanged { Done, Undone, Redone };

// A click's, an undo's or a redo's change of the tally, as a screen reader is
// to hear it.
struct TSpokenChange {
  THowChanged How = THowChanged::Done;
  TStep Step;
  TCityTally Before;
  TCityTally After;
};

// Its words: StepUtterance, UndoUtterance or RedoUtterance.
std::string ChangeUtterance(const TSpokenChange& change, std::string_view decimalSeparator);

// Once a city has been read from its file: "Открыт город Ромашка".
std::string CityOpenedUtterance(std::string_view name);
// Once the player has saved the city in a file of their choice.
std::string CitySavedUtterance();
// Once the player has begun a new city, tied to no file.
std::string NewCityUtterance();

// A key that had nothing to do, so that a player who cannot see the window
// knows it was heard.
enum class TNothingDone { NothingToUndo, NothingToRedo, AlreadyReset };
// "Нечего отменить", "Нечего вернуть", "Город уже сброшен".
std::string NothingDoneUtterance(TNothingDone what);
