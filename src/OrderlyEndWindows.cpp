// SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OrderlyEnd.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <windows.h>

namespace {

// Windows ends the program as soon as it has answered WM_ENDSESSION, with no
// event loop to return from: the keeper finishes while it answers.
class TSessionEnd : public QAbstractNativeEventFilter {
public:
  bool nativeEventFilter(const QByteArray& /*eventType*/, void* message, qintptr* /*result*/) override
  {
    const auto* windowsMessage = static_cast<const MSG*>(message);
    if (windowsMessage->message == WM_ENDSESSION && windowsMessage->wParam == TRUE) {
      FinishTheKeeperNow();
    }
    return false;
  }
};

// A console's Ctrl+C quits as the window would; its close, logoff or
// shutdown ends the program once this returns.
BOOL WINAPI ConsoleEnds(DWORD event)
{
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
  } else {
    FinishTheKeeperNow();
  }
  return TRUE;
}

}  // namespace

void AskToQuitOnTheSystemsRequest()
{
  static TSessionEnd sessionEnd;
  QCoreApplication::instance()->installNativeEventFilter(&sessionEnd);
  SetConsoleCtrlHandler(ConsoleEnds, TRUE);
}
