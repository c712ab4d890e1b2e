// SPDX-License-Identifier: MIT
// Helpers for the toolkit tests: the headless machine with a Mode-X screen, pixels read straight
// from the planes, and the run-time's error exit caught as an exit code.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "modex/modex.h"
#include "modex/vga.h"
#include "platform/pc.h"
#include "program_fixture.h"
#include "toolkit3d/letters.h"
#include "toolkit3d/numbers.h"

namespace toolkit_test {

// The headless machine; the card in its power-on state; the toolkit's heap blocks and tables.
class MachineTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    StartProgram();
    pc::SetConsoleStreams(nullptr, &console_);
  }
  std::string Console() const { return console_.str(); }

 private:
  std::ostringstream console_;
};

// 320 x 200 with four pages (page k at byte 16000 k).
class Screen200Test : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    ASSERT_TRUE(modex::SetModeXEx(0, 320, 200, 4));
  }
};

// 320 x 400 with two pages.
class Screen400Test : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    ASSERT_TRUE(modex::SetModeXEx(1, 320, 400, 2));
  }
};

// The exit code with which `action` ends the program, or -1 if it returns.
inline int ExitCode(const std::function<void()>& action) {
  try {
    action();
  } catch (const pc::ProgramExit& exit) {
    return exit.code;
  }
  return -1;
}

// Pixel (x, y) of a screen whose rows are 80 bytes, from the byte address `base` on.
inline uint8_t Pixel(int x, int y, uint16_t base = 0) {
  return vga::Plane(x & 3, static_cast<uint16_t>(base + 80 * y + x / 4));
}

// Rows of pixels: for each row, the runs of pixels that are not `background`.
using Run = std::pair<int, int>;
using RowRuns = std::map<int, std::vector<Run>>;

inline RowRuns RunsOf(int rows, uint16_t base = 0, uint8_t background = 0) {
  RowRuns result;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (Pixel(x, y, base) == background) continue;
      auto& runs = result[y];
      if (!runs.empty() && runs.back().second == x - 1) {
        runs.back().second = x;
      } else {
        runs.emplace_back(x, x);
      }
    }
  }
  return result;
}

// One span l..r on each of the rows given as {y, l, r}.
struct Span {
  int y, l, r;
};
inline RowRuns RunsFromSpans(const std::vector<Span>& spans) {
  RowRuns result;
  for (const Span& s : spans) result[s.y].emplace_back(s.l, s.r);
  return result;
}

// Every pixel of rows 0..rows-1 with a value other than 0, with that value.
inline std::map<std::pair<int, int>, uint8_t> PixelsOf(int rows, uint16_t base = 0) {
  std::map<std::pair<int, int>, uint8_t> result;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < 320; ++x) {
      const uint8_t v = Pixel(x, y, base);
      if (v != 0) result[{x, y}] = v;
    }
  }
  return result;
}

}  // namespace toolkit_test
