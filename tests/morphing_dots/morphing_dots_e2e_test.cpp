// SPDX-License-Identifier: MIT
// The morphing dots in the whole program: its trace line in a silent run, ESC at its first
// retrace, and the same pictures from two runs with the same input.
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

using testing_support::ReadFile;
using testing_support::ReadText;
using testing_support::RunDemo;
using testing_support::TempDir;
using testing_support::TraceField;
using testing_support::TracePartLine;

// A silent run that holds ESC only long after the part: its trace.
const std::string& SilentTrace() {
  static const std::string trace = [] {
    TempDir dir;
    const auto result = RunDemo(dir, "--headless --trace t.jsonl --hold-esc-from 20000", "n\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return ReadText(dir / "t.jsonl");
  }();
  return trace;
}

TEST(MorphingDotsEndToEnd, SilentRunShowsExactly2759FramesRightAfterThePartBefore) {
  const std::string e = TracePartLine(SilentTrace(), 'E');
  ASSERT_NE(e, "");
  EXPECT_NE(e.find("\"name\":\"morphing_dots\""), std::string::npos) << e;
  EXPECT_EQ(TraceField(e, "frames"), 2759) << e;
  // No retrace wait in the set-up: the first flip is the next retrace after the part before.
  const std::string trace = SilentTrace();
  long previousLast = 0;
  for (char part : {'A', 'B', 'C', 'D'}) {
    const std::string line = TracePartLine(trace, part);
    if (!line.empty()) previousLast = *TraceField(line, "last_retrace");
  }
  EXPECT_EQ(TraceField(e, "first_retrace"), previousLast + 1) << e;
  EXPECT_EQ(TraceField(e, "last_retrace"), previousLast + 2759) << e;
}

TEST(MorphingDotsEndToEnd, EscAtItsFirstRetraceEndsItAfterOneFrameAndSkipsToTheEndPart) {
  const std::optional<long> first = TraceField(TracePartLine(SilentTrace(), 'E'), "first_retrace");
  ASSERT_TRUE(first.has_value());
  TempDir dir;
  const std::string args = "--headless --trace t.jsonl --input " + std::to_string(*first) + ":1";
  const auto result = RunDemo(dir, args, "n\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::string trace = ReadText(dir / "t.jsonl");
  const std::string e = TracePartLine(trace, 'E');
  ASSERT_NE(e, "");
  EXPECT_EQ(TraceField(e, "frames"), 1) << e;
  EXPECT_EQ(TraceField(e, "last_retrace"), *first) << e;
  for (char skipped : {'F', 'G'}) EXPECT_EQ(TracePartLine(trace, skipped), "") << skipped;
  EXPECT_NE(TracePartLine(trace, 'H'), "");
}

TEST(MorphingDotsEndToEnd, TwoRunsWithTheSameInputShowTheSamePictures) {
  const std::optional<long> first = TraceField(TracePartLine(SilentTrace(), 'E'), "first_retrace");
  ASSERT_TRUE(first.has_value());
  // The first cloud, a spiral, the sphere and the last word.
  const long frames[] = {171, 600, 1900, 2758};
  std::string at;
  for (long f : frames) at += (at.empty() ? "" : ",") + std::to_string(*first + f);
  TempDir a, b;
  for (const TempDir* dir : {&a, &b}) {
    std::filesystem::create_directories(dir->path() / "frames");
    // ESC at the part's last flip: the part ends as it would, the parts after it are skipped.
    const std::string esc = std::to_string(*first + 2758) + ":1";
    const auto result =
        RunDemo(*dir, "--headless --input " + esc + " --dump-frames frames --dump-at " + at, "n\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
  }
  for (long f : frames) {
    char name[32];
    std::snprintf(name, sizeof name, "frames/%06ld.png", *first + f);
    const auto pictureA = ReadFile(a / name);
    ASSERT_FALSE(pictureA.empty()) << name;
    EXPECT_EQ(pictureA, ReadFile(b / name)) << name;
  }
}

}  // namespace
