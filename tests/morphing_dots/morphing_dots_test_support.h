// SPDX-License-Identifier: MIT
// The morphing dots part on the headless machine: a fresh machine per test, the toolkit's blocks
// and the work buffers taken once per process, pixels read straight from the planes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "modex/modex.h"
#include "modex/vga.h"
#include "parts/morphing_dots/morphing_dots.h"
#include "parts/work_buffers.h"
#include "platform/pc.h"
#include "program_fixture.h"
#include "toolkit3d/numbers.h"

namespace morphing_dots_test {

using namespace morphing_dots;

// Pixel (x, y) of page `page` of the 320 x 200 layout.
inline uint8_t PagePixel(int page, int x, int y) {
  return vga::Plane(x % 4, static_cast<uint16_t>(page * PAGE_BYTES + y * BYTES_PER_ROW + x / 4));
}

// Every pixel of a page, row after row.
inline std::vector<uint8_t> PagePixels(int page) {
  std::vector<uint8_t> pixels;
  pixels.reserve(SCREEN_WIDTH * SCREEN_HEIGHT);
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < SCREEN_WIDTH; ++x) pixels.push_back(PagePixel(page, x, y));
  }
  return pixels;
}

// The six dot arrays, current then target, x, y, z.
struct DotSet {
  std::vector<int16_t> px, py, pz, tx, ty, tz;
  bool operator==(const DotSet&) const = default;
};
inline DotSet Dots() {
  auto copy = [](const int16_t* a) { return std::vector<int16_t>(a, a + DOT_COUNT); };
  return {copy(parts::pointX),  copy(parts::pointY),  copy(parts::pointZ),
          copy(parts::targetX), copy(parts::targetY), copy(parts::targetZ)};
}

class MorphingDotsTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override { Start({}); }

  static void Start(pc::HostOptions options) {
    options.soundCard = false;
    StartProgram(options);
    TakeWorkBuffers();
  }

  // Set-up, then frames until the part would leave its loop; returns the number of frames.
  static int RunAllFrames(int limit = 100000) { return RunPartFrames(SetUpScene, RunFrame, limit); }
};

}  // namespace morphing_dots_test
