// SPDX-License-Identifier: MIT
// What a host supplies to the modelled PC (machine.cpp): a clock, a console, a display, key
// input and optionally a sound device. What a run records is not the host's business: the
// machine feeds its recorders (recorder.h) the same way whatever the host. Internal to
// src/platform/.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/pc.h"

namespace pc::detail {

// A mix sample as a recording's 16-bit sample: scaled by 32768 (exact, a power of two), rounded
// to nearest with ties to even (the default rounding, never changed here), clamped to
// -32768..32767; a NaN is silence. The same in every build.
inline int16_t Pcm16Sample(float sample) {
  const float scaled = sample * 32768.0f;
  if (scaled != scaled) return 0;
  if (scaled <= -32768.0f) return -32768;
  if (scaled >= 32767.0f) return 32767;
  return static_cast<int16_t>(std::nearbyint(scaled));
}

// Machine time (dot-clock cycles) at which retrace `number` begins.
inline int64_t RetraceTime(uint32_t number) { return static_cast<int64_t>(number) * RETRACE_DOTS; }

// A headless run that no key script ends holds ESC once the end part has shown this long.
inline constexpr int64_t UNATTENDED_END_SECONDS = 10;

// A sound device that pulls the mix itself (on a thread of its own).
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual bool Open(int rate, AudioRenderFn render, void* user, std::string& error) = 0;
  virtual void Lock() = 0;
  virtual void Unlock() = 0;
  virtual void Close() = 0;
  // Appends what the device played since the last call (interleaved stereo frames), for the
  // recorders; called on the program's thread.
  virtual void TakePlayed(std::vector<float>& frames) = 0;
};

class Host {
 public:
  virtual ~Host() = default;

  virtual Clock& HostClock() = 0;
  virtual Console& HostConsole() = 0;
  // The sound device; nullptr: the machine's offline renderer plays in step with the clock.
  virtual AudioDevice* HostAudio() = 0;

  // Whether the display wants the picture of the latest retrace; if so the machine scans it out
  // and hands it to ShowPicture.
  virtual bool WantsPicture() = 0;
  virtual void ShowPicture(const Picture& picture) = 0;
  // Called at each retrace the program did not sleep through, before the picture: the host
  // delivers the key bytes it has collected (pc::DeliverKeyboardByte).
  virtual void DeliverHostKeys(uint32_t retrace) = 0;
  // The driver's part sequence starts a part.
  virtual void PartBegins(const PartInfo& /*part*/, uint32_t /*retrace*/) {}

  // Runs the program entry; returns its exit code (ProgramExit caught by RunEntry).
  virtual int Run(void (*entry)()) = 0;
  // The run is over and recorded: close the window.
  virtual void Finish() = 0;
};

std::unique_ptr<Host> MakeHeadlessHost(const HostOptions& options);
// What a failure to open the window ends with: the ways to see the demo without one, which depend
// on what the build records (video_loader.cpp, no_video.cpp).
extern const char* const WITHOUT_A_WINDOW;
// The host of a run that is not headless: the one the build links, the window (window_host.cpp),
// the page in the WebAssembly build (web_host.cpp) or, in a build without the window, none
// (no_window_host.cpp). Returns nullptr with a one-line reason when it cannot be opened.
std::unique_ptr<Host> MakeLiveHost(const HostOptions& options, std::string& error);

// Runs entry and turns pc::Halt / pc::RuntimeError into the exit code.
int RunEntry(void (*entry)());

// Adds a recorder to the running machine and opens it; false with a one-line reason when it
// cannot be opened. The options' recorders are made and opened by StartHost.
class Recorder;
bool AddRecorder(std::unique_ptr<Recorder> recorder, std::string& error);
// A video writer for `path` (from its shared object, loaded when first needed); one that cannot
// be made reports why when it is opened.
std::unique_ptr<Recorder> MakeVideoWriter(const std::string& path);
// Whether the music layer has the sound card open (a run answered N has none: nothing to hear or
// record). Called on the program's thread.
bool SoundCardOpen();
// Finishes and removes a recorder added to the running machine; false with a one-line reason
// when its output could not be completed. Called on the program's thread.
bool RemoveRecorder(Recorder* recorder, std::string& error);

// The sound card of a host without a sound device: renders the mix in blocks up to the machine
// time, so the song position a part reads is the same on every run.
class OfflineAudio {
 public:
  using Sink = void (*)(const float* frames, int count, int rate);
  void Open(int rate, AudioRenderFn render, void* user, int64_t now);
  bool IsOpen() const { return render_ != nullptr; }
  // The sound card has played everything up to machine time t; each block goes to `sink`.
  void RenderUpTo(int64_t t, Sink sink);
  void Close() { render_ = nullptr; }
  // The machine time the sound started at, and the frames rendered since.
  int64_t Start() const { return start_; }
  uint64_t FramesRendered() const { return framesRendered_; }

 private:
  static constexpr int BLOCK_FRAMES = 1024;
  int rate_ = 44100;
  AudioRenderFn render_ = nullptr;
  void* user_ = nullptr;
  int64_t start_ = 0;  // dot-clock cycles
  uint64_t framesRendered_ = 0;
  float block_[BLOCK_FRAMES * 2]{};
};

}  // namespace pc::detail
