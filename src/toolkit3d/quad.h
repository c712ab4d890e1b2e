// SPDX-License-Identifier: MIT
// The binary128 number the toolkit's own sine and cosine compute in, and its rounding to the
// extended format (64-bit significand, round to nearest, ties to even). Natively binary128 is
// GCC's __float128; in WebAssembly it is the compiler's long double. Internal to the toolkit.
#pragma once

#include <cstdint>

namespace toolkit::quad {

#if defined(__wasm__)
using Quad = long double;
#else
using Quad = __float128;
#endif
static_assert(sizeof(Quad) == 16, "binary128 expected");

// The 128 bits of a binary128 value, low word first (the little-endian layout of both builds).
struct QuadBits {
  uint64_t low, high;
};

constexpr Quad FromBits(QuadBits bits) { return __builtin_bit_cast(Quad, bits); }

constexpr QuadBits ToBits(Quad q) { return __builtin_bit_cast(QuadBits, q); }

// Rounds q to 64 significant bits, to nearest with ties to even, carrying into the exponent;
// the result is again a binary128 value. Zero, infinity and NaN pass unchanged; so do values
// whose exponent leaves fewer than 64 significant bits in the extended format's normal range
// (they do not arise in the toolkit's functions).
constexpr QuadBits RoundTo64Bits(QuadBits bits) {
  constexpr int FRACTION_BITS = 112;
  constexpr int KEPT_FRACTION_BITS = 63;  // the 64-bit significand's bits after the leading 1
  constexpr int DROPPED = FRACTION_BITS - KEPT_FRACTION_BITS;  // 49, all in the low word
  const uint64_t exponentField = (bits.high >> 48) & 0x7FFF;
  if (exponentField == 0 || exponentField == 0x7FFF) return bits;  // zero, subnormal, inf, NaN
  const uint64_t dropped = bits.low & ((uint64_t{1} << DROPPED) - 1);
  const uint64_t half = uint64_t{1} << (DROPPED - 1);
  QuadBits out = bits;
  out.low &= ~((uint64_t{1} << DROPPED) - 1);
  const bool lastKeptOdd = (bits.low >> DROPPED) & 1;
  if (dropped > half || (dropped == half && lastKeptOdd)) {
    // Add one unit in the last kept place; a carry runs through the fraction into the exponent.
    const uint64_t unit = uint64_t{1} << DROPPED;
    const uint64_t low = out.low + unit;
    if (low < out.low) ++out.high;
    out.low = low;
  }
  return out;
}

}  // namespace toolkit::quad
