// SPDX-License-Identifier: MIT
// The x87 extended format in software: a binary128 value that always holds a number of the
// extended format (64-bit significand, the same 15-bit exponent), and arithmetic that rounds
// every result once to 64 bits, to nearest with ties to even, as the FPU does in its extended
// precision mode. It stands in for long double where the compiler has no x87 format
// (WebAssembly); natively it is built too, so that tests can hold it against the FPU.
//
// Where both operands are zero or normal numbers of moderate exponent (everything the parts
// compute), an operation works on the 64-bit significands themselves: the exact result in 128
// bits (the bits beyond them folded into the lowest one), rounded once (soft_fast below, inline:
// the parts run it per pixel). Otherwise it is done in binary128 and then rounded to 64 bits.
// That double rounding can only go wrong when the binary128 result lies exactly halfway between
// two extended numbers; then the exact residual of the operation decides (see Resolve in
// soft_extended.cpp). Both ways give the correctly rounded result, so the same bits. Subnormal
// results of the extended format are not modelled: they keep binary128's wider range.
#pragma once

#include <concepts>
#include <cstdint>

#include "toolkit3d/quad.h"
#include "toolkit3d/soft_fast.h"

namespace toolkit {

class SoftExtended {
 public:
  using Quad = quad::Quad;

  constexpr SoftExtended() = default;
  template <std::integral I>
  constexpr SoftExtended(I v) : q_(FromInteger(v)) {}            // NOLINT: exact up to 2^64
  constexpr SoftExtended(float v) : q_(static_cast<Quad>(v)) {}  // NOLINT: exact
  constexpr SoftExtended(double v) : q_(FromDouble(v)) {}        // NOLINT: exact
  // From a binary128 value, rounded to 64 bits (in WebAssembly a long double literal such as
  // 0.04L is binary128, so a constant takes this path).
  constexpr SoftExtended(Quad v) : q_(Round(v)) {}  // NOLINT: a store
#if !defined(__wasm__)
  // Natively, from and to the FPU's own format: both exact.
  constexpr SoftExtended(long double v) : q_(static_cast<Quad>(v)) {}  // NOLINT: exact
  explicit operator long double() const { return static_cast<long double>(q_); }
#endif
  static constexpr SoftExtended FromQuad(Quad v) { return FromExact(Round(v)); }
  // A value that already has at most 64 significant bits.
  static constexpr SoftExtended FromExact(Quad v) {
    SoftExtended e;
    e.q_ = v;
    return e;
  }

  explicit operator double() const {  // one rounding
    double d = 0;
    if (soft_fast::ToDouble(quad::ToBits(q_), d)) return d;
    return static_cast<double>(q_);
  }
  explicit operator float() const { return static_cast<float>(q_); }  // one rounding
  template <std::integral I>
  explicit operator I() const {
    return static_cast<I>(q_);  // toward zero
  }
  constexpr Quad quad() const { return q_; }
  constexpr quad::QuadBits bits() const { return quad::ToBits(q_); }

  friend inline SoftExtended operator+(SoftExtended a, SoftExtended b);
  friend inline SoftExtended operator-(SoftExtended a, SoftExtended b);
  friend inline SoftExtended operator*(SoftExtended a, SoftExtended b);
  friend inline SoftExtended operator/(SoftExtended a, SoftExtended b);
  friend constexpr SoftExtended operator-(SoftExtended a) { return FromExact(-a.q_); }
  friend constexpr SoftExtended operator+(SoftExtended a) { return a; }
  SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
  SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
  SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
  SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

  // A NaN is unordered: every comparison but != is false, as binary128's own.
  friend constexpr bool operator==(SoftExtended a, SoftExtended b) {
    int c = 0;
    return soft_fast::Compare(a.bits(), b.bits(), c) ? c == 0 : a.q_ == b.q_;
  }
  friend constexpr bool operator!=(SoftExtended a, SoftExtended b) { return !(a == b); }
  friend constexpr bool operator<(SoftExtended a, SoftExtended b) {
    int c = 0;
    return soft_fast::Compare(a.bits(), b.bits(), c) ? c < 0 : a.q_ < b.q_;
  }
  friend constexpr bool operator<=(SoftExtended a, SoftExtended b) {
    int c = 0;
    return soft_fast::Compare(a.bits(), b.bits(), c) ? c <= 0 : a.q_ <= b.q_;
  }
  friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
  friend constexpr bool operator>=(SoftExtended a, SoftExtended b) { return b <= a; }

  // The correctly rounded square root (no check of the sign: the caller's).
  friend SoftExtended SquareRoot(SoftExtended a);

 private:
  static constexpr Quad Round(Quad v) {
    return quad::FromBits(quad::RoundTo64Bits(quad::ToBits(v)));
  }
  template <std::integral I>
  static constexpr Quad FromInteger(I v) {
    if constexpr (sizeof(I) <= sizeof(uint64_t)) {
      const bool negative = v < 0;
      const auto u = static_cast<uint64_t>(v);
      return quad::FromBits(soft_fast::FromMagnitude(negative ? 1 : 0, negative ? 0 - u : u));
    } else {
      return Round(static_cast<Quad>(v));
    }
  }
  static constexpr Quad FromDouble(double v) {
    quad::QuadBits b{};
    if (soft_fast::FromDouble(v, b)) return quad::FromBits(b);
    return static_cast<Quad>(v);
  }

  Quad q_ = 0;
};

// The operators are declared in the namespace too, not only as friends: a type that converts to
// SoftExtended (Real48) then takes part in expressions as the FPU's operands do.
inline SoftExtended operator+(SoftExtended a, SoftExtended b);
inline SoftExtended operator-(SoftExtended a, SoftExtended b);
inline SoftExtended operator*(SoftExtended a, SoftExtended b);
inline SoftExtended operator/(SoftExtended a, SoftExtended b);
constexpr SoftExtended operator-(SoftExtended a);
constexpr SoftExtended operator+(SoftExtended a);
constexpr bool operator==(SoftExtended a, SoftExtended b);
constexpr bool operator!=(SoftExtended a, SoftExtended b);
constexpr bool operator<(SoftExtended a, SoftExtended b);
constexpr bool operator<=(SoftExtended a, SoftExtended b);
constexpr bool operator>(SoftExtended a, SoftExtended b);
constexpr bool operator>=(SoftExtended a, SoftExtended b);
SoftExtended SquareRoot(SoftExtended a);

namespace soft_general {
// The operations in binary128 and then rounded, for the operands soft_fast does not take.
SoftExtended Add(SoftExtended a, SoftExtended b);
SoftExtended Multiply(SoftExtended a, SoftExtended b);
SoftExtended Divide(SoftExtended a, SoftExtended b);
}  // namespace soft_general

inline SoftExtended operator+(SoftExtended a, SoftExtended b) {
  quad::QuadBits r{};
  if (soft_fast::Add(a.bits(), b.bits(), r)) return SoftExtended::FromExact(quad::FromBits(r));
  return soft_general::Add(a, b);
}
inline SoftExtended operator-(SoftExtended a, SoftExtended b) { return a + (-b); }
inline SoftExtended operator*(SoftExtended a, SoftExtended b) {
  quad::QuadBits r{};
  if (soft_fast::Multiply(a.bits(), b.bits(), r)) {
    return SoftExtended::FromExact(quad::FromBits(r));
  }
  return soft_general::Multiply(a, b);
}
inline SoftExtended operator/(SoftExtended a, SoftExtended b) {
  quad::QuadBits r{};
  if (soft_fast::Divide(a.bits(), b.bits(), r)) return SoftExtended::FromExact(quad::FromBits(r));
  return soft_general::Divide(a, b);
}

// The magnitude (the sign bit cleared), and the classes of value the FPU tells apart.
inline SoftExtended Abs(SoftExtended a) {
  quad::QuadBits bits = quad::ToBits(a.quad());
  bits.high &= ~(uint64_t{1} << 63);
  return SoftExtended::FromExact(quad::FromBits(bits));
}
inline bool IsFinite(SoftExtended a) { return soft_fast::ExponentField(a.bits()) != 0x7FFF; }
inline bool IsNaN(SoftExtended a) {
  const quad::QuadBits b = a.bits();
  return !IsFinite(a) && ((b.high & soft_fast::FRACTION_HIGH_MASK) != 0 || b.low != 0);
}
inline bool IsInf(SoftExtended a) { return !IsFinite(a) && !IsNaN(a); }

}  // namespace toolkit
