// The greetings in the whole program: its trace line in a silent run, and ESC held from its
// first retrace.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "test_support.h"

namespace {

using testing_support::ReadText;
using testing_support::RunDemo;
using testing_support::TempDir;

// The trace line of part `letter`, or "".
std::string PartLine(const std::string& trace, char letter) {
  std::istringstream in(trace);
  const std::string key = std::string("\"part\":\"") + letter + "\"";
  for (std::string line; std::getline(in, line);) {
    if (line.find(key) != std::string::npos) return line;
  }
  return "";
}

// The whole-number field `name` of a trace line.
std::optional<long> Field(const std::string& line, const std::string& name) {
  const std::string key = "\"" + name + "\":";
  const std::size_t at = line.find(key);
  if (at == std::string::npos) return std::nullopt;
  return std::stol(line.substr(at + key.size()));
}

// ESC held after the whole demo has had time to reach the end part.
constexpr const char* LATE_ESC = "--hold-esc-from 20000";

TEST(GreetingsEndToEnd, SilentRunShows1750FramesAndEscFromItsFirstRetraceOnlyOne) {
  TempDir first;
  const auto full = RunDemo(first, std::string("--headless --trace t.jsonl ") + LATE_ESC, "n\n");
  ASSERT_EQ(full.exitCode, 0) << full.err;
  const std::string g = PartLine(ReadText(first / "t.jsonl"), 'G');
  ASSERT_NE(g, "");
  EXPECT_NE(g.find("\"name\":\"greetings\""), std::string::npos) << g;
  EXPECT_EQ(Field(g, "frames"), 1750) << g;
  // The set-up waits for no retrace: each frame flips at the next one.
  const long start = *Field(g, "first_retrace");
  EXPECT_EQ(*Field(g, "last_retrace") - start, 1749) << g;
  EXPECT_NE(PartLine(ReadText(first / "t.jsonl"), 'H'), "");

  TempDir dir;
  const auto result =
      RunDemo(dir, "--headless --trace t.jsonl --hold-esc-from " + std::to_string(start), "n\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::string trace = ReadText(dir / "t.jsonl");
  const std::string escaped = PartLine(trace, 'G');
  ASSERT_NE(escaped, "");
  EXPECT_EQ(Field(escaped, "frames"), 1) << escaped;
  EXPECT_EQ(Field(escaped, "last_retrace"), start) << escaped;
  // The end part follows and, with ESC still held, ends after its first frame.
  const std::string h = PartLine(trace, 'H');
  ASSERT_NE(h, "");
  EXPECT_EQ(Field(h, "frames"), 1) << h;
}

}  // namespace
