// SPDX-License-Identifier: MIT
// The eleven dot shapes: new targets for a range of dots, from a formula of the dot index, from
// rings of dots, or from the title mask extruded in three layers. The dots then flow to them one
// unit per axis per frame (DrawDotRange).
#include "parts/morphing_dots/morphing_dots.h"
#include "parts/work_buffers.h"

namespace morphing_dots {

namespace {

using parts::pointX;
using parts::pointY;
using parts::pointZ;
using parts::targetX;
using parts::targetY;
using parts::targetZ;
using toolkit::Cos;
using toolkit::Extended;
using toolkit::Random;
using toolkit::Round;
using toolkit::Sin;
using toolkit::Trunc;

// The run-time's pi: the full extended-precision constant.
constexpr Extended PI = 3.14159265358979323846264338327950288L;

inline int16_t Low16(int32_t v) { return static_cast<int16_t>(v); }

// An intermediate stored as a double and loaded back into the extended expressions.
inline Extended AsDouble(Extended v) { return static_cast<double>(v); }

inline void SetTarget(int i, int32_t x, int32_t y, int32_t z) {
  targetX[i] = Low16(x);
  targetY[i] = Low16(y);
  targetZ[i] = Low16(z);
}

// Shape 1: three draws per dot, x, y, z, in increasing index.
void RandomCloud(int first, int last) {
  for (int i = first; i <= last; ++i) {
    const int32_t x = Random(140) - 70;
    const int32_t y = Random(120) - 60;
    const int32_t z = Random(140) - 70;
    SetTarget(i, x, y, z);
  }
}

// Shapes 2..5: one formula of the dot index each; the intermediate r is held as a double.
void IndexCurve(int16_t shape, int first, int last) {
  for (int i = first; i <= last; ++i) {
    const Extended index = i;
    switch (shape) {
      case 2: {  // conical spiral
        const Extended r = AsDouble(10 * Cos(index / 50));
        SetTarget(i, Trunc(2 * (20 - 2 * r) * Sin(2 * PI * r)),
                  Trunc(2 * (20 - 2 * r) * Cos(2 * PI * r)), Trunc(5 * r));
        break;
      }
      case 3: {  // Lissajous figure
        const Extended r = AsDouble(10 * Cos(index / 80));
        SetTarget(i, Trunc(30 * Sin(2 * PI * r)), Trunc(30 * Cos(3 * PI * r)), Trunc(5 * r));
        break;
      }
      case 4: {  // twisted cone
        const Extended r = AsDouble(10 * Cos(index / 50));
        SetTarget(i, Trunc(3 * (10 - r) * Sin(2 * PI * r)),
                  Trunc(3 * (10 - r) * Cos(2.1L * PI * r)), Trunc(6 * r));
        break;
      }
      default: {  // 5, wavy loop
        const Extended r = AsDouble(10 * Cos(index / 50));
        SetTarget(i, Trunc(60 * Sin(2.1L * PI * r)), Trunc(60 * Cos(2 * PI * r)),
                  Trunc(5 * r * (Cos(2 * PI * r) + Sin(2 * PI * r))));
        break;
      }
    }
  }
}

// Shapes 6..8: whole rings of 10 (20 for the sphere) dots at consecutive indices from `first`;
// the dots past the last whole ring keep their targets. The loop counters are radians.
void Rings(int16_t shape, int16_t first, int16_t last) {
  const int perRing = shape == 8 ? 20 : 10;
  const int16_t rings = static_cast<int16_t>((last - first) / perRing);
  int k = first;
  for (int j = 1; j <= rings; ++j) {
    Extended ox = 0, oy = 0;  // the ring's centre, held as doubles
    if (shape == 6) {
      ox = AsDouble(50 * Cos(j / 2.3L));
      oy = AsDouble(50 * Sin(j / 2.3L));
    } else if (shape == 7) {
      ox = AsDouble(50 * Cos(j / 2.33L));
      oy = AsDouble(50 * Sin(j / 2.33L));
    }
    for (int m = 1; m <= perRing; ++m, ++k) {
      const Extended jj = j, mm = m;
      switch (shape) {
        case 6:
          SetTarget(k, Round(15 * Cos(mm) * Cos(jj) + ox), Round(15 * Cos(mm) * Sin(jj) + oy),
                    Round(15 * Sin(mm)));
          break;
        case 7:
          SetTarget(k, Round(14 * Cos(mm) * Cos(jj) + ox), Round(14 * Cos(mm) * Sin(jj) + oy),
                    Round(10 * Sin(mm)));
          break;
        default:  // 8, sphere
          SetTarget(k, Round(30 * Cos(mm / 2) * Cos(jj)), Round(30 * Cos(mm / 2) * Sin(jj)),
                    Round(30 * Sin(mm / 2)));
          break;
      }
    }
  }
}

// Shapes 9..11: the grid (9 only), the cleared half, then one title word in three layers.
void TitleWord(int16_t shape) {
  if (shape == 9) {
    int k = 0;
    for (int a = 1; a <= 33; ++a) {
      for (int b = 1; b <= 33; ++b, ++k) SetTarget(k, 4 * (17 - a), 4 * (17 - b), 0);
    }
  }
  const int clearFrom = shape == 11 ? 0 : SECOND_HALF_FIRST;
  const int clearTo = shape == 11 ? FIRST_HALF_LAST : LAST_DOT;
  for (int i = clearFrom; i <= clearTo; ++i) {
    targetX[i] = targetY[i] = targetZ[i] = 0;
    pointX[i] = pointY[i] = pointZ[i] = 0;
  }
  // Shape 9 takes characters 1..6 of the title, 10 the next 47 columns, 11 the 47 after.
  const int columnOffset = (shape - 9) * 47;
  int k = shape == 11 ? 0 : SECOND_HALF_FIRST;
  for (int layer = 1; layer <= 3; ++layer) {
    for (int c = 1; c <= 47; ++c) {
      for (int w = 1; w <= TITLE_MASK_ROWS; ++w) {
        if (titleMask[c + columnOffset][w]) {
          ++k;
          targetY[k] = static_cast<int16_t>(2 * (c - 24) + layer);
          targetZ[k] = static_cast<int16_t>(2 * (7 - w) + 10);
        }
        // Also when no dot was added: the latest dot moves to this layer.
        targetX[k] = static_cast<int16_t>(2 * layer);
      }
    }
  }
}

}  // namespace

void BuildDotShape(int16_t shape, int16_t first, int16_t last) {
  shapeBuilt = true;
  switch (shape) {
    case 1:
      RandomCloud(first, last);
      break;
    case 2:
    case 3:
    case 4:
    case 5:
      IndexCurve(shape, first, last);
      break;
    case 6:
    case 7:
    case 8:
      Rings(shape, first, last);
      break;
    case 9:
    case 10:
    case 11:
      TitleWord(shape);
      break;
    default:
      break;
  }
}

void CopyDotTargets(int16_t last) {
  for (int i = 0; i <= last; ++i) {
    pointX[i] = targetX[i];
    pointY[i] = targetY[i];
    pointZ[i] = targetZ[i];
  }
}

}  // namespace morphing_dots
