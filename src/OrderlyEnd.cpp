// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OrderlyEnd.h"

#include "cityfiles/CityKeeper.h"

#include <QtGlobal>

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<TCityKeeper*> Kept = nullptr;

// Qt ends the program with exit() when the X11 connection breaks, without
// returning from its event loop.
void FinishTheKeeper()
{
  if (TCityKeeper* keeper = Kept.exchange(nullptr)) {
    keeper->EndNow();
  }
}

}  // namespace

TOrderlyEnd::TOrderlyEnd(TCityKeeper& keeper)
{
  Kept = &keeper;
  static const bool registered = std::atexit(FinishTheKeeper) == 0;
  Q_UNUSED(registered);
  AskToQuitOnTheSystemsRequest(keeper);
}

TOrderlyEnd::~TOrderlyEnd()
{
  // From here on the keeper ends as the program's own objects do.
  Kept = nullptr;
}
