// What a host supplies to the modelled PC (machine.cpp). Internal to src/platform/.
#pragma once

#include <memory>
#include <string>

#include "platform/pc.h"

namespace pc::detail {

class Host {
 public:
  virtual ~Host() = default;

  // Machine time in seconds since the host started.
  virtual long double Now() = 0;
  // Returns once machine time has reached t (the headless host jumps there).
  virtual void SleepUntil(long double t) = 0;
  // Retrace `number` has begun; `latest` is false for retraces the program slept through
  // (a window host that fell behind), which need no picture.
  virtual void OnRetrace(uint32_t number, bool latest) = 0;
  // Called at each processed retrace before OnRetrace: the host delivers the key bytes it has
  // collected (pc::DeliverKeyboardByte).
  virtual void DeliverHostKeys() = 0;
  virtual TimeOfDay LocalTime() = 0;

  virtual bool OpenAudio(int rate, AudioRenderFn render, void* user, std::string& error) = 0;
  virtual void LockAudio() = 0;
  virtual void UnlockAudio() = 0;
  virtual void CloseAudio() = 0;

  // Runs the program entry; returns its exit code (ProgramExit caught by RunEntry).
  virtual int Run(void (*entry)()) = 0;
  // The run is over: flush recordings, close the window.
  virtual void Finish(int exitCode) = 0;
};

std::unique_ptr<Host> MakeHeadlessHost(const HostOptions& options);
// Returns nullptr with a one-line reason when no window can be opened.
std::unique_ptr<Host> MakeWindowHost(const HostOptions& options, std::string& error);

// Runs entry and turns pc::Halt / pc::RuntimeError into the exit code.
int RunEntry(void (*entry)());
// Asks the registered scan-out for the current picture; false if none is registered.
bool ScanOutPicture(Picture& picture);
// Whether retrace `number` is to be written to the dump folder (--dump-frames, --dump-at).
bool WantDump(const HostOptions& options, uint32_t number);
// Writes the picture as DIR/NNNNNN.png when the options ask for this retrace.
void DumpPicture(const HostOptions& options, uint32_t number, const Picture& picture);
// Writes an 8-bit indexed PNG; the palette is the DAC expanded as (v << 2) | (v >> 4).
bool WriteIndexedPng(const std::string& path, const Picture& picture);

}  // namespace pc::detail
