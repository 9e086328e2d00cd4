// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The city file's reader under libFuzzer: any bytes at all either give a
// problem or a record, and a record written again reads back the same.
//   scripts/fuzz runs it from the corpus beside it.

#include "cityfiles/CityFormat.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const QByteArray text =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const TCityReading reading = ReadCityText(text);
  if (reading.Tally.has_value() == !reading.Problem.isEmpty()) {
    std::abort();
  }
  if (reading.Tally && ReadCityText(CityText(*reading.Tally)).Tally != reading.Tally) {
    std::abort();
  }
  return 0;
}
