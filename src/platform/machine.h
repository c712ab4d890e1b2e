// SPDX-License-Identifier: MIT
// What the pieces of the modelled PC share with one another: the machine itself (host, options,
// clock, retraces: machine.cpp), the keyboard controller (keyboard.cpp), the DOS services
// (dos.cpp), the sound card (audio.cpp), the recorders and the display (recording.cpp), the trace
// (trace.cpp) and the stop flag (stop.cpp). Each piece keeps its own state and starts afresh
// through its Reset function when the machine starts. Internal to src/platform/.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/output_files.h"
#include "platform/pc.h"
#include "platform/progress.h"

namespace pc::detail {

// ---------------------------------------------------------------------------------------------
// The machine (machine.cpp)

// The running host; nullptr before the first StartHost and after StopHost.
Host* CurrentHost();
const HostOptions& MachineOptions();
// The progress line on the terminal.
Progress& RunProgress();

// The clock machine time is read from: the host's, or one put in its place (nullptr: the host's
// again).
Clock& MachineClock();
void SetMachineClock(Clock* clock);
// Machine time in dot-clock cycles.
inline int64_t Now() { return MachineClock().Now(); }

// Something that follows the run from outside the machine's own concerns: told before each
// retrace begins, when a part begins and when the run ends. It puts itself in place and takes
// itself away (nullptr: none).
class RunWatch {
 public:
  virtual ~RunWatch() = default;
  virtual void RetraceBegins(uint32_t number) = 0;
  virtual void PartBegins(const PartInfo& part) = 0;
  virtual void RunEnds() = 0;
};
void SetRunWatch(RunWatch* watch);

// A start at a mark (seek.cpp): from StartHost, once every output is open.
void BeginSeek(const HostOptions& options);

// ---------------------------------------------------------------------------------------------
// The pieces' fresh starts, called by StartHost in this order.

void ResetKeyboard();
void ResetDos();
void ResetRecording();
void ResetAudio();
void ResetTrace();
void ResetStop();

// ---------------------------------------------------------------------------------------------
// The stop flag and failed outputs (stop.cpp)

inline constexpr int EXIT_OUTPUT_FAILED = 1;

// Ends the program now with the stop flag's exit code.
[[noreturn]] void StopNow();
// The signal that raised the stop flag, or 0.
int StopSignal();
// Its name: "SIGINT", "SIGTERM", "SIGHUP" (or "signal").
const char* StopSignalName(int signal);
// The exit code the stop flag asks for, or 0.
int StopCode();
// What a stop signal does, called from the system's handler (stop_signals_posix.cpp,
// stop_signals_win32.cpp; on Windows Ctrl-C and Ctrl-Break come as SIGINT, a closed console as
// SIGTERM): the first raises the stop flag with exit code 128 + signal; a second ends the process
// at once, without waiting for the first one's orderly end. Safe in a signal handler.
void StopFromSignal(int signal);
// An output could not be written: one line on standard error, no more recording, and the run
// ends with exit code 1 (at once, unless it is already ending).
void OutputFailed(const std::string& error);
// Whether an output failed, and the one line that said so.
bool OutputHasFailed();
const std::string& FailureLine();
// An output failed before the run began (the line has been said by the caller).
void SetFailureLine(const std::string& line);
// While the run is finishing a failed output no longer ends it at once.
void SetFinishing(bool finishing);

// ---------------------------------------------------------------------------------------------
// Recorders and the display (recording.cpp)

// The picture of retrace `number` to the recorders that want it and, for the latest retrace
// (`latest`), to the host's display when it wants one; scanned out only then.
void RecordRetrace(uint32_t number, bool latest);
// The mix (interleaved stereo floats) to the recorders, as 16-bit samples.
void RecordAudio(const float* frames, int count, int rate);
// While outputs are not shown nothing reaches the recorders or the display.
void SetOutputsShown(bool shown);
bool HasRecorders();
// Every output open now (the trace and the recorders), with the file each writes.
std::vector<OpenOutput> OpenOutputs();
// Finishes and drops every recorder (a failure goes to OutputFailed).
void FinishRecorders();

// ---------------------------------------------------------------------------------------------
// The sound card (audio.cpp)

// What the host's sound device played since the last look goes to the recorders.
void TakeDeviceAudio();
// The offline renderer catches up with the machine time.
void RenderAudioUpToNow();
// Diverts the sound: until RestoreAudio the mix goes to `sink` alone, rendered in step with the
// machine time, and the host's sound device stays shut (OpenAudio only makes sure it opens).
void DivertAudio(OfflineAudio::Sink sink);
// The mix goes to the recorders again; a sound device the diversion held back opens now.
void RestoreAudio();
const OfflineAudio& OfflineSound();
int AudioRate();

// ---------------------------------------------------------------------------------------------
// The trace (trace.cpp)

// Opens the trace file; false with a one-line reason.
bool OpenTrace(const std::string& path, std::string& error);
// The trace as an open output, if it is open.
std::optional<OpenOutput> TraceOutput();
// Writes the exit line and closes the trace, if there is one; false when that failed (the
// failure has gone to OutputFailed).
bool FinishTrace(int exitCode, uint32_t retraces);

}  // namespace pc::detail
