// SPDX-License-Identifier: MIT
// The greetings in the whole program: its trace line in a silent run, and ESC held from its
// first retrace.
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

using testing_support::ReadText;
using testing_support::RunDemo;
using testing_support::TempDir;
using testing_support::TraceField;
using testing_support::TracePartLine;

// ESC held after the whole demo has had time to reach the end part.
constexpr const char* LATE_ESC = "--hold-esc-from 20000";

TEST(GreetingsEndToEnd, SilentRunShows1750FramesAndEscFromItsFirstRetraceOnlyOne) {
  TempDir first;
  const auto full = RunDemo(first, std::string("--headless --trace t.jsonl ") + LATE_ESC, "n\n");
  ASSERT_EQ(full.exitCode, 0) << full.err;
  const std::string g = TracePartLine(ReadText(first / "t.jsonl"), 'G');
  ASSERT_NE(g, "");
  EXPECT_NE(g.find("\"name\":\"greetings\""), std::string::npos) << g;
  EXPECT_EQ(TraceField(g, "frames"), 1750) << g;
  // The set-up waits for no retrace: each frame flips at the next one.
  const long start = *TraceField(g, "first_retrace");
  EXPECT_EQ(*TraceField(g, "last_retrace") - start, 1749) << g;
  EXPECT_NE(TracePartLine(ReadText(first / "t.jsonl"), 'H'), "");

  TempDir dir;
  const auto result =
      RunDemo(dir, "--headless --trace t.jsonl --hold-esc-from " + std::to_string(start), "n\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::string trace = ReadText(dir / "t.jsonl");
  const std::string escaped = TracePartLine(trace, 'G');
  ASSERT_NE(escaped, "");
  EXPECT_EQ(TraceField(escaped, "frames"), 1) << escaped;
  EXPECT_EQ(TraceField(escaped, "last_retrace"), start) << escaped;
  // The end part follows and, with ESC still held, ends after its first frame.
  const std::string h = TracePartLine(trace, 'H');
  ASSERT_NE(h, "");
  EXPECT_EQ(TraceField(h, "frames"), 1) << h;
}

}  // namespace
