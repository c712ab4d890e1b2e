// SPDX-License-Identifier: MIT
// A start at a part or a retrace (--start-at). Until the mark the run goes on unseen, as fast as
// it can: the seek puts a virtual clock of its own in the machine clock's place, shuts the
// recorders and the display out, and diverts the sound into a tail it keeps (the mix rendered and
// thrown away, so that the song position stays true; a host's sound device is held back). At the
// mark it takes all of that away again: the host's clock goes on from the machine time reached,
// the recordings begin with the sound of the retrace period before the first retrace they show,
// as a whole run's do, and the sound device opens.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace pc::detail {
namespace {

// Frames of the mix kept while seeking: more than a retrace period and a rendered block.
constexpr std::size_t TAIL_FRAMES = 4096;

class Seek final : public RunWatch {
 public:
  void Begin(char part, uint32_t retrace) {
    part_ = part;
    retrace_ = retrace;
    clock_.Restart(0);
    tail_.clear();
    SetMachineClock(&clock_);
    SetOutputsShown(false);
    DivertAudio(KeepTail);
    SetRunWatch(this);
    RunProgress().SeekBegins(part, retrace);
  }

  void RetraceBegins(uint32_t number) override {
    if (retrace_ != 0 && number >= retrace_) End();
  }

  void PartBegins(const PartInfo& part) override {
    if (part_ != 0 && part.letter >= part_) return End();
    // The host reads its own clock; during a seek it is brought to the machine time first.
    CurrentHost()->HostClock().Restart(clock_.Now());
  }

  void RunEnds() override {
    std::cerr << "demo: the run ended at retrace " << RetraceCount() << " before --start-at "
              << (part_ != 0 ? std::string(1, part_) : std::to_string(retrace_))
              << ": nothing was shown or recorded" << std::endl;
  }

 private:
  // While seeking, the mix goes nowhere but the tail kept for the mark.
  static void KeepTail(const float* frames, int count, int /*rate*/);

  // The mark is reached; the first retrace shown will be RetraceCount() + 1.
  void End() {
    SetRunWatch(nullptr);
    SetMachineClock(nullptr);
    CurrentHost()->HostClock().Restart(clock_.Now());
    SetOutputsShown(true);
    // The recordings' sound starts with the sample that plays when the retrace period before the
    // first retrace shown begins, as a whole run's starts with the one at time 0.
    const OfflineAudio& sound = OfflineSound();
    if (sound.IsOpen()) {
      const int64_t sinceOpen = RetraceTime(RetraceCount()) - sound.Start();
      const int64_t first = sinceOpen > 0 ? UnitsIn(sinceOpen, AudioRate()) : 0;
      const auto rendered = static_cast<int64_t>(sound.FramesRendered());
      const int64_t kept = static_cast<int64_t>(tail_.size() / 2);
      const int64_t from = std::clamp<int64_t>(first, rendered - kept, rendered);
      if (from < rendered) {
        RecordAudio(tail_.data() + 2 * (kept - (rendered - from)),
                    static_cast<int>(rendered - from), AudioRate());
      }
    }
    tail_.clear();
    // A host with a sound device plays from here on.
    RestoreAudio();
    RunProgress().SeekEnded(RetraceCount());
  }

  char part_ = 0;         // the first part at or after this letter ends the seek
  uint32_t retrace_ = 0;  // or this retrace does
  VirtualClock clock_{0};
  // The last stretch of the mix thrown away.
  std::vector<float> tail_;
};

Seek seek;

void Seek::KeepTail(const float* frames, int count, int /*rate*/) {
  std::vector<float>& tail = seek.tail_;
  tail.insert(tail.end(), frames, frames + 2 * count);
  if (tail.size() > 4 * TAIL_FRAMES) tail.erase(tail.begin(), tail.end() - 2 * TAIL_FRAMES);
}

}  // namespace

void BeginSeek(const HostOptions& options) {
  if (options.startAtPart != 0 || options.startAtRetrace > 1) {
    seek.Begin(options.startAtPart, options.startAtRetrace);
  }
}

}  // namespace pc::detail
