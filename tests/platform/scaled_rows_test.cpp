// SPDX-License-Identifier: MIT
// The scaled rows against the area worked out pixel by pixel from the two axes' samples, for
// pictures of both heights in a window, at 1080 and at 4K; that filling again only the rows a
// new picture changed gives the area of the new picture; and that the kept area, narrower where
// its columns repeat, gives every output pixel.
#include "platform/scaled_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/window_layout.h"

namespace {

using pc::AxisSample;
using pc::ScaledRows;

std::vector<uint32_t> RandomPicture(int width, int height, uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<uint32_t> picture(static_cast<std::size_t>(width) * height);
  for (uint32_t& pixel : picture) pixel = 0xFF000000u | (random() & 0xFFFFFFu);
  return picture;
}

// One channel of a mixed pixel: (a (256 - s) + b s + 128) / 256.
uint32_t Mix(uint32_t a, uint32_t b, uint32_t s) {
  uint32_t mixed = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t x = a >> shift & 0xFF, y = b >> shift & 0xFF;
    mixed |= ((x * (256 - s) + y * s + 128) >> 8) << shift;
  }
  return mixed;
}

// The area's pixel (x, y): across each of the two source rows, then between them.
uint32_t AreaPixel(const std::vector<uint32_t>& picture, int width,
                   const std::vector<AxisSample>& columns, const std::vector<AxisSample>& rows,
                   int x, int y) {
  const AxisSample& c = columns[static_cast<std::size_t>(x)];
  const AxisSample& r = rows[static_cast<std::size_t>(y)];
  auto across = [&](int row) {
    const uint32_t* line = picture.data() + static_cast<std::size_t>(row) * width;
    return c.nextShare == 0 ? line[c.source] : Mix(line[c.source], line[c.source + 1], c.nextShare);
  };
  return r.nextShare == 0 ? across(r.source)
                          : Mix(across(r.source), across(r.source + 1), r.nextShare);
}

// The area as the runs give it.
std::vector<uint32_t> Area(const ScaledRows& rows) {
  std::vector<uint32_t> area;
  for (const ScaledRows::Run& run : rows.runs) {
    for (int k = 0; k < run.rows; ++k) {
      const auto* row = rows.pixels.data() + static_cast<std::size_t>(run.row) * rows.width;
      area.insert(area.end(), row, row + rows.width);
    }
  }
  return area;
}

struct AreaCase {
  int outputWidth, outputHeight, sourceHeight;
  int columnRepeat;   // output columns per column the kept area holds
  int rowRepeat = 1;  // output rows per row it holds
};

class ScaledRowsTest : public testing::TestWithParam<AreaCase> {};

TEST_P(ScaledRowsTest, EveryRowOfTheAreaIsItsSamples) {
  const AreaCase& c = GetParam();
  const pc::PictureLayout layout = pc::LayoutPicture(c.outputWidth, c.outputHeight, 320,
                                                     c.sourceHeight, pc::Scaling::kSharp, false);
  const int width = layout.area.width, height = layout.area.height;
  const auto columns = pc::SampleAxis(width, 320, layout.prescaleX, true);
  const auto rows = pc::SampleAxis(height, c.sourceHeight, layout.prescaleY, true);
  ScaledRows scaled;
  pc::PlanScaledRows(columns, rows, c.sourceHeight, scaled);
  // The runs cover the area's rows in order, and no row is kept twice.
  int next = 0;
  for (const ScaledRows::Run& run : scaled.runs) {
    EXPECT_EQ(run.firstRow, next);
    EXPECT_GT(run.rows, 0);
    next += run.rows;
  }
  EXPECT_EQ(next, height);
  EXPECT_LE(scaled.rowCount, c.sourceHeight + height);

  std::vector<uint32_t> picture = RandomPicture(320, c.sourceHeight, 7);
  pc::FillScaledRows(picture.data(), 320, c.sourceHeight, columns, rows, scaled);
  auto expectArea = [&](const char* what) {
    const std::vector<uint32_t> area = Area(scaled);
    ASSERT_EQ(area.size(), static_cast<std::size_t>(width) * height);
    int wrong = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const uint32_t want = AreaPixel(picture, 320, columns, rows, x, y);
        if (area[static_cast<std::size_t>(y) * width + x] != want && ++wrong <= 3) {
          ADD_FAILURE() << what << ": pixel " << x << "," << y;
        }
      }
    }
    EXPECT_EQ(wrong, 0) << what;
  };
  expectArea("whole picture");

  // A new picture that differs in its first, a middle and its last row: only they are filled.
  const std::vector<uint32_t> changed = RandomPicture(320, c.sourceHeight, 8);
  std::vector<uint8_t> flags(static_cast<std::size_t>(c.sourceHeight), 0);
  for (const int y : {0, c.sourceHeight / 2 + 1, c.sourceHeight - 1}) {
    std::copy_n(changed.begin() + y * 320, 320, picture.begin() + y * 320);
    flags[static_cast<std::size_t>(y)] = 1;
  }
  pc::FillScaledRows(picture.data(), 320, c.sourceHeight, columns, rows, scaled, flags.data());
  expectArea("changed rows");

  // The kept area: narrower and lower by its repeats, and every output pixel the kept one it
  // stands in; again after a few rows changed.
  pc::ScaledArea kept;
  auto expectKept = [&](const char* what) {
    kept.Update(picture.data(), 320, c.sourceHeight, layout);
    ASSERT_EQ(kept.ColumnRepeat(), c.columnRepeat);
    ASSERT_EQ(kept.RowRepeat(), c.rowRepeat);
    ASSERT_EQ(kept.width() * c.columnRepeat, width);
    ASSERT_EQ(kept.height() * c.rowRepeat, height);
    int wrong = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const uint32_t shown =
            kept.pixels()[static_cast<std::size_t>(y / c.rowRepeat) * kept.width() +
                          static_cast<std::size_t>(x / c.columnRepeat)];
        if (shown != AreaPixel(picture, 320, columns, rows, x, y) && ++wrong <= 3) {
          ADD_FAILURE() << what << ": pixel " << x << "," << y;
        }
      }
    }
    EXPECT_EQ(wrong, 0) << what;
  };
  EXPECT_EQ(pc::SampleRepeat(columns), c.columnRepeat);
  expectKept("kept area");
  const std::vector<uint32_t> again = RandomPicture(320, c.sourceHeight, 9);
  for (const int y : {3, c.sourceHeight - 2}) {
    std::copy_n(again.begin() + y * 320, 320, picture.begin() + y * 320);
  }
  expectKept("kept area, rows changed");
}

INSTANTIATE_TEST_SUITE_P(Outputs, ScaledRowsTest,
                         testing::Values(AreaCase{960, 720, 200, 3}, AreaCase{960, 720, 400, 3},
                                         AreaCase{1920, 1080, 200, 1}, AreaCase{1920, 1080, 400, 1},
                                         AreaCase{1280, 1024, 400, 4}, AreaCase{3840, 2160, 200, 9},
                                         AreaCase{1000, 750, 200, 1},
                                         AreaCase{1280, 800, 200, 1, 4},
                                         AreaCase{1280, 800, 400, 1, 2},
                                         AreaCase{1600, 1200, 400, 5, 3}));

// The area kept picture after picture: all of it at first and after a new layout, nothing for an
// equal picture, and for a picture with a few changed rows exactly the band of the area's rows they
// reach, the area then equal to one made from scratch.
TEST(ScaledRowsTest, AreaFollowsThePicturesRowsAndTheLayout) {
  const pc::PictureLayout window =
      pc::LayoutPicture(960, 720, 320, 400, pc::Scaling::kSharp, false);
  const pc::PictureLayout full =
      pc::LayoutPicture(1920, 1080, 320, 400, pc::Scaling::kSharp, false);
  auto fresh = [](const std::vector<uint32_t>& picture, const pc::PictureLayout& layout) {
    pc::ScaledArea area;
    area.Update(picture.data(), 320, 400, layout);
    return std::vector<uint32_t>(area.pixels(),
                                 area.pixels() + std::size_t{1} * area.width() * area.height());
  };
  auto pixels = [](const pc::ScaledArea& area) {
    return std::vector<uint32_t>(area.pixels(),
                                 area.pixels() + std::size_t{1} * area.width() * area.height());
  };
  pc::ScaledArea area;
  std::vector<uint32_t> picture = RandomPicture(320, 400, 3);
  auto band = area.Update(picture.data(), 320, 400, window);
  EXPECT_EQ(band.top, 0);
  EXPECT_EQ(band.bottom, 720);
  EXPECT_EQ(pixels(area), fresh(picture, window));
  band = area.Update(picture.data(), 320, 400, window);
  EXPECT_GE(band.top, band.bottom) << "an equal picture makes nothing again";
  // The two rows below the source row of a blended area row from 180 on: that area row is made
  // again although its own source row is not.
  const auto rows = pc::SampleAxis(720, 400, window.prescaleY, true);
  int blend = 180;
  while (rows[static_cast<std::size_t>(blend)].nextShare == 0) ++blend;
  const int first = rows[static_cast<std::size_t>(blend)].source + 1;
  const std::vector<uint32_t> other = RandomPicture(320, 400, 4);
  std::copy_n(other.begin() + first * 320, 2 * 320, picture.begin() + first * 320);
  band = area.Update(picture.data(), 320, 400, window);
  int top = 720, bottom = 0;
  for (int y = 0; y < 720; ++y) {
    const pc::AxisSample& r = rows[static_cast<std::size_t>(y)];
    const bool reached = (r.source >= first && r.source <= first + 1) ||
                         (r.nextShare != 0 && r.source + 1 >= first && r.source + 1 <= first + 1);
    if (reached) top = std::min(top, y), bottom = std::max(bottom, y + 1);
  }
  EXPECT_EQ(band.top, top);
  EXPECT_EQ(band.top, blend);
  EXPECT_EQ(band.bottom, bottom);
  EXPECT_EQ(pixels(area), fresh(picture, window));
  band = area.Update(picture.data(), 320, 400, full);
  EXPECT_EQ(band.top, 0);
  EXPECT_EQ(band.bottom, 1080);
  EXPECT_EQ(pixels(area), fresh(picture, full));
  // The same area without the linear pass: made again whole, every pixel its nearest source
  // pixel.
  const pc::PictureLayout nearest =
      pc::LayoutPicture(1920, 1080, 320, 400, pc::Scaling::kNearest, false);
  band = area.Update(picture.data(), 320, 400, nearest);
  EXPECT_EQ(band.top, 0);
  EXPECT_EQ(band.bottom, 1080);
  const auto nearColumns = pc::SampleAxis(1440, 320, 1, false);
  const auto nearRows = pc::SampleAxis(1080, 400, 1, false);
  ASSERT_EQ(area.width() * area.ColumnRepeat(), 1440);
  ASSERT_EQ(area.height() * area.RowRepeat(), 1080);
  int wrong = 0;
  for (int y = 0; y < 1080; ++y) {
    for (int x = 0; x < 1440; ++x) {
      const uint32_t shown =
          area.pixels()[static_cast<std::size_t>(y / area.RowRepeat()) * area.width() +
                        static_cast<std::size_t>(x / area.ColumnRepeat())];
      wrong += shown != AreaPixel(picture, 320, nearColumns, nearRows, x, y) ? 1 : 0;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(ScaledRowsTest, MixRoundsEachChannel) {
  EXPECT_EQ(pc::MixArgb(0xFF000000u, 0xFFFFFFFFu, 128), 0xFF808080u);
  EXPECT_EQ(pc::MixArgb(0xFF102030u, 0xFF102030u, 77), 0xFF102030u);
  EXPECT_EQ(pc::MixArgb(0x00FF00FFu, 0xFF00FF00u, 1), 0x01FE01FEu);
  EXPECT_EQ(pc::MixArgb(0x12345678u, 0x9ABCDEF0u, 200), Mix(0x12345678u, 0x9ABCDEF0u, 200));
}

}  // namespace
