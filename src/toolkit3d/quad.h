// The binary128 number the toolkit's own sine and cosine compute in, and its rounding to the
// extended format (64-bit significand, round to nearest, ties to even). Natively binary128 is
// GCC's __float128; in WebAssembly it is the compiler's long double. Internal to the toolkit.
#pragma once

#include <cstdint>
#include <cstring>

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

inline Quad FromBits(QuadBits bits) {
  Quad q;
  std::memcpy(&q, &bits, sizeof q);
  return q;
}

inline QuadBits ToBits(Quad q) {
  QuadBits bits;
  std::memcpy(&bits, &q, sizeof q);
  return bits;
}

// Rounds q to 64 significant bits, to nearest with ties to even, carrying into the exponent;
// the result is again a binary128 value. Zero, infinity and NaN pass unchanged; so do values
// whose exponent leaves fewer than 64 significant bits in the extended format's normal range
// (they do not arise in the toolkit's functions).
QuadBits RoundTo64Bits(QuadBits bits);

}  // namespace toolkit::quad
