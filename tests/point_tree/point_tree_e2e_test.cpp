// The point tree part in the whole program: its trace line in a silent run, and ESC held from
// its first retrace.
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

// A silent run that leaves the end part by ESC well after part C: C's trace line.
std::string SilentRunLine(const TempDir& dir) {
  const auto result = RunDemo(dir, "--headless --trace t.jsonl --hold-esc-from 9000", "n\n");
  EXPECT_EQ(result.exitCode, 0);
  return PartLine(ReadText(dir / "t.jsonl"), 'C');
}

TEST(PointTreeEndToEnd, SilentRunShowsExactly1150FramesOneEachRetrace) {
  TempDir dir;
  const std::string c = SilentRunLine(dir);
  ASSERT_NE(c, "");
  EXPECT_NE(c.find("\"name\":\"point_tree\""), std::string::npos) << c;
  EXPECT_EQ(Field(c, "frames"), 1150) << c;
  ASSERT_TRUE(Field(c, "first_retrace").has_value()) << c;
  EXPECT_EQ(*Field(c, "last_retrace") - *Field(c, "first_retrace") + 1, 1150) << c;
  EXPECT_FALSE(Field(c, "song_position").has_value()) << c;
  // Part A ends just before C starts; the end part follows C directly only while D..G are not
  // built, so only the order is checked.
  const std::string trace = ReadText(dir / "t.jsonl");
  EXPECT_LT(*Field(PartLine(trace, 'A'), "last_retrace"), *Field(c, "first_retrace"));
  EXPECT_GT(*Field(PartLine(trace, 'H'), "first_retrace"), *Field(c, "last_retrace"));
}

TEST(PointTreeEndToEnd, EscHeldFromItsFirstRetraceEndsItAfterFrame1AndSkipsToTheEndPart) {
  TempDir first;
  const std::string silent = SilentRunLine(first);
  ASSERT_NE(silent, "");
  const long start = *Field(silent, "first_retrace");

  TempDir dir;
  const auto result =
      RunDemo(dir, "--headless --trace t.jsonl --hold-esc-from " + std::to_string(start), "n\n");
  ASSERT_EQ(result.exitCode, 0);
  const std::string trace = ReadText(dir / "t.jsonl");
  const std::string c = PartLine(trace, 'C');
  ASSERT_NE(c, "") << trace;
  EXPECT_EQ(Field(c, "frames"), 1) << c;
  EXPECT_EQ(Field(c, "first_retrace"), start) << c;
  EXPECT_EQ(Field(c, "last_retrace"), start) << c;
  for (char skipped : {'D', 'E', 'F', 'G'}) EXPECT_EQ(PartLine(trace, skipped), "") << skipped;
  EXPECT_NE(PartLine(trace, 'H'), "");
}

}  // namespace
