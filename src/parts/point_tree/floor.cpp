// SPDX-License-Identifier: MIT
// The floor: a square of side 200 round the origin, turned by the spin, the sway and the tilt,
// seen in perspective and filled as two gradient triangles whose blue follows the screen rows
// through a palette ramp that steepens with the tilt.
#include "modex/modex.h"
#include "parts/point_tree/point_tree.h"
#include "toolkit3d/fillers.h"

namespace point_tree {

using toolkit::CosTable;
using toolkit::Extended;
using toolkit::Round;
using toolkit::SinTable;
using toolkit::Trunc;

FloorPoint floorPoints[FLOOR_POINT_COUNT];
ScreenPoint floorScreen[FLOOR_POINT_COUNT];

namespace {

constexpr FloorPoint FLOOR_POINTS[FLOOR_POINT_COUNT] = {
    {-100, -100, 0}, {-100, 100, 0}, {100, 100, 0}, {100, -100, 0}, {0, 30, 0}};

// The projection's centre on screen.
constexpr int16_t CENTRE_X = 160;
constexpr int16_t CENTRE_Y = 160;

// The ramp climbs by tiltAngle / 170 an entry and would stop at 64 (it never gets there).
constexpr Extended RAMP_DIVISOR = 170.0f;
constexpr double RAMP_CAP = 64.0;

}  // namespace

void ResetFloor() {
  for (int k = 0; k < FLOOR_POINT_COUNT; ++k) floorPoints[k] = FLOOR_POINTS[k];
}

void SetFloorRamp() {
  floorLevel = 0.0;
  for (int16_t i = FLOOR_RAMP_FIRST; i <= FLOOR_RAMP_LAST; ++i) {
    if (floorLevel < RAMP_CAP)
      floorLevel = static_cast<double>(floorLevel + tiltAngle / RAMP_DIVISOR);
    // The DAC keeps the low 6 bits: the blue shown is Trunc(floorLevel) + 17.
    modex::SetPaletteEntry(i, 0, 0, static_cast<int16_t>(Trunc(floorLevel) + FLOOR_RAMP_FIRST));
  }
}

void TransformFloor() {
  const Extended cSpin = CosTable[spinAngle], sSpin = SinTable[spinAngle];
  const Extended cSway = CosTable[swayAngle], sSway = SinTable[swayAngle];
  const Extended cTilt = CosTable[tiltAngle], sTilt = SinTable[tiltAngle];
  const Extended z = zoom;
  for (int k = 0; k < FLOOR_POINT_COUNT; ++k) {
    const FloorPoint& p = floorPoints[k];
    // Spin in the floor's plane, sway about the depth axis, tilt about the horizontal axis.
    const auto x1 = static_cast<int16_t>(Round(p.x * cSpin - p.y * sSpin));
    const auto y1 = static_cast<int16_t>(Round(p.x * sSpin + p.y * cSpin));
    const auto x2 = static_cast<int16_t>(Round(x1 * cSway + p.z * sSway));
    const auto z2 = static_cast<int16_t>(Round(p.z * cSway - x1 * sSway));
    const auto y3 = static_cast<int16_t>(Round(y1 * cTilt - z2 * sTilt));
    const auto z3 = static_cast<int16_t>(Round(y1 * sTilt + z2 * cTilt));
    // y3 is the depth axis.
    const auto depth = static_cast<int16_t>(y3 - EYE_DISTANCE);
    floorScreen[k].x = static_cast<int16_t>(
        Trunc(toolkit::Divide(-EYE_DISTANCE * static_cast<Extended>(x2), depth) * z + CENTRE_X));
    floorScreen[k].y = static_cast<int16_t>(
        Trunc(toolkit::Divide(-EYE_DISTANCE * static_cast<Extended>(z3), depth) * z + CENTRE_Y));
  }
}

void DrawFloor() {
  const ScreenPoint* p = floorScreen;
  toolkit::FillTriangleGradient(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, FLOOR_COLOUR);
  toolkit::FillTriangleGradient(p[0].x, p[0].y, p[3].x, p[3].y, p[2].x, p[2].y, FLOOR_COLOUR);
}

}  // namespace point_tree
