// SPDX-License-Identifier: MIT
// The dots of the greetings: a random cloud, a torus of small rings, the title word made of dots
// and a star field, all in the work buffers pointX, pointY, pointZ. DrawPointRange plots a dot
// only where the pixel it lands on still has one of the two colours of its mode: the cube fills
// its faces in 200..205 just before the clouds are drawn, so each cloud shows only through its
// own pair of opposite faces, as through windows; the stars show only where the page is empty.
#include <cmath>

#include "modex/modex.h"
#include "modex/vga.h"
#include "parts/draw_text.h"
#include "parts/greetings/greetings.h"
#include "parts/work_buffers.h"
#include "toolkit3d/fillers.h"
#include "toolkit3d/nearest_whole.h"
#include "toolkit3d/numbers.h"

namespace greetings {

using parts::pointX;
using parts::pointY;
using parts::pointZ;
using toolkit::Extended;
using toolkit::NearestWhole;
using toolkit::Round;
using toolkit::Trunc;

const char TITLE_WORD[] = "VELMORA";
bool titleWordMask[TITLE_COLUMNS + 1][TITLE_ROWS + 1];

int16_t angleX = 0, angleY = 0, angleZ = 0;
int16_t centreX = 0, centreY = 0;
double pointScale = 0.0;

namespace {

// The random cloud fills a cube of side 100, the stars one of side 200, both about the origin.
constexpr uint16_t CLOUD_SPAN = 100;
constexpr int16_t CLOUD_HALF = 50;
constexpr uint16_t STAR_SPAN = 200;
constexpr int16_t STAR_HALF = 100;

// The torus: 20 rings of 10 dots; ring j's centre lies on a circle of radius 20 at angle j / 2.3
// (radians), each ring has radius 10 across and 15 deep. The ring and dot numbers themselves are
// the angles, in radians.
constexpr int RING_COUNT = 20;
constexpr int RING_DOTS = 10;
constexpr Extended RING_CIRCLE_RADIUS = 20.0L;
constexpr Extended RING_SPACING_DIVISOR = 2.3L;
constexpr Extended RING_RADIUS = 10.0L;
constexpr Extended RING_DEPTH = 15.0L;

// The title word is drawn with its top-left corner at (1, 1) in colour 1, sampled back and laid
// out in the plane x = 1: its columns along y (centred near column 24), its rows along z.
constexpr int16_t TITLE_X = 1, TITLE_Y = 1;
constexpr uint8_t TITLE_COLOUR = 1;
constexpr int16_t TITLE_CENTRE_COLUMN = 24;
constexpr int16_t WORD_PLANE_X = 1;

inline int16_t Offset(uint16_t value, int16_t half) {
  return static_cast<int16_t>(static_cast<int16_t>(value) - half);
}

}  // namespace

void BuildGreetPoints() {
  for (int i = CLOUD_FIRST; i <= CLOUD_LAST; ++i) {
    pointX[i] = Offset(toolkit::Random(CLOUD_SPAN), CLOUD_HALF);
    pointY[i] = Offset(toolkit::Random(CLOUD_SPAN), CLOUD_HALF);
    pointZ[i] = Offset(toolkit::Random(CLOUD_SPAN), CLOUD_HALF);
  }

  int k = RINGS_FIRST;
  for (int j = 1; j <= RING_COUNT; ++j) {
    const double ox =
        static_cast<double>(RING_CIRCLE_RADIUS * toolkit::Cos(j / RING_SPACING_DIVISOR));
    const double oy =
        static_cast<double>(RING_CIRCLE_RADIUS * toolkit::Sin(j / RING_SPACING_DIVISOR));
    for (int m = 1; m <= RING_DOTS; ++m) {
      const Extended across = RING_RADIUS * toolkit::Cos(m);
      pointX[k] = static_cast<int16_t>(Round(across * toolkit::Cos(j) + ox));
      pointY[k] = static_cast<int16_t>(Round(across * toolkit::Sin(j) + oy));
      pointZ[k] = static_cast<int16_t>(Round(RING_DEPTH * toolkit::Sin(m)));
      ++k;
    }
  }

  parts::DrawText(TITLE_WORD, TITLE_X, TITLE_Y, TITLE_COLOUR);
  for (int x = 1; x <= TITLE_COLUMNS; ++x) {
    for (int y = 1; y <= TITLE_ROWS; ++y) {
      titleWordMask[x][y] = modex::GetPixel(static_cast<int16_t>(x), static_cast<int16_t>(y)) != 0;
    }
  }
  for (int i = WORD_FIRST; i <= WORD_LAST; ++i) pointX[i] = pointY[i] = pointZ[i] = 0;
  k = WORD_FIRST;
  for (int x = 1; x <= TITLE_COLUMNS; ++x) {
    for (int y = 1; y <= TITLE_ROWS; ++y) {
      if (titleWordMask[x][y]) {
        ++k;
        pointY[k] = static_cast<int16_t>(2 * (x - TITLE_CENTRE_COLUMN) + 1);
        pointZ[k] = static_cast<int16_t>(2 * (TITLE_ROWS - y));
      }
      pointX[k] = WORD_PLANE_X;
    }
  }

  for (int i = STARS_FIRST; i <= STARS_LAST; ++i) {
    pointX[i] = Offset(toolkit::Random(STAR_SPAN), STAR_HALF);
    pointY[i] = Offset(toolkit::Random(STAR_SPAN), STAR_HALF);
    pointZ[i] = Offset(toolkit::Random(STAR_SPAN), STAR_HALF);
  }
}

bool IsWindowColour(uint8_t colour, int16_t mode) {
  switch (mode) {
    case MODE_STARS:
      return colour == 0;
    case MODE_CLOUD:
      return colour == CUBE_COLOUR_BASE + 0 || colour == CUBE_COLOUR_BASE + 5;
    case MODE_RINGS:
      return colour == CUBE_COLOUR_BASE + 1 || colour == CUBE_COLOUR_BASE + 3;
    case MODE_WORD:
      return colour == CUBE_COLOUR_BASE + 4 || colour == CUBE_COLOUR_BASE + 2;
    default:
      return false;
  }
}

void PutPixelOnPage(int16_t x, int16_t y, uint8_t colour) {
  if (x < 0 || x >= SCREEN_WIDTH || y < 0 || y >= SCREEN_HEIGHT) return;
  const auto address = static_cast<uint16_t>(drawPage * toolkit::PAGE_BYTES_200 +
                                             y * toolkit::POLYGON_BYTES_PER_ROW + x / 4);
  vga::Out16(vga::PORT_SEQUENCER_INDEX,
             static_cast<uint16_t>(vga::SEQ_MAP_MASK | (1u << (x & 3)) << 8));
  vga::WriteMemory(address, colour);
}

DotTurn MakeDotTurn() {
  return {toolkit::CosTable[angleX],
          toolkit::SinTable[angleX],
          toolkit::CosTable[angleY],
          toolkit::SinTable[angleY],
          toolkit::CosTable[angleZ],
          toolkit::SinTable[angleZ],
          pointScale,
          centreX,
          centreY};
}

DotPixel ProjectDot(int16_t px, int16_t py, int16_t pz, const DotTurn& turn) {
  const Extended cosX = turn.cosX, sinX = turn.sinX, cosY = turn.cosY, sinY = turn.sinY;
  const Extended cosZ = turn.cosZ, sinZ = turn.sinZ;
  const Extended x = px, y = py, z = pz;
  const auto x1 = static_cast<int16_t>(Round(x * cosY - z * sinY));
  const auto z1 = static_cast<int16_t>(Round(x * sinY + z * cosY));
  const auto x2 = static_cast<int16_t>(Round(x1 * cosZ + y * sinZ));
  const Extended y2 = y * cosZ - x1 * sinZ;  // not rounded
  const auto y3 = static_cast<int16_t>(Round(y2 * cosX + z1 * sinX));
  const auto z3 = static_cast<int16_t>(Round(z1 * cosX - y2 * sinX));
  // Larger z is nearer the eye, which sits POINT_EYE_DISTANCE in front of the origin.
  const Extended d = z3 - POINT_EYE_DISTANCE;
  const Extended scale = turn.scale;
  DotPixel pixel;
  pixel.sx = static_cast<int16_t>(Trunc(
      toolkit::Divide(-POINT_EYE_DISTANCE * static_cast<Extended>(x2), d) * scale + turn.centreX));
  pixel.sy = static_cast<int16_t>(Trunc(
      toolkit::Divide(-POINT_EYE_DISTANCE * static_cast<Extended>(y3), d) * scale + turn.centreY));
  pixel.z3 = z3;
  return pixel;
}

namespace {

// The quick turn works in doubles and keeps, with every value, a bound on how far it may lie from
// the extended value: for each term of a sum (the two products and the sum itself) four times the
// unit roundoff of a double, 2^-53, where the rounding of the double and of the extended
// arithmetic together need just over one.
constexpr double BOUND = 0x1p-51;
// The bound holds only where double arithmetic is done in doubles (nearest_whole.h asserts it).
constexpr double INT16_LIMIT = 32767.0;

// Round of a value known to within `error`, as a whole number in a double: sure when no rounding
// boundary (a half) lies within the error, and the result fits 16 bits.
inline bool RoundSurely(double v, double error, double& whole) {
  whole = NearestWhole(v);
  return 0.5 - std::fabs(v - whole) > error && std::fabs(whole) <= INT16_LIMIT;
}

// Trunc of a value known to within `error`: sure when no whole number lies within the error, or
// when there is no error at all.
inline bool TruncSurely(double v, double error, int16_t& whole) {
  if (error != 0 && !(std::fabs(v - NearestWhole(v)) > error)) return false;
  if (!(std::fabs(v) < INT16_LIMIT)) return false;
  whole = static_cast<int16_t>(v);  // the conversion truncates toward zero
  return true;
}

}  // namespace

bool ProjectDotQuickly(int16_t px, int16_t py, int16_t pz, const DotTurn& turn, DotPixel& pixel) {
  const double x = px, y = py, z = pz;
  const double ax = std::fabs(x), ay = std::fabs(y), az = std::fabs(z);
  double x1, z1, x2, y3, z3;
  const double a = x * turn.cosY - z * turn.sinY;
  if (!RoundSurely(a, (ax + az + std::fabs(a)) * BOUND, x1)) return false;
  const double b = x * turn.sinY + z * turn.cosY;
  if (!RoundSurely(b, (ax + az + std::fabs(b)) * BOUND, z1)) return false;
  const double c = x1 * turn.cosZ + y * turn.sinZ;
  if (!RoundSurely(c, (std::fabs(x1) + ay + std::fabs(c)) * BOUND, x2)) return false;
  const double y2 = y * turn.cosZ - x1 * turn.sinZ;
  const double y2Error = (ay + std::fabs(x1) + std::fabs(y2)) * BOUND;
  const double e = y2 * turn.cosX + z1 * turn.sinX;
  if (!RoundSurely(e, y2Error + (std::fabs(y2) + std::fabs(z1) + std::fabs(e)) * BOUND, y3)) {
    return false;
  }
  const double f = z1 * turn.cosX - y2 * turn.sinX;
  if (!RoundSurely(f, y2Error + (std::fabs(z1) + std::fabs(y2) + std::fabs(f)) * BOUND, z3)) {
    return false;
  }
  const double d = z3 - POINT_EYE_DISTANCE;
  if (d == 0) return false;  // the exact turn meets the division by zero
  // A dot on the axis (x2 or y3 = 0) lands exactly on the centre in both arithmetics.
  const double qx = (-POINT_EYE_DISTANCE * x2) / d * turn.scale;
  const double tx = qx + turn.centreX;
  if (!TruncSurely(tx, (2 * std::fabs(qx) + (x2 != 0) * std::fabs(tx)) * BOUND, pixel.sx)) {
    return false;
  }
  const double qy = (-POINT_EYE_DISTANCE * y3) / d * turn.scale;
  const double ty = qy + turn.centreY;
  if (!TruncSurely(ty, (2 * std::fabs(qy) + (y3 != 0) * std::fabs(ty)) * BOUND, pixel.sy)) {
    return false;
  }
  pixel.z3 = static_cast<int16_t>(z3);
  return true;
}

void DrawPointRange(int16_t first, int16_t last, int16_t colourBase, int16_t mode) {
  const DotTurn turn = MakeDotTurn();
  for (int i = first; i <= last; ++i) {
    DotPixel p;
    if (!ProjectDotQuickly(pointX[i], pointY[i], pointZ[i], turn, p)) {
      p = ProjectDot(pointX[i], pointY[i], pointZ[i], turn);
    }
    const uint8_t v = modex::GetPixel(p.sx, p.sy);
    if (!IsWindowColour(v, mode)) continue;
    // floor(z3 / 4): an arithmetic shift rounds toward minus infinity.
    const auto shade = static_cast<int16_t>(p.z3 >> 2);
    PutPixelOnPage(p.sx, p.sy, static_cast<uint8_t>(colourBase + shade));
  }
}

}  // namespace greetings
