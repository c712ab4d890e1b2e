// SPDX-License-Identifier: MIT
// The stop signals on POSIX systems: SIGINT, SIGTERM and SIGHUP raise the stop flag; SIGPIPE is
// ignored.
#include <csignal>

#include "platform/machine.h"

namespace pc {
namespace {

extern "C" void OnStopSignal(int signal) { detail::StopFromSignal(signal); }

}  // namespace

// Installed before anything is opened, so that a signal from the first moment on ends the run in
// order.
void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a wait for input (or an open that blocks) wakes up
  // A closed terminal or a dropped remote session (SIGHUP) ends the run as SIGTERM does. A
  // signal the caller had ignored stays ignored (nohup, a shell's background job).
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction before {};
    if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
  // A reader of standard output that went away ("| head -1") makes the console's writes fail
  // (the prompts are lost), not the process end: the recordings go on and are finished.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
}

}  // namespace pc
