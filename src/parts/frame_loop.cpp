// SPDX-License-Identifier: MIT
#include "parts/frame_loop.h"

#include "platform/pc.h"

namespace parts {

// Runs a part's frames in turn; the ESC test and any watch both run after every frame, even one
// that has ended the timeline.
bool EscPressed() { return pc::InPort(pc::PORT_KEYBOARD_DATA) == pc::SCAN_ESC; }

bool RunOneFrame(Frame frame) {
  const bool ended = frame();
  return EscPressed() || ended;
}

int RunFrames(Frame frame, const FrameWatch& watch) {
  for (int count = 1;; ++count) {
    const bool leave = RunOneFrame(frame);
    const bool goOn = !watch || watch(count);
    if (leave || !goOn) return count;
  }
}

}  // namespace parts
