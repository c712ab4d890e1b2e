// The headless host: a virtual clock that moves only when the program waits, offline audio in
// step with it, picture dumps. A run is the same on every machine and every time.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/host.h"
#include "platform/wav_writer.h"

namespace pc::detail {
namespace {

class HeadlessHost final : public Host {
 public:
  explicit HeadlessHost(const HostOptions& options) : options_(options) {}

  long double Now() override { return now_; }

  void SleepUntil(long double t) override {
    if (t > now_) now_ = t;
    RenderAudioUpTo(now_);
  }

  void OnRetrace(uint32_t number, bool /*latest*/) override {
    if (WantDump(options_, number) && ScanOutPicture(picture_)) DumpPicture(options_, number, picture_);
  }

  void DeliverHostKeys() override {}

  TimeOfDay LocalTime() override {
    // 00:00:00.00 plus the machine time.
    const auto hundredths = static_cast<uint64_t>(std::floor(now_ * 100.0L));
    TimeOfDay t;
    t.hundredths = static_cast<uint8_t>(hundredths % 100);
    t.seconds = static_cast<uint8_t>(hundredths / 100 % 60);
    t.minutes = static_cast<uint8_t>(hundredths / 6000 % 60);
    t.hours = static_cast<uint8_t>(hundredths / 360000 % 24);
    return t;
  }

  bool OpenAudio(int rate, AudioRenderFn render, void* user, std::string& error) override {
    if (!options_.soundCard) {
      error = "no sound card";
      return false;
    }
    rate_ = rate;
    render_ = render;
    user_ = user;
    audioStart_ = now_;
    framesRendered_ = 0;
    if (!options_.wavPath.empty() && !wav_.IsOpen()) wav_.Open(options_.wavPath, rate);
    return true;
  }
  void LockAudio() override {}
  void UnlockAudio() override {}
  void CloseAudio() override {
    RenderAudioUpTo(now_);
    render_ = nullptr;
  }

  int Run(void (*entry)()) override { return RunEntry(entry); }

  void Finish(int) override {
    if (render_) CloseAudio();
    if (!options_.wavPath.empty()) {
      if (!wav_.IsOpen()) wav_.Open(options_.wavPath, 44100);
      wav_.Close();
    }
  }

 private:
  // The sound card has played everything up to machine time t.
  void RenderAudioUpTo(long double t) {
    if (!render_) return;
    const auto target = static_cast<uint64_t>(std::floor((t - audioStart_) * rate_));
    while (framesRendered_ < target) {
      const int count = static_cast<int>(std::min<uint64_t>(target - framesRendered_, BLOCK_FRAMES));
      render_(block_, count, user_);
      if (wav_.IsOpen()) wav_.Append(block_, count);
      framesRendered_ += count;
    }
  }

  static constexpr int BLOCK_FRAMES = 1024;

  HostOptions options_;
  long double now_ = 0;
  Picture picture_{};

  int rate_ = 44100;
  AudioRenderFn render_ = nullptr;
  void* user_ = nullptr;
  long double audioStart_ = 0;
  uint64_t framesRendered_ = 0;
  int16_t block_[BLOCK_FRAMES * 2]{};
  WavWriter wav_;
};

}  // namespace

std::unique_ptr<Host> MakeHeadlessHost(const HostOptions& options) {
  return std::make_unique<HeadlessHost>(options);
}

}  // namespace pc::detail
