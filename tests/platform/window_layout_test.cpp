// Where the hosts put the picture and how they scale it: the area, the whole prescale factors of
// the sharp scaling, the integer height and the CRT look's scan-line pattern, over a table of
// outputs from a phone's page to a 4K screen; and, by following the two passes row by row, that
// the sharp layout gives every source row the same height with at most one soft row at each edge.
#include "platform/window_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
  EXPECT_EQ(sharp.crtPeriod, 0);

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

struct CrtCase {
  const char* name;
  int outputWidth, outputHeight, sourceHeight;
  bool lines;  // tall enough for scan lines
  int prescaleY;
  std::vector<int> rows;  // the pattern, one scan line
};

class CrtTest : public testing::TestWithParam<CrtCase> {};

TEST_P(CrtTest, ScanLinePatternByOutputHeight) {
  const CrtCase& c = GetParam();
  const PictureLayout crt =
      LayoutPicture(c.outputWidth, c.outputHeight, 320, c.sourceHeight, Scaling::kSharp, true);
  const PictureLayout sharp =
      LayoutPicture(c.outputWidth, c.outputHeight, 320, c.sourceHeight, Scaling::kSharp, false);
  ExpectRect(crt.area, sharp.area);
  EXPECT_EQ(crt.crtTooLow, !c.lines);
  EXPECT_TRUE(crt.linear);
  EXPECT_EQ(crt.prescaleX, sharp.prescaleX);
  EXPECT_EQ(crt.prescaleY, c.prescaleY);
  ASSERT_EQ(crt.crtPeriod, static_cast<int>(c.rows.size()));
  for (std::size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(crt.crtRows[i], c.rows[i]) << i;
}

// A scan line needs 2.5 output rows: 1000 of them for 400 lines. The pattern has one row per whole
// output row a line covers (rounded up); its top two thirds lit (255), the rest the gap (70).
INSTANTIATE_TEST_SUITE_P(
    Outputs, CrtTest,
    testing::Values(
        // 2.7 rows a line; the 200 lines double-scanned: 6 intermediate rows per source row.
        CrtCase{"FullHd200", 1920, 1080, 200, true, 6, {255, 255, 70}},
        CrtCase{"FullHd400", 1920, 1080, 400, true, 3, {255, 255, 70}},
        CrtCase{"Qhd400", 2560, 1440, 400, true, 4, {255, 255, 193, 70}},
        CrtCase{"Uhd200", 3840, 2160, 200, true, 12, {255, 255, 255, 255, 70, 70}},
        CrtCase{"Uhd400", 3840, 2160, 400, true, 6, {255, 255, 255, 255, 70, 70}},
        CrtCase{"Exactly1000Rows", 1334, 1000, 400, true, 3, {255, 255, 70}},
        CrtCase{"Just999Rows", 1332, 999, 400, false, 3, {}},
        // The default window (1.8 rows a line) and a 5:4 screen (2.4): sharp without lines.
        CrtCase{"Window200", 960, 720, 200, false, 4, {}},
        CrtCase{"Sxga400", 1280, 1024, 400, false, 3, {}}),
    [](const testing::TestParamInfo<CrtCase>& info) { return info.param.name; });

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

AxisResult FollowAxis(int source, int prescale, int output, bool linear) {
  AxisResult result;
  result.cover.assign(static_cast<std::size_t>(source), 0.0);
  const int texels = source * prescale;
  std::vector<int> blendsAtEdge(static_cast<std::size_t>(source), 0);
  for (int i = 0; i < output; ++i) {
    const double centre = (i + 0.5) * texels / output;
    if (!linear) {
      result.cover[static_cast<std::size_t>(static_cast<int>(centre) / prescale)] += 1;
      continue;
    }
    const double t = centre - 0.5;
    const int j = static_cast<int>(std::floor(t));
    const double fraction = t - j;
    const int a = std::clamp(j, 0, texels - 1) / prescale;
    const int b = std::clamp(j + 1, 0, texels - 1) / prescale;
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
}

TEST(LayoutTest, JsonForThePage) {
  EXPECT_EQ(pc::PictureLayoutJson(LayoutPicture(1920, 1080, 320, 400, Scaling::kSharp, true)),
            "{\"x\":240,\"y\":0,\"width\":1440,\"height\":1080,\"prescaleX\":5,\"prescaleY\":3,"
            "\"linear\":true,\"integerScale\":2,\"crtPeriod\":3,\"crtRows\":[255,255,70],"
            "\"crtTooLow\":false}");
  EXPECT_EQ(pc::PictureLayoutJson(LayoutPicture(960, 720, 320, 200, Scaling::kNearest, true)),
            "{\"x\":0,\"y\":0,\"width\":960,\"height\":720,\"prescaleX\":1,\"prescaleY\":1,"
            "\"linear\":false,\"integerScale\":3,\"crtPeriod\":0,\"crtRows\":[],"
            "\"crtTooLow\":true}");
}

}  // namespace
