// SPDX-License-Identifier: MIT
// The cube letters part in the whole program: its trace line in a silent run, and ESC held from
// its first retrace.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/pc.h"
#include "test_support.h"

namespace {

using testing_support::ReadText;
using testing_support::RunDemo;
using testing_support::TempDir;
using testing_support::TraceField;
using testing_support::TracePartLine;

// Far beyond the end of every part before the end part: the end part is then left by ESC.
const char* const SILENT_RUN = "--headless --trace t.jsonl --hold-esc-from 40000";

// The trace of one silent run, made once for the tests that need it.
const std::string& SilentTrace() {
  static const std::string trace = [] {
    TempDir dir;
    const auto result = RunDemo(dir, SILENT_RUN, "n\n");
    return result.exitCode == 0 ? ReadText(dir / "t.jsonl") : std::string();
  }();
  return trace;
}

// The BIOS tick count at the start of retrace r.
long double TicksAt(long r) { return r * pc::RETRACE_PERIOD * pc::PIT_HZ / pc::TICK_DIVISOR; }

TEST(CubeLettersEndToEnd, SilentRunLasts220TicksFromTheStartOfTheLoop) {
  const std::string d = TracePartLine(SilentTrace(), 'D');
  ASSERT_NE(d, "");
  EXPECT_NE(d.find("\"name\":\"cube_letters\""), std::string::npos) << d;
  const long first = *TraceField(d, "first_retrace"), last = *TraceField(d, "last_retrace");
  EXPECT_EQ(*TraceField(d, "frames"), last - first + 1) << d;
  // The loop starts at the retrace before the first flip (the set-up takes no retrace of its
  // own); it ends with the flip of the first frame that finds 220 ticks passed on the counter.
  const auto counter = [](long r) { return static_cast<long>(std::floor(TicksAt(r))); };
  EXPECT_GE(counter(last) - counter(first - 1), 220) << d;
  EXPECT_LT(counter(last - 1) - counter(first - 1), 220) << d;
  EXPECT_NEAR(static_cast<double>(TicksAt(last) - TicksAt(first - 1)), 220.0, 1.0) << d;
}

TEST(CubeLettersEndToEnd, EscHeldFromItsFirstRetraceEndsItAfterFrame1AndSkipsToTheEndPart) {
  const std::string silent = TracePartLine(SilentTrace(), 'D');
  ASSERT_NE(silent, "");
  const long first = *TraceField(silent, "first_retrace");
  TempDir dir;
  const auto result =
      RunDemo(dir, "--headless --trace t.jsonl --hold-esc-from " + std::to_string(first), "n\n");
  ASSERT_EQ(result.exitCode, 0);
  const std::string trace = ReadText(dir / "t.jsonl");
  const std::string d = TracePartLine(trace, 'D');
  ASSERT_NE(d, "");
  EXPECT_EQ(TraceField(d, "frames"), 1) << d;
  EXPECT_EQ(TraceField(d, "first_retrace"), first) << d;
  EXPECT_EQ(TraceField(d, "last_retrace"), first) << d;
  for (char skipped : {'E', 'F', 'G'}) EXPECT_EQ(TracePartLine(trace, skipped), "") << skipped;
  EXPECT_NE(TracePartLine(trace, 'H'), "");
}

}  // namespace
