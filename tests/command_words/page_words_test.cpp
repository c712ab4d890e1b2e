// SPDX-License-Identifier: MIT
// The page's words, read by the command line's table: what each sets, and the one line for each
// kind of word refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_words.h"

namespace {

using command_words::ReadPageWords;
using command_words::Settings;

TEST(PageWords, MeanWhatTheCommandLineOptionsMean) {
  Settings s;
  ASSERT_EQ(
      ReadPageWords({"headless", "answers=y,2,5,1", "hold-esc-from=0x10", "start-at=e",
                     "hash-at=5,10-12", "input=7:1", "volume=40", "mute", "crt", "scaling=integer"},
                    s),
      "");
  EXPECT_TRUE(s.host.headless);
  ASSERT_TRUE(s.answers.has_value());
  EXPECT_EQ(*s.answers, "y\n2\n5\n1\n");
  EXPECT_EQ(s.host.holdEscFrom, 16u);
  EXPECT_EQ(s.host.startAtPart, 'E');
  ASSERT_EQ(s.host.hashAt.size(), 2u);
  EXPECT_EQ(s.host.hashAt[1], (std::pair<uint32_t, uint32_t>{10, 12}));
  ASSERT_EQ(s.host.input.size(), 1u);
  EXPECT_EQ(s.host.input[0], (std::pair<uint32_t, uint8_t>{7, 1}));
  EXPECT_EQ(s.host.volume, 40);
  EXPECT_TRUE(s.host.mute);
  EXPECT_TRUE(s.host.crt);
  EXPECT_EQ(s.host.scaling, pc::Scaling::kInteger);
}

// No answers word: the host's own console; an empty one: the end of input at once.
TEST(PageWords, AnswersGivenEmptyOrNot) {
  Settings none;
  ASSERT_EQ(ReadPageWords({"headless"}, none), "");
  EXPECT_FALSE(none.answers.has_value());
  Settings empty;
  ASSERT_EQ(ReadPageWords({"answers="}, empty), "");
  ASSERT_TRUE(empty.answers.has_value());
  EXPECT_EQ(*empty.answers, "");
  Settings retrace;
  ASSERT_EQ(ReadPageWords({"start-at=4440"}, retrace), "");
  EXPECT_EQ(retrace.host.startAtRetrace, 4440u);
  EXPECT_EQ(retrace.host.startAtPart, 0);
}

// Each refused word gives one line that names it.
TEST(PageWords, RefusedWithOneLineNamingTheWord) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"x=100%"}, "unknown word 'x'"},
      {{"headless=0"}, "headless: takes no value ('headless=0')"},
      {{"headless", "headless"}, "headless: given twice"},
      {{"hold-esc-from"}, "hold-esc-from: needs a value (hold-esc-from=R)"},
      {{"hold-esc-from="}, "hold-esc-from: needs a value (R)"},
      {{"hold-esc-from=100%"}, "hold-esc-from: not a retrace number: '100%'"},
      {{"start-at=I"}, "start-at: 'I' is neither a part letter A to H nor a retrace number"},
      {{"trace=t.jsonl"}, "unknown word 'trace'"},  // the command line's only
      {{"volume=101"}, "volume: '101' is not a number from 0 to 100"},
      {{"scaling=smooth"}, "scaling: 'smooth' is not sharp, integer or nearest"},
      {{"input=5"}, "input: expected R:B in '5'"},
  };
  for (const auto& [words, reason] : cases) {
    Settings s;
    EXPECT_EQ(ReadPageWords(words, s), reason) << words.front();
  }
}

}  // namespace
