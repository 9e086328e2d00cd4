// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

// However the program is told to end, the city's last change reaches its
// file and its lock is freed first: SIGTERM or SIGHUP at a logout or from
// kill, SIGINT from a terminal (OrderlyEndPosix.cpp); the end of a Windows
// session or a console's close (OrderlyEndWindows.cpp); and the display gone,
// where Qt ends the program with exit(). Proved by every_ending_keeps_the_city.
#pragma once

class TCityKeeper;

class TOrderlyEnd {
public:
  // For as long as it lives, the keeper is finished before the program ends.
  explicit TOrderlyEnd(TCityKeeper& keeper);
  ~TOrderlyEnd();
  TOrderlyEnd(const TOrderlyEnd&) = delete;
  TOrderlyEnd& operator=(const TOrderlyEnd&) = delete;
  TOrderlyEnd(TOrderlyEnd&&) = delete;
  TOrderlyEnd& operator=(TOrderlyEnd&&) = delete;
};

// The platform's part: asks the application to quit when the system asks
// the program to end, and finishes the keeper where the system ends the
// program as soon as it has been told.
void AskToQuitOnTheSystemsRequest();

// The city's last change written and its lock freed, while the orderly end
// guards the keeper; nothing after.
void FinishTheKeeperNow();

// Once the system has asked the program to end: should the way out hang,
// as a display server on a busy machine can hold it up, the keeper is
// finished and the program ends a few seconds later all the same.
void EndInAFewSecondsAtMost();
