// SPDX-License-Identifier: MIT
// The see-through pyramid: a square pyramid without a base, four triangles, spinning and rising
// from below the screen. Every pixel a face covers has the face's colour number added to it
// (210, 1, 2 and 5), and the palette gives each single value and each sum of two its own bright
// colour, so the faces look like coloured glass that mixes where they overlap. Addition does not
// depend on order, so there is no culling and no sorting: all four faces every frame.
#include "parts/greetings/greetings.h"
#include "toolkit3d/fillers.h"
#include "toolkit3d/numbers.h"

namespace greetings {

using toolkit::Extended;
using toolkit::Round;
using toolkit::Trunc;

PyramidTriangle pyramidModel[PYRAMID_TRIANGLES];
int16_t pyramidSX[4][PYRAMID_TRIANGLES + 1];
int16_t pyramidSY[4][PYRAMID_TRIANGLES + 1];
int16_t pyramidY = PYRAMID_Y_START;
int16_t pyramidOriginX = 0, pyramidOriginY = 0;

namespace {

constexpr PyramidVertex APEX = {0, -50, 0};
constexpr PyramidTriangle PYRAMID_FACES[PYRAMID_TRIANGLES] = {
    {{APEX, {-50, 50, -50}, {50, 50, -50}}, 210},
    {{APEX, {-50, 50, 50}, {50, 50, 50}}, 1},
    {{APEX, {50, 50, 50}, {50, 50, -50}}, 2},
    {{APEX, {-50, 50, 50}, {-50, 50, -50}}, 5},
};

// The pyramid's origin swings 40 pixels about column 160 and 20 rows about pyramidY.
constexpr int16_t ORIGIN_X = 160;
constexpr Extended SWING_X = 40.0L;
constexpr Extended SWING_Y = 20.0L;
constexpr Extended SPIN = 360.0L;  // angle indices

}  // namespace

void BuildPyramid() {
  for (int j = 0; j < PYRAMID_TRIANGLES; ++j) pyramidModel[j] = PYRAMID_FACES[j];
}

void ProjectPyramid() {
  if (pyramidY > PYRAMID_Y_TOP) --pyramidY;
  const Extended t = greetTime;
  const auto aX = static_cast<int16_t>(Trunc(SPIN * toolkit::Cos(2 * t)));
  const auto aY = static_cast<int16_t>(Trunc(SPIN * toolkit::Sin(3 * t)));
  const auto aZ = static_cast<int16_t>(Trunc(SPIN * toolkit::Cos(t + 3)));
  const double s = static_cast<double>(0.3L * toolkit::Cos(2 * t) + 0.7L);
  pyramidOriginX = static_cast<int16_t>(ORIGIN_X + Trunc(SWING_X * toolkit::Cos(t)));
  pyramidOriginY = static_cast<int16_t>(pyramidY + Trunc(SWING_Y * toolkit::Sin(t)));

  const Extended cX = toolkit::CosTable[aX], sX = toolkit::SinTable[aX];
  const Extended cY = toolkit::CosTable[aY], sY = toolkit::SinTable[aY];
  const Extended cZ = toolkit::CosTable[aZ], sZ = toolkit::SinTable[aZ];
  for (int j = 1; j <= PYRAMID_TRIANGLES; ++j) {
    for (int i = 1; i <= 3; ++i) {
      const PyramidVertex& m = pyramidModel[j - 1].v[i - 1];
      const Extended x = m.x, y = m.y, z = m.z;
      // About y, then z, then x.
      const auto u = static_cast<int16_t>(Round(cY * x - z * sY));
      const auto w = static_cast<int16_t>(Round(sY * x + z * cY));
      const auto xr = static_cast<int16_t>(Round(u * cZ + sZ * y));
      const auto v = static_cast<int16_t>(Round(cZ * y - u * sZ));
      const auto zr = static_cast<int16_t>(Round(w * cX - v * sX));
      const auto yr = static_cast<int16_t>(Round(w * sX + v * cX));
      // The eye is PYRAMID_EYE_DISTANCE in front of the origin; y is stretched by 220 / 200.
      const Extended q = zr - PYRAMID_EYE_DISTANCE;
      pyramidSX[i][j] = static_cast<int16_t>(
          Trunc(toolkit::Divide(-PYRAMID_EYE_DISTANCE * static_cast<Extended>(xr), q) * s));
      pyramidSY[i][j] = static_cast<int16_t>(
          Trunc(toolkit::Divide(-PYRAMID_Y_STRETCH * static_cast<Extended>(yr), q) * s));
    }
  }
}

void FillPyramidTriangle(int j) {
  const int16_t px = pyramidOriginX, py = pyramidOriginY;
  toolkit::FillTriangleAdditive(
      static_cast<int16_t>(pyramidSX[1][j] + px), static_cast<int16_t>(pyramidSY[1][j] + py),
      static_cast<int16_t>(pyramidSX[2][j] + px), static_cast<int16_t>(pyramidSY[2][j] + py),
      static_cast<int16_t>(pyramidSX[3][j] + px), static_cast<int16_t>(pyramidSY[3][j] + py),
      pyramidModel[j - 1].colour);
}

void DrawPyramid() {
  ProjectPyramid();
  for (int j = 1; j <= PYRAMID_TRIANGLES; ++j) FillPyramidTriangle(j);
}

}  // namespace greetings
