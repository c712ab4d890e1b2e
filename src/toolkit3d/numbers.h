// SPDX-License-Identifier: MIT
// Number formats and conversions that every computing part follows, the angle unit with its sine
// and cosine tables, and the pseudo-random generator.
//
// Expressions are evaluated in Extended (the x87 extended format, 64-bit significand); a value is
// rounded only when it is stored, to the type of the variable: double, float or Real48, the
// 6-byte real of the original run-time. Pixels are made from results by Trunc or Round, which
// differ exactly where it matters (Round ties to even).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "toolkit3d/soft_extended.h"

namespace toolkit {

// The extended-precision number every floating-point expression is evaluated in: the x87's
// 80-bit format, natively long double; in WebAssembly, which has no such format, the software
// model of it (soft_extended.h), which rounds every operation the same way (a native build can
// choose it too, to check it against the FPU: DEMO_SOFT_EXTENDED). Parts write their arithmetic
// on Extended and call the functions below, never the C library's; a value leaves Extended only
// through an explicit conversion (static_cast<double>, a Real48 store, Trunc, Round).
#if defined(__wasm__) || defined(DEMO_SOFT_EXTENDED)
using Extended = SoftExtended;
#else
using Extended = long double;
#endif

#if !(defined(__wasm__) || defined(DEMO_SOFT_EXTENDED))
inline long double Abs(long double x) { return fabsl(x); }
inline bool IsNaN(long double x) { return std::isnan(x); }
inline bool IsInf(long double x) { return std::isinf(x); }
inline bool IsFinite(long double x) { return std::isfinite(x); }
#endif

// ---------------------------------------------------------------------------------------------
// The 6-byte real

// Storage layout of the 6-byte real: byte 0 the exponent e with bias 129 (e = 0 is the value 0),
// bytes 1..5 little-endian with the 39-bit fraction in the low 39 bits and the sign in the top bit
// of byte 5; value = (-1)^sign * (1 + f / 2^39) * 2^(e - 129).
inline constexpr int REAL48_BIAS = 129;
inline constexpr int REAL48_SIGNIFICANT_BITS = 40;  // the leading 1 and 39 fraction bits

namespace detail {
// The rounding below on the bits of the extended format itself, for every input: the one the
// quick path falls back to.
Extended RoundToReal48Bits(Extended x);
}  // namespace detail

// Rounds x to the 6-byte real format: keeps the top 40 significant bits and rounds half away
// from zero on the next bit alone; a carry out of the significand raises the exponent. A result
// below 2^-128 in magnitude becomes 0; one of 2^127 or more (exponent above 255) ends the program
// with run-time error 205, a NaN with error 207. The result as a double, which holds it exactly.
//
// Every arithmetic store goes through here, so the common case is inline and stays in registers:
// x rounded to a double keeps x's top 41 bits unless the rounding carried into them, and a carry
// leaves the double's 12 bits below those 41 all zero. So where those bits are not all zero, or
// the double is x exactly, the 6-byte real comes from the double's bits: half an ulp of the 40th
// bit added to the magnitude (a carry runs into the exponent, as it should), the 13 bits below it
// cleared. Exponents near the format's limits, errors and the doubtful case take the full path.
#if defined(__wasm__) || defined(DEMO_SOFT_EXTENDED)
inline double RoundToReal48Double(Extended x) {
  return static_cast<double>(detail::RoundToReal48Bits(x));
}
#else
inline double RoundToReal48Double(Extended x) {
  constexpr int kLowBits = 53 - REAL48_SIGNIFICANT_BITS;  // 13 fraction bits dropped
  constexpr uint64_t kLowMask = (uint64_t{1} << kLowBits) - 1;
  constexpr uint64_t kBelowRoundBit = (uint64_t{1} << (kLowBits - 1)) - 1;
  constexpr int kDoubleBias = 1023;
  // Exponents whose result, even after a carry, keeps an exponent byte of 1..255.
  constexpr int kLowestExponent = 1 - REAL48_BIAS;     // -128
  constexpr int kHighestExponent = 254 - REAL48_BIAS;  // 125
  const double d = static_cast<double>(x);
  const uint64_t bits = __builtin_bit_cast(uint64_t, d);
  const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
  const bool inRange = static_cast<unsigned>(biased - (kDoubleBias + kLowestExponent)) <=
                       static_cast<unsigned>(kHighestExponent - kLowestExponent);
  if (inRange && ((bits & kBelowRoundBit) != 0 || static_cast<long double>(d) == x)) {
    return __builtin_bit_cast(double, (bits + (kBelowRoundBit + 1)) & ~kLowMask);
  }
  // Zero, or a magnitude so far below 2^-128 that even the double lost it.
  if ((bits << 1) == 0) return 0.0;
  return static_cast<double>(detail::RoundToReal48Bits(x));
}
#endif
inline Extended RoundToReal48(Extended x) { return RoundToReal48Double(x); }

// A value held in the 6-byte real format. Storing (construction or assignment from any floating
// or integer value) rounds as RoundToReal48; reading yields the stored value exactly as an
// Extended, so a Real48 takes part in extended-precision expressions directly. The value is kept
// in a double, which holds every 6-byte real exactly.
class Real48 {
 public:
  constexpr Real48() = default;
  Real48(Extended x) : value_(RoundToReal48Double(x)) {}  // NOLINT: a store
  template <typename T>
  requires std::is_arithmetic_v<T> Real48(T x)
      : Real48(Extended(x)) {}                  // NOLINT: a store, by way of Extended
  operator Extended() const { return value_; }  // NOLINT: a load

  // The six bytes of the storage layout, and back.
  void ToBytes(uint8_t bytes[6]) const;
  static Real48 FromBytes(const uint8_t bytes[6]);

 private:
  double value_ = 0.0;
};

// ---------------------------------------------------------------------------------------------
// Conversions to integers and elementary functions

namespace detail {

// 1.5 * 2^(digits - 1): added to a value of smaller magnitude it leaves no fraction bits, so the
// FPU rounds the sum to a whole number, to nearest with ties to even (the rounding nothing in the
// program changes); subtracting it again is exact. The conversions run per pixel, so they are
// inline and avoid both a library call and a switch of the rounding mode.
inline constexpr double WHOLE_NUMBER_BIAS = 0x1.8p63;  // the extended format's 64 digits

inline Extended NearestWhole(Extended x) {
  const Extended bias = WHOLE_NUMBER_BIAS;
  return (x + bias) - bias;
}

// A whole number (or NaN) to 32 bits; outside the range, error 207 at the conversion's site.
inline bool FitsInt32(Extended whole) {
  return whole >= Extended(std::numeric_limits<int32_t>::min()) &&
         whole <= Extended(std::numeric_limits<int32_t>::max());
}
[[noreturn]] void TruncFault();
[[noreturn]] void RoundFault();

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__)) && !defined(DEMO_SOFT_EXTENDED)
#define TOOLKIT_X87_INTEGER_STORE 1
// (Extended is long double here.) The FPU's own stores to a 64-bit integer: no bias arithmetic, no
// detour through double, no switch of the control word and no branch on the value (its sign and the
// way it rounds are as good as random from one pixel to the next). A NaN or a magnitude of 2^63 or
// more stores the integer indefinite, INT64_MIN, which the 32-bit range test then refuses. Rounds
// as the control word says: to nearest, ties to even.
inline int64_t StoreRounded(long double x) {
  int64_t whole;
  __asm__("fistpll %0" : "=m"(whole) : "t"(x) : "st");
  return whole;
}
// Truncates whatever the control word says (an SSE3 instruction).
inline int64_t StoreTruncated(long double x) {
  int64_t whole;
  __asm__("fisttpll %0" : "=m"(whole) : "t"(x) : "st");
  return whole;
}
// Whether the processor has the truncating store: false until the program's start-up has asked,
// which only means the other way is taken meanwhile.
inline const bool HAS_TRUNCATING_STORE =
    (__builtin_cpu_init(), __builtin_cpu_supports("sse3") != 0);
// Truncation without it: rounded on the magnitude, one step back toward zero where that went up,
// then the sign.
inline int64_t TruncatedByRoundedStore(long double x) {
  const long double magnitude = fabsl(x);
  int64_t whole = StoreRounded(magnitude);
  if (whole < 0) return whole;  // the integer indefinite
  whole -= static_cast<long double>(whole) > magnitude;
  return x < 0.0L ? -whole : whole;
}
inline bool InInt32(int64_t whole) { return whole >= INT32_MIN && whole <= INT32_MAX; }
#endif

}  // namespace detail

// Toward zero. A NaN or a result outside the 32-bit range ends the program with error 207.
inline int32_t Trunc(Extended x) {
#ifdef TOOLKIT_X87_INTEGER_STORE
  const int64_t whole =
      detail::HAS_TRUNCATING_STORE ? detail::StoreTruncated(x) : detail::TruncatedByRoundedStore(x);
  if (!detail::InInt32(whole)) detail::TruncFault();
  return static_cast<int32_t>(whole);
#else
  int32_t quick = 0;
  if (soft_fast::ToInt32(x.bits(), false, quick)) return quick;
  Extended whole = detail::NearestWhole(x);
  if (x >= 0 && whole > x) whole -= 1;
  if (x < 0 && whole < x) whole += 1;
  if (!detail::FitsInt32(whole)) detail::TruncFault();
  return static_cast<int32_t>(static_cast<double>(whole));  // exact
#endif
}
// To nearest, ties to even (Round(2.5) = 2, Round(3.5) = 4). Outside the 32-bit range: error 207.
inline int32_t Round(Extended x) {
#ifdef TOOLKIT_X87_INTEGER_STORE
  const int64_t whole = detail::StoreRounded(x);
  if (!detail::InInt32(whole)) detail::RoundFault();
  return static_cast<int32_t>(whole);
#else
  int32_t quick = 0;
  if (soft_fast::ToInt32(x.bits(), true, quick)) return quick;
  const Extended whole = detail::NearestWhole(x);
  if (!detail::FitsInt32(whole)) detail::RoundFault();
  return static_cast<int32_t>(static_cast<double>(whole));  // exact
#endif
}

// Sine and cosine of radians, correctly rounded to the extended format (the toolkit's own, so
// every build gives the same bits). Infinity and NaN give NaN.
Extended Sin(Extended x);
Extended Cos(Extended x);
// A negative argument is an invalid operation: error 207.
Extended Sqrt(Extended x);
// a / b in extended precision. A finite non-zero value over 0 ends the program with error 200;
// 0 / 0 (and infinity / infinity) is an invalid operation, error 207; an overflow is error 205.
// A finite quotient needs no test beyond its own (the parts divide per vertex).
Extended DivideSpecial(Extended a, Extended b);  // the quotients that are not finite
inline Extended Divide(Extended a, Extended b) {
  const Extended quotient = a / b;
  if (IsFinite(quotient)) return quotient;
  return DivideSpecial(a, b);
}

// ---------------------------------------------------------------------------------------------
// Angles

// One angle index in radians: the decimal constant in extended precision (about pi / 360).
inline constexpr Extended ANGLE_STEP = 0.00872664625L;
inline constexpr int ANGLE_MIN = -360;
inline constexpr int ANGLE_MAX = 360;

// k * ANGLE_STEP in extended precision, stored as a 6-byte real.
Real48 DegToRad(int16_t k);

// A table of doubles indexed by an angle index -360..360.
struct AngleTable {
  double value[ANGLE_MAX - ANGLE_MIN + 1];
  double operator[](int k) const { return value[k - ANGLE_MIN]; }
  double& operator[](int k) { return value[k - ANGLE_MIN]; }
};

// Sine and cosine of DegToRad(k) for k = -359..360, filled by InitToolkit (BuildAngleTables).
// Index -360 is never filled and holds 0.0 in both.
extern AngleTable SinTable;
extern AngleTable CosTable;

// Fills both tables from index -359 upward, the sine before the cosine for each index. Filling
// them again gives the same values.
void BuildAngleTables();

// ---------------------------------------------------------------------------------------------
// Random numbers

extern uint32_t randSeed;  // 0 at program start

// Advances randSeed := randSeed * 134775813 + 1 (mod 2^32) and returns (randSeed * n) div 2^32,
// a value in 0 .. n - 1 (0 when n = 0).
uint16_t Random(uint16_t n);
// Seeds randSeed from the DOS time of day: (seconds * 256 + hundredths) * 65536 +
// (hours * 256 + minutes).
void Randomize();

// ---------------------------------------------------------------------------------------------
// Start-up

// Program start: randSeed 0, no letter blocks, the angle tables all 0.0.
void ResetToolkit();

// Allocates the vector letters' two heap blocks (letterPoints, 62 bytes, then letterEdges, 800
// bytes) and fills the angle tables.
void InitToolkit();

}  // namespace toolkit
