// SPDX-License-Identifier: MIT
// The dot engine: the ranges each shape writes, the shapes' geometry, the title words in three
// layers, the one-unit steps, and the plotter's turn, projection, clipping and depth colours.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <tuple>
#include <vector>

#include "morphing_dots_test_support.h"

namespace morphing_dots_test {
namespace {

using parts::pointX;
using parts::pointY;
using parts::pointZ;
using parts::targetX;
using parts::targetY;
using parts::targetZ;

constexpr int16_t UNTOUCHED = 12345;  // no shape writes this value

void FillDots(int16_t value) {
  for (int16_t* a : {pointX, pointY, pointZ, targetX, targetY, targetZ}) {
    for (int i = 0; i < DOT_COUNT; ++i) a[i] = value;
  }
}

void SetDot(int i, int16_t x, int16_t y, int16_t z, int16_t tx, int16_t ty, int16_t tz) {
  pointX[i] = x, pointY[i] = y, pointZ[i] = z;
  targetX[i] = tx, targetY[i] = ty, targetZ[i] = tz;
}

class DotsTest : public MorphingDotsTest {
 protected:
  void SetUp() override {
    MorphingDotsTest::SetUp();
    SetUpScene();  // mode, title mask, palette; page 0 active and drawn on
    drawPage = 0;
    modex::SetActivePage(0);
    modex::ClearPage(0);
  }
};

// ---------------------------------------------------------------------------------------------
// Shapes

TEST_F(DotsTest, EachShapeWritesItsRangeAndOnlyTargetsAndAlwaysSetsShapeBuilt) {
  struct Case {
    int16_t shape, first, last;
    int writtenFirst, writtenLast;  // writtenLast < writtenFirst: nothing
  };
  const Case cases[] = {
      {1, 0, 2000, 0, 2000},
      {2, 5, 10, 5, 10},
      {3, 1001, 2000, 1001, 2000},
      {4, 0, 1000, 0, 1000},
      {5, 7, 7, 7, 7},
      {5, 10, 9, 0, -1},
      {6, 0, 2000, 0, 1999},
      {6, 1001, 2000, 1001, 1990},
      {7, 0, 2000, 0, 1999},
      {8, 0, 2000, 0, 1999},
      {8, 1001, 2000, 1001, 1980},
      {6, 3, 12, 0, -1},
      {0, 0, 2000, 0, -1},
      {12, 0, 2000, 0, -1},
      {-1, 0, 2000, 0, -1},
  };
  for (const Case& c : cases) {
    FillDots(UNTOUCHED);
    shapeBuilt = false;
    BuildDotShape(c.shape, c.first, c.last);
    EXPECT_TRUE(shapeBuilt) << c.shape;
    for (int i = 0; i < DOT_COUNT; ++i) {
      const bool inside = i >= c.writtenFirst && i <= c.writtenLast;
      const bool written =
          targetX[i] != UNTOUCHED || targetY[i] != UNTOUCHED || targetZ[i] != UNTOUCHED;
      ASSERT_EQ(written, inside) << "shape " << c.shape << " on " << c.first << ".." << c.last
                                 << ", dot " << i;
      ASSERT_EQ(pointX[i], UNTOUCHED);
      ASSERT_EQ(pointY[i], UNTOUCHED);
      ASSERT_EQ(pointZ[i], UNTOUCHED);
    }
  }
}

TEST_F(DotsTest, EveryShapeStaysWithinEightyUnitsOnEachAxis) {
  for (int16_t shape = 1; shape <= SHAPE_COUNT; ++shape) {
    FillDots(0);
    BuildDotShape(shape, 0, LAST_DOT);
    for (const int16_t* a : {targetX, targetY, targetZ}) {
      for (int i = 0; i < DOT_COUNT; ++i) {
        ASSERT_LE(std::abs(a[i]), 80) << "shape " << shape << " dot " << i;
      }
    }
  }
}

double Distance(int i, double cx, double cy, double cz) {
  return std::hypot(targetX[i] - cx, targetY[i] - cy, targetZ[i] - cz);
}

// The geometry of the ring shapes and the spiral, each within the rounding of its coordinates.
TEST_F(DotsTest, RingsLieOnTheirCirclesTheSphereOnItsShellAndTheSpiralOnItsCone) {
  FillDots(0);
  BuildDotShape(6, 0, LAST_DOT);
  for (int i = 0; i < 2000; ++i) {
    const int j = i / 10 + 1;
    const double d = Distance(i, 50 * std::cos(j / 2.3), 50 * std::sin(j / 2.3), 0);
    ASSERT_NEAR(d, 15, 0.87) << "ring cloud dot " << i;
  }
  BuildDotShape(8, 0, LAST_DOT);
  for (int i = 0; i < 2000; ++i) ASSERT_NEAR(Distance(i, 0, 0, 0), 30, 0.87) << "sphere " << i;
  // Shape 2: radius 2 (20 - 2r) about the z axis at height 5r, each coordinate truncated.
  BuildDotShape(2, 0, LAST_DOT);
  for (int i = 0; i < DOT_COUNT; ++i) {
    const double r = 10 * std::cos(i / 50.0);
    ASSERT_EQ(targetZ[i], static_cast<int>(std::trunc(5 * r))) << i;
    ASSERT_NEAR(std::hypot(targetX[i], targetY[i]), 2 * (20 - 2 * r), 1.42) << i;
  }
}

// Shape 9: rows of 33 grid dots at 4-unit spacing in dots 0..1000 (30 full rows and 11 dots).
TEST_F(DotsTest, GridFillsTheFirstHalfRowByRow) {
  FillDots(UNTOUCHED);
  BuildDotShape(9, 0, 0);
  for (int k = 0; k <= FIRST_HALF_LAST; ++k) {
    const int a = k / 33 + 1, b = k % 33 + 1;
    ASSERT_EQ(std::make_tuple(targetX[k], targetY[k], targetZ[k]),
              std::make_tuple(4 * (17 - a), 4 * (17 - b), 0))
        << k;
    ASSERT_EQ(pointX[k], UNTOUCHED) << k;  // the grid's half flows, it does not jump
  }
}

// A word: the cleared half jumps to the origin; each lit mask cell gives one dot per layer, at
// x = 2 L, y = 2 (c - 24) + L, z = 2 (7 - w) + 10, in layer, column, row order from the second
// dot of the half. The last dot of a layer may have been moved on to the next layer's x.
TEST_F(DotsTest, TitleWordsExtrudeTheirColumnsOfTheMaskInThreeLayers) {
  struct Word {
    int16_t shape;
    int firstDot, lastDot, columnOffset;
  };
  const Word words[] = {{9, 1001, 2000, 0}, {10, 1001, 2000, 47}, {11, 0, 1000, 94}};
  for (const Word& w : words) {
    FillDots(UNTOUCHED);
    BuildDotShape(w.shape, 0, 0);
    std::vector<std::tuple<int, int, int>> expected;
    std::set<std::size_t> layerEnds;  // the last word dot of layers 1 and 2
    for (int layer = 1; layer <= 3; ++layer) {
      for (int c = 1; c <= 47; ++c) {
        for (int row = 1; row <= 7; ++row) {
          if (titleMask[c + w.columnOffset][row]) {
            expected.emplace_back(2 * layer, 2 * (c - 24) + layer, 2 * (7 - row) + 10);
          }
        }
      }
      if (layer < 3) layerEnds.insert(expected.size() - 1);
    }
    ASSERT_GT(expected.size(), 100u);
    ASSERT_LE(expected.size(), 987u);
    for (int i = w.firstDot; i <= w.lastDot; ++i) {
      ASSERT_EQ(std::make_tuple(pointX[i], pointY[i], pointZ[i]), std::make_tuple(0, 0, 0)) << i;
      const int n = i - w.firstDot - 1;  // word dot n, or none
      if (n >= 0 && n < static_cast<int>(expected.size())) {
        const auto [x, y, z] = expected[n];
        ASSERT_EQ(std::make_tuple(targetY[i], targetZ[i]), std::make_tuple(y, z))
            << "shape " << w.shape << " dot " << i;
        const bool movedOn = layerEnds.count(n) && targetX[i] == x + 2;
        ASSERT_TRUE(targetX[i] == x || movedOn) << "shape " << w.shape << " dot " << i;
      } else if (n >= 0) {
        ASSERT_EQ(std::make_tuple(targetX[i], targetY[i], targetZ[i]), std::make_tuple(0, 0, 0))
            << "shape " << w.shape << " dot " << i;
      }
    }
  }
}

// Where a layer's first cells are empty, the dot the word stands at moves to the new layer's x:
// with the first cell unlit, the half's first dot gets x = 2 before any word dot exists.
TEST_F(DotsTest, TheLatestWordDotTakesEachLayersXEvenWithoutACell) {
  for (bool firstCellLit : {true, false}) {
    SetUpScene();
    titleMask[48][1] = firstCellLit;
    FillDots(UNTOUCHED);
    BuildDotShape(10, 0, 0);
    EXPECT_EQ(targetX[1001], firstCellLit ? 0 : 2) << firstCellLit;
    EXPECT_EQ(targetY[1001], 0);
    EXPECT_EQ(targetZ[1001], 0);
  }
}

TEST_F(DotsTest, RandomCloudDrawsXThenYThenZForEachDotInTurn) {
  toolkit::randSeed = 99;
  BuildDotShape(1, 0, 1);
  toolkit::randSeed = 99;
  const int x0 = toolkit::Random(140) - 70, y0 = toolkit::Random(120) - 60,
            z0 = toolkit::Random(140) - 70, x1 = toolkit::Random(140) - 70;
  EXPECT_EQ(std::make_tuple(targetX[0], targetY[0], targetZ[0], targetX[1]),
            std::make_tuple(x0, y0, z0, x1));
}

TEST_F(DotsTest, CopyDotTargetsCopiesDotsUpToLast) {
  for (int16_t last : {-1, 0, 10, 2000}) {
    FillDots(UNTOUCHED);
    for (int i = 0; i < DOT_COUNT; ++i) SetDot(i, 1, 2, 3, 4, 5, 6);
    CopyDotTargets(last);
    for (int i = 0; i < DOT_COUNT; ++i) {
      const int16_t x = i <= last ? 4 : 1;
      ASSERT_EQ(std::make_tuple(pointX[i], pointY[i], pointZ[i]),
                std::make_tuple(x, i <= last ? 5 : 2, i <= last ? 6 : 3))
          << "last " << last << " dot " << i;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Steps

TEST_F(DotsTest, ADotOnItsTargetShimmersBetweenTargetAndTargetMinusOne) {
  FillDots(0);
  SetDot(0, 0, 0, 0, 7, -3, 0);
  CopyDotTargets(0);
  angleX = angleY = angleZ = 0;
  for (int frame = 0; frame < 6; ++frame) {
    DrawDotRange(0, 0, 70);
    const int off = frame % 2 == 0 ? -1 : 0;
    EXPECT_EQ(std::make_tuple(pointX[0], pointY[0], pointZ[0]),
              std::make_tuple(7 + off, -3 + off, 0 + off))
        << frame;
  }
}

TEST_F(DotsTest, EachAxisStepsOneUnitTowardItsTarget) {
  FillDots(0);
  SetDot(5, 0, 10, -4, 3, 0, -4);
  for (int frame = 1; frame <= 4; ++frame) {
    DrawDotRange(5, 5, 70);
    const int x = std::min(frame, 3) - (frame == 4 ? 1 : 0);
    EXPECT_EQ(pointX[5], x) << frame;
    EXPECT_EQ(pointY[5], 10 - frame) << frame;
    EXPECT_EQ(pointZ[5], frame % 2 ? -5 : -4) << frame;
  }
  // Dots outside the range do not move; an empty range does nothing.
  EXPECT_EQ(pointY[4], 0);
  DrawDotRange(5, 4, 70);
  EXPECT_EQ(pointY[5], 6);
}

// ---------------------------------------------------------------------------------------------
// Plotting

struct Plot {
  int16_t angleX, angleY, angleZ, centreX, centreY;
  int16_t x, y, z;  // the position after the step
  int16_t colourBase;
  int sx, sy;  // -1: not plotted
  int colour;
};

constexpr uint8_t CLEARED = 77;  // no case plots this colour

// Draws one dot that steps onto (x, y, z) and returns the page's changed pixels.
std::vector<std::tuple<int, int, int>> PlotOne(const Plot& p) {
  modex::ClearPage(CLEARED);
  angleX = p.angleX, angleY = p.angleY, angleZ = p.angleZ;
  centreX = p.centreX, centreY = p.centreY;
  SetDot(0, static_cast<int16_t>(p.x + 1), static_cast<int16_t>(p.y + 1),
         static_cast<int16_t>(p.z + 1), p.x, p.y, p.z);
  DrawDotRange(0, 0, p.colourBase);
  std::vector<std::tuple<int, int, int>> changed;
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < SCREEN_WIDTH; ++x) {
      if (PagePixel(0, x, y) != CLEARED) changed.emplace_back(x, y, PagePixel(0, x, y));
    }
  }
  for (uint8_t v : PagePixels(1)) EXPECT_EQ(v, 0);
  return changed;
}

TEST_F(DotsTest, PlotterProjectsTowardTheEyeAndColoursByDepth) {
  const Plot plots[] = {
      // Unturned: x2, y3, z3 are the position; s = centre + 2 (120 v div (120 - z)).
      {0, 0, 0, 160, 100, 0, 0, 0, 70, 160, 100, 70},
      {0, 0, 0, 160, 100, 10, 5, 60, 70, 200, 120, 100},
      {0, 0, 0, 160, 100, -7, 0, 1, 70, 146, 100, 70},   // -840 div 119 = -7, toward zero
      {0, 0, 0, 160, 100, 0, 0, -3, 70, 160, 100, 68},   // floor(-3 / 2) = -2
      {0, 0, 0, 160, 100, 0, 0, 112, 200, 160, 100, 0},  // 256 wraps to 0
      {0, 0, 0, 160, 100, 0, 0, 116, 200, 160, 100, 2},
      {0, 0, 0, 160, 100, 0, 0, 110, 200, 160, 100, 255},
      // Turned a quarter (180 units) about one axis at a time.
      {0, 180, 0, 160, 100, 10, 0, 0, 70, 160, 100, 75},  // about y: x goes to depth
      {0, 0, 180, 160, 100, 10, 0, 0, 70, 160, 80, 70},   // about z: x goes to -y
      {180, 0, 0, 160, 100, 0, 10, 0, 70, 160, 100, 65},  // about x: y goes to -depth
      // The plotted area: columns 0..310, rows 0..199.
      {0, 0, 0, 160, 100, 75, 0, 0, 70, 310, 100, 70},
      {0, 0, 0, 161, 100, 75, 0, 0, 70, -1, -1, 0},
      {0, 0, 0, 0, 100, 0, 0, 0, 70, 0, 100, 70},
      {0, 0, 0, 0, 100, -1, 0, 0, 70, -1, -1, 0},
      {0, 0, 0, 160, 99, 0, 50, 0, 70, 160, 199, 70},
      {0, 0, 0, 160, 100, 0, 50, 0, 70, -1, -1, 0},
      {0, 0, 0, 160, 0, 0, -1, 0, 70, -1, -1, 0},
  };
  for (const Plot& p : plots) {
    const auto changed = PlotOne(p);
    if (p.sx < 0) {
      EXPECT_TRUE(changed.empty())
          << p.x << "," << p.y << "," << p.z << " centre " << p.centreX << "," << p.centreY;
    } else {
      EXPECT_EQ(changed, (std::vector<std::tuple<int, int, int>>{{p.sx, p.sy, p.colour}}))
          << p.x << "," << p.y << "," << p.z << " angles " << p.angleX << "," << p.angleY << ","
          << p.angleZ;
    }
  }
}

TEST_F(DotsTest, PlotterDrawsOnThePageBeingDrawnNotTheActivePage) {
  FillDots(0);
  angleX = angleY = angleZ = 0;
  centreX = 160, centreY = 100;
  drawPage = 1;
  modex::SetActivePage(0);
  SetDot(0, 1, 1, 1, 0, 0, 0);
  DrawDotRange(0, 0, 70);
  EXPECT_EQ(PagePixel(1, 160, 100), 70);
  EXPECT_EQ(PagePixel(0, 160, 100), 0);
}

}  // namespace
}  // namespace morphing_dots_test
