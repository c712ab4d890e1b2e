// SPDX-License-Identifier: MIT
// The chessboard part in the whole program: its trace line right after the first part, its length
// on the BIOS clock, and ESC held from its first retrace.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "platform/pc.h"
#include "test_support.h"

namespace {

using testing_support::ReadText;
using testing_support::RunDemo;
using testing_support::TempDir;
using testing_support::TraceField;

// The trace's lines in order.
std::vector<std::string> Lines(const std::string& trace) {
  std::istringstream in(trace);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The text field `name` of a trace line, or "".
std::string Text(const std::string& line, const std::string& name) {
  const std::string key = "\"" + name + "\":\"";
  const std::size_t at = line.find(key);
  if (at == std::string::npos) return "";
  const std::size_t from = at + key.size();
  return line.substr(from, line.find('"', from) - from);
}

// The BIOS tick counter at the start of retrace r.
long TicksAt(long r) {
  return static_cast<long>(std::floor(r * pc::RETRACE_PERIOD * pc::PIT_HZ / pc::TICK_DIVISOR));
}

TEST(ChessboardEndToEnd, SilentRunShowsTheChessboardRightAfterTheFirstPartFor420Ticks) {
  TempDir dir;
  // ESC comes after the chessboard has ended, in whichever part follows it.
  const auto result = RunDemo(dir, "--headless --trace t.jsonl --hold-esc-from 3000", "n\n");
  ASSERT_EQ(result.exitCode, 0);
  const auto lines = Lines(ReadText(dir / "t.jsonl"));
  ASSERT_GE(lines.size(), 4u) << ReadText(dir / "t.jsonl");
  EXPECT_EQ(Text(lines[0], "part"), "A");
  EXPECT_EQ(Text(lines[1], "part"), "B");
  EXPECT_EQ(Text(lines[1], "name"), "chessboard");
  EXPECT_NE(Text(lines[2], "part"), "") << lines[2];
  EXPECT_EQ(Text(lines[lines.size() - 2], "part"), "H");
  const std::string& b = lines[1];
  const long first = *TraceField(b, "first_retrace"), last = *TraceField(b, "last_retrace");
  // One flip a retrace, right after the first part's last one; the next part follows at once.
  EXPECT_EQ(first, *TraceField(lines[0], "last_retrace") + 1) << b;
  EXPECT_EQ(*TraceField(b, "frames"), last - first + 1) << b;
  EXPECT_EQ(*TraceField(lines[2], "first_retrace"), last + 1) << lines[2];
  // The set-up reads the counter at the first part's last retrace; the last frame is the first
  // whose end sees 420 ticks.
  EXPECT_GE(TicksAt(last) - TicksAt(first - 1), 420) << b;
  EXPECT_LT(TicksAt(last - 1) - TicksAt(first - 1), 420) << b;
  const long double seconds = (last - first + 1) * pc::RETRACE_PERIOD;
  EXPECT_NEAR(static_cast<double>(seconds * pc::PIT_HZ / pc::TICK_DIVISOR), 420.0, 1.0) << b;
}

TEST(ChessboardEndToEnd, EscHeldFromItsFirstRetraceEndsItAfterOneFrameAndSkipsToTheEndPart) {
  TempDir dir;
  // Where the chessboard starts in a silent run.
  ASSERT_EQ(RunDemo(dir, "--headless --trace t.jsonl --hold-esc-from 3000", "n\n").exitCode, 0);
  const auto full = Lines(ReadText(dir / "t.jsonl"));
  ASSERT_GE(full.size(), 2u);
  const long first = *TraceField(full[1], "first_retrace");

  const auto result =
      RunDemo(dir, "--headless --trace t.jsonl --hold-esc-from " + std::to_string(first), "n\n");
  ASSERT_EQ(result.exitCode, 0);
  const auto lines = Lines(ReadText(dir / "t.jsonl"));
  ASSERT_EQ(lines.size(), 4u) << ReadText(dir / "t.jsonl");
  EXPECT_EQ(Text(lines[1], "part"), "B");
  EXPECT_EQ(TraceField(lines[1], "frames"), 1) << lines[1];
  EXPECT_EQ(TraceField(lines[1], "last_retrace"), first) << lines[1];
  // The driver sees ESC before C and goes straight to the end part.
  EXPECT_EQ(Text(lines[2], "part"), "H");
  EXPECT_EQ(TraceField(lines[2], "first_retrace"), first + 1) << lines[2];
}

}  // namespace
