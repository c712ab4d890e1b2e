// SPDX-License-Identifier: MIT
// A whole run from the dialogue to the exit, with ESC on its way: the end part always follows.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

TEST(WholeRun, DialogueThenPartAThenTheEndPartThenTheExit) {
  testing_support::TempDir dir;
  const auto result =
      testing_support::RunDemo(dir, "--headless --trace t.jsonl --input 1300:1", "n\n");
  ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
  const std::string trace = testing_support::ReadText(dir / "t.jsonl");
  // Part A, the parts between that are built, the end part, the exit line.
  const std::regex lines(
      "\\{\"part\":\"A\",\"name\":\"logo_cubes\",[^\n]*\\}\n"
      "(\\{\"part\":\"[B-G]\",[^\n]*\\}\n)*"
      "\\{\"part\":\"H\",\"name\":\"closing_picture\",[^\n]*\\}\n"
      "\\{\"exit\":0,\"retraces\":(\\d+)\\}\n");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(trace, m, lines)) << trace;
  // ESC came at retrace 1300: the part on screen then ended with that frame and, if it was not
  // the end part, the end part followed with one frame.
  const std::regex part(
      "\"part\":\"([A-H])\",[^\n]*\"frames\":(\\d+),"
      "\"first_retrace\":(\\d+),\"last_retrace\":(\\d+)");
  struct Line {
    char letter;
    unsigned long frames, first, last;
  };
  std::vector<Line> parts;
  for (std::sregex_iterator it(trace.begin(), trace.end(), part), end; it != end; ++it) {
    parts.push_back(
        {(*it)[1].str()[0], std::stoul((*it)[2]), std::stoul((*it)[3]), std::stoul((*it)[4])});
  }
  ASSERT_GE(parts.size(), 2u);
  for (std::size_t i = 1; i < parts.size(); ++i) EXPECT_LT(parts[i - 1].last, parts[i].first);
  const Line& h = parts.back();
  EXPECT_EQ(h.letter, 'H');
  EXPECT_EQ(h.last, std::stoul(m[2])) << trace;
  if (h.first <= 1300u) {
    EXPECT_EQ(h.last, 1300u) << trace;
  } else {
    EXPECT_EQ(parts[parts.size() - 2].last, 1300u) << trace;
    EXPECT_EQ(h.frames, 1u) << trace;
    EXPECT_EQ(h.first, h.last) << trace;
  }
}

}  // namespace
