// SPDX-License-Identifier: MIT
// The quick turn in doubles against the extended arithmetic: wherever it says it is sure it gives
// the exact whole numbers, it is not sure next to a midpoint, and the plotter built on it draws
// and moves exactly what a plain extended-precision plotter does, over the whole part.
#include "parts/morphing_dots/dot_turn.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "morphing_dots_test_support.h"

namespace morphing_dots_test {
namespace {

using toolkit::CosTable;
using toolkit::Extended;
using toolkit::Round;
using toolkit::SinTable;

// The angle tables are filled by the fixture's toolkit start-up.
class DotTurnTest : public MorphingDotsTest {};

DotTurn TableTurn(int ax, int ay, int az) {
  return {CosTable[ax], SinTable[ax], CosTable[ay], SinTable[ay], CosTable[az], SinTable[az]};
}

// The plain plotter, one dot at a time in extended precision: its pixel (or -1) and
// colour offset (floor(z3 / 2)).
struct Pixel {
  int sx, sy, shade;
  bool operator==(const Pixel&) const = default;
};
Pixel ReferencePixel(int16_t x, int16_t y, int16_t z, const DotTurn& t, int cx, int cy) {
  const Extended ex = x, ey = y, ez = z;
  const auto x1 = static_cast<int16_t>(Round(ex * t.cosY - ez * t.sinY));
  const auto z1 = static_cast<int16_t>(Round(ex * t.sinY + ez * t.cosY));
  const auto x2 = static_cast<int16_t>(Round(x1 * static_cast<Extended>(t.cosZ) + ey * t.sinZ));
  const double y2 = ey * t.cosZ - x1 * static_cast<Extended>(t.sinZ);
  const auto y3 = static_cast<int16_t>(
      Round(static_cast<Extended>(y2) * t.cosX + z1 * static_cast<Extended>(t.sinX)));
  const auto z3 = static_cast<int16_t>(
      Round(z1 * static_cast<Extended>(t.cosX) - static_cast<Extended>(y2) * t.sinX));
  const int d = 120 - z3;
  const int sx = cx + 2 * (120 * x2 / d), sy = cy + 2 * (120 * y3 / d);
  if (sx < 0 || sx > 310 || sy < 0 || sy > 199) return {-1, -1, 0};
  return {sx, sy, z3 >> 1};
}

// The quick results of one dot as a Pixel; `sure` tells whether they count.
Pixel QuickPixel(int16_t x, int16_t y, int16_t z, const DotTurn& t, int cx, int cy, bool& sure) {
  QuickBlock b{};
  b.x[0] = x, b.y[0] = y, b.z[0] = z;
  TurnAndProjectQuickly(b, t, cx, cy, 120);
  sure = b.sure[0] != 0;
  if (b.sx[0] < 0 || b.sx[0] > 310 || b.sy[0] < 0 || b.sy[0] > 199) return {-1, -1, 0};
  return {b.sx[0], b.sy[0], b.z3[0] >> 1};
}

TEST_F(DotTurnTest, WhereverTheQuickTurnIsSureItGivesTheExactPixel) {
  std::mt19937 random(2001);
  std::uniform_int_distribution<int> angle(-359, 360), near(-81, 81), far(-8192, 8192);
  int unsure = 0, unsureNear = 0, cases = 0;
  for (int n = 0; n < 200000; ++n) {
    const DotTurn t = TableTurn(angle(random), angle(random), angle(random));
    auto& coordinate = n % 4 == 0 ? far : near;
    const auto x = static_cast<int16_t>(coordinate(random));
    const auto y = static_cast<int16_t>(coordinate(random));
    auto z = static_cast<int16_t>(coordinate(random));
    bool sure = false;
    const Pixel quick = QuickPixel(x, y, z, t, 160, 100, sure);
    ++cases;
    if (!sure) {
      ++unsure;
      // Near dots are unsure only when they are not in front of the eye.
      if (&coordinate == &near && TurnDotExactly(x, y, z, t).z3 < 120) ++unsureNear;
      continue;
    }
    ASSERT_EQ(quick, ReferencePixel(x, y, z, t, 160, 100)) << x << "," << y << "," << z;
  }
  // Dots behind the eye are left to the exact turn; near ones almost never are.
  EXPECT_LT(unsure, cases / 4);
  EXPECT_LT(unsureNear, 3);
}

// Turns made so that a sum lands on, or within a hair of, the midpoint of two whole numbers:
// the double sum cannot tell which side the extended one is on, so the quick turn must not be
// sure; the exact turn rounds ties to even and hairs to their side.
TEST_F(DotTurnTest, NextToAMidpointTheQuickTurnIsNotSure) {
  struct Case {
    double cosY;
    int16_t x;
    int16_t x1;  // Round(x cosY) in extended precision
  };
  const double half = 0.5;
  const double justAbove = 0.5 + 0x1p-40, justBelow = 0x1.fffffffffffffp-2;  // 0.5 - 2^-54
  const Case cases[] = {{half, 3, 2},      {half, 5, 2},      {half, -3, -2},    {justAbove, 3, 2},
                        {justAbove, 5, 3}, {justBelow, 5, 2}, {justBelow, 3, 1}, {justBelow, 1, 0}};
  for (const Case& c : cases) {
    // Only the turn about y is not the identity; x1 becomes the pixel's x offset.
    const DotTurn t{1.0, 0.0, c.cosY, 0.0, 1.0, 0.0};
    bool sure = true;
    QuickPixel(c.x, 0, 0, t, 160, 100, sure);
    EXPECT_FALSE(sure) << c.x << " * " << c.cosY;
    EXPECT_EQ(TurnDotExactly(c.x, 0, 0, t).x2, c.x1) << c.x << " * " << c.cosY;
  }
}

// Coordinates beyond the quick turn's limit and dots behind the eye go the exact way, with the
// 16-bit wrap-around of the stored results.
TEST_F(DotTurnTest, FarDotsAndDotsBehindTheEyeAreLeftToTheExactTurn) {
  const DotTurn t = TableTurn(-150, 20, 100);
  for (int16_t v : {8193, -8193, 20000, -32768}) {
    bool sure = true;
    QuickPixel(v, 1, 2, t, 160, 100, sure);
    EXPECT_FALSE(sure) << v;
  }
  bool sure = true;
  QuickPixel(0, 0, 121, TableTurn(0, 0, 0), 160, 100, sure);
  EXPECT_FALSE(sure);
  const TurnedDot wrapped = TurnDotExactly(30000, 0, 30000, TableTurn(0, 90, 0));
  EXPECT_EQ(wrapped.x2, static_cast<int16_t>(Round(30000 * (Extended)CosTable[90] -
                                                   30000 * (Extended)SinTable[90])));
  EXPECT_EQ(wrapped.z3, static_cast<int16_t>(Round(30000 * (Extended)SinTable[90] +
                                                   30000 * (Extended)CosTable[90])));
}

// A dot on the eye's plane divides by zero: the run-time's error 200, not a crash.
TEST_F(MorphingDotsTest, ADotOnTheEyesPlaneEndsTheProgramWithError200) {
  SetUpScene();
  angleX = angleY = angleZ = 0;
  parts::pointX[0] = parts::pointY[0] = 0, parts::pointZ[0] = 121;
  parts::targetX[0] = parts::targetY[0] = 0, parts::targetZ[0] = 0;
  try {
    DrawDotRange(0, 0, 70);
    FAIL() << "no error";
  } catch (const pc::ProgramExit& exit) {
    EXPECT_EQ(exit.code, 200);
  }
}

// The plotter against the plain extended-precision plotter, dot by dot in order on a copy of the
// page, at frames spread over the whole part: the same page, the same dots.
TEST_F(MorphingDotsTest, PlotterDrawsAndMovesExactlyWhatThePlainExtendedPlotterDoes) {
  SetUpScene();
  int checked = 0;
  for (int frame = 1; frame <= 2759; ++frame) {
    if (frame % 23 != 0 && frame != 2759) {
      RunFrame();
      continue;
    }
    // The frame's set-up as RunFrame does it, without the draws: run the frame on the real
    // state, but first take the state the dots start from.
    const DotSet before = Dots();
    RunFrame();
    const DotSet after = Dots();
    const int page = 1 - drawPage;  // drawn in this frame
    // Replay the two calls on a cleared copy: same placement (read back after the frame).
    std::vector<int> reference(SCREEN_WIDTH * SCREEN_HEIGHT, -1);
    DotSet moved = before;
    const DotTurn t = TableTurn(angleX, angleY, angleZ);
    for (int i = 0; i < DOT_COUNT; ++i) {
      auto step = [](int16_t& p, int16_t target) {
        p = static_cast<int16_t>(p < target ? p + 1 : p - 1);
      };
      step(moved.px[i], moved.tx[i]);
      step(moved.py[i], moved.ty[i]);
      step(moved.pz[i], moved.tz[i]);
      const Pixel p = ReferencePixel(moved.px[i], moved.py[i], moved.pz[i], t, centreX, centreY);
      const int base = i <= FIRST_HALF_LAST ? FIRST_HALF_COLOUR_BASE : SECOND_HALF_COLOUR_BASE;
      if (p.sx >= 0) reference[p.sy * SCREEN_WIDTH + p.sx] = (base + p.shade) & 0xFF;
    }
    // A build in this frame rewrote targets before the dots moved: compare moved positions only
    // where the targets stayed.
    if (before.tx == after.tx && before.ty == after.ty && before.tz == after.tz) {
      ASSERT_EQ(moved.px, after.px) << "frame " << frame;
      ASSERT_EQ(moved.py, after.py) << "frame " << frame;
      ASSERT_EQ(moved.pz, after.pz) << "frame " << frame;
      for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
          const int want = reference[y * SCREEN_WIDTH + x];
          const uint8_t got = PagePixel(page, x, y);
          // Letters cover dots; elsewhere a dot pixel must be the reference's, and a pixel
          // without a dot is the background or the panel.
          if (got >= 30 && got <= 70 && x < 100) continue;
          if (want >= 0) {
            ASSERT_EQ(got, want) << "frame " << frame << " at " << x << "," << y;
          } else {
            ASSERT_TRUE(got == BACKGROUND_COLOUR || got == PANEL_COLOUR)
                << "frame " << frame << " at " << x << "," << y << ": " << int(got);
          }
        }
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace morphing_dots_test
