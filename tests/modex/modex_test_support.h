// SPDX-License-Identifier: MIT
// Helpers for the VGA and Mode-X tests: a fresh card per test, the headless machine for tests
// that wait for retraces, and pixel access that reads the planes directly.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "modex/modex.h"
#include "modex/vga.h"
#include "platform/pc.h"
#include "program_fixture.h"

namespace modex_test {

// The card in its power-on state; no machine clock (tests that do not wait).
class CardTest : public ::testing::Test {
 protected:
  void SetUp() override { vga::Reset(); }
};

// The card plus the headless machine, for retrace waits and input status reads.
class MachineTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override { StartProgram({}, /*toolkit=*/false); }
};

// Byte address of pixel (x, y) of a page, from the library state.
inline uint16_t PageAddress(int page, int x, int y) {
  return static_cast<uint16_t>(modex::modeX.pageOffset[page] + y * modex::modeX.bytesPerRow +
                               x / 4);
}

// Pixel (x, y) of a page, read straight from the planes.
inline uint8_t PagePixel(int page, int x, int y) {
  return vga::Plane(x & 3, PageAddress(page, x, y));
}

// Sets pixel (x, y) of a page without going through the library (all registers untouched
// except the map mask, which is restored to 0Fh).
inline void PokePixel(int page, int x, int y, uint8_t colour) {
  vga::Out16(vga::PORT_SEQUENCER_INDEX, static_cast<uint16_t>(0x02 | (1u << (x & 3)) << 8));
  vga::WriteMemory(PageAddress(page, x, y), colour);
  vga::Out16(vga::PORT_SEQUENCER_INDEX, 0x0F02);
}

using PixelList = std::vector<std::pair<int, int>>;

// Every pixel of the virtual screen of `page` that is not `background`, row after row.
inline PixelList ChangedPixels(int page, uint8_t background = 0) {
  PixelList list;
  const int width = modex::modeX.bytesPerRow * 4;
  for (int y = 0; y < modex::modeX.virtualHeight; ++y) {
    for (int x = 0; x < width; ++x) {
      if (PagePixel(page, x, y) != background) list.emplace_back(x, y);
    }
  }
  return list;
}

inline PixelList Rectangle(int x1, int y1, int x2, int y2) {
  PixelList list;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) list.emplace_back(x, y);
  }
  return list;
}

}  // namespace modex_test
