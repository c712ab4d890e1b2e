// SPDX-License-Identifier: MIT
// The x87 extended format in software: a binary128 value that always holds a number of the
// extended format (64-bit significand, the same 15-bit exponent), and arithmetic that rounds
// every result once to 64 bits, to nearest with ties to even, as the FPU does in its extended
// precision mode. It stands in for long double where the compiler has no x87 format
// (WebAssembly); natively it is built too, so that tests can hold it against the FPU.
//
// Each operation is done in binary128 and then rounded to 64 bits. That double rounding can only
// go wrong when the binary128 result lies exactly halfway between two extended numbers; then the
// exact residual of the operation decides (see Resolve in soft_extended.cpp). Subnormal results
// of the extended format are not modelled: they keep binary128's wider range.
#pragma once

#include <concepts>
#include <cstdint>

#include "toolkit3d/quad.h"

namespace toolkit {

class SoftExtended {
 public:
  using Quad = quad::Quad;

  constexpr SoftExtended() = default;
  template <std::integral I>
  constexpr SoftExtended(I v) : q_(Round(static_cast<Quad>(v))) {}  // NOLINT: exact up to 2^64
  constexpr SoftExtended(float v) : q_(static_cast<Quad>(v)) {}     // NOLINT: exact
  constexpr SoftExtended(double v) : q_(static_cast<Quad>(v)) {}    // NOLINT: exact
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

  explicit operator double() const { return static_cast<double>(q_); }  // one rounding
  explicit operator float() const { return static_cast<float>(q_); }    // one rounding
  template <std::integral I>
  explicit operator I() const {
    return static_cast<I>(q_);  // toward zero
  }
  constexpr Quad quad() const { return q_; }

  friend SoftExtended operator+(SoftExtended a, SoftExtended b);
  friend SoftExtended operator-(SoftExtended a, SoftExtended b);
  friend SoftExtended operator*(SoftExtended a, SoftExtended b);
  friend SoftExtended operator/(SoftExtended a, SoftExtended b);
  friend constexpr SoftExtended operator-(SoftExtended a) { return FromExact(-a.q_); }
  friend constexpr SoftExtended operator+(SoftExtended a) { return a; }
  SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
  SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
  SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
  SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

  friend constexpr bool operator==(SoftExtended a, SoftExtended b) { return a.q_ == b.q_; }
  friend constexpr bool operator!=(SoftExtended a, SoftExtended b) { return a.q_ != b.q_; }
  friend constexpr bool operator<(SoftExtended a, SoftExtended b) { return a.q_ < b.q_; }
  friend constexpr bool operator<=(SoftExtended a, SoftExtended b) { return a.q_ <= b.q_; }
  friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return a.q_ > b.q_; }
  friend constexpr bool operator>=(SoftExtended a, SoftExtended b) { return a.q_ >= b.q_; }

  // The correctly rounded square root (no check of the sign: the caller's).
  friend SoftExtended SquareRoot(SoftExtended a);

 private:
  static constexpr Quad Round(Quad v) {
    return quad::FromBits(quad::RoundTo64Bits(quad::ToBits(v)));
  }

  Quad q_ = 0;
};

// The operators are declared in the namespace too, not only as friends: a type that converts to
// SoftExtended (Real48) then takes part in expressions as the FPU's operands do.
SoftExtended operator+(SoftExtended a, SoftExtended b);
SoftExtended operator-(SoftExtended a, SoftExtended b);
SoftExtended operator*(SoftExtended a, SoftExtended b);
SoftExtended operator/(SoftExtended a, SoftExtended b);
constexpr SoftExtended operator-(SoftExtended a);
constexpr SoftExtended operator+(SoftExtended a);
constexpr bool operator==(SoftExtended a, SoftExtended b);
constexpr bool operator!=(SoftExtended a, SoftExtended b);
constexpr bool operator<(SoftExtended a, SoftExtended b);
constexpr bool operator<=(SoftExtended a, SoftExtended b);
constexpr bool operator>(SoftExtended a, SoftExtended b);
constexpr bool operator>=(SoftExtended a, SoftExtended b);
SoftExtended SquareRoot(SoftExtended a);

// The magnitude (the sign bit cleared), and the classes of value the FPU tells apart.
inline SoftExtended Abs(SoftExtended a) {
  quad::QuadBits bits = quad::ToBits(a.quad());
  bits.high &= ~(uint64_t{1} << 63);
  return SoftExtended::FromExact(quad::FromBits(bits));
}
inline bool IsNaN(SoftExtended a) { return a.quad() != a.quad(); }
inline bool IsFinite(SoftExtended a) { return a.quad() - a.quad() == 0; }
inline bool IsInf(SoftExtended a) { return !IsFinite(a) && !IsNaN(a); }

}  // namespace toolkit
