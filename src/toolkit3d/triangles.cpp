// SPDX-License-Identifier: MIT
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
// by the unsigned 16-bit b, truncated toward zero. A side of the triangle takes it for a2 = h0,
// h0 + 1, ...: the quotient and remainder of |a1| * a2 by b are carried from row to row, so a row
// costs additions instead of a division. |a1| * a2 < 2^31, so the product never wraps.
class SteppedQuotient {
 public:
  SteppedQuotient(int16_t signedFactor, uint16_t firstFactor, uint16_t divisor)
      : negative_(signedFactor < 0), divisor_(divisor) {
    const uint32_t magnitude =
        negative_ ? 0u - static_cast<uint32_t>(signedFactor) : static_cast<uint32_t>(signedFactor);
    stepQuotient_ = magnitude / divisor;
    stepRemainder_ = magnitude % divisor;
    if (firstFactor == 0) {
      quotient_ = remainder_ = 0;
    } else {
      const uint32_t product = magnitude * firstFactor;
      quotient_ = product / divisor;
      remainder_ = product % divisor;
    }
  }
  // T(a1, a2, b) for the current a2, wrapped to 16 bits.
  int16_t Value() const {
    return Wrap16(negative_ ? -static_cast<int32_t>(quotient_) : static_cast<int32_t>(quotient_));
  }
  // a2 := a2 + 1.
  void Step() {
    quotient_ += stepQuotient_;
    remainder_ += stepRemainder_;
    if (remainder_ >= divisor_) {
      ++quotient_;
      remainder_ -= divisor_;
    }
  }

 private:
  bool negative_;
  uint32_t divisor_;
  uint32_t stepQuotient_, stepRemainder_;
  uint32_t quotient_, remainder_;
};

// n / d for n < 2^16 and 0 < d < 2^16, by the reciprocal ceil(2^32 / d): n * r / 2^32 exceeds
// n / d by less than n / 2^32 < 1 / d, too little to reach the next whole number, so the integer
// part is exactly the quotient.
class ExactDivisor {
 public:
  explicit ExactDivisor(uint32_t d) : reciprocal_(uint64_t{0xFFFFFFFFu / d} + 1) {}
  uint32_t Divide(uint32_t n) const { return static_cast<uint32_t>((n * reciprocal_) >> 32); }

 private:
  uint64_t reciprocal_;
};

// U(a, b): the 16-bit product a1 * a2 taken modulo 65536 and divided as unsigned 16-bit values.
class UnsignedQuotient {
 public:
  UnsignedQuotient(int16_t factor, uint16_t divisor)
      : factor_(Unsigned(factor)), divisor_(divisor) {}
  int16_t operator()(uint16_t unsignedFactor) const {
    const auto product = static_cast<uint16_t>(static_cast<uint32_t>(factor_) * unsignedFactor);
    return static_cast<int16_t>(divisor_.Divide(product));
  }

 private:
  uint16_t factor_;
  ExactDivisor divisor_;
};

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
      SteppedQuotient left(dL, 0, d31), right(dR, 0, d21);
      for (uint16_t h = 0;; ++h, left.Step(), right.Step()) {
        row(Wrap16(v1.y + h), Wrap16(v1.x - left.Value()), Wrap16(v1.x + right.Value()));
        if (h == d31) break;
      }
    }
    if (v2.y != v3.y && v2.y != v1.y) {
      const auto d23 = static_cast<uint16_t>(v2.y - v3.y);
      const UnsignedQuotient left(dx23, d23);
      SteppedQuotient right(dR, d31, d21);
      for (uint16_t h = 0;; ++h, right.Step()) {
        row(Wrap16(v3.y + h), Wrap16(v3.x + left(h)), Wrap16(v1.x + right.Value()));
        if (h == d23) break;
      }
    }
  } else {  // the middle vertex is 2, or 2 and 3 share the bottom row
    if (v2.y != v1.y && v3.y != v1.y) {
      SteppedQuotient left(dL, 0, d31), right(dR, 0, d21);
      for (uint16_t h = 0;; ++h, left.Step(), right.Step()) {
        row(Wrap16(v1.y + h), Wrap16(v1.x - left.Value()), Wrap16(v1.x + right.Value()));
        if (h == d21) break;
      }
    }
    if (v2.y != v3.y && v3.y != v1.y) {
      const auto d32 = static_cast<uint16_t>(v3.y - v2.y);
      SteppedQuotient left(dL, d21, d31);
      const UnsignedQuotient right(dx23, d32);
      for (uint16_t h = 0;; ++h, left.Step()) {
        row(Wrap16(v2.y + h), Wrap16(v1.x - left.Value()), Wrap16(v2.x - right(h)));
        if (h == d32) break;
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Family 2

// Q(a, b): the product formed in 16 bits (wrapping, read as signed) divided by the signed 16-bit
// b, truncated toward zero; the quotient wraps to 16 bits. Both magnitudes are at most 2^15, so
// the exact reciprocal of |b| gives the quotient of the magnitudes.
class SignedQuotient {
 public:
  SignedQuotient(int16_t factor, int16_t divisor)
      : factor_(factor),
        negative_(divisor < 0),
        divisor_(negative_ ? 0u - static_cast<uint32_t>(divisor) : static_cast<uint32_t>(divisor)) {
  }
  int16_t operator()(int16_t a1) const {
    const int16_t product = Wrap16(static_cast<int32_t>(a1) * factor_);
    const bool negative = product < 0;
    const uint32_t magnitude =
        negative ? 0u - static_cast<uint32_t>(product) : static_cast<uint32_t>(product);
    const auto quotient = static_cast<int32_t>(divisor_.Divide(magnitude));
    return Wrap16(negative != negative_ ? -quotient : quotient);
  }

 private:
  int16_t factor_;
  bool negative_;
  ExactDivisor divisor_;
};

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
  const SignedQuotient longEdge(Wrap16(bottom.x - top.x), Wrap16(bottom.y - top.y));
  // Each short edge is only used on rows where its height is not 0.
  const auto upperDy = Wrap16(middle.y - top.y);
  const auto lowerDy = Wrap16(bottom.y - middle.y);
  const SignedQuotient upperEdge(Wrap16(middle.x - top.x), upperDy == 0 ? int16_t{1} : upperDy);
  const SignedQuotient lowerEdge(Wrap16(bottom.x - middle.x), lowerDy == 0 ? int16_t{1} : lowerDy);
  for (int32_t y = top.y; y <= bottom.y; ++y) {
    const auto fromTop = Wrap16(y - top.y);
    const auto xl = Wrap16(top.x + longEdge(fromTop));
    int16_t xs;
    if (y < middle.y) {
      xs = Wrap16(top.x + upperEdge(fromTop));
    } else if (middle.y == bottom.y) {
      xs = middle.x;
    } else {
      xs = Wrap16(middle.x + lowerEdge(Wrap16(y - middle.y)));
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
    const auto step = static_cast<double>(Extended(y) / 3.125L);
    const auto c = static_cast<uint8_t>(colour + Trunc(step));
    GRADIENT_SPAN(ClampToPage(xl), y, ClampToPage(xs), 0, c);
  });
}

}  // namespace toolkit
