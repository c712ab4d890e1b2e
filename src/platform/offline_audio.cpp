// SPDX-License-Identifier: MIT
#include <algorithm>

#include "platform/host.h"

namespace pc::detail {

void OfflineAudio::Open(int rate, AudioRenderFn render, void* user, int64_t now) {
  rate_ = rate;
  render_ = render;
  user_ = user;
  start_ = now;
  framesRendered_ = 0;
}

void OfflineAudio::RenderUpTo(int64_t t, Sink sink) {
  if (!render_) return;
  // The target counts frames from start_, not from the last call, so rounding does not add up over
  // many calls; when no new frame is due, the loop is not entered.
  const auto target = static_cast<uint64_t>(UnitsIn(t - start_, rate_));
  while (render_ && framesRendered_ < target) {
    const int count = static_cast<int>(std::min<uint64_t>(target - framesRendered_, BLOCK_FRAMES));
    render_(block_, count, user_);
    framesRendered_ += count;
    sink(block_, count, rate_);
  }
}

}  // namespace pc::detail
