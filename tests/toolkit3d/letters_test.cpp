// SPDX-License-Identifier: MIT
// The letter outlines and DrawVectorLetter: placement, turning, perspective, clipping.
#include "toolkit3d/letters.h"

#include <gtest/gtest.h>

#include <vector>

#include "toolkit3d/toolkit_test_support.h"

namespace {

using toolkit::DrawVectorLetter;
using toolkit::LetterIndex;
using toolkit::LetterOutlines;
using toolkit_test::ExitCode;
using toolkit_test::PixelsOf;
using toolkit_test::RowRuns;
using toolkit_test::RunsFromSpans;
using toolkit_test::RunsOf;
using toolkit_test::Span;

constexpr int16_t COLOUR = 9;

TEST(LetterOutlines, IndexFollowsFromTheStream) {
  EXPECT_EQ(LetterIndex[0], 0);
  EXPECT_EQ(LetterIndex['B' - 'A'], 37);
  EXPECT_EQ(LetterIndex['Y' - 'A'], 720);
  int word = 0;
  for (int letter = 0; letter < 25; ++letter) {
    ASSERT_EQ(LetterIndex[letter], word) << static_cast<char>('A' + letter);
    const int polygons = LetterOutlines[word++];
    ASSERT_GE(polygons, 1);
    ASSERT_LE(polygons, 5);
    for (int p = 0; p < polygons; ++p) {
      const int points = LetterOutlines[word++];
      ASSERT_TRUE(points == 3 || points == 4) << static_cast<char>('A' + letter);
      for (int i = 0; i < 2 * points; ++i, ++word) {
        ASSERT_GE(LetterOutlines[word], 0);
        ASSERT_LE(LetterOutlines[word], 40);
      }
    }
  }
  EXPECT_EQ(word, toolkit::LETTER_STREAM_WORDS);
}

class Letter : public toolkit_test::Screen200Test {};

TEST_F(Letter, IAtScale1FillsItsBar) {
  DrawVectorLetter('I', 100, 100, 0, 0, 0, 1.0, COLOUR, 0, 70, 0);
  std::vector<Span> bar;
  for (int y = 80; y <= 120; ++y) bar.push_back({y, 110, 120});
  EXPECT_EQ(RunsOf(200), RunsFromSpans(bar));
  EXPECT_EQ(toolkit_test::Pixel(110, 80), COLOUR);
}

TEST_F(Letter, FlatLetterIsItsOutlineScaledAndRounded) {
  // Angles 0, depth 0: point (px, py) lands on centre + Round((p - 20) * scale). "T" at scale 1.5
  // on (60, 50): the bar (0,0)-(40,10) becomes x 30..90, y 20..35, the stem (15,13)-(25,40)
  // x 52..68 (Round(-7.5) = -8, Round(7.5) = 8), y 40..80 (Round(-10.5) = -10).
  DrawVectorLetter('T', 60, 50, 0, 0, 0, 1.5, COLOUR, 1, 100, 0);
  std::vector<Span> expected;
  for (int y = 20; y <= 35; ++y) expected.push_back({y, 30, 90});
  for (int y = 40; y <= 80; ++y) expected.push_back({y, 52, 68});
  EXPECT_EQ(RunsOf(200, 16000), RunsFromSpans(expected));
  EXPECT_TRUE(RunsOf(200, 0).empty());  // page 1 was named
}

TEST_F(Letter, PerspectiveDividesAndTruncates) {
  // Depth 10 toward the eye at 70: factor 70 / 60. x 10 -> 11.67 -> 11, x 20 -> 23.33 -> 23,
  // y -20 -> -23.33 -> -23 (toward zero), y 20 -> 23.
  DrawVectorLetter('I', 100, 100, 0, 0, 0, 1.0, COLOUR, 0, 70, 10);
  std::vector<Span> bar;
  for (int y = 77; y <= 123; ++y) bar.push_back({y, 111, 123});
  EXPECT_EQ(RunsOf(200), RunsFromSpans(bar));
}

TEST_F(Letter, HalfATurnAboutTheVerticalAxisMirrorsIt) {
  // "F" is made of rectangles, so its mirror image is exact: pixel (100 + d, y) of the letter is
  // pixel (100 - d, y) of the turned one.
  DrawVectorLetter('F', 100, 100, 0, 0, 0, 1.0, COLOUR, 0, 90, 0);
  DrawVectorLetter('F', 100, 100, 0, 360, 0, 1.0, COLOUR, 1, 90, 0);
  const auto upright = PixelsOf(200, 0);
  const auto turned = PixelsOf(200, 16000);
  ASSERT_FALSE(upright.empty());
  std::map<std::pair<int, int>, uint8_t> mirrored;
  for (const auto& [at, v] : upright) mirrored[{200 - at.first, at.second}] = v;
  EXPECT_EQ(turned, mirrored);
  EXPECT_NE(turned, upright);
}

TEST_F(Letter, QuarterTurnAboutTheViewAxisLaysItDown) {
  // About z by 180 indices (a quarter turn): X2 = Round(sZ * Y) = Y, Y1 = -X. The bar of "I"
  // (x 10..20, y -20..20) becomes x -20..20, y -20..-10.
  DrawVectorLetter('I', 100, 100, 0, 0, 180, 1.0, COLOUR, 0, 90, 0);
  std::vector<Span> bar;
  for (int y = 80; y <= 90; ++y) bar.push_back({y, 80, 120});
  EXPECT_EQ(RunsOf(200), RunsFromSpans(bar));
}

TEST_F(Letter, LettersPartlyOffThePageAreClipped) {
  DrawVectorLetter('I', -15, 100, 0, 0, 0, 1.0, COLOUR, 0, 70, 0);
  std::vector<Span> bar;
  for (int y = 80; y <= 120; ++y) bar.push_back({y, 0, 5});
  EXPECT_EQ(RunsOf(200), RunsFromSpans(bar));
  DrawVectorLetter('I', -40, 100, 0, 0, 0, 1.0, COLOUR, 0, 70, 0);  // wholly off: nothing more
  EXPECT_EQ(RunsOf(200), RunsFromSpans(bar));
}

TEST_F(Letter, EveryLetterDrawsInsideItsCell) {
  for (char c = 'A'; c <= 'Y'; ++c) {
    ASSERT_TRUE(modex::SetModeXEx(0, 320, 200, 4));
    DrawVectorLetter(static_cast<uint8_t>(c), 160, 100, 0, 0, 0, 2.0, COLOUR, 0, 90, 0);
    const auto pixels = PixelsOf(200);
    ASSERT_GT(pixels.size(), 600u) << c;  // a readable block letter, not a sliver
    for (const auto& [at, v] : pixels) {
      ASSERT_GE(at.first, 120) << c;
      ASSERT_LE(at.first, 200) << c;
      ASSERT_GE(at.second, 60) << c;
      ASSERT_LE(at.second, 140) << c;
    }
  }
}

TEST_F(Letter, CharactersWithoutAnOutlineDrawNothing) {
  for (int c : {int{' '}, int{'Z'}, int{'0'}, int{'9'}, int{'a'}, int{'@'}, int{'['}, 0, 255}) {
    DrawVectorLetter(static_cast<uint8_t>(c), 100, 100, 0, 0, 0, 1.0, COLOUR, 0, 70, 0);
    ASSERT_TRUE(RunsOf(200).empty()) << static_cast<int>(c);
  }
}

TEST_F(Letter, TheEyeInThePlaneOfThePointsIsADivisionByZero) {
  // depth = distance puts every point at q = 0: the floating-point division faults (error 200
  // for the first point of "I", (30, 0), whose x is 10).
  EXPECT_EQ(ExitCode([] { DrawVectorLetter('I', 100, 100, 0, 0, 0, 1.0, COLOUR, 0, 50, 50); }),
            200);
  // The first point of "J", (20, 0), lies on the vertical axis: its x is 0 / 0, an invalid
  // operation (error 207) rather than a division by zero.
  EXPECT_EQ(ExitCode([] { DrawVectorLetter('J', 100, 100, 0, 0, 0, 1.0, COLOUR, 0, 50, 50); }),
            207);
}

}  // namespace
