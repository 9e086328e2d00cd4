// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OrderlyEnd.h"

#include "cityfiles/CityKeeper.h"

#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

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
  // The rest of the way out has nothing left to write.
  FinishTheKeeper();
}

void EndInAFewSecondsAtMost()
{
  static std::once_flag started;
  std::call_once(started, [] {
    std::thread([] {
      std::this_thread::sleep_for(std::chrono::seconds(3));
      FinishTheKeeper();
      std::_Exit(EXIT_SUCCESS);
    }).detach();
  });
}
