// SPDX-License-Identifier: MIT
// The stop signals on Windows, through the console's control handler: Ctrl-C and Ctrl-Break end
// the run as SIGINT does (exit 130); a closed console window, a log-off or a shut-down as SIGTERM
// does (exit 143).
#include <windows.h>

#include <csignal>

#include "platform/machine.h"

namespace pc {
namespace {

BOOL WINAPI OnConsoleEvent(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      detail::StopFromSignal(SIGINT);
      return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      detail::StopFromSignal(SIGTERM);
      // The system ends the process as soon as this handler returns (and a closed console's
      // after 5 s in any case): it waits, so that the run can end in order and close its files;
      // the process's own end then ends the wait.
      Sleep(INFINITE);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

void CatchStopSignals() { SetConsoleCtrlHandler(OnConsoleEvent, TRUE); }

}  // namespace pc
