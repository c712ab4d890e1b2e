// SPDX-License-Identifier: MIT
// The spinning solids part in the whole program: its place in the trace, its length in BIOS
// ticks, and ESC held from its first retrace.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "platform/pc.h"
#include "test_support.h"

namespace {

using testing_support::ReadText;
using testing_support::RunDemo;
using testing_support::TempDir;
using testing_support::TraceField;

// The trace line of part `letter` and its line number (from 0), or "" and -1.
std::pair<std::string, int> PartLine(const std::string& trace, char letter) {
  std::istringstream in(trace);
  const std::string key = std::string("\"part\":\"") + letter + "\"";
  int n = 0;
  for (std::string line; std::getline(in, line); ++n) {
    if (line.find(key) != std::string::npos) return {line, n};
  }
  return {"", -1};
}

// The BIOS tick count at the start of retrace r.
long TicksAt(long r) {
  return static_cast<long>(std::floor(r * pc::RETRACE_PERIOD * pc::PIT_HZ / pc::TICK_DIVISOR));
}

// The trace of a silent run long enough for every part before the end part (the end part is cut
// short), made once and shared by the tests.
const std::string& SilentTrace() {
  static const std::string trace = [] {
    TempDir dir;
    const auto result = RunDemo(dir, "--headless --trace t.jsonl --hold-esc-from 40000", "n\n");
    EXPECT_EQ(result.exitCode, 0);
    return ReadText(dir / "t.jsonl");
  }();
  return trace;
}

TEST(SpinningSolidsEndToEnd, SilentRunShowsPartFAfterTheEarlierPartsForAbout568Ticks) {
  const std::string& trace = SilentTrace();
  const auto [f, fLine] = PartLine(trace, 'F');
  ASSERT_NE(f, "") << trace;
  EXPECT_NE(f.find("\"name\":\"spinning_solids\""), std::string::npos) << f;
  // After every earlier part that ran, before the end part.
  for (char earlier : {'A', 'B', 'C', 'D', 'E'}) {
    const auto [line, n] = PartLine(trace, earlier);
    if (n >= 0) {
      EXPECT_LT(n, fLine) << earlier;
    }
  }
  EXPECT_GE(PartLine(trace, 'A').second, 0);
  EXPECT_GT(PartLine(trace, 'H').second, fLine);

  // The part starts where the previous part's last frame left the clock, flips once a frame,
  // and ends 401 ticks into scene 2: about 568 ticks, 2180 frames or so.
  const long first = *TraceField(f, "first_retrace"), last = *TraceField(f, "last_retrace");
  EXPECT_EQ(*TraceField(f, "frames"), last - first + 1) << f;
  const long ticks = TicksAt(last) - TicksAt(first - 1);
  EXPECT_NEAR(ticks, 568, 2) << f;
}

TEST(SpinningSolidsEndToEnd, EscHeldFromItsFirstRetraceEndsItAfterOneFrame) {
  const auto [f, fLine] = PartLine(SilentTrace(), 'F');
  ASSERT_NE(f, "");
  const long first = *TraceField(f, "first_retrace");

  TempDir escDir;
  const auto result =
      RunDemo(escDir, "--headless --trace t.jsonl --hold-esc-from " + std::to_string(first), "n\n");
  ASSERT_EQ(result.exitCode, 0);
  const std::string trace = ReadText(escDir / "t.jsonl");
  const auto [escF, escLine] = PartLine(trace, 'F');
  ASSERT_NE(escF, "") << trace;
  EXPECT_EQ(TraceField(escF, "frames"), 1) << escF;
  EXPECT_EQ(TraceField(escF, "last_retrace"), first) << escF;
  // ESC is still held when the part returns: the driver skips to the end part.
  EXPECT_EQ(PartLine(trace, 'G').first, "");
  EXPECT_GT(PartLine(trace, 'H').second, escLine);
}

}  // namespace
