// SPDX-License-Identifier: MIT
// The headless host: the virtual clock, the standard console, no display and no sound device
// (the machine's offline renderer plays in step with the clock). A run is the same on every
// machine and every time. An unattended run always ends: once the end part has shown for
// UNATTENDED_END_SECONDS of machine time, and every scripted key byte has been delivered, the
// keyboard reports ESC held. A run told when to hold ESC (--hold-esc-from) keeps that deadline
// alone, so a scripted end later in the end part is kept.
#include <algorithm>

#include "platform/host.h"

namespace pc::detail {
namespace {

class HeadlessHost final : public Host {
 public:
  explicit HeadlessHost(const HostOptions& options) : scriptedEnd_(options.holdEscFrom != 0) {
    for (const auto& [retrace, byte] : options.input)
      if (retrace > lastScripted_) lastScripted_ = retrace;
  }

  Clock& HostClock() override { return clock_; }
  Console& HostConsole() override { return console_; }
  AudioDevice* HostAudio() override { return nullptr; }

  bool WantsPicture() override { return false; }
  void ShowPicture(const Picture&) override {}

  void DeliverHostKeys(uint32_t retrace) override {
    if (escFrom_ != 0 && retrace >= escFrom_) DeliverKeyboardByte(SCAN_ESC);
  }

  void PartBegins(const PartInfo& part, uint32_t retrace) override {
    if (!part.endPart || scriptedEnd_) return;
    // The first retrace at or after UNATTENDED_END_SECONDS from now, and after the last scripted
    // key byte.
    const int64_t deadline = clock_.Now() + UNATTENDED_END_SECONDS * DOT_CLOCK_HZ;
    const auto first = static_cast<uint32_t>((deadline + RETRACE_DOTS - 1) / RETRACE_DOTS);
    escFrom_ = std::max({first, retrace, lastScripted_ + 1});
  }

  int Run(void (*entry)()) override { return RunEntry(entry); }
  void Finish() override {}

 private:
  VirtualClock clock_;
  StandardConsole console_;
  uint32_t escFrom_ = 0;
  bool scriptedEnd_;           // --hold-esc-from gives the end
  uint32_t lastScripted_ = 0;  // the last retrace with a scripted key byte
};

}  // namespace

std::unique_ptr<Host> MakeHeadlessHost(const HostOptions& options) {
  return std::make_unique<HeadlessHost>(options);
}

}  // namespace pc::detail
