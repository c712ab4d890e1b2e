// The stop flag: a signal (SIGINT, SIGTERM, SIGHUP), a request from the program's side or a failed
// output asks the run to end; the machine ends it at the next retrace or in the console's wait, and
// every output is closed as on any other end.
#include <unistd.h>

#include <atomic>
#include <csignal>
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

extern "C" void OnStopSignal(int signal) {
  const int code = 128 + signal;
  int expected = 0;
  // A second signal: the first one's orderly end is not waited for.
  if (!stopCode.compare_exchange_strong(expected, code)) _exit(code);
  stopSignal.store(signal);
}

}  // namespace

void RequestStop(int exitCode) {
  int expected = 0;
  stopCode.compare_exchange_strong(expected, exitCode);
}

// The POSIX signals: installed before anything is opened, so that a signal from the first
// moment on ends the run in order.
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

namespace detail {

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
