// SPDX-License-Identifier: MIT
// The stop flag: a signal (SIGINT, SIGTERM, SIGHUP), a request from the program's side or a failed
// output asks the run to end; the machine ends it at the next retrace or in the console's wait, and
// every output is closed as on any other end. The signals are caught by the system's side
// (stop_signals_posix.cpp, stop_signals_win32.cpp).
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "platform/machine.h"

namespace pc {
namespace {

// The stop flag: 0, or the exit code the run is to end with.
std::atomic<int> stopCode{0};
std::atomic<int> stopSignal{0};
// Set once an output failed: the one line that said so.
std::string failure;
bool outputFailed = false;
bool finishing = false;

}  // namespace

void RequestStop(int exitCode) {
  int expected = 0;
  stopCode.compare_exchange_strong(expected, exitCode);
}

namespace detail {

void StopFromSignal(int signal) {
  const int code = 128 + signal;
  int expected = 0;
  // A second signal: the first one's orderly end is not waited for.
  if (!stopCode.compare_exchange_strong(expected, code)) std::_Exit(code);
  stopSignal.store(signal);
}

void ResetStop() {
  // A signal that came before the start still ends this run.
  if (stopSignal.load() == 0) stopCode.store(0);
  failure.clear();
  outputFailed = false;
  finishing = false;
}

bool StopRequested() { return stopCode.load() != 0; }

void StopNow() { throw ProgramExit{stopCode.load()}; }

int StopCode() { return stopCode.load(); }

int StopSignal() { return stopSignal.load(); }

const char* StopSignalName(int signal) {
  switch (signal) {
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
#ifdef SIGHUP  // not on Windows
    case SIGHUP:
      return "SIGHUP";
#endif
    default:
      return "signal";
  }
}

void OutputFailed(const std::string& error) {
  if (failure.empty()) {
    failure = error;
    RunProgress().Clear();
    std::cerr << "demo: " << error << std::endl;
  }
  outputFailed = true;
  RequestStop(EXIT_OUTPUT_FAILED);
  if (!finishing) StopNow();
}

bool OutputHasFailed() { return outputFailed; }

const std::string& FailureLine() { return failure; }

void SetFailureLine(const std::string& line) {
  failure = line;
  outputFailed = true;
}

void SetFinishing(bool now) { finishing = now; }

}  // namespace detail
}  // namespace pc
