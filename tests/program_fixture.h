// SPDX-License-Identifier: MIT
// The one fixture for tests that drive the program's subsystems on the headless machine: a
// fresh machine (pc::StartHost) and every subsystem at its program-start state
// (driver::ResetProgramState), as when DemoMain begins; no state is patched by hand.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "driver/demo_main.h"
#include "modex/modex.h"
#include "parts/frame_loop.h"
#include "parts/work_buffers.h"
#include "platform/pc.h"
#include "toolkit3d/numbers.h"

namespace testing_support {

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { StartProgram(); }
  void TearDown() override { pc::StopHost(0); }

  // Starts afresh with these options on the headless host. With `toolkit`, the toolkit's
  // start-up follows (its heap blocks and angle tables), as the program's own start does.
  static void StartProgram(pc::HostOptions options = {}, bool toolkit = true) {
    pc::StopHost(0);
    options.headless = true;
    std::string error;
    ASSERT_TRUE(pc::StartHost(options, error)) << error;
    driver::ResetProgramState();
    if (toolkit) toolkit::InitToolkit();
  }

  // The shared work buffers, as the program takes them; they live in the process's memory, so
  // once for the whole test process.
  static void TakeWorkBuffers() {
    static const bool ready = (parts::AllocateWorkBuffers(), true);
    (void)ready;
  }

  // A part's set-up, then its frames in the parts' own loop until it would leave it (at most
  // `limit`); returns the number of frames.
  static int RunPartFrames(void (*setUp)(), parts::Frame frame, int limit = 100000) {
    setUp();
    modex::ResetFlipStats();
    return parts::RunFrames(frame, [limit](int count) { return count < limit; });
  }
};

}  // namespace testing_support
