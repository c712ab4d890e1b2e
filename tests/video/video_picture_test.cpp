// SPDX-License-Identifier: MIT
// The video writer's picture conversion on its own: the colours in BT.709 against the standard's
// worked values, the scan-out's nearest-neighbour sampling and the chroma means, with no encoder.
#include "platform/video_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using namespace pc::detail;

struct Colour {
  const char* name;
  uint8_t dac[3];  // 6-bit
  uint8_t y, u, v;
};

TEST(VideoPicture, ThePaletteIsBt709AtLimitedRange) {
  // The studio-range values of the full-intensity colours, as the standard tabulates them.
  const Colour colours[] = {
      {"black", {0, 0, 0}, 16, 128, 128},  {"white", {63, 63, 63}, 235, 128, 128},
      {"red", {63, 0, 0}, 63, 102, 240},   {"green", {0, 63, 0}, 173, 42, 26},
      {"blue", {0, 0, 63}, 32, 240, 118},  {"yellow", {63, 63, 0}, 219, 16, 138},
      {"cyan", {0, 63, 63}, 188, 154, 16}, {"magenta", {63, 0, 63}, 78, 214, 230},
  };
  uint8_t palette[256][3] = {};
  for (std::size_t i = 0; i < std::size(colours); ++i) {
    for (int k = 0; k < 3; ++k) palette[i][k] = colours[i].dac[k];
  }
  uint8_t y[256], u[256], v[256];
  PaletteToYuv(palette, y, u, v);
  for (std::size_t i = 0; i < std::size(colours); ++i) {
    SCOPED_TRACE(colours[i].name);
    EXPECT_EQ(y[i], colours[i].y);
    EXPECT_EQ(u[i], colours[i].u);
    EXPECT_EQ(v[i], colours[i].v);
  }
}

// A picture whose every pixel names its own row and column.
struct TestPicture {
  TestPicture(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}
  VideoPicture View(bool graphics = true) const {
    return {graphics, width, height, pixels.data(), palette};
  }
  int width, height;
  std::vector<uint8_t> pixels;
  uint8_t palette[256][3] = {};
};

TEST(VideoPicture, TheLosslessFrameSamplesTheScanOutNearestAndKeepsTheDacWidened) {
  struct Case {
    int width, height;
  };
  for (const Case c : {Case{320, 200}, Case{320, 400}, Case{360, 480}, Case{320, 240}}) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    TestPicture picture(c.width, c.height);
    // Index: row mod 16 in the high nibble, column mod 16 in the low one; the palette tells
    // the nibbles apart in red and blue (green stays 1 -> 4 to show the widening).
    for (int row = 0; row < c.height; ++row) {
      for (int x = 0; x < c.width; ++x) {
        picture.pixels[static_cast<std::size_t>(row) * c.width + x] =
            static_cast<uint8_t>((row % 16) << 4 | (x % 16));
      }
    }
    for (int i = 0; i < 256; ++i) {
      picture.palette[i][0] = static_cast<uint8_t>(i >> 4) * 4 + 3;  // 3..63
      picture.palette[i][1] = 1;
      picture.palette[i][2] = static_cast<uint8_t>(i & 15) * 4 + 3;
    }
    constexpr int STRIDE = SCAN_WIDTH * 4 + 12;  // a stride wider than the row is kept
    std::vector<uint8_t> frame(static_cast<std::size_t>(STRIDE) * SCAN_LINES, 0xAA);
    ToBgr0(picture.View(), frame.data(), STRIDE);
    int wrong = 0;
    for (int line = 0; line < SCAN_LINES; ++line) {
      for (int x = 0; x < SCAN_WIDTH; ++x) {
        const int row = line * c.height / SCAN_LINES, column = x * c.width / SCAN_WIDTH;
        const uint8_t* p = &frame[static_cast<std::size_t>(line) * STRIDE + 4 * x];
        const int red = (row % 16) * 4 + 3, blue = (column % 16) * 4 + 3;
        const auto widen = [](int v) { return (v << 2) | (v >> 4); };
        if (p[0] != widen(blue) || p[1] != 4 || p[2] != widen(red) || p[3] != 0) ++wrong;
      }
      EXPECT_EQ(frame[static_cast<std::size_t>(line) * STRIDE + SCAN_WIDTH * 4], 0xAA);
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(VideoPicture, TextModeIsBlackInBothFrames) {
  TestPicture picture(320, 400);
  for (auto& entry : picture.palette) entry[0] = entry[1] = entry[2] = 63;
  std::vector<uint8_t> bgr0(static_cast<std::size_t>(SCAN_WIDTH) * 4 * SCAN_LINES, 0xAA);
  ToBgr0(picture.View(false), bgr0.data(), SCAN_WIDTH * 4);
  EXPECT_EQ(std::count(bgr0.begin(), bgr0.end(), 0), static_cast<long>(bgr0.size()));

  std::vector<uint8_t> y(static_cast<std::size_t>(SHARE_WIDTH) * SHARE_HEIGHT, 0);
  std::vector<uint8_t> u(y.size() / 4, 0), v(y.size() / 4, 0);
  uint8_t* const planes[3] = {y.data(), u.data(), v.data()};
  const int strides[3] = {SHARE_WIDTH, SHARE_WIDTH / 2, SHARE_WIDTH / 2};
  ToYuv420(picture.View(false), planes, strides);
  EXPECT_EQ(std::count(y.begin(), y.end(), 16), static_cast<long>(y.size()));
  EXPECT_EQ(std::count(u.begin(), u.end(), 128), static_cast<long>(u.size()));
  EXPECT_EQ(std::count(v.begin(), v.end(), 128), static_cast<long>(v.size()));
}

TEST(VideoPicture, TheSharedFrameBlowsEachPixelUpAndAveragesTheChromaOverFourPixels) {
  // One red pixel at the top left of a 320 x 400 picture, the rest blue: each pixel becomes a
  // block of 5 x 3, so the red block's right and bottom edges cut through chroma samples.
  TestPicture picture(320, 400);
  picture.palette[1][0] = 63;  // red
  picture.palette[2][2] = 63;  // blue
  std::fill(picture.pixels.begin(), picture.pixels.end(), 2);
  picture.pixels[0] = 1;
  std::vector<uint8_t> y(static_cast<std::size_t>(SHARE_WIDTH) * SHARE_HEIGHT, 0);
  std::vector<uint8_t> u(y.size() / 4, 0), v(y.size() / 4, 0);
  uint8_t* const planes[3] = {y.data(), u.data(), v.data()};
  const int strides[3] = {SHARE_WIDTH, SHARE_WIDTH / 2, SHARE_WIDTH / 2};
  ToYuv420(picture.View(), planes, strides);
  for (int row = 0; row < 4; ++row) {
    for (int x = 0; x < 7; ++x) {
      const bool red = row < 3 && x < 5;
      EXPECT_EQ(y[static_cast<std::size_t>(row) * SHARE_WIDTH + x], red ? 63 : 32)
          << row << "," << x;
    }
  }
  const auto at = [&](const std::vector<uint8_t>& plane, int row, int x) {
    return plane[static_cast<std::size_t>(row) * (SHARE_WIDTH / 2) + x];
  };
  // Red is U 102 V 240, blue U 240 V 118; the means round half up.
  EXPECT_EQ(at(u, 0, 0), 102);  // four red pixels
  EXPECT_EQ(at(v, 0, 0), 240);
  EXPECT_EQ(at(u, 0, 2), 171);  // two red, two blue: (2 * 102 + 2 * 240 + 2) / 4
  EXPECT_EQ(at(v, 0, 2), 179);
  EXPECT_EQ(at(u, 1, 0), 171);  // rows 2 and 3: red above, blue below
  EXPECT_EQ(at(v, 1, 0), 179);
  EXPECT_EQ(at(u, 1, 2), 206);  // one red, three blue: (102 + 3 * 240 + 2) / 4
  EXPECT_EQ(at(v, 1, 2), 149);
  EXPECT_EQ(at(u, 1, 3), 240);  // all blue
  EXPECT_EQ(at(v, 5, 100), 118);
}

}  // namespace
