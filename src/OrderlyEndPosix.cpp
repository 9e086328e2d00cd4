// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OrderlyEnd.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler only writes a byte, which the event loop reads in its turn.
int SignalledEnd[2] = {-1, -1};

void Signalled(int /*signal*/)
{
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(SignalledEnd[0], &byte, 1);
}

}  // namespace

void AskToQuitOnTheSystemsRequest()
{
  if (SignalledEnd[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, SignalledEnd) != 0) {
    return;
  }
  auto* notifier = new QSocketNotifier(SignalledEnd[1], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, [] {
    char byte = 0;
    [[maybe_unused]] const ssize_t read = ::read(SignalledEnd[1], &byte, 1);
    EndInAFewSecondsAtMost();
    // What the player did just before the signal is handled first. Every
    // event loop ends, an open question's too, without closing a window:
    // closing one could ask something that nobody is there to answer.
    QCoreApplication::processEvents();
    QCoreApplication::exit(EXIT_SUCCESS);
  });
  struct sigaction action = {};
  action.sa_handler = Signalled;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    sigaction(signal, &action, nullptr);
  }
}
