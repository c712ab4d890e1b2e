// SPDX-License-Identifier: MIT
#include "toolkit3d/numbers.h"

#include <cstring>
#include <limits>

#include "platform/pc.h"
#include "toolkit3d/letters.h"
#include "toolkit3d/quad.h"

namespace toolkit {

AngleTable SinTable{};
AngleTable CosTable{};
uint32_t randSeed = 0;

namespace {

// Failure sites of the run-time's error exit (they give the reported address).
constexpr const char* SITE_REAL48_STORE = "toolkit3d: store to a 6-byte real";
constexpr const char* SITE_TRUNC = "toolkit3d: Trunc";
constexpr const char* SITE_ROUND = "toolkit3d: Round";
constexpr const char* SITE_SQRT = "toolkit3d: Sqrt";
constexpr const char* SITE_DIVIDE = "toolkit3d: floating-point division";

constexpr int ERROR_DIVISION_BY_ZERO = 200;
constexpr int ERROR_OVERFLOW = 205;
constexpr int ERROR_INVALID_OPERATION = 207;

constexpr uint32_t RANDOM_MULTIPLIER = 134775813u;

// The fields of an extended number as the x87 keeps them: the 64-bit significand with its
// integer bit, then sign and exponent (binary128 has the same sign and exponent fields, and the
// 63 fraction bits of an extended number at the top of its fraction).
struct ExtendedBits {
  uint64_t significand;
  uint16_t signAndExponent;
};
constexpr int EXTENDED_BIAS = 16383;
constexpr uint16_t EXTENDED_EXPONENT_MASK = 0x7FFF;
// Bits of the 64-bit significand below the 40 the 6-byte real keeps.
constexpr int DROPPED_BITS = 64 - REAL48_SIGNIFICANT_BITS;

#if defined(__wasm__) || defined(DEMO_SOFT_EXTENDED)
constexpr int QUAD_FRACTION_BITS_IN_HIGH = 48;
constexpr int QUAD_DROPPED_BITS = 112 - 63;

ExtendedBits ToBits(Extended x) {
  const quad::QuadBits q = quad::ToBits(x.quad());
  const auto signAndExponent = static_cast<uint16_t>(q.high >> QUAD_FRACTION_BITS_IN_HIGH);
  const uint64_t fraction = (q.high << (64 - QUAD_FRACTION_BITS_IN_HIGH) >> 1) |
                            (q.low >> QUAD_DROPPED_BITS);  // the top 63 fraction bits
  const bool normal = (signAndExponent & EXTENDED_EXPONENT_MASK) != 0;
  return {(normal ? uint64_t{1} << 63 : 0) | fraction, signAndExponent};
}

// e is a normal number or zero.
Extended FromBits(ExtendedBits e) {
  const uint64_t fraction = e.significand & ~(uint64_t{1} << 63);
  const quad::QuadBits q = {
      fraction << QUAD_DROPPED_BITS,
      (uint64_t{e.signAndExponent} << QUAD_FRACTION_BITS_IN_HIGH) | (fraction >> 15)};
  return Extended::FromExact(quad::FromBits(q));
}
#else
static_assert(std::numeric_limits<long double>::digits == 64, "long double must be x87 extended");

ExtendedBits ToBits(Extended x) {
  ExtendedBits e{};
  std::memcpy(&e, &x, 10);
  return e;
}

Extended FromBits(ExtendedBits e) {
  Extended x = 0;
  std::memcpy(&x, &e, 10);
  return x;
}
#endif

}  // namespace

Extended detail::RoundToReal48Bits(Extended x) {
  ExtendedBits e = ToBits(x);
  const int biasedExponent = e.signAndExponent & EXTENDED_EXPONENT_MASK;
  if (biasedExponent == EXTENDED_EXPONENT_MASK) {  // infinity or NaN
    const bool infinity = (e.significand << 1) == 0;
    pc::RuntimeError(infinity ? ERROR_OVERFLOW : ERROR_INVALID_OPERATION, SITE_REAL48_STORE);
  }
  if (biasedExponent == 0 || (e.significand >> 63) == 0) return 0;  // zero, denormal
  // |x| = significand / 2^63 * 2^exponent. Keep the top 40 bits; the next bit alone rounds
  // (half away from zero); a carry out of the 40 bits raises the exponent.
  int exponent = biasedExponent - EXTENDED_BIAS;
  uint64_t kept = (e.significand >> DROPPED_BITS) + ((e.significand >> (DROPPED_BITS - 1)) & 1);
  if (kept >> REAL48_SIGNIFICANT_BITS) {
    kept >>= 1;
    ++exponent;
  }
  // The 6-byte real's exponent byte is exponent + 129: 1..255.
  if (exponent + REAL48_BIAS > 255) pc::RuntimeError(ERROR_OVERFLOW, SITE_REAL48_STORE);
  if (exponent + REAL48_BIAS < 1) return 0;
  e.significand = kept << DROPPED_BITS;
  e.signAndExponent =
      static_cast<uint16_t>((e.signAndExponent & 0x8000) | (exponent + EXTENDED_BIAS));
  return FromBits(e);
}

void Real48::ToBytes(uint8_t bytes[6]) const {
  std::memset(bytes, 0, 6);
  if (value_ == 0.0) return;
  int exponent = 0;
  const double fraction = frexp(fabs(value_), &exponent);  // value = fraction * 2^exponent
  // value = (1 + f / 2^39) * 2^(exponent - 1)
  bytes[0] = static_cast<uint8_t>(exponent - 1 + REAL48_BIAS);
  const auto significand = static_cast<uint64_t>(ldexp(fraction, REAL48_SIGNIFICANT_BITS));
  const uint64_t f = significand & ((uint64_t{1} << 39) - 1);
  for (int i = 0; i < 5; ++i) bytes[1 + i] = static_cast<uint8_t>(f >> (8 * i));
  if (value_ < 0) bytes[5] |= 0x80;
}

Real48 Real48::FromBytes(const uint8_t bytes[6]) {
  if (bytes[0] == 0) return Real48();
  uint64_t f = 0;
  for (int i = 0; i < 5; ++i) f |= static_cast<uint64_t>(bytes[1 + i]) << (8 * i);
  const bool negative = (f >> 39) & 1;
  f &= (uint64_t{1} << 39) - 1;
  // 40 significant bits and an exponent of -128..126: exact in a double.
  const double magnitude =
      std::ldexp(static_cast<double>((uint64_t{1} << 39) | f), bytes[0] - REAL48_BIAS - 39);
  return Real48(Extended(negative ? -magnitude : magnitude));  // exact: already in the format
}

namespace detail {

void TruncFault() { pc::RuntimeError(ERROR_INVALID_OPERATION, SITE_TRUNC); }
void RoundFault() { pc::RuntimeError(ERROR_INVALID_OPERATION, SITE_ROUND); }

}  // namespace detail

Extended Sqrt(Extended x) {
  if (x < 0 || IsNaN(x)) pc::RuntimeError(ERROR_INVALID_OPERATION, SITE_SQRT);
#if defined(__wasm__) || defined(DEMO_SOFT_EXTENDED)
  return SquareRoot(x);
#else
  return sqrtl(x);
#endif
}

// The FPU's exceptions for a division, with invalid operation, zero divide and overflow
// unmasked: 0 / 0 and infinity / infinity are invalid operations (not divisions by zero); a
// finite non-zero value over 0 is a division by zero; infinity / 0 and quiet NaNs pass without a
// fault; a quotient beyond the extended range overflows.
Extended DivideSpecial(Extended a, Extended b) {
  if (IsNaN(a) || IsNaN(b)) return a / b;
  const bool zeroOverZero = a == 0 && b == 0;
  if (zeroOverZero || (IsInf(a) && IsInf(b))) {
    pc::RuntimeError(ERROR_INVALID_OPERATION, SITE_DIVIDE);
  }
  if (b == 0 && !IsInf(a)) pc::RuntimeError(ERROR_DIVISION_BY_ZERO, SITE_DIVIDE);
  const Extended quotient = a / b;
  if (IsInf(quotient) && !IsInf(a)) pc::RuntimeError(ERROR_OVERFLOW, SITE_DIVIDE);
  return quotient;
}

Real48 DegToRad(int16_t k) { return Real48(Extended(k) * ANGLE_STEP); }

void BuildAngleTables() {
  for (int i = 1; i <= 720; ++i) {
    const int k = i - 360;
    SinTable[k] = static_cast<double>(Sin(DegToRad(static_cast<int16_t>(k))));
    CosTable[k] = static_cast<double>(Cos(DegToRad(static_cast<int16_t>(k))));
  }
}

uint16_t Random(uint16_t n) {
  randSeed = randSeed * RANDOM_MULTIPLIER + 1u;
  return static_cast<uint16_t>((static_cast<uint64_t>(randSeed) * n) >> 32);
}

void Randomize() {
  const pc::TimeOfDay t = pc::GetTimeOfDay();
  const uint32_t high = static_cast<uint32_t>(t.seconds) * 256u + t.hundredths;
  const uint32_t low = static_cast<uint32_t>(t.hours) * 256u + t.minutes;
  randSeed = high * 65536u + low;
}

void ResetToolkit() {
  randSeed = 0;
  letterPoints = nullptr;
  letterEdges = nullptr;
  SinTable = AngleTable{};
  CosTable = AngleTable{};
}

void InitToolkit() {
  letterPoints =
      static_cast<PolygonPoint*>(pc::GetMem(LETTER_POINTS_BYTES, "toolkit3d: letterPoints"));
  letterEdges = static_cast<EdgeEntry*>(pc::GetMem(LETTER_EDGES_BYTES, "toolkit3d: letterEdges"));
  BuildAngleTables();
}

}  // namespace toolkit
