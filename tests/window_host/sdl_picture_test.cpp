// SPDX-License-Identifier: MIT
// The window's drawing of the sharp scaling on SDL's software renderer, read back: the area is the
// scaled rows pixel for pixel, the output around it untouched, and after a picture that changes
// only some rows it is the new picture's area (the rows uploaded in a band, the rest kept).
#include "platform/sdl_picture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "platform/scaled_rows.h"
#include "platform/window_layout.h"

namespace {

// Output sizes: a window whose area repeats each column three times (a texture narrower than the
// area, stretched), a full 1080 screen whose columns blend (a texture of the area's width), and a
// 1280 x 800 screen whose area repeats each row four times (200 lines) or twice (400), a texture
// that much lower.
class SdlPictureTest : public testing::TestWithParam<std::pair<int, int>> {
 protected:
  void SetUp() override {
    outputWidth_ = GetParam().first;
    outputHeight_ = GetParam().second;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, outputWidth_, outputHeight_, 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }

  uint32_t OutputPixel(int x, int y) const {
    return static_cast<const uint32_t*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
  }

  // Draws the picture and expects the output to be its scaled rows inside the area and the
  // clear colour outside.
  void ExpectDrawn(pc::SdlPicture& drawn, const std::vector<uint8_t>& indices, int height,
                   const pc::PictureLayout& layout) {
    SDL_SetRenderDrawColor(renderer_, 1, 2, 3, 255);
    SDL_RenderClear(renderer_);
    ASSERT_TRUE(drawn.SetPicture(indices.data(), palette_.data(), 320, height));
    std::vector<uint32_t> picture(indices.size());
    for (std::size_t i = 0; i < indices.size(); ++i) picture[i] = palette_[indices[i]];
    ASSERT_TRUE(drawn.Draw(layout));
    SDL_RenderPresent(renderer_);
    const auto columns = pc::SampleAxis(layout.area.width, 320, layout.prescaleX, true);
    const auto rows = pc::SampleAxis(layout.area.height, height, layout.prescaleY, true);
    pc::ScaledRows want;
    pc::PlanScaledRows(columns, rows, height, want);
    pc::FillScaledRows(picture.data(), 320, height, columns, rows, want);
    std::vector<uint32_t> area;
    for (const pc::ScaledRows::Run& run : want.runs) {
      for (int k = 0; k < run.rows; ++k) {
        const auto* row = want.pixels.data() + static_cast<std::size_t>(run.row) * want.width;
        area.insert(area.end(), row, row + want.width);
      }
    }
    int wrong = 0;
    for (int y = 0; y < outputHeight_; ++y) {
      for (int x = 0; x < outputWidth_; ++x) {
        const int ax = x - layout.area.x, ay = y - layout.area.y;
        const bool inside = ax >= 0 && ay >= 0 && ax < layout.area.width && ay < layout.area.height;
        const uint32_t expected =
            inside ? area[static_cast<std::size_t>(ay) * layout.area.width + ax] : 0xFF010203u;
        if (OutputPixel(x, y) != expected && ++wrong <= 3) {
          ADD_FAILURE() << "output pixel " << x << "," << y << ": " << std::hex << OutputPixel(x, y)
                        << " instead of " << expected;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }

  int outputWidth_ = 0, outputHeight_ = 0;
  // 256 colours of random red, green and blue.
  std::vector<uint32_t> palette_ = [] {
    std::mt19937 random(5);
    std::vector<uint32_t> colours(256);
    for (uint32_t& colour : colours) colour = 0xFF000000u | (random() & 0xFFFFFFu);
    return colours;
  }();
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// Random palette indices.
std::vector<uint8_t> RandomPicture(int height, uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<uint8_t> picture(static_cast<std::size_t>(320) * height);
  for (uint8_t& pixel : picture) pixel = static_cast<uint8_t>(random());
  return picture;
}

TEST_P(SdlPictureTest, SharpAreaIsTheScaledRowsAndFollowsChangedRows) {
  for (const int height : {400, 200}) {
    SCOPED_TRACE(testing::Message() << height << " lines");
    pc::SdlPicture drawn(renderer_);
    const pc::PictureLayout layout =
        pc::LayoutPicture(outputWidth_, outputHeight_, 320, height, pc::Scaling::kSharp, false);
    ASSERT_TRUE(layout.linear);
    std::vector<uint8_t> picture = RandomPicture(height, 1);
    ExpectDrawn(drawn, picture, height, layout);
    // Rows 10..19 and the last one change; the rest is what was uploaded before.
    const std::vector<uint8_t> other = RandomPicture(height, 2);
    for (const int y : {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, height - 1}) {
      std::copy_n(other.begin() + y * 320, 320, picture.begin() + y * 320);
    }
    ExpectDrawn(drawn, picture, height, layout);
    // The same picture again: nothing to upload, the same area.
    ExpectDrawn(drawn, picture, height, layout);
  }
}

INSTANTIATE_TEST_SUITE_P(Outputs, SdlPictureTest,
                         testing::Values(std::pair{1024, 720}, std::pair{1920, 1080},
                                         std::pair{1280, 800}));

}  // namespace
