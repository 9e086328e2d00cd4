// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Script.h"

#include "tally/BuildingCatalogue.h"

#include <QtGlobal>

// Reads the short scripts tests are written in and plays them on a city. PlayScript splits at "|",
// handles undo and redo itself and passes other parts through ParseSteps, which repeats a step as
// often as its "*" count says, to ParseStep, which knows one action. An action that matches
// nothing ends the whole test program.
TStep ParseStep(const QString& action)
{
  if (action == "+") {
    return TStep::Of(TStepKind::AddVillage);
  }
  if (action == "-") {
    return TStep::Of(TStepKind::RemoveVillage);
  }
  if (action == "Сброс") {
    return TStep::Of(TStepKind::Reset);
  }
  for (const TBranchBuildings& buildings : BuildingCatalogue) {
    for (const TBuildingInfo& building : buildings) {
      // Names are compared without the blanks around them, as the script's words are trimmed too.
      if (QString::fromUtf8(building.Name.data(), static_cast<qsizetype>(building.Name.size())).trimmed() ==
          action) {
        return TStep::Build(building.Branch, building.Index);
      }
    }
  }
  qFatal("no such action: %s", qPrintable(action));
}

QList<TStep> ParseSteps(const QString& script)
{
  QList<TStep> steps;
  for (const QString& token : script.split('|', Qt::SkipEmptyParts)) {
    const QStringList repeated = token.trimmed().split('*');
    // "Библиотека*2" gives two steps; a count that is not a number reads as 0 and gives none.
    const int times = repeated.size() > 1 ? repeated[1].toInt() : 1;
    for (int time = 0; time < times; ++time) {
      steps << ParseStep(repeated[0].trimmed());
    }
  }
  return steps;
}

void PlayScript(TCity& city, TTallyDisplay& display, const QString& script)
{
  for (const QString& part : script.split('|', Qt::SkipEmptyParts)) {
    // Only the bare word counts: "undo*2" would go on to ParseStep and stop the program there.
    if (part.trimmed() == "undo") {
      city.Undo(display);
    } else if (part.trimmed() == "redo") {
      city.Redo(display);
    } else {
      for (const TStep& step : ParseSteps(part)) {
        city.Perform(display, step);
      }
    }
  }
}
