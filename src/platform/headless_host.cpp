// The headless host: the virtual clock, the standard console, no display and no sound device
// (the machine's offline renderer plays in step with the clock). A run is the same on every
// machine and every time. An unattended run always ends: once the end part has shown for
// UNATTENDED_END_SECONDS of machine time, the keyboard reports ESC held.
#include "platform/host.h"

namespace pc::detail {
namespace {

class HeadlessHost final : public Host {
 public:
  Clock& HostClock() override { return clock_; }
  Console& HostConsole() override { return console_; }
  AudioDevice* HostAudio() override { return nullptr; }

  bool WantsPicture() override { return false; }
  void ShowPicture(const Picture&) override {}

  void DeliverHostKeys(uint32_t retrace) override {
    if (escFrom_ != 0 && retrace >= escFrom_) DeliverKeyboardByte(SCAN_ESC);
  }

  void PartBegins(const PartInfo& part, uint32_t retrace) override {
    if (!part.endPart) return;
    // The first retrace at or after UNATTENDED_END_SECONDS from now.
    const int64_t deadline = clock_.Now() + UNATTENDED_END_SECONDS * DOT_CLOCK_HZ;
    const auto first = static_cast<uint32_t>((deadline + RETRACE_DOTS - 1) / RETRACE_DOTS);
    escFrom_ = first > retrace ? first : retrace;
  }

  int Run(void (*entry)()) override { return RunEntry(entry); }
  void Finish() override {}

 private:
  VirtualClock clock_;
  StandardConsole console_;
  uint32_t escFrom_ = 0;
};

}  // namespace

std::unique_ptr<Host> MakeHeadlessHost(const HostOptions&) {
  return std::make_unique<HeadlessHost>();
}

}  // namespace pc::detail
