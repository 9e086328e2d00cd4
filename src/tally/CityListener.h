// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Who is told each time a click, an undo or a redo has changed the city,
// once the display shows it: the keeper of the city's file.
#pragma once

#include "tally/CityTally.h"

class TCityListener {
public:
  virtual ~TCityListener() = default;

  virtual void CityChanged(const TCityTally& tally) = 0;

protected:
  TCityListener() = default;
  TCityListener(const TCityListener&) = default;
  TCityListener& operator=(const TCityListener&) = default;
  TCityListener(TCityListener&&) = default;
  TCityListener& operator=(TCityListener&&) = default;
};
