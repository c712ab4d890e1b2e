// SPDX-License-Identifier: MIT
// The point tree part in the whole program: its trace line in a silent run, and ESC held from
// its first retrace.
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

using testing_support::ReadText;
using testing_support::RunDemo;
using testing_support::TempDir;
using testing_support::TraceField;
using testing_support::TracePartLine;

// ESC held from this retrace on: well after part C has ended, so that C runs in full and the
// parts after it are cut short.
constexpr int LATE_ESC = 9000;

// A silent run with ESC held from LATE_ESC: C's trace line.
std::string SilentRunLine(const TempDir& dir) {
  const auto result =
      RunDemo(dir, "--headless --trace t.jsonl --hold-esc-from " + std::to_string(LATE_ESC), "n\n");
  EXPECT_EQ(result.exitCode, 0);
  return TracePartLine(ReadText(dir / "t.jsonl"), 'C');
}

TEST(PointTreeEndToEnd, SilentRunShowsExactly1150FramesOneEachRetrace) {
  TempDir dir;
  const std::string c = SilentRunLine(dir);
  ASSERT_NE(c, "");
  EXPECT_NE(c.find("\"name\":\"point_tree\""), std::string::npos) << c;
  EXPECT_EQ(TraceField(c, "frames"), 1150) << c;
  ASSERT_TRUE(TraceField(c, "first_retrace").has_value()) << c;
  EXPECT_EQ(*TraceField(c, "last_retrace") - *TraceField(c, "first_retrace") + 1, 1150) << c;
  EXPECT_FALSE(TraceField(c, "song_position").has_value()) << c;
  EXPECT_LT(*TraceField(c, "last_retrace"), LATE_ESC) << c;
  // B comes before C and D after it, each in retraces of its own.
  const std::string trace = ReadText(dir / "t.jsonl");
  EXPECT_LT(*TraceField(TracePartLine(trace, 'B'), "last_retrace"),
            *TraceField(c, "first_retrace"));
  EXPECT_GT(*TraceField(TracePartLine(trace, 'D'), "first_retrace"),
            *TraceField(c, "last_retrace"));
}

TEST(PointTreeEndToEnd, EscHeldFromItsFirstRetraceEndsItAfterFrame1AndSkipsToTheEndPart) {
  TempDir first;
  const std::string silent = SilentRunLine(first);
  ASSERT_NE(silent, "");
  const long start = *TraceField(silent, "first_retrace");

  TempDir dir;
  const auto result =
      RunDemo(dir, "--headless --trace t.jsonl --hold-esc-from " + std::to_string(start), "n\n");
  ASSERT_EQ(result.exitCode, 0);
  const std::string trace = ReadText(dir / "t.jsonl");
  const std::string c = TracePartLine(trace, 'C');
  ASSERT_NE(c, "") << trace;
  EXPECT_EQ(TraceField(c, "frames"), 1) << c;
  EXPECT_EQ(TraceField(c, "first_retrace"), start) << c;
  EXPECT_EQ(TraceField(c, "last_retrace"), start) << c;
  for (char skipped : {'D', 'E', 'F', 'G'}) EXPECT_EQ(TracePartLine(trace, skipped), "") << skipped;
  EXPECT_NE(TracePartLine(trace, 'H'), "");
}

}  // namespace
