// SPDX-License-Identifier: MIT
// The closing picture block: tools/draw_closing_picture still makes assets/closing_picture.bin
// byte for byte, the build embeds the same bytes, the palette holds the fixed ramp values, and
// the picture is laid out column by column with a black background, a sepia drawing and a small
// multicoloured cube in the middle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "test_support.h"

extern const unsigned char asset_closing_picture_bin[];
extern const unsigned long asset_closing_picture_bin_size;

namespace {

using testing_support::ReadFile;
using testing_support::TempDir;

constexpr size_t kBlockSize = 30996;
constexpr size_t kPaletteSize = 768;
constexpr int kColumns = 181;
constexpr int kRows = 167;
constexpr int kPixels = kColumns * kRows;

std::vector<unsigned char> Asset() {
  return ReadFile(std::string(DEMO_SOURCE_DIR) + "/assets/closing_picture.bin");
}

// Palette index of the picture pixel in column x, row y (stored column by column).
unsigned char Pixel(const std::vector<unsigned char>& block, int x, int y) {
  return block[kPaletteSize + static_cast<size_t>(x) * kRows + y];
}

bool Coloured(unsigned char index) { return index >= 64 && index < 224; }

TEST(ClosingPicture, ToolStillMakesTheAssetByteForByte) {
  TempDir dir;
  const std::string out = dir / "closing_picture.bin";
  const std::string command = std::string(DEMO_TOOLS_DIR) + "/draw_closing_picture " + out;
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const auto made = ReadFile(out);
  const auto asset = Asset();
  ASSERT_EQ(made.size(), kBlockSize);
  ASSERT_EQ(asset.size(), kBlockSize);
  EXPECT_TRUE(made == asset);
}

TEST(ClosingPicture, ToolWithoutAnOutputPathFails) {
  const std::string command = std::string(DEMO_TOOLS_DIR) + "/draw_closing_picture 2>/dev/null";
  EXPECT_NE(std::system(command.c_str()), 0);
}

TEST(ClosingPicture, BuildEmbedsTheAssetAndItEndsInAZeroByte) {
  const auto asset = Asset();
  ASSERT_EQ(asset.size(), kBlockSize);
  ASSERT_EQ(asset_closing_picture_bin_size, kBlockSize);
  EXPECT_TRUE(std::equal(asset.begin(), asset.end(), asset_closing_picture_bin));
  EXPECT_EQ(asset.back(), 0);
}

TEST(ClosingPicture, PaletteHoldsTheRampValues) {
  struct Entry {
    int index, red, green, blue;
  };
  const Entry entries[] = {
      {0, 0, 0, 0},      {1, 63, 59, 54},   {2, 62, 58, 54},   {31, 39, 33, 28}, {32, 38, 32, 27},
      {44, 28, 22, 16},  {45, 28, 22, 16},  {63, 13, 6, 0},    {64, 0, 0, 0},    {65, 4, 2, 0},
      {71, 32, 16, 0},   {78, 63, 31, 0},   {79, 63, 33, 3},   {95, 63, 59, 55}, {96, 0, 0, 0},
      {110, 63, 63, 0},  {111, 63, 63, 3},  {127, 63, 63, 55}, {128, 0, 0, 0},   {142, 0, 63, 0},
      {143, 3, 63, 3},   {159, 55, 63, 55}, {160, 0, 0, 0},    {165, 0, 0, 22},  {174, 0, 0, 63},
      {191, 55, 55, 63}, {192, 0, 0, 0},    {193, 2, 0, 4},    {206, 31, 0, 63}, {207, 33, 3, 63},
      {223, 59, 55, 63}, {224, 0, 0, 0},    {225, 2, 0, 0},    {239, 30, 0, 0},  {240, 33, 0, 0},
      {254, 61, 0, 0},   {255, 63, 0, 0},
  };
  const auto block = Asset();
  ASSERT_EQ(block.size(), kBlockSize);
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.index);
    EXPECT_EQ(block[3 * e.index], e.red);
    EXPECT_EQ(block[3 * e.index + 1], e.green);
    EXPECT_EQ(block[3 * e.index + 2], e.blue);
  }
  for (size_t k = 0; k < kPaletteSize; ++k) EXPECT_LE(block[k], 63) << "palette byte " << k;
}

TEST(ClosingPicture, SepiaRampDarkensStepByStep) {
  const auto block = Asset();
  ASSERT_EQ(block.size(), kBlockSize);
  for (int k = 2; k <= 63; ++k) {
    SCOPED_TRACE(k);
    for (int c = 0; c < 3; ++c) {
      EXPECT_LE(block[3 * k + c], block[3 * (k - 1) + c]);
      EXPECT_GE(block[3 * k + c] + 1, block[3 * (k - 1) + c]);
    }
  }
}

TEST(ClosingPicture, PictureIsABlackBackgroundAroundASepiaDrawing) {
  const auto block = Asset();
  ASSERT_EQ(block.size(), kBlockSize);
  int background = 0, sepia = 0, coloured = 0, red = 0;
  for (int k = 0; k < kPixels; ++k) {
    const unsigned char v = block[kPaletteSize + k];
    if (v == 0) {
      ++background;
    } else if (v < 64) {
      ++sepia;
    } else if (v < 224) {
      ++coloured;
    } else {
      ++red;
    }
  }
  // About two pixels in five are background; the drawing is mostly sepia; the cube is a small
  // touch of colour; the red ramp is not used by the picture.
  EXPECT_GT(background, kPixels * 30 / 100);
  EXPECT_LT(background, kPixels * 48 / 100);
  EXPECT_GT(sepia, kPixels / 2);
  EXPECT_GT(coloured, 150);
  EXPECT_LT(coloured, kPixels * 4 / 100);
  EXPECT_EQ(red, 0);
  // The corners are background.
  for (const auto& [x, y] :
       {std::pair{0, 0}, {kColumns - 1, 0}, {0, kRows - 1}, {kColumns - 1, kRows - 1}}) {
    EXPECT_EQ(Pixel(block, x, y), 0) << x << "," << y;
  }
}

TEST(ClosingPicture, CubeColoursSitTogetherInTheMiddle) {
  const auto block = Asset();
  ASSERT_EQ(block.size(), kBlockSize);
  int left = kColumns, right = -1, top = kRows, bottom = -1;
  bool ramps[5] = {};
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < kRows; ++y) {
      const unsigned char v = Pixel(block, x, y);
      if (!Coloured(v)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
      ramps[(v - 64) / 32] = true;
    }
  }
  // One compact patch (read column by column), around the middle column, in the upper two thirds
  // where the creature holds it; several of the coloured ramps appear in it.
  ASSERT_GE(right, left);
  EXPECT_LE(right - left, 40);
  EXPECT_LE(bottom - top, 40);
  EXPECT_NEAR((left + right) / 2.0, (kColumns - 1) / 2.0, 10.0);
  EXPECT_LT(bottom, kRows * 2 / 3);
  EXPECT_GE(std::count(std::begin(ramps), std::end(ramps), true), 3);
}

TEST(ClosingPicture, LetteringSpansTheBottomRows) {
  const auto block = Asset();
  ASSERT_EQ(block.size(), kBlockSize);
  // Across the lettering's rows the drawing reaches from near the left edge to near the right
  // edge; the letters are sepia.
  for (int y = kRows - 30; y < kRows - 8; y += 3) {
    SCOPED_TRACE(y);
    int first = -1, last = -1;
    for (int x = 0; x < kColumns; ++x) {
      const unsigned char v = Pixel(block, x, y);
      EXPECT_FALSE(Coloured(v)) << x;
      if (v == 0) continue;
      if (first < 0) first = x;
      last = x;
    }
    EXPECT_GE(first, 0);
    EXPECT_LT(first, 20);
    EXPECT_GT(last, kColumns - 20);
  }
}

}  // namespace
