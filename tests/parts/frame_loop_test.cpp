// SPDX-License-Identifier: MIT
// The frame loop that every part runs: it leaves after the frame that ends the timeline, or
// after a frame at whose end the keyboard data port shows the ESC press; a press released within
// the frame, another key after it, leave no ESC behind and the loop goes on.
#include "parts/frame_loop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/pc.h"
#include "program_fixture.h"

namespace {

// A part's frame for the loop: delivers the bytes given for its frame, as interrupt 9 would
// during it, and ends the timeline at frame `lastFrame`.
struct Script {
  int lastFrame = 0;
  int atFrame = 0;  // the frame during which `bytes` arrive
  std::vector<uint8_t> bytes;
};
Script script;
int framesRun = 0;

bool ScriptedFrame() {
  ++framesRun;
  if (framesRun == script.atFrame) {
    for (uint8_t b : script.bytes) pc::DeliverKeyboardByte(b);
  }
  return framesRun == script.lastFrame;
}

struct Case {
  const char* what;
  Script script;
  int frames;  // what the loop runs
};

class FrameLoopTest : public testing_support::ProgramTest {};

TEST_F(FrameLoopTest, LeavesAfterTheTimelineOrAFrameThatEndsWithEscDown) {
  const Case cases[] = {
      {"the timeline alone", {5, 0, {}}, 5},
      {"ESC pressed in frame 3", {50, 3, {pc::SCAN_ESC}}, 3},
      {"ESC pressed in the last frame", {5, 5, {pc::SCAN_ESC}}, 5},
      {"ESC pressed and released in frame 3", {50, 3, {pc::SCAN_ESC, pc::SCAN_ESC | 0x80}}, 50},
      {"another key after ESC", {50, 3, {pc::SCAN_ESC, 0x1E}}, 50},
      {"ESC pressed in the first frame", {50, 1, {pc::SCAN_ESC}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartProgram();
    script = c.script;
    framesRun = 0;
    EXPECT_EQ(parts::RunFrames(ScriptedFrame), c.frames);
    EXPECT_EQ(framesRun, c.frames);
  }
}

TEST_F(FrameLoopTest, TheWatchSeesEveryFrameAndCanStopTheLoop) {
  script = {50, 0, {}};
  framesRun = 0;
  std::vector<int> seen;
  EXPECT_EQ(parts::RunFrames(ScriptedFrame,
                             [&seen](int frame) {
                               seen.push_back(frame);
                               return frame < 4;
                             }),
            4);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
  // The frame that ends the loop is watched too.
  script = {2, 0, {}};
  framesRun = 0;
  seen.clear();
  EXPECT_EQ(parts::RunFrames(ScriptedFrame,
                             [&seen](int frame) {
                               seen.push_back(frame);
                               return true;
                             }),
            2);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

}  // namespace
