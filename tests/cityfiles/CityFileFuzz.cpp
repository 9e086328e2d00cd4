// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The city file's reader under libFuzzer: any bytes at all either give a
// problem or a record. A record is played on, as a player would go on from
// the file: random clicks, undo and redo, and after each step the record is
// written and must read back the same, so that every file the program writes
// it opens again.
//   scripts/fuzz runs it from the corpus beside it.

#include "cityfiles/CityFormat.h"
#include "support/RandomClicks.h"
#include "tally/City.h"
#include "tally/SilentDisplay.h"

#include <QHashFunctions>

#include <cstdint>
#include <cstdlib>

namespace {

// The city and its journal, written again, read back the same.
void ReadsBackEqual(const TCityReading& reading)
{
  const QByteArray text = CityText(*reading.Tally, reading.History);
  const TCityReading again = ReadCityText(text);
  if (!again.Tally || *again.Tally != *reading.Tally || CityText(*again.Tally, again.History) != text) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const QByteArray text =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const TCityReading reading = ReadCityText(text);
  if (reading.Tally.has_value() == !reading.Problem.isEmpty()) {
    std::abort();
  }
  if (!reading.Tally) {
    return 0;
  }
  ReadsBackEqual(reading);
  TCity city;
  TSilentDisplay display;
  city.Start(display, *reading.Tally, reading.History);
  const auto seed = static_cast<std::uint32_t>(qHash(text));
  // Every fourth step an undo, every fourth a redo, of the clicks so far.
  int step = 0;
  for (const TStep& click : RandomClicks(seed, 16)) {
    switch ((seed >> (2 * (step++ % 16))) % 4) {
    case 0:
      city.Undo(display);
      break;
    case 1:
      city.Redo(display);
      break;
    default:
      city.Perform(display, click);
    }
    ReadsBackEqual({city.Tally(), {}, city.History()});
  }
  return 0;
}
