// SPDX-License-Identifier: MIT
// The bouncing cube: a point above the middle of the board that rises and falls with |cos(4q)|,
// carried by the board's turns and projection, places the cube on the screen; the point's depth
// sets the cube's size and its perspective distance. The cube itself tumbles by angles taken
// afresh from its phase every frame and is drawn by the shared box renderer, its faces lighting
// palette entries 100..105 in blue less the fade level.
#include <cmath>

#include "modex/modex.h"
#include "parts/chessboard/chessboard.h"

namespace chessboard {

using toolkit::CosTable;
using toolkit::Extended;
using toolkit::Real48;
using toolkit::Round;
using toolkit::SinTable;
using toolkit::Trunc;

const toolkit::RendererConfig CHESSBOARD_CUBE_CONFIG = {
    .transformFormat = toolkit::RealFormat::kReal48,
    .faceFormat = toolkit::RealFormat::kReal48,
    .projection = toolkit::Projection::kPerspective,
    .shadeEpsilon = true,
    .rotateInPlace = false,
    .lightFace = LightCubeFace,
    .faceIntensity = toolkit::FACE_INTENSITY,
    .fill = toolkit::FaceFill::kPolygon,
    .triangle = nullptr,
};

Real48 bouncePhase;
int16_t bounceX = 0, bounceY = 0;
toolkit::Renderer cubeRenderer;

namespace {

// The centre in board space: 90 * zoom along the board's y, and from 40 (the top of the bounce)
// down to 40 - 40 * zoom, four bounces per turn of the phase's cosine.
constexpr int16_t CENTRE_Y = 90;
constexpr int16_t BOUNCE_TOP = 40;
constexpr int16_t BOUNCE_HEIGHT = 40;
constexpr int16_t BOUNCE_RATE = 4;
// Size: (Z2 / 10 + 20) * zoom pixels per unit; distance 20 - Z2 / 5.
constexpr int16_t SIZE_DEPTH_DIVISOR = 10;
constexpr int16_t SIZE_BASE = 20;
constexpr int16_t DISTANCE_BASE = 20;
constexpr int16_t DISTANCE_DEPTH_DIVISOR = 5;
// The tumble: 2 sin(q), 2 sin(q + 2), 2 cos(q) radians about x, y and z.
constexpr int16_t TUMBLE = 2;
constexpr int16_t TUMBLE_Y_PHASE = 2;

}  // namespace

void LightCubeFace(int16_t entry, int32_t level, int16_t /*mode*/) {
  const auto l = static_cast<int16_t>(level - fadeLevel);
  if (l > 0) modex::SetPaletteEntry(entry, 0, 0, l);
}

void ResetCube() {
  toolkit::InitRenderer(cubeRenderer, CHESSBOARD_CUBE_CONFIG);
  cubeRenderer.lightZ = CUBE_LIGHT_Z;
  cubeRenderer.lightLength = CUBE_LIGHT_LENGTH;
  cubeRenderer.colourBase = CUBE_COLOUR_BASE;
}

void PlaceBouncingCube() {
  const Extended q = bouncePhase;
  const Extended zoom = boardZoom;
  const Extended cX = CosTable[boardAngleX], sX = SinTable[boardAngleX];
  const Extended cY = CosTable[boardAngleY], sY = SinTable[boardAngleY];
  const Extended cZ = CosTable[boardAngleZ], sZ = SinTable[boardAngleZ];

  const double x = 0;
  const double y = static_cast<double>(CENTRE_Y * zoom);
  const double z = static_cast<double>(
      BOUNCE_TOP - toolkit::Abs(toolkit::Cos(BOUNCE_RATE * q) * BOUNCE_HEIGHT) * zoom);
  // The board's turns with fewer roundings than the tiles get.
  const auto x1 = static_cast<int16_t>(Round(cY * x - sY * z));
  const auto z1 = static_cast<int16_t>(Round(sY * x + cY * z));
  const double x2 = static_cast<double>(cZ * x1 + sZ * y);
  const auto y1 = static_cast<int16_t>(Round(cZ * y - sZ * x1));
  const double z2 = static_cast<double>(cX * z1 - sX * y1);
  const double y2 = static_cast<double>(sX * z1 + cX * y1);

  // Toward the eye (0, 0, 220).
  constexpr Extended ex = 0, ey = 0, ez = BOARD_EYE_Z;
  const Extended depth = static_cast<Extended>(z2) - ez;
  bounceX = static_cast<int16_t>(Trunc(toolkit::Divide(ex * z2 - ez * x2, depth) * zoom) +
                                 BOARD_CENTRE_X);
  bounceY =
      static_cast<int16_t>(Trunc(toolkit::Divide(ey * z2 - ez * y2, depth) * zoom) + CUBE_CENTRE_Y);
  cubeRenderer.objectScale =
      Trunc((static_cast<Extended>(z2) / SIZE_DEPTH_DIVISOR + SIZE_BASE) * zoom);
  cubeRenderer.viewDistance = DISTANCE_BASE - static_cast<Extended>(z2) / DISTANCE_DEPTH_DIVISOR;
}

void DrawBouncingCube() {
  const Extended q = bouncePhase;
  const Real48 ax = TUMBLE * toolkit::Sin(q);
  const Real48 ay = TUMBLE * toolkit::Sin(q + TUMBLE_Y_PHASE);
  const Real48 az = TUMBLE * toolkit::Cos(q);
  toolkit::SetRotation(cubeRenderer, ax, ay, az);
  toolkit::RotateAndProject(cubeRenderer);
  cubeRenderer.centreX = bounceX;
  cubeRenderer.centreY = bounceY;
  cubeRenderer.pageOffset = DrawPageOffset();
  toolkit::DrawObjectFaces(cubeRenderer);
}

}  // namespace chessboard
