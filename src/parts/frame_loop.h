// SPDX-License-Identifier: MIT
// The frame loop every visual part runs, and the one ESC test: a part's entry operation runs its
// set-up and then hands its frame to RunFrames, which draws frames until the part's timeline has
// ended or ESC is seen at the end of a frame.
#pragma once

#include <functional>

namespace parts {

// One frame of a part: draws it (the page flip paces the loop) and returns true when the part's
// timeline has ended with it.
using Frame = bool (*)();

// Whether the keyboard data port shows the ESC make code: the last byte the keyboard controller
// delivered is the ESC press. A press and release within one frame is not seen.
bool EscPressed();

// One pass of the loop: the frame, then the ESC test. True when the loop is left after it.
bool RunOneFrame(Frame frame);

// Called after every frame with its number (from 1); returning false leaves the loop after that
// frame (tests watch a part between frames, or stop it after a number of frames).
using FrameWatch = std::function<bool(int frame)>;

// Frames until one ends the part's timeline or ends with ESC down (or the watch says stop);
// returns the number of frames run.
int RunFrames(Frame frame, const FrameWatch& watch = nullptr);

}  // namespace parts
