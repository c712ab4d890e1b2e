// SPDX-License-Identifier: MIT
#include "toolkit3d/soft_extended.h"

#include <cmath>

namespace toolkit {

namespace {

using Quad = quad::Quad;
using quad::FromBits;
using quad::QuadBits;
using quad::ToBits;

// Below the 64 bits the extended format keeps, a binary128 value has 49 more fraction bits.
constexpr int DROPPED_BITS = 49;
constexpr uint64_t DROPPED_MASK = (uint64_t{1} << DROPPED_BITS) - 1;
constexpr uint64_t HALF_UNIT = uint64_t{1} << (DROPPED_BITS - 1);
constexpr uint64_t EXPONENT_MASK = 0x7FFF;

Quad Round64(Quad v) { return FromBits(quad::RoundTo64Bits(ToBits(v))); }

// Whether r, a binary128 result, lies exactly halfway between two extended numbers; only then
// can rounding it again to 64 bits differ from rounding the exact result once.
bool IsHalfway(Quad r) {
  const QuadBits bits = ToBits(r);
  const uint64_t exponent = (bits.high >> 48) & EXPONENT_MASK;
  return exponent != 0 && exponent != EXPONENT_MASK && (bits.low & DROPPED_MASK) == HALF_UNIT;
}

// r is halfway and residual has the sign of (exact result - r): the extended number on the side
// of the exact result, or the even one when r is exact.
Quad Resolve(Quad r, Quad residual) {
  if (residual == 0) return Round64(r);
  QuadBits toward = ToBits(r);
  toward.low &= ~DROPPED_MASK;  // the neighbour nearer zero
  const bool awayFromZero = (residual > 0) == (r > 0);
  if (awayFromZero) {
    const uint64_t low = toward.low + (uint64_t{1} << DROPPED_BITS);
    if (low < toward.low) ++toward.high;
    toward.low = low;
  }
  return FromBits(toward);
}

// v with the fraction bits below `keep` significant bits cleared (v has at most 65 significant
// bits); v - result is exact.
Quad KeepLeadingBits(Quad v, int keep) {
  QuadBits bits = ToBits(v);
  const int clear = 113 - keep;  // fraction bits 0 .. clear-1
  if (clear >= 64) {
    bits.low = 0;
    bits.high &= ~((uint64_t{1} << (clear - 64)) - 1);
  } else {
    bits.low &= ~((uint64_t{1} << clear) - 1);
  }
  return FromBits(bits);
}

}  // namespace

SoftExtended soft_general::Add(SoftExtended a, SoftExtended b) {
  const Quad x = a.quad(), y = b.quad();
  const Quad r = x + y;
  if (!IsHalfway(r)) return SoftExtended::FromExact(Round64(r));
  // The sum's rounding error, exactly (two-sum).
  const Quad yy = r - x;
  const Quad error = (x - (r - yy)) + (y - yy);
  return SoftExtended::FromExact(Resolve(r, error));
}

SoftExtended soft_general::Multiply(SoftExtended a, SoftExtended b) {
  const Quad x = a.quad(), y = b.quad();
  const Quad r = x * y;
  if (!IsHalfway(r)) return SoftExtended::FromExact(Round64(r));
  // x and y in halves of 32 significant bits: every partial product and every partial sum
  // below is exact, so the last one is x * y - r.
  const Quad xh = KeepLeadingBits(x, 32), xl = x - xh;
  const Quad yh = KeepLeadingBits(y, 32), yl = y - yh;
  const Quad error = (((xh * yh - r) + xh * yl) + xl * yh) + xl * yl;
  return SoftExtended::FromExact(Resolve(r, error));
}

SoftExtended soft_general::Divide(SoftExtended a, SoftExtended b) {
  const Quad x = a.quad(), y = b.quad();
  const Quad r = x / y;
  if (!IsHalfway(r)) return SoftExtended::FromExact(Round64(r));
  // r has 65 significant bits; x - r * y exactly, from halves of r and y.
  const Quad rh = KeepLeadingBits(r, 33), rl = r - rh;
  const Quad yh = KeepLeadingBits(y, 32), yl = y - yh;
  const Quad residual = (((x - rh * yh) - rh * yl) - rl * yh) - rl * yl;
  // x / y - r has the sign of residual / y.
  return SoftExtended::FromExact(Resolve(r, y > 0 ? residual : -residual));
}

SoftExtended SquareRoot(SoftExtended a) {
  const Quad x = a.q_;
#if defined(__wasm__)
  const Quad r = sqrtl(x);
#else
  const Quad r = __builtin_sqrtf128(x);
#endif
  if (!IsHalfway(r)) return SoftExtended::FromExact(Round64(r));
  const Quad rh = KeepLeadingBits(r, 33), rl = r - rh;
  const Quad residual = ((x - rh * rh) - 2 * rh * rl) - rl * rl;
  return SoftExtended::FromExact(Resolve(r, residual));
}

}  // namespace toolkit
