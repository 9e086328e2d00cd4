// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A city as the text of its file: a JSON object naming the format and its
// version, with the whole record under "tally" and, from version 2, its
// journal under "journal": the record it began with and every step since
// (StepCode.h), the last "undone" of them undone. The riots figure is
// written as ExactText, so that it comes back to the last bit.
#pragma once

#include "tally/CityTally.h"
#include "tally/History.h"

#include <QByteArray>
#include <QString>

#include <optional>

inline constexpr char CityFormatName[] = "zorbel-counter-city";
// Raised whenever a field changes meaning or a new one must be read; a
// reader refuses a newer version rather than guess.
inline constexpr int CityFormatVersion = 2;
// A city takes about 1 KiB, and each step of its journal about 5 bytes;
// anything past this is not one.
inline constexpr qint64 LargestCityText = qint64{1024} * 1024;

QByteArray CityText(const TCityTally& tally, const TTallyHistory& history);

struct TCityReading {
  std::optional<TCityTally> Tally;
  // Without a tally: what is wrong with the text, as the end of a sentence
  // that names the file ("файл пуст").
  QString Problem;
  // The journal that led to the tally; empty from a file of version 1.
  TTallyHistory History;
};

// A reading that gives no city, for the reason given.
[[nodiscard]] TCityReading Refused(QString problem);

TCityReading ReadCityText(const QByteArray& text);
