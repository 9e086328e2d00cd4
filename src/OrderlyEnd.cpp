// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OrderlyEnd.h"

#include "cityfiles/CityKeeper.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

std::atomic<TCityKeeper*> Kept = nullptr;

}  // namespace

void FinishTheKeeperNow()
{
  TCityKeeper* keeper = Kept.exchange(nullptr);
  if (keeper == nullptr) {
    return;
  }
  // No window is left to tell it in.
  if (const std::optional<QString> problem = keeper->EndNow()) {
    std::fputs(QStringLiteral("%1: %2\n")
                   .arg(QCoreApplication::applicationName(), *problem)
                   .toLocal8Bit()
                   .constData(),
               stderr);
  }
}

TOrderlyEnd::TOrderlyEnd(TCityKeeper& keeper)
{
  Kept = &keeper;
  // Qt ends the program with exit() when the X11 connection breaks, without
  // returning from its event loop.
  static const bool registered = std::atexit(FinishTheKeeperNow) == 0;
  Q_UNUSED(registered);
  AskToQuitOnTheSystemsRequest();
}

TOrderlyEnd::~TOrderlyEnd()
{
  // The rest of the way out has nothing left to write.
  FinishTheKeeperNow();
}

void EndInAFewSecondsAtMost()
{
  static std::once_flag started;
  std::call_once(started, [] {
    std::thread([] {
      std::this_thread::sleep_for(std::chrono::seconds(3));
      FinishTheKeeperNow();
      std::_Exit(EXIT_SUCCESS);
    }).detach();
  });
}
