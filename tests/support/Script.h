// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A player's clicks written as a script: actions separated by "|", each a
// building's name (without its trailing blank), "+", "-" or "Сброс", and
// "name*N" for the same action N times. A played script may also say "undo"
// and "redo".
#pragma once

#include "tally/City.h"
#include "tally/Step.h"

#include <QList>
#include <QString>

TStep ParseStep(const QString& action);
QList<TStep> ParseSteps(const QString& script);

// Runs the script's actions on the city, as the windows would.
void PlayScript(TCity& city, TTallyDisplay& display, const QString& script);
