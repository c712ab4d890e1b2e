// SPDX-License-Identifier: MIT
// The spinning chessboard: 36 tiles in 6 rows of 6 in the board's x-y plane, turned by the tilt,
// sway and spin angles of the angle tables, projected toward the eye at (0, 0, 220), zoomed and
// filled one polygon a tile, darker the farther away the tile's last corner lies.
#include "parts/chessboard/chessboard.h"

namespace chessboard {

using toolkit::CosTable;
using toolkit::Extended;
using toolkit::Round;
using toolkit::SinTable;
using toolkit::Trunc;

double boardPhase = 0;
int16_t boardAngleX = 0;
int16_t boardAngleY = 0;
int16_t boardAngleZ = 0;
double boardZoom = 1.0;
int16_t squareBase = SQUARE_BASE_LIGHT;

namespace {

// The tilt rocks round 230 by 30, the sway swings by 20, the spin up to half a turn each way.
constexpr int16_t TILT_CENTRE = 230;
constexpr int16_t TILT_SWING = 30;
constexpr int16_t SWAY_SWING = 20;
constexpr int16_t SPIN_SWING = 360;
// The zoom breathes round 0.85 by 0.2, a phase of 3 ahead of the spin.
constexpr Extended ZOOM_CENTRE = 0.85L;
constexpr Extended ZOOM_SWING = 0.2L;
constexpr int16_t ZOOM_PHASE = 3;
// Depth to colour: Trunc(Z2 / 20 + 20) below the tile's colour base.
constexpr int16_t DEPTH_STEP = 20;
constexpr int16_t DEPTH_OFFSET = 20;

}  // namespace

void MoveBoard() {
  boardPhase = static_cast<double>(boardPhase + BOARD_PHASE_STEP);
  const Extended ph = boardPhase;
  boardAngleX = static_cast<int16_t>(Trunc(toolkit::Sin(2 * ph) * TILT_SWING + TILT_CENTRE));
  boardAngleY = static_cast<int16_t>(Trunc(toolkit::Cos(ph / 2) * SWAY_SWING));
  boardAngleZ = static_cast<int16_t>(Trunc(toolkit::Sin(ph) * SPIN_SWING));
  boardZoom = static_cast<double>(toolkit::Sin(ph + ZOOM_PHASE) * ZOOM_SWING + ZOOM_CENTRE);
}

ProjectedCorner ProjectTileCorner(int j, int i, int v) {
  const Extended cX = CosTable[boardAngleX], sX = SinTable[boardAngleX];
  const Extended cY = CosTable[boardAngleY], sY = SinTable[boardAngleY];
  const Extended cZ = CosTable[boardAngleZ], sZ = SinTable[boardAngleZ];
  const auto rowOffset = static_cast<int16_t>(TILE_ORIGIN - TILE_SPACING * j);
  const auto columnOffset = static_cast<int16_t>(TILE_ORIGIN - TILE_SPACING * i);
  const BoardCorner& corner = SQUARE_CORNERS[v - 1];
  const double x = static_cast<double>((corner.x + columnOffset) * BOARD_SCALE);
  const double y = static_cast<double>((corner.y + rowOffset) * BOARD_SCALE);
  const double z = 0;
  // In the x-z plane (sway).
  const auto x1 = static_cast<int16_t>(Round(cY * x - sY * z));
  const auto z1 = static_cast<int16_t>(Round(sY * x + cY * z));
  // In the x-y plane (spin).
  const double x2 = Round(cZ * x1 + sZ * y);
  const auto y1 = static_cast<int16_t>(Round(cZ * y - sZ * x1));
  // In the y-z plane (tilt).
  const double z2 = Round(cX * z1 - sX * y1);
  const double y2 = Round(sX * z1 + cX * y1);
  // Toward the eye: a point with larger z2 lies nearer and grows.
  const Extended depth = static_cast<Extended>(z2) - BOARD_EYE_Z;
  const Extended zoom = boardZoom;
  ProjectedCorner p;
  p.x = static_cast<int16_t>(
      Trunc(toolkit::Divide(-(static_cast<Extended>(x2) * BOARD_EYE_Z), depth) * zoom) +
      BOARD_CENTRE_X);
  p.y = static_cast<int16_t>(
      Trunc(toolkit::Divide(-(static_cast<Extended>(y2) * BOARD_EYE_Z), depth) * zoom) +
      BOARD_CENTRE_Y);
  p.z = z2;
  return p;
}

void DrawBoardTiles() {
  const uint16_t page = DrawPageOffset();
  for (int j = 1; j <= BOARD_TILES; ++j) {
    for (int i = 1; i <= BOARD_TILES; ++i) {
      double lastDepth = 0;
      for (int v = 1; v <= 4; ++v) {
        const ProjectedCorner p = ProjectTileCorner(j, i, v);
        chessPoints[v - 1] = {p.x, p.y};
        lastDepth = p.z;
      }
      squareBase = squareBase == SQUARE_BASE_LIGHT ? SQUARE_BASE_DARK : SQUARE_BASE_LIGHT;
      const auto colour = static_cast<int16_t>(
          squareBase - Trunc(static_cast<Extended>(lastDepth) / DEPTH_STEP + DEPTH_OFFSET));
      toolkit::FillPolygon(4, chessPoints, page, static_cast<uint8_t>(colour), chessEdges);
    }
    // Neighbouring rows start with opposite colours.
    squareBase = squareBase == SQUARE_BASE_LIGHT ? SQUARE_BASE_DARK : SQUARE_BASE_LIGHT;
  }
}

void DrawChessboard() {
  MoveBoard();
  DrawBoardTiles();
}

}  // namespace chessboard
