// SPDX-License-Identifier: MIT
// DrawText against the library's own 8 x 8 text: the same pixels as DrawString with the text's
// length, the 136-character cut and the zero byte that ends the text early.
#include "parts/draw_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "modex/modex.h"
#include "modex/vga.h"

namespace {

// A virtual screen wide enough for 137 characters on one row: 1200 x 200, one page.
constexpr int16_t WIDE = 1200;

std::vector<uint8_t> Planes() {
  const uint8_t* memory = vga::Memory();
  return {memory, memory + 4 * vga::MEMORY_WINDOW};
}

class DrawTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vga::Reset();
    ASSERT_TRUE(modex::SetModeXEx(0, WIDE, 200, 1));
  }

  // The planes after DrawString(bytes, maxLength, ...) on a cleared page.
  static std::vector<uint8_t> ByDrawString(const std::string& bytes, int16_t maxLength, int16_t x,
                                           int16_t y, uint8_t colour) {
    modex::ClearPage(0);
    modex::DrawString(reinterpret_cast<const uint8_t*>(bytes.data()), maxLength, x, y, colour);
    return Planes();
  }
  static std::vector<uint8_t> ByDrawText(const std::string& text, int16_t x, int16_t y,
                                         uint8_t colour) {
    modex::ClearPage(0);
    parts::DrawText(text, x, y, colour);
    return Planes();
  }
};

TEST_F(DrawTextTest, DrawsTheWholeTextWhereDrawStringWould) {
  const std::string title = "KWELTAiNTR0 VLM2K1";
  const auto expected = ByDrawString(title, static_cast<int16_t>(title.size()), 1, 1, 1);
  EXPECT_EQ(ByDrawText(title, 1, 1, 1), expected);
  // Something was drawn, in the given colour only, inside the 8-row band at the position.
  int lit = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < WIDE; ++x) {
      const uint8_t v = vga::Plane(x & 3, static_cast<uint16_t>(y * (WIDE / 4) + x / 4));
      if (v == 0) continue;
      ++lit;
      EXPECT_EQ(v, 1);
      EXPECT_TRUE(y >= 1 && y <= 8 && x >= 1 && x <= 8 * 18) << x << "," << y;
    }
  }
  EXPECT_GT(lit, 18 * 8);
}

TEST_F(DrawTextTest, TextLongerThan136CharactersIsCut) {
  std::string text;
  for (int k = 0; k < 140; ++k) text += static_cast<char>('A' + k % 26);
  const auto expected = ByDrawString(text, parts::DRAW_TEXT_MAX_LENGTH, 0, 50, 9);
  EXPECT_EQ(ByDrawText(text, 0, 50, 9), expected);
  EXPECT_NE(ByDrawText(text.substr(0, 135), 0, 50, 9), expected);
}

TEST_F(DrawTextTest, AZeroByteEndsTheTextAndEmptyTextDrawsNothing) {
  const std::string withZero("AB\0CD", 5);
  EXPECT_EQ(ByDrawText(withZero, 40, 20, 3), ByDrawString("AB", 2, 40, 20, 3));
  modex::ClearPage(0);
  const auto blank = Planes();
  EXPECT_EQ(ByDrawText("", 40, 20, 3), blank);
}

}  // namespace
