// The triangle fillers. Family 1 walks both sides from the top vertex with 32-bit signed and
// 16-bit unsigned quotients; family 2 walks the long edge from top to bottom against the two
// short ones with 16-bit products. Each draws its rows through one span operation.
#include <cstdint>
#include <utility>

#include "modex/modex.h"
#include "toolkit3d/fillers.h"
#include "toolkit3d/numbers.h"

namespace toolkit {
namespace {

struct Vertex {
  int16_t x;
  int16_t y;
};

uint16_t Unsigned(int16_t v) { return static_cast<uint16_t>(v); }
int16_t Wrap16(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v)); }

// ---------------------------------------------------------------------------------------------
// Family 1

// T(a, b): 32-bit signed quotient of the product a1 * a2 (a1 signed 16-bit, a2 unsigned 16-bit)
// by the unsigned 16-bit b, truncated toward zero.
int16_t T(int16_t signedFactor, uint16_t unsignedFactor, uint16_t divisor) {
  const auto product = static_cast<int32_t>(static_cast<int64_t>(signedFactor) * unsignedFactor);
  return Wrap16(product / static_cast<int32_t>(divisor));
}

// U(a, b): the 16-bit product a1 * a2 taken modulo 65536 and divided as unsigned 16-bit values.
int16_t U(int16_t factor, uint16_t unsignedFactor, uint16_t divisor) {
  const auto product =
      static_cast<uint16_t>(static_cast<uint32_t>(Unsigned(factor)) * unsignedFactor);
  return static_cast<int16_t>(product / divisor);
}

// Calls row(y, xa, xb) for every row of the triangle.
template <typename Row>
void WalkFamily1(Vertex v1, Vertex v2, Vertex v3, Row row) {
  if (Unsigned(v1.y) > Unsigned(v2.y)) std::swap(v1, v2);
  if (Unsigned(v1.y) > Unsigned(v3.y)) std::swap(v1, v3);
  // Vertex 2 takes the larger or equal x. Compared signed: the lower half steps from vertex 3
  // toward vertex 2 with an unsigned quotient, which needs x2 - x3 >= 0 also left of column 0.
  if (v2.x < v3.x) std::swap(v2, v3);
  const auto dL = Wrap16(v1.x - v3.x);
  const auto dR = Wrap16(v2.x - v1.x);
  const auto d21 = static_cast<uint16_t>(v2.y - v1.y);
  const auto d31 = static_cast<uint16_t>(v3.y - v1.y);
  const auto dx23 = Wrap16(v2.x - v3.x);

  if (Unsigned(v2.y) > Unsigned(v3.y)) {  // the middle vertex is 3
    if (v3.y != v1.y && v2.y != v1.y) {
      for (uint16_t h = 0;; ++h) {
        row(Wrap16(v1.y + h), Wrap16(v1.x - T(dL, h, d31)), Wrap16(v1.x + T(dR, h, d21)));
        if (h == d31) break;
      }
    }
    if (v2.y != v3.y && v2.y != v1.y) {
      const auto d23 = static_cast<uint16_t>(v2.y - v3.y);
      for (uint16_t h = 0;; ++h) {
        row(Wrap16(v3.y + h), Wrap16(v3.x + U(dx23, h, d23)),
            Wrap16(v1.x + T(dR, static_cast<uint16_t>(d31 + h), d21)));
        if (h == d23) break;
      }
    }
  } else {  // the middle vertex is 2, or 2 and 3 share the bottom row
    if (v2.y != v1.y && v3.y != v1.y) {
      for (uint16_t h = 0;; ++h) {
        row(Wrap16(v1.y + h), Wrap16(v1.x - T(dL, h, d31)), Wrap16(v1.x + T(dR, h, d21)));
        if (h == d21) break;
      }
    }
    if (v2.y != v3.y && v3.y != v1.y) {
      const auto d32 = static_cast<uint16_t>(v3.y - v2.y);
      for (uint16_t h = 0;; ++h) {
        row(Wrap16(v2.y + h), Wrap16(v1.x - T(dL, static_cast<uint16_t>(d21 + h), d31)),
            Wrap16(v2.x - U(dx23, h, d32)));
        if (h == d32) break;
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Family 2

// Q(a, b): the product formed in 16 bits (wrapping, read as signed) divided by the signed 16-bit
// b, truncated toward zero; the quotient wraps to 16 bits.
int16_t Q(int16_t a1, int16_t a2, int16_t b) {
  const auto product = Wrap16(static_cast<int32_t>(a1) * a2);
  return Wrap16(static_cast<int32_t>(product) / b);
}

// Calls row(y, xl, xs) for every row: xl on the long edge from top to bottom, xs on the two
// short edges through the middle vertex.
template <typename Row>
void WalkFamily2(Vertex a, Vertex b, Vertex c, Row row) {
  // Top, middle, bottom by y compared unsigned.
  if (Unsigned(b.y) < Unsigned(a.y)) std::swap(a, b);
  if (Unsigned(c.y) < Unsigned(a.y)) std::swap(a, c);
  if (Unsigned(c.y) < Unsigned(b.y)) std::swap(b, c);
  const Vertex top = a, middle = b, bottom = c;
  if (top.y > bottom.y) return;  // signed: a vertex above row 0 among rows below it
  // All three on one row: nothing to draw (the long edge would have no height to divide by).
  if (top.y == bottom.y) return;
  const auto longDy = Wrap16(bottom.y - top.y);
  const auto longDx = Wrap16(bottom.x - top.x);
  const auto upperDy = Wrap16(middle.y - top.y);
  const auto upperDx = Wrap16(middle.x - top.x);
  const auto lowerDy = Wrap16(bottom.y - middle.y);
  const auto lowerDx = Wrap16(bottom.x - middle.x);
  for (int32_t y = top.y; y <= bottom.y; ++y) {
    const auto fromTop = Wrap16(y - top.y);
    const auto xl = Wrap16(top.x + Q(fromTop, longDx, longDy));
    int16_t xs;
    if (y < middle.y) {
      xs = Wrap16(top.x + Q(fromTop, upperDx, upperDy));
    } else if (middle.y == bottom.y) {
      xs = middle.x;
    } else {
      xs = Wrap16(middle.x + Q(Wrap16(y - middle.y), lowerDx, lowerDy));
    }
    row(static_cast<int16_t>(y), xl, xs);
  }
}

// The span operation each filler draws its rows with.
constexpr modex::SpanFn PLAIN_SPAN = modex::HLine200;
constexpr modex::SpanFn EVEN_ROW_SPAN = modex::DrawLine;
constexpr modex::SpanFn ADDITIVE_SPAN = modex::AddHLine200;
constexpr modex::SpanFn SPAN_400 = modex::HLine400;
constexpr modex::SpanFn GRADIENT_SPAN = modex::HLine200;

constexpr int16_t GRADIENT_RIGHTMOST_X = 319;

int16_t ClampToPage(int16_t x) {
  return x < 0 ? 0 : (x > GRADIENT_RIGHTMOST_X ? GRADIENT_RIGHTMOST_X : x);
}

}  // namespace

void TriangleRowsFamily1(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3, int16_t y3,
                         TriangleRowFn row, void* context) {
  WalkFamily1({x1, y1}, {x2, y2}, {x3, y3},
              [=](int16_t y, int16_t xa, int16_t xb) { row(y, xa, xb, context); });
}

void TriangleRowsFamily2(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3, int16_t y3,
                         TriangleRowFn row, void* context) {
  WalkFamily2({x1, y1}, {x2, y2}, {x3, y3},
              [=](int16_t y, int16_t xl, int16_t xs) { row(y, xl, xs, context); });
}

void FillTriangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3, int16_t y3,
                  int16_t colour) {
  const auto c = static_cast<uint8_t>(colour);
  WalkFamily1({x1, y1}, {x2, y2}, {x3, y3},
              [c](int16_t y, int16_t xa, int16_t xb) { PLAIN_SPAN(xa, y, xb, 0, c); });
}

void FillTriangleEvenRows(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3, int16_t y3,
                          int16_t colour) {
  const auto c = static_cast<uint8_t>(colour);
  WalkFamily1({x1, y1}, {x2, y2}, {x3, y3}, [c](int16_t y, int16_t xa, int16_t xb) {
    const int16_t row = Wrap16(2 * y);
    EVEN_ROW_SPAN(xa, row, xb, row, c);
  });
}

void FillTriangleAdditive(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3, int16_t y3,
                          int16_t colour) {
  const auto c = static_cast<uint8_t>(colour);
  WalkFamily2({x1, y1}, {x2, y2}, {x3, y3},
              [c](int16_t y, int16_t xl, int16_t xs) { ADDITIVE_SPAN(xl, y, xs, 0, c); });
}

void FillTriangle400(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3, int16_t y3,
                     int16_t colour) {
  const auto c = static_cast<uint8_t>(colour);
  WalkFamily2({x1, y1}, {x2, y2}, {x3, y3},
              [c](int16_t y, int16_t xl, int16_t xs) { SPAN_400(xl, Wrap16(2 * y), xs, 0, c); });
}

void FillTriangleGradient(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3, int16_t y3,
                          int16_t colour) {
  WalkFamily2({x1, y1}, {x2, y2}, {x3, y3}, [colour](int16_t y, int16_t xl, int16_t xs) {
    const double step = static_cast<long double>(y) / 3.125L;
    const auto c = static_cast<uint8_t>(colour + Trunc(step));
    GRADIENT_SPAN(ClampToPage(xl), y, ClampToPage(xs), 0, c);
  });
}

}  // namespace toolkit
