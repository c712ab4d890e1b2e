// SPDX-License-Identifier: MIT
// The four swinging logo glyphs W, U, X and A: flat sets of filled triangles, turned in three
// dimensions by angle indices into the sine and cosine tables, divided by a growth divisor,
// projected with a fixed eye distance and drawn at their own screen positions.
#include "modex/modex.h"
#include "parts/logo_cubes/logo_cubes.h"
#include "toolkit3d/fillers.h"

namespace logo_cubes {

using toolkit::Cos;
using toolkit::CosTable;
using toolkit::Extended;
using toolkit::Round;
using toolkit::Sin;
using toolkit::SinTable;
using toolkit::Trunc;

// Sketch (glyph units, y downwards; '#' solid, '.' cut out in the background colour):
//
//   W  -30 .. 50            U  -10 .. 10   X  -40 .. 40          A  -30 .. 30
//   ###...###...###...###   ###    ###     ###          ###            #
//    ##...##  ##...##       ###    ###      ###       ###             # #
//     ##.##    ##.##        ##      ##        ###   ###              #   #
//      ###      ###         #        #          #####               #######
//       #        #          ##########        ###   ###            #       #
//                             ######        ###       ###         #         #
//                               ##        ###           ###      ##         ##
//
// W is two V-shaped triangles side by side, each with a notch cut out of its top; U two strokes
// with flat tops and straight outer sides that narrow down to the corners of a wedge, whose flat
// top closes the inside and whose point is the bottom (three triangles leave no room for a round
// one); X two bars of two triangles each; A two legs meeting at the apex and a cross bar of two
// triangles.
const GlyphTriangle GLYPH_TRIANGLES[GLYPH_TRIANGLE_COUNT] = {
    // Glyph 1, W: the two Vs, then their notches.
    {{{-30, -50}, {10, -50}, {-10, 50}}},
    {{{10, -50}, {50, -50}, {30, 50}}},
    {{{-20, -50}, {0, -50}, {-10, 10}}},
    {{{20, -50}, {40, -50}, {30, 10}}},
    // Glyph 2, U: left stroke, right stroke (each reaching just into the wedge), the wedge.
    {{{-10, -50}, {-3, -50}, {-10, 32}}},
    {{{10, -50}, {3, -50}, {10, 32}}},
    {{{-10, 30}, {10, 30}, {0, 50}}},
    // Glyph 3, X: the bar from top left to bottom right, then the other.
    {{{-40, -40}, {-26, -40}, {40, 50}}},
    {{{-40, -40}, {40, 50}, {26, 50}}},
    {{{40, -40}, {26, -40}, {-40, 50}}},
    {{{40, -40}, {-40, 50}, {-26, 50}}},
    // Glyph 4, A: left leg, right leg, cross bar.
    {{{0, -50}, {-30, 50}, {-15, 50}}},
    {{{0, -50}, {15, 50}, {30, 50}}},
    {{{-14, 10}, {14, 10}, {-18, 22}}},
    {{{14, 10}, {18, 22}, {-18, 22}}},
};

double glyphPhase[GLYPH_COUNT + 1];
double glyphScale[GLYPH_COUNT + 1];
int16_t glyphOffsetX[GLYPH_COUNT + 1];
int16_t glyphOffsetY[GLYPH_COUNT + 1];
int16_t glyphAngleX[GLYPH_COUNT + 1];
int16_t glyphAngleY[GLYPH_COUNT + 1];
int16_t glyphAngleZ[GLYPH_COUNT + 1];

namespace {

// Start values per glyph (index 1..4): glyph 1 below the screen, glyph 2 at half size beyond the
// right edge of the window, glyph 3 a dot, glyph 4 beyond the right edge.
constexpr double SCALE_START[GLYPH_COUNT + 1] = {0, 1.0, 2.0, 100.0, 1.0};
constexpr int16_t OFFSET_X_START[GLYPH_COUNT + 1] = {0, 150, 450, 290, 493};
constexpr int16_t OFFSET_Y_START[GLYPH_COUNT + 1] = {0, 300, 100, 100, 100};

// Where the entrances stop.
constexpr int16_t GLYPH_1_X = 150;
constexpr int16_t GLYPH_1_RISES_TO = 101;
constexpr int16_t GLYPH_2_SLIDES_TO = 220;
constexpr int16_t GLYPH_2_Y = 100;
constexpr Extended GLYPH_2_GROWTH = 0.05L;
constexpr Extended GLYPH_3_GROWTH = 0.5L;
constexpr int16_t GLYPH_4_SLIDES_TO = 370;

// The triangles of glyph 1 drawn in the background colour.
constexpr int CUT_OUT_FIRST = 3;
constexpr int CUT_OUT_LAST = 4;

int16_t SwingAngle(Extended wave) { return static_cast<int16_t>(Trunc(wave * swingRange)); }

struct ScreenPoint {
  int16_t x, y;
};

// One glyph vertex turned, divided and projected (relative to the glyph's origin).
ScreenPoint Project(GlyphPoint v, double s, double cY, double sY, double cZ, double sZ, double cX,
                    double sX) {
  const double x = static_cast<double>(static_cast<Extended>(v.x) / s);
  const double y = static_cast<double>(static_cast<Extended>(v.y) / s);
  const double z = 0;
  // In the x-z plane.
  const auto x1 =
      static_cast<int16_t>(Round(static_cast<Extended>(cY) * x - static_cast<Extended>(sY) * z));
  const auto z1 =
      static_cast<int16_t>(Round(static_cast<Extended>(sY) * x + static_cast<Extended>(cY) * z));
  // In the x-y plane.
  const double x2 = Round(static_cast<Extended>(cZ) * x1 + static_cast<Extended>(sZ) * y);
  const auto y1 =
      static_cast<int16_t>(Round(static_cast<Extended>(cZ) * y - static_cast<Extended>(sZ) * x1));
  // In the y-z plane.
  const double z2 = Round(static_cast<Extended>(cX) * z1 - static_cast<Extended>(sX) * y1);
  const double y2 = Round(static_cast<Extended>(sX) * z1 + static_cast<Extended>(cX) * y1);
  // Perspective: a point with positive depth comes nearer and grows.
  const Extended depth = static_cast<Extended>(z2) - EYE_DISTANCE;
  ScreenPoint p;
  p.x = static_cast<int16_t>(
      Trunc(toolkit::Divide(-(EYE_DISTANCE * static_cast<Extended>(x2)), depth)));
  p.y = static_cast<int16_t>(
      Trunc(toolkit::Divide(-(EYE_DISTANCE * static_cast<Extended>(y2)), depth)));
  return p;
}

}  // namespace

void ResetGlyphs() {
  for (int g = 1; g <= GLYPH_COUNT; ++g) {
    glyphPhase[g] = 0;
    glyphScale[g] = SCALE_START[g];
    glyphOffsetX[g] = OFFSET_X_START[g];
    glyphOffsetY[g] = OFFSET_Y_START[g];
    glyphAngleX[g] = glyphAngleY[g] = glyphAngleZ[g] = 0;
  }
}

void AnimateGlyph(int g) {
  glyphPhase[g] = static_cast<double>(glyphPhase[g] + GLYPH_PHASE_STEP);
  const Extended p = glyphPhase[g];
  switch (g) {
    case 1:
      glyphOffsetX[1] = GLYPH_1_X;
      if (glyphOffsetY[1] > GLYPH_1_RISES_TO) --glyphOffsetY[1];
      glyphScale[1] = 1.0;
      glyphAngleY[1] = SwingAngle(Cos(p));
      break;
    case 2:
      if (glyph2Slide && glyphOffsetX[2] > GLYPH_2_SLIDES_TO) --glyphOffsetX[2];
      glyphOffsetY[2] = GLYPH_2_Y;
      if (glyph2Grow && glyphScale[2] > 1.0)
        glyphScale[2] = static_cast<double>(glyphScale[2] - GLYPH_2_GROWTH);
      glyphAngleX[2] = SwingAngle(Cos(p + 1));
      glyphAngleY[2] = SwingAngle(Sin(2 * p));
      glyphAngleZ[2] = SwingAngle(Sin(p / 3));
      break;
    case 3:
      if (glyph3Grow && glyphScale[3] > 1.0)
        glyphScale[3] = static_cast<double>(glyphScale[3] - GLYPH_3_GROWTH);
      glyphAngleX[3] = SwingAngle(Cos(p));
      glyphAngleY[3] = SwingAngle(Sin(2 * p));
      glyphAngleZ[3] = SwingAngle(Cos(p / 2));
      break;
    default:
      if (glyph4Slide && glyphOffsetX[4] > GLYPH_4_SLIDES_TO) --glyphOffsetX[4];
      glyphAngleX[4] = SwingAngle(Sin(p));
      glyphAngleY[4] = SwingAngle(Cos(2 * p));
      glyphAngleZ[4] = SwingAngle(Sin(p / 2));
      break;
  }
}

void DrawLogoGlyph(int g) {
  const double cY = CosTable[glyphAngleY[g]], sY = SinTable[glyphAngleY[g]];
  const double cZ = CosTable[glyphAngleZ[g]], sZ = SinTable[glyphAngleZ[g]];
  const double cX = CosTable[glyphAngleX[g]], sX = SinTable[glyphAngleX[g]];
  const double s = glyphScale[g];
  const int16_t ox = glyphOffsetX[g], oy = glyphOffsetY[g];
  for (int t = GLYPH_FIRST_TRIANGLE[g]; t <= GLYPH_LAST_TRIANGLE[g]; ++t) {
    const GlyphTriangle& triangle = GLYPH_TRIANGLES[t - 1];
    ScreenPoint p[3];
    for (int i = 0; i < 3; ++i) p[i] = Project(triangle.p[i], s, cY, sY, cZ, sZ, cX, sX);
    const bool cutOut = g == 1 && t >= CUT_OUT_FIRST && t <= CUT_OUT_LAST;
    const int16_t colour = cutOut ? CUT_OUT_COLOUR : static_cast<int16_t>(g);
    toolkit::FillTriangle(static_cast<int16_t>(p[0].x + ox), static_cast<int16_t>(p[0].y + oy),
                          static_cast<int16_t>(p[1].x + ox), static_cast<int16_t>(p[1].y + oy),
                          static_cast<int16_t>(p[2].x + ox), static_cast<int16_t>(p[2].y + oy),
                          colour);
  }
}

}  // namespace logo_cubes
