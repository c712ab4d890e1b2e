// SPDX-License-Identifier: MIT
// The modelled PC itself: the host underneath, the machine clock and its retraces (at each one the
// keys, the sound played and the picture), the start and the end of a run. The machine's other
// pieces (keyboard controller, DOS services, sound card, recorders, trace, stop flag) each have a
// file of their own (machine.h).
#include "platform/machine.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/recorder.h"

namespace pc {
namespace {

std::unique_ptr<detail::Host> host;
HostOptions options;
uint32_t lastRetrace = 0;
detail::Clock* clockInstead = nullptr;  // nullptr: the host's clock
detail::RunWatch* watch = nullptr;
detail::Progress progress;
// The exit code of a start that failed: 1, or the stop signal's when one interrupted it.
int startFailureCode = 0;

void ResetMachine(const HostOptions& newOptions) {
  options = newOptions;
  lastRetrace = 0;
  clockInstead = nullptr;
  watch = nullptr;
  startFailureCode = 0;
  detail::ResetKeyboard();
  detail::ResetDos();
  detail::ResetRecording();
  detail::ResetAudio();
  detail::ResetTrace();
  detail::ResetStop();
}

void SleepUntil(int64_t t) {
  detail::MachineClock().SleepUntil(t);
  detail::RenderAudioUpToNow();
}

// The latest retrace that has begun by machine time `now` (0 before the first).
uint32_t RetraceAt(int64_t now) {
  const auto n = static_cast<uint32_t>(now / RETRACE_DOTS);
  return n > lastRetrace ? n : lastRetrace;
}

// The end of the vertical retrace in progress at `now`, or 0 when none is.
int64_t RetraceInProgressEnd(int64_t now) {
  const uint32_t n = RetraceAt(now);
  const int64_t end = detail::RetraceTime(n) + RETRACE_PULSE_DOTS;
  return n >= 1 && now < end ? end : 0;
}

void ProcessRetraces(uint32_t upTo) {
  while (lastRetrace < upTo) {
    if (detail::StopRequested()) detail::StopNow();
    if (watch) watch->RetraceBegins(lastRetrace + 1);
    const uint32_t number = ++lastRetrace;
    for (const auto& [retrace, byte] : options.input) {
      if (retrace == number) DeliverKeyboardByte(byte);
    }
    if (options.holdEscFrom != 0 && number >= options.holdEscFrom) DeliverKeyboardByte(SCAN_ESC);
    const bool latest = number == upTo;
    if (latest) host->DeliverHostKeys(number);
    detail::TakeDeviceAudio();
    detail::RecordRetrace(number, latest);
    progress.Retrace(number, static_cast<double>(detail::Now()) / DOT_CLOCK_HZ);
  }
}

// A signal ends the run: one line says where and which outputs are being closed, so that the
// second or so of finishing them (a video's encoder) is no silent wait.
void SayStopping(int signal, const std::vector<std::string>& outputs) {
  progress.Clear();
  std::string line = std::string("demo: ") + detail::StopSignalName(signal) + ": stopping " +
                     (lastRetrace == 0 ? std::string("in the dialogue")
                                       : "at retrace " + std::to_string(lastRetrace));
  for (std::size_t i = 0; i < outputs.size(); ++i)
    line += (i == 0 ? "; closing " : ", ") + outputs[i];
  std::cerr << line << std::endl;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Host set-up

bool StartHost(const HostOptions& newOptions, std::string& error) {
  StopHost(0);
  ResetMachine(newOptions);
  if (newOptions.headless) {
    host = detail::MakeHeadlessHost(newOptions);
  } else {
    host = detail::MakeLiveHost(newOptions, error);
    if (!host) return false;
  }
  // An output that cannot be opened ends the run before it starts: exit code 1 (the trace, if
  // it is open, says so with the reason), or the stop signal's when one interrupted the opening
  // (a FIFO that nobody reads blocks it), without a line.
  const auto refuse = [&error](const std::string& why) {
    const int stop = detail::StopCode();
    startFailureCode = stop != 0 ? stop : detail::EXIT_OUTPUT_FAILED;
    error = stop != 0 ? "" : why;
    if (stop == 0) detail::SetFailureLine(why);
    StopHost(startFailureCode);
    return false;
  };
  // Every output is opened now, before the program asks anything.
  std::string why;
  if (!newOptions.tracePath.empty() && !detail::OpenTrace(newOptions.tracePath, why)) {
    return refuse(why);
  }
  for (auto& recorder : detail::MakeRecorders(newOptions)) {
    if (!detail::AddRecorder(std::move(recorder), why)) return refuse(why);
  }
  progress.Start(newOptions.headless && detail::HasRecorders(), newOptions);
  detail::BeginSeek(newOptions);
  return true;
}

int StartFailureExitCode() {
  return startFailureCode != 0 ? startFailureCode : detail::EXIT_OUTPUT_FAILED;
}

int RunProgram(void (*entry)()) {
  const int code = host->Run(entry);
  return StopHost(code);
}

int StopHost(int exitCode) {
  if (!host) return exitCode;
  detail::SetFinishing(true);
  std::vector<std::string> written;
  for (const detail::OpenOutput& output : detail::OpenOutputs()) written.push_back(output.path);
  if (const int signal = detail::StopSignal(); signal != 0) SayStopping(signal, written);
  CloseAudio();
  progress.Finish();
  if (watch) watch->RunEnds();
  watch = nullptr;
  detail::FinishRecorders();
  if (!detail::FailureLine().empty()) exitCode = detail::EXIT_OUTPUT_FAILED;
  if (!detail::FinishTrace(exitCode, lastRetrace)) exitCode = detail::EXIT_OUTPUT_FAILED;
  progress.SayWritten(written);
  host->Finish();
  host.reset();
  detail::SetFinishing(false);
  return exitCode;
}

void PartBegins(const PartInfo& part) {
  if (!host) return;
  if (watch) watch->PartBegins(part);
  // The retrace under way now: the machine may not have counted the ones since its last wait.
  progress.PartBegins(part.letter, RetraceAt(detail::Now()));
  host->PartBegins(part, lastRetrace);
}

void ExpectParts(const std::vector<PartLength>& parts) { progress.ExpectParts(parts); }

// ---------------------------------------------------------------------------------------------
// Time

int64_t MachineDots() { return detail::Now(); }

double MachineTime() { return static_cast<double>(detail::Now()) / DOT_CLOCK_HZ; }

uint32_t RetraceCount() { return lastRetrace; }

uint32_t BiosTicks() {
  return static_cast<uint32_t>(detail::UnitsIn(detail::Now(), PIT_CLOCK_HZ) / TICK_DIVISOR_COUNT);
}

bool InVerticalRetrace() { return RetraceInProgressEnd(detail::Now()) != 0; }

void WaitRetraceEnd() {
  if (const int64_t end = RetraceInProgressEnd(detail::Now()); end != 0) SleepUntil(end);
}

void WaitRetraceStart() {
  const uint32_t next = RetraceAt(detail::Now()) + 1;
  SleepUntil(detail::RetraceTime(next));
  ProcessRetraces(RetraceAt(detail::Now()));
}

TimeOfDay GetTimeOfDay() { return detail::MachineClock().LocalTime(); }

namespace detail {

Host* CurrentHost() { return host.get(); }

const HostOptions& MachineOptions() { return options; }

Progress& RunProgress() { return progress; }

Clock& MachineClock() { return clockInstead ? *clockInstead : host->HostClock(); }

void SetMachineClock(Clock* clock) { clockInstead = clock; }

void SetRunWatch(RunWatch* newWatch) { watch = newWatch; }

int RunEntry(void (*entry)()) {
  // Stopped before the program began: nothing of it runs.
  if (const int code = StopCode(); code != 0) return code;
  try {
    entry();
    return 0;
  } catch (const ProgramExit& e) {
    return e.code;
  }
}

}  // namespace detail
}  // namespace pc
