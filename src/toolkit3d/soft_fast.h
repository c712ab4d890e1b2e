// SPDX-License-Identifier: MIT
// The common case of the software extended format's operations, on the bits of the binary128
// values that hold extended numbers: both operands zero or normal with an exponent well inside
// the range, so that no result can overflow, underflow or be special. The 64-bit significands
// are worked on directly: the exact sum or product in 128 bits (any bits beyond folded into the
// lowest one, which cannot move a rounding that happens 63 bits higher), rounded once to 64
// bits, to nearest with ties to even. Each function answers false where its case does not hold;
// the caller then takes the general path, which gives the same correctly rounded results.
// Internal to the toolkit (soft_extended.h, numbers.h).
#pragma once

#include <cstdint>

#include "toolkit3d/quad.h"

namespace toolkit::soft_fast {

using quad::QuadBits;

inline constexpr int BIAS = 16383;
inline constexpr uint64_t FRACTION_HIGH_MASK = (uint64_t{1} << 48) - 1;
inline constexpr uint64_t TOP_BIT = uint64_t{1} << 63;
// Biased exponents of the operands taken here: results, even of a quotient or product, stay far
// inside binary128's normal range (1..0x7FFE), and far below it the extended range is no matter.
inline constexpr uint64_t LOWEST_EXPONENT = BIAS - 0x1000;
inline constexpr uint64_t HIGHEST_EXPONENT = BIAS + 0x1000;

constexpr uint64_t ExponentField(QuadBits b) { return (b.high >> 48) & 0x7FFF; }
constexpr uint64_t SignBit(QuadBits b) { return b.high >> 63; }
constexpr bool IsZero(QuadBits b) { return (b.high << 1) == 0 && b.low == 0; }
constexpr bool IsModerate(QuadBits b) {
  const uint64_t e = ExponentField(b);
  return e >= LOWEST_EXPONENT && e <= HIGHEST_EXPONENT;
}
// The 64-bit significand, leading 1 included (the value has no bits below it).
constexpr uint64_t Significand(QuadBits b) {
  return TOP_BIT | (b.high & FRACTION_HIGH_MASK) << 15 | b.low >> 49;
}
// A value from its sign, biased exponent and 64-bit significand (leading 1 at bit 63).
constexpr QuadBits Pack(uint64_t sign, uint64_t exponent, uint64_t significand) {
  return {significand << 49,
          sign << 63 | exponent << 48 | ((significand >> 15) & FRACTION_HIGH_MASK)};
}
constexpr QuadBits Zero(uint64_t sign) { return {0, sign << 63}; }

// hi (leading 1 at bit 63) and the 64 bits below it in lo, rounded to 64 bits.
constexpr QuadBits RoundAndPack(uint64_t sign, uint64_t exponent, uint64_t hi, uint64_t lo) {
  if (lo > TOP_BIT || (lo == TOP_BIT && (hi & 1) != 0)) {
    ++hi;
    if (hi == 0) {  // the significand carried out: 2^64 is 2^63 one exponent up
      hi = TOP_BIT;
      ++exponent;
    }
  }
  return Pack(sign, exponent, hi);
}

inline constexpr uint64_t HALF_MASK = 0xFFFFFFFFu;

// a * b in full: the high and low 64 bits. WebAssembly multiplies 64 bits by 64 into the low 64
// only, so this is four products of 32-bit halves (natively too, so that the tests run this).
constexpr void MultiplyWide(uint64_t a, uint64_t b, uint64_t& hi, uint64_t& lo) {
  const uint64_t a0 = a & HALF_MASK, a1 = a >> 32, b0 = b & HALF_MASK, b1 = b >> 32;
  const uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const uint64_t middle = (p00 >> 32) + (p01 & HALF_MASK) + (p10 & HALF_MASK);
  lo = middle << 32 | (p00 & HALF_MASK);
  hi = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
}

// (hi * 2^64 + lo) / v for v with its top bit set and hi < v: the 64-bit quotient and the
// remainder. Long division in 32-bit digits, each estimated from the divisor's top digit and
// corrected (Knuth's algorithm D, as Hacker's Delight writes it for two digits).
constexpr uint64_t DivideWide(uint64_t hi, uint64_t lo, uint64_t v, uint64_t& remainder) {
  constexpr uint64_t DIGIT = uint64_t{1} << 32;
  const uint64_t v1 = v >> 32, v0 = v & HALF_MASK;
  const uint64_t u1 = lo >> 32, u0 = lo & HALF_MASK;
  uint64_t q1 = hi / v1, rest = hi - q1 * v1;
  while (q1 >= DIGIT || q1 * v0 > (rest << 32 | u1)) {
    --q1;
    rest += v1;
    if (rest >= DIGIT) break;
  }
  const uint64_t middle = (hi << 32 | u1) - q1 * v;  // mod 2^64: below v
  uint64_t q0 = middle / v1;
  rest = middle - q0 * v1;
  while (q0 >= DIGIT || q0 * v0 > (rest << 32 | u0)) {
    --q0;
    rest += v1;
    if (rest >= DIGIT) break;
  }
  remainder = (middle << 32 | u0) - q0 * v;
  return q1 << 32 | q0;
}

constexpr bool Multiply(QuadBits x, QuadBits y, QuadBits& out) {
  const uint64_t sign = SignBit(x) ^ SignBit(y);
  if (IsModerate(x) && IsModerate(y)) {
    uint64_t hi = 0, lo = 0;
    MultiplyWide(Significand(x), Significand(y), hi, lo);
    // The product of two significands in [2^63, 2^64) lies in [2^126, 2^128).
    uint64_t exponent = ExponentField(x) + ExponentField(y) - BIAS;
    if ((hi & TOP_BIT) != 0) {
      ++exponent;
    } else {
      hi = hi << 1 | lo >> 63;
      lo <<= 1;
    }
    out = RoundAndPack(sign, exponent, hi, lo);
    return true;
  }
  if ((IsZero(x) || IsModerate(x)) && (IsZero(y) || IsModerate(y))) {
    out = Zero(sign);  // one of them is zero
    return true;
  }
  return false;
}

constexpr bool Divide(QuadBits x, QuadBits y, QuadBits& out) {
  const uint64_t sign = SignBit(x) ^ SignBit(y);
  if (!IsModerate(y)) return false;
  if (IsZero(x)) {
    out = Zero(sign);
    return true;
  }
  if (!IsModerate(x)) return false;
  const uint64_t mx = Significand(x), my = Significand(y);
  uint64_t exponent = ExponentField(x) + BIAS - ExponentField(y);
  // The quotient's 64 bits from mx * 2^63 / my when the ratio is in [1, 2), else from
  // mx * 2^64 / my one exponent lower; both have their leading 1 at bit 63.
  uint64_t hi = mx, lo = 0;
  if (mx >= my) {
    hi = mx >> 1;
    lo = mx << 63;
  } else {
    --exponent;
  }
  uint64_t remainder = 0;
  uint64_t q = DivideWide(hi, lo, my, remainder);
  // The rest of the quotient is remainder / my: above, at or below a half.
  const uint64_t other = my - remainder;
  if (remainder > other || (remainder == other && (q & 1) != 0)) {
    ++q;
    if (q == 0) {
      q = TOP_BIT;
      ++exponent;
    }
  }
  out = Pack(sign, exponent, q);
  return true;
}

constexpr bool Add(QuadBits x, QuadBits y, QuadBits& out) {
  if (!IsModerate(x) || !IsModerate(y)) {
    const bool xZero = IsZero(x), yZero = IsZero(y);
    if (xZero && yZero) {
      out = Zero(SignBit(x) & SignBit(y));  // -0 only from -0 + -0, rounding to nearest
      return true;
    }
    if (xZero && IsModerate(y)) {
      out = y;
      return true;
    }
    if (yZero && IsModerate(x)) {
      out = x;
      return true;
    }
    return false;
  }
  uint64_t ex = ExponentField(x), ey = ExponentField(y);
  uint64_t mx = Significand(x), my = Significand(y);
  uint64_t sx = SignBit(x), sy = SignBit(y);
  // x the larger in magnitude.
  if (ex < ey || (ex == ey && mx < my)) {
    const uint64_t e = ex, m = mx, s = sx;
    ex = ey, mx = my, sx = sy;
    ey = e, my = m, sy = s;
  }
  // y's significand below x's, in 128 bits; what falls below them only sets the lowest bit.
  const uint64_t shift = ex - ey;
  uint64_t bh = 0, bl = 0;
  if (shift == 0) {
    bh = my;
  } else if (shift < 64) {
    bh = my >> shift;
    bl = my << (64 - shift);
  } else if (shift == 64) {
    bl = my;
  } else if (shift < 128) {
    bl = my >> (shift - 64) | ((my << (128 - shift)) != 0 ? 1 : 0);
  } else {
    bl = 1;
  }
  uint64_t hi = 0, lo = 0, exponent = ex;
  if (sx == sy) {
    lo = bl;
    hi = mx + bh;
    if (hi < mx) {  // a carry out: one bit right, the dropped one kept in the lowest
      lo = hi << 63 | lo >> 1 | (lo & 1);
      hi = TOP_BIT | hi >> 1;
      ++exponent;
    }
  } else {
    lo = 0 - bl;
    hi = mx - bh - (bl != 0 ? 1 : 0);
    if (hi == 0 && lo == 0) {
      out = Zero(0);  // x - x is +0, rounding to nearest
      return true;
    }
    // Cancellation: only where the shift was 0 or 1, so that the difference was exact.
    if (hi == 0) {
      hi = lo;
      lo = 0;
      exponent -= 64;
    }
    const int leading = __builtin_clzll(hi);
    if (leading != 0) {
      hi = hi << leading | lo >> (64 - leading);
      lo <<= leading;
      exponent -= static_cast<uint64_t>(leading);
    }
  }
  out = RoundAndPack(sx, exponent, hi, lo);
  return true;
}

// A double's value (normal or zero).
constexpr bool FromDouble(double d, QuadBits& out) {
  const auto bits = __builtin_bit_cast(uint64_t, d);
  const uint64_t sign = bits >> 63, exponent = (bits >> 52) & 0x7FF;
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  if (exponent == 0 && fraction == 0) {
    out = Zero(sign);
    return true;
  }
  if (exponent == 0 || exponent == 0x7FF) return false;
  out = {fraction << 60, sign << 63 | (exponent - 1023 + BIAS) << 48 | fraction >> 4};
  return true;
}

// The nearest double, ties to even, where it is normal (or zero).
constexpr bool ToDouble(QuadBits b, double& out) {
  const uint64_t sign = SignBit(b);
  if (IsZero(b)) {
    out = __builtin_bit_cast(double, sign << 63);
    return true;
  }
  if (!IsModerate(b)) return false;
  const uint64_t m = Significand(b);
  uint64_t kept = m >> 11;  // 53 bits
  const uint64_t dropped = m & 0x7FF;
  uint64_t exponent = ExponentField(b) - BIAS + 1023;
  if (dropped > 0x400 || (dropped == 0x400 && (kept & 1) != 0)) {
    ++kept;
    if (kept == uint64_t{1} << 53) {
      kept >>= 1;
      ++exponent;
    }
  }
  // The biased exponent wrapped below 1 or reached 2047: subnormal or infinite, not taken here.
  if (exponent - 1 >= 2046) return false;
  out =
      __builtin_bit_cast(double, sign << 63 | exponent << 52 | (kept & ((uint64_t{1} << 52) - 1)));
  return true;
}

// An integer of up to 64 bits, exactly.
constexpr QuadBits FromMagnitude(uint64_t sign, uint64_t magnitude) {
  if (magnitude == 0) return Zero(0);
  const int leading = __builtin_clzll(magnitude);
  return Pack(sign, static_cast<uint64_t>(BIAS + 63 - leading), magnitude << leading);
}

// To a 32-bit integer: toward zero, or to nearest with ties to even; false where the value is
// not zero or moderate, or the result is outside the 32-bit range.
constexpr bool ToInt32(QuadBits b, bool nearest, int32_t& out) {
  if (IsZero(b)) {
    out = 0;
    return true;
  }
  if (!IsModerate(b)) return false;
  const int exponent = static_cast<int>(ExponentField(b)) - BIAS;
  if (exponent > 30) return false;
  if (exponent < -1) {
    out = 0;  // below a half in magnitude
    return true;
  }
  const uint64_t m = Significand(b);
  uint64_t whole = exponent < 0 ? 0 : m >> (63 - exponent);
  if (nearest) {
    const uint64_t fraction = exponent < 0 ? m : m << (exponent + 1);  // binary point on top
    if (fraction > TOP_BIT || (fraction == TOP_BIT && (whole & 1) != 0)) ++whole;
    if (whole > (uint64_t{1} << 31) || (whole == (uint64_t{1} << 31) && SignBit(b) == 0)) {
      return false;
    }
  }
  const auto value = static_cast<int64_t>(whole);
  out = static_cast<int32_t>(SignBit(b) != 0 ? -value : value);
  return true;
}

// x <=> y as -1, 0, 1, where neither is a NaN; false where one is.
constexpr bool Compare(QuadBits x, QuadBits y, int& out) {
  const auto isNaN = [](QuadBits b) {
    return ExponentField(b) == 0x7FFF && ((b.high & FRACTION_HIGH_MASK) != 0 || b.low != 0);
  };
  if (isNaN(x) || isNaN(y)) return false;
  // Sign and magnitude as one ordered 128-bit key; both zeros are +0.
  const auto key = [](QuadBits b) {
    if (IsZero(b)) b = Zero(0);
    return SignBit(b) != 0 ? QuadBits{~b.low, ~b.high} : QuadBits{b.low, b.high | TOP_BIT};
  };
  const QuadBits kx = key(x), ky = key(y);
  if (kx.high != ky.high) {
    out = kx.high < ky.high ? -1 : 1;
  } else if (kx.low != ky.low) {
    out = kx.low < ky.low ? -1 : 1;
  } else {
    out = 0;
  }
  return true;
}

}  // namespace toolkit::soft_fast
