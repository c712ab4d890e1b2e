// SPDX-License-Identifier: MIT
// Where the hosts put the picture and how they scale it: the area, the whole prescale factors of
// the sharp scaling, the integer height and the CRT look's scan-line pattern, over a table of
// outputs from a phone's page to a 4K screen; and, by following the two passes row by row, that
// the sharp layout gives every source row the same height with at most one soft row at each edge.
#include "platform/window_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

namespace {

using pc::LayoutPicture;
using pc::PictureLayout;
using pc::PictureRect;
using pc::Scaling;

struct LayoutCase {
  const char* name;
  int outputWidth, outputHeight, sourceHeight;
  PictureRect sharp;  // also the nearest area
  int prescaleX, prescaleY;
  PictureRect integer;  // the integer scaling's area
  int integerScale;     // 0: the output is lower than the lines; the sharp layout stands in
};

void ExpectRect(const PictureRect& got, const PictureRect& want) {
  EXPECT_EQ(got.x, want.x);
  EXPECT_EQ(got.y, want.y);
  EXPECT_EQ(got.width, want.width);
  EXPECT_EQ(got.height, want.height);
}

class LayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, AreaPrescaleAndIntegerHeight) {
  const LayoutCase& c = GetParam();
  const PictureLayout sharp =
      LayoutPicture(c.outputWidth, c.outputHeight, 320, c.sourceHeight, Scaling::kSharp, false);
  ExpectRect(sharp.area, c.sharp);
  EXPECT_EQ(sharp.prescaleX, c.prescaleX);
  EXPECT_EQ(sharp.prescaleY, c.prescaleY);
  EXPECT_TRUE(sharp.linear);
  EXPECT_TRUE(sharp.crtRows.empty());

  const PictureLayout nearest =
      LayoutPicture(c.outputWidth, c.outputHeight, 320, c.sourceHeight, Scaling::kNearest, false);
  ExpectRect(nearest.area, c.sharp);
  EXPECT_EQ(nearest.prescaleX, 1);
  EXPECT_EQ(nearest.prescaleY, 1);
  EXPECT_FALSE(nearest.linear);

  const PictureLayout integer =
      LayoutPicture(c.outputWidth, c.outputHeight, 320, c.sourceHeight, Scaling::kInteger, false);
  ExpectRect(integer.area, c.integer);
  EXPECT_EQ(integer.integerScale, c.integerScale);
  if (c.integerScale > 0) {
    EXPECT_EQ(integer.area.height, c.integerScale * c.sourceHeight);
    EXPECT_EQ(integer.prescaleX, 1);
    EXPECT_EQ(integer.prescaleY, 1);
    EXPECT_FALSE(integer.linear);
  } else {
    EXPECT_EQ(integer.prescaleX, c.prescaleX);
    EXPECT_EQ(integer.prescaleY, c.prescaleY);
    EXPECT_TRUE(integer.linear);
  }
}

// Worked by hand: the 4:3 area is the output's width x 3/4 or its height x 4/3 (rounded down),
// centred; sharp prescales by the whole factors at or just above area / source (1440 / 320 = 4.5
// -> 5, 1080 / 200 = 5.4 -> 6); integer is the largest whole multiple of the lines in that height,
// 4:3 to the nearest pixel (5 x 200 = 1000 high, 1333 wide).
INSTANTIATE_TEST_SUITE_P(
    Outputs, LayoutTest,
    testing::Values(
        LayoutCase{
            "FullHd200", 1920, 1080, 200, {240, 0, 1440, 1080}, 5, 6, {293, 40, 1333, 1000}, 5},
        LayoutCase{
            "FullHd400", 1920, 1080, 400, {240, 0, 1440, 1080}, 5, 3, {426, 140, 1067, 800}, 2},
        // The default window: columns 3 wide exactly, rows 3.6 (200 lines) or 1.8 (400).
        LayoutCase{"Window200", 960, 720, 200, {0, 0, 960, 720}, 3, 4, {80, 60, 800, 600}, 3},
        LayoutCase{"Window400", 960, 720, 400, {0, 0, 960, 720}, 3, 2, {213, 160, 533, 400}, 1},
        // 5:4: bars above and below.
        LayoutCase{"Sxga200", 1280, 1024, 200, {0, 32, 1280, 960}, 4, 5, {106, 112, 1067, 800}, 4},
        LayoutCase{"Sxga400", 1280, 1024, 400, {0, 32, 1280, 960}, 4, 3, {106, 112, 1067, 800}, 2},
        // A phone's page, upright: 390 x 292 (292.5 rounded down); 400 lines do not fit whole.
        LayoutCase{"Phone200", 390, 844, 200, {0, 276, 390, 292}, 2, 2, {61, 322, 267, 200}, 1},
        LayoutCase{"Phone400", 390, 844, 400, {0, 276, 390, 292}, 2, 1, {0, 276, 390, 292}, 0},
        LayoutCase{
            "SmallPhone200", 360, 640, 200, {0, 185, 360, 270}, 2, 2, {46, 220, 267, 200}, 1},
        LayoutCase{"SmallPhone400", 360, 640, 400, {0, 185, 360, 270}, 2, 1, {0, 185, 360, 270}, 0},
        // 4K: columns 9 wide exactly.
        LayoutCase{
            "Uhd200", 3840, 2160, 200, {480, 0, 2880, 2160}, 9, 11, {586, 80, 2667, 2000}, 10},
        LayoutCase{"Uhd400", 3840, 2160, 400, {480, 0, 2880, 2160}, 9, 6, {586, 80, 2667, 2000}, 5},
        LayoutCase{"Minimum200", 320, 240, 200, {0, 0, 320, 240}, 1, 2, {26, 20, 267, 200}, 1},
        // Smaller than the picture: shrunk with the linear pass only.
        LayoutCase{"Tiny200", 200, 100, 200, {33, 0, 133, 100}, 1, 1, {33, 0, 133, 100}, 0}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST(LayoutTest, NoOutputOrNoPictureGivesAnEmptyArea) {
  for (const auto& [w, h, sh] : {std::array{0, 0, 200}, std::array{-5, 720, 200},
                                 std::array{960, 720, 0}, std::array{1, 1, 200}}) {
    const PictureLayout layout = LayoutPicture(w, h, 320, sh, Scaling::kSharp, true);
    EXPECT_EQ(layout.area.width, 0) << w << "x" << h << " from " << sh << " lines";
    EXPECT_EQ(layout.area.height, 0) << w << "x" << h << " from " << sh << " lines";
  }
}

// The CRT look over a table of screens: where the area has at least 2.5 rows a scan line, every
// one of the 400 lines shows as a line (a row of at least `lit` above a row of at most `gap`), the
// rows as bright on average as the profile's mean, (255 + 70) / 2; below that, no lines.
struct CrtCase {
  const char* name;
  int outputWidth, outputHeight, sourceHeight;
  Scaling scaling;
  bool lines;
  int lit, gap;  // the least contrast every scan line has
};

class CrtTest : public testing::TestWithParam<CrtCase> {};

TEST_P(CrtTest, EveryScanLineShowsWhereTheOutputIsTallEnough) {
  const CrtCase& c = GetParam();
  const PictureLayout crt =
      LayoutPicture(c.outputWidth, c.outputHeight, 320, c.sourceHeight, c.scaling, true);
  const PictureLayout plain =
      LayoutPicture(c.outputWidth, c.outputHeight, 320, c.sourceHeight, c.scaling, false);
  ExpectRect(crt.area, plain.area);
  EXPECT_EQ(crt.crtTooLow, !c.lines);
  if (!c.lines) {
    // The picture as the scaling alone has it.
    EXPECT_TRUE(crt.crtRows.empty());
    EXPECT_EQ(crt.prescaleX, plain.prescaleX);
    EXPECT_EQ(crt.prescaleY, plain.prescaleY);
    EXPECT_EQ(crt.linear, plain.linear);
    return;
  }
  // The lines lie over the sharp picture.
  const PictureLayout sharp =
      LayoutPicture(c.outputWidth, c.outputHeight, 320, c.sourceHeight, Scaling::kSharp, false);
  EXPECT_TRUE(crt.linear);
  EXPECT_EQ(crt.prescaleX, sharp.prescaleX);
  ASSERT_EQ(crt.crtRows.size(), static_cast<std::size_t>(crt.area.height));
  long sum = 0;
  for (uint8_t row : crt.crtRows) sum += row;
  EXPECT_NEAR(static_cast<double>(sum) / crt.area.height, 162.5, 1.0);
  for (int line = 0; line < pc::CRT_SCAN_LINES; ++line) {
    // The rows that show some of this line.
    const int first = line * crt.area.height / pc::CRT_SCAN_LINES;
    const int end = ((line + 1) * crt.area.height + pc::CRT_SCAN_LINES - 1) / pc::CRT_SCAN_LINES;
    const auto [low, high] =
        std::minmax_element(crt.crtRows.begin() + first, crt.crtRows.begin() + end);
    EXPECT_LE(*low, c.gap) << "line " << line;
    EXPECT_GE(*high, c.lit) << "line " << line;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, CrtTest,
    testing::Values(
        // 2.7 rows a line: the lines fall between rows and differ a little.
        CrtCase{"FullHd200", 1920, 1080, 200, Scaling::kSharp, true, 195, 135},
        CrtCase{"FullHd400", 1920, 1080, 400, Scaling::kSharp, true, 195, 135},
        CrtCase{"Qhd400", 2560, 1440, 400, Scaling::kSharp, true, 225, 125},
        CrtCase{"Uhd400", 3840, 2160, 400, Scaling::kSharp, true, 230, 90},
        CrtCase{"Exactly1000Rows", 1334, 1000, 400, Scaling::kSharp, true, 215, 145},
        // Over an integer area: 1000 rows of 1080.
        CrtCase{"FullHdInteger200", 1920, 1080, 200, Scaling::kInteger, true, 215, 145},
        CrtCase{"Just999Rows", 1332, 999, 400, Scaling::kSharp, false, 0, 0},
        // The default window (1.8 rows a line) and a 5:4 screen (2.4): no lines.
        CrtCase{"Window200", 960, 720, 200, Scaling::kSharp, false, 0, 0},
        CrtCase{"Sxga400", 1280, 1024, 400, Scaling::kNearest, false, 0, 0}),
    [](const testing::TestParamInfo<CrtCase>& info) { return info.param.name; });

// Three rows a line, worked by hand: the means of the profile over [1/6, 1/2], [1/2, 5/6] and
// [5/6, 7/6] of a line are 0.787, 0.787 and 0.337 -> 201, 201, 86.
TEST(LayoutTest, CrtWithThreeRowsALineRepeatsOnePattern) {
  const PictureLayout crt = LayoutPicture(1600, 1200, 320, 200, Scaling::kSharp, true);
  ASSERT_EQ(crt.crtRows.size(), 1200u);
  for (std::size_t y = 0; y < crt.crtRows.size(); ++y) {
    EXPECT_EQ(crt.crtRows[y], (y % 3 == 2 ? 86 : 201)) << "row " << y;
  }
}

TEST(LayoutTest, CrtWithoutTheAskIsNeverTooLow) {
  EXPECT_FALSE(LayoutPicture(960, 720, 320, 400, Scaling::kSharp, false).crtTooLow);
}

// What one axis of the two passes makes of the source: output pixel i samples the intermediate
// (source x prescale) at its centre, linearly between the two nearest texels (clamped at the
// ends) or the nearest one. For each source pixel, the share of output pixels it covers; and the
// number of output pixels that mix two source pixels.
struct AxisResult {
  std::vector<double> cover;
  int blends = 0;
  int mostBlendsAtOneEdge = 0;
};

// Output pixel i of `output` after the two passes: the two source pixels it reads and the second
// one's weight (a == b, or weight 0, for a pixel that shows one source pixel).
struct TwoPassSample {
  int a, b;
  double weight;
};

TwoPassSample FollowPixel(int i, int source, int prescale, int output, bool linear) {
  const int texels = source * prescale;
  const double centre = (i + 0.5) * texels / output;
  if (!linear) {
    const int a = static_cast<int>(centre) / prescale;
    return {a, a, 0};
  }
  const double t = centre - 0.5;
  const int j = static_cast<int>(std::floor(t));
  return {std::clamp(j, 0, texels - 1) / prescale, std::clamp(j + 1, 0, texels - 1) / prescale,
          t - j};
}

AxisResult FollowAxis(int source, int prescale, int output, bool linear) {
  AxisResult result;
  result.cover.assign(static_cast<std::size_t>(source), 0.0);
  std::vector<int> blendsAtEdge(static_cast<std::size_t>(source), 0);
  for (int i = 0; i < output; ++i) {
    const auto [a, b, fraction] = FollowPixel(i, source, prescale, output, linear);
    result.cover[static_cast<std::size_t>(a)] += 1 - fraction;
    result.cover[static_cast<std::size_t>(b)] += fraction;
    if (a != b && fraction > 1e-9) {
      ++result.blends;
      const int most = ++blendsAtEdge[static_cast<std::size_t>(a)];
      result.mostBlendsAtOneEdge = std::max(result.mostBlendsAtOneEdge, most);
    }
  }
  return result;
}

// The samples the hosts draw with are the two passes above, worked out in whole numbers: the same
// source pixel, and the second one's share of 256 rounded (a share that rounds to 0 or 256 is the
// one pixel alone).
TEST(LayoutTest, AxisSamplesAreTheTwoPassesWorkedOut) {
  for (const auto& [w, h] :
       {std::array{960, 720}, std::array{1920, 1080}, std::array{1280, 1024}, std::array{1366, 768},
        std::array{3840, 2160}, std::array{390, 844}, std::array{200, 100}}) {
    for (int sourceHeight : {200, 400}) {
      for (const Scaling scaling : {Scaling::kSharp, Scaling::kNearest}) {
        const PictureLayout layout = LayoutPicture(w, h, 320, sourceHeight, scaling, false);
        for (const auto& [axis, source, prescale, output] :
             {std::tuple{"columns", 320, layout.prescaleX, layout.area.width},
              std::tuple{"rows", sourceHeight, layout.prescaleY, layout.area.height}}) {
          SCOPED_TRACE(testing::Message() << w << "x" << h << ", " << sourceHeight << " lines, "
                                          << pc::ScalingName(scaling) << ", " << axis);
          const std::vector<pc::AxisSample> samples =
              pc::SampleAxis(output, source, prescale, layout.linear);
          ASSERT_EQ(samples.size(), static_cast<std::size_t>(output));
          for (int i = 0; i < output; ++i) {
            const auto [a, b, fraction] = FollowPixel(i, source, prescale, output, layout.linear);
            const pc::AxisSample got = samples[static_cast<std::size_t>(i)];
            const double share = a == b ? 0 : fraction * 256;
            if (got.nextShare != 0) {
              EXPECT_EQ(got.source, a) << "pixel " << i;
              EXPECT_LE(std::abs(got.nextShare - share), 0.5 + 1e-6) << "pixel " << i;
            } else if (got.source == a) {
              EXPECT_LE(share, 0.5 + 1e-6) << "pixel " << i;
            } else {
              EXPECT_EQ(got.source, b) << "pixel " << i;
              EXPECT_GE(share, 255.5 - 1e-6) << "pixel " << i;
            }
          }
        }
      }
    }
  }
  EXPECT_TRUE(pc::SampleAxis(0, 320, 3, true).empty());
  EXPECT_TRUE(pc::SampleAxis(960, 0, 3, true).empty());
}

TEST(LayoutTest, SharpGivesEverySourceRowAndColumnTheSameShare) {
  for (const auto& [w, h] : {std::array{960, 720}, std::array{1920, 1080}, std::array{1280, 1024},
                             std::array{1000, 800}, std::array{1366, 768}, std::array{3840, 2160},
                             std::array{2560, 1440}, std::array{390, 844}, std::array{800, 600}}) {
    for (int sourceHeight : {200, 400}) {
      const PictureLayout layout = LayoutPicture(w, h, 320, sourceHeight, Scaling::kSharp, false);
      const AxisResult rows =
          FollowAxis(sourceHeight, layout.prescaleY, layout.area.height, layout.linear);
      const AxisResult columns = FollowAxis(320, layout.prescaleX, layout.area.width, true);
      for (const auto& [axis, result, size] :
           {std::tuple{"rows", rows, layout.area.height / double(sourceHeight)},
            std::tuple{"columns", columns, layout.area.width / 320.0}}) {
        SCOPED_TRACE(testing::Message()
                     << w << "x" << h << ", " << sourceHeight << " lines, " << axis);
        // An output larger than the source: every source pixel is seen, each edge soft over at
        // most one output pixel, and each source pixel covers its share to within the soft
        // pixels at its two edges (the outermost ones are clamped at the picture's border).
        if (size < 1) continue;
        EXPECT_LE(result.mostBlendsAtOneEdge, 1);
        for (std::size_t k = 1; k + 1 < result.cover.size(); ++k) {
          EXPECT_NEAR(result.cover[k], size, 1.0) << "source pixel " << k;
        }
      }
    }
  }
}

TEST(LayoutTest, IntegerAndNearestNeverBlend) {
  for (const auto& [w, h] : {std::array{960, 720}, std::array{1920, 1080}, std::array{1280, 1024},
                             std::array{3840, 2160}}) {
    for (int sourceHeight : {200, 400}) {
      SCOPED_TRACE(testing::Message() << w << "x" << h << ", " << sourceHeight << " lines");
      const PictureLayout integer =
          LayoutPicture(w, h, 320, sourceHeight, Scaling::kInteger, false);
      const AxisResult rows =
          FollowAxis(sourceHeight, integer.prescaleY, integer.area.height, integer.linear);
      EXPECT_EQ(rows.blends, 0);
      for (double cover : rows.cover) EXPECT_EQ(cover, integer.integerScale);
      const PictureLayout nearest =
          LayoutPicture(w, h, 320, sourceHeight, Scaling::kNearest, false);
      EXPECT_EQ(FollowAxis(sourceHeight, 1, nearest.area.height, nearest.linear).blends, 0);
    }
  }
}

TEST(LayoutTest, ScalingWords) {
  for (Scaling s : {Scaling::kSharp, Scaling::kInteger, Scaling::kNearest}) {
    Scaling parsed = Scaling::kNearest;
    EXPECT_TRUE(pc::ParseScaling(pc::ScalingName(s), parsed));
    EXPECT_EQ(parsed, s);
  }
  Scaling untouched = Scaling::kInteger;
  EXPECT_FALSE(pc::ParseScaling("Sharp", untouched));
  EXPECT_FALSE(pc::ParseScaling("", untouched));
  EXPECT_EQ(untouched, Scaling::kInteger);
  // The page's numbers for them: 0 sharp, 1 integer, 2 nearest.
  Scaling numbered = Scaling::kInteger;
  EXPECT_TRUE(pc::ScalingNumbered(2, numbered));
  EXPECT_EQ(numbered, Scaling::kNearest);
  EXPECT_TRUE(pc::ScalingNumbered(0, numbered));
  EXPECT_EQ(numbered, Scaling::kSharp);
  EXPECT_FALSE(pc::ScalingNumbered(3, numbered));
  EXPECT_FALSE(pc::ScalingNumbered(-1, numbered));
  EXPECT_EQ(numbered, Scaling::kSharp);
}

TEST(LayoutTest, JsonForThePage) {
  EXPECT_EQ(pc::PictureLayoutJson(LayoutPicture(1920, 1080, 320, 400, Scaling::kSharp, false)),
            "{\"x\":240,\"y\":0,\"width\":1440,\"height\":1080,\"prescaleX\":5,\"prescaleY\":3,"
            "\"linear\":true,\"integerScale\":2,\"crtRows\":[],\"crtTooLow\":false}");
  EXPECT_EQ(pc::PictureLayoutJson(LayoutPicture(960, 720, 320, 200, Scaling::kNearest, true)),
            "{\"x\":0,\"y\":0,\"width\":960,\"height\":720,\"prescaleX\":1,\"prescaleY\":1,"
            "\"linear\":false,\"integerScale\":3,\"crtRows\":[],\"crtTooLow\":true}");
  // One brightness per row of the area.
  std::string rows;
  for (int line = 0; line < pc::CRT_SCAN_LINES; ++line) rows += "201,201,86,";
  rows.pop_back();
  EXPECT_EQ(pc::PictureLayoutJson(LayoutPicture(1600, 1200, 320, 200, Scaling::kSharp, true)),
            "{\"x\":0,\"y\":0,\"width\":1600,\"height\":1200,\"prescaleX\":5,\"prescaleY\":6,"
            "\"linear\":true,\"integerScale\":6,\"crtRows\":[" +
                rows + "],\"crtTooLow\":false}");
}

// The samples the page draws from, packed source | share << 16 | brightness << 24: a 2 x 2
// picture in a 5 x 3 area (prescaled 3 x 2) blends the middle column and row half and half, and
// with scan lines each row carries its brightness.
TEST(LayoutTest, SamplesJsonForThePage) {
  EXPECT_EQ(pc::PictureSamplesJson(LayoutPicture(5, 4, 2, 2, Scaling::kSharp, false), 2, 2),
            "{\"columns\":[4278190080,4278190080,4286578688,4278190081,4278190081],"
            "\"rows\":[4278190080,4286578688,4278190081]}");
  const std::string crt =
      pc::PictureSamplesJson(LayoutPicture(1600, 1200, 320, 200, Scaling::kSharp, true), 320, 200);
  EXPECT_NE(crt.find("],\"rows\":[3372220416,3372220416,1442840576,"), std::string::npos);
}

}  // namespace
