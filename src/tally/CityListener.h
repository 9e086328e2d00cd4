// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Who is told each time a click, an undo or a redo has changed the city,
// once the display shows it: the keeper of the city's file, and the
// journal's window.
#pragma once

#include "tally/Announcement.h"

class TCity;

class TCityListener {
public:
  virtual ~TCityListener() = default;

  virtual void CityChanged(const TCity& city, THowChanged how) = 0;
  // The city begins anew from an opened file or an empty record, its
  // journal with it; its file knows already.
  virtual void CityStarted(const TCity& /*city*/) {}

protected:
  TCityListener() = default;
  TCityListener(const TCityListener&) = default;
  TCityListener& operator=(const TCityListener&) = default;
  TCityListener(TCityListener&&) = default;
  TCityListener& operator=(TCityListener&&) = default;
};
