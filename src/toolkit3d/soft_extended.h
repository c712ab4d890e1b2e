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
  SoftExtended(I v) : q_(Round(static_cast<Quad>(v))) {}  // NOLINT: exact up to 2^64
  SoftExtended(float v) : q_(static_cast<Quad>(v)) {}     // NOLINT: exact
  SoftExtended(double v) : q_(static_cast<Quad>(v)) {}    // NOLINT: exact
  // From a binary128 value, rounded to 64 bits (in WebAssembly a long double literal such as
  // 0.04L is binary128, so a constant takes this path).
  SoftExtended(Quad v) : q_(Round(v)) {}  // NOLINT: a store
  static SoftExtended FromQuad(Quad v) { return FromExact(Round(v)); }
  // A value that already has at most 64 significant bits.
  static SoftExtended FromExact(Quad v) {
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
  Quad quad() const { return q_; }

  friend SoftExtended operator+(SoftExtended a, SoftExtended b);
  friend SoftExtended operator-(SoftExtended a, SoftExtended b);
  friend SoftExtended operator*(SoftExtended a, SoftExtended b);
  friend SoftExtended operator/(SoftExtended a, SoftExtended b);
  friend SoftExtended operator-(SoftExtended a) { return FromExact(-a.q_); }
  friend SoftExtended operator+(SoftExtended a) { return a; }
  SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
  SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
  SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
  SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

  friend bool operator==(SoftExtended a, SoftExtended b) { return a.q_ == b.q_; }
  friend bool operator!=(SoftExtended a, SoftExtended b) { return a.q_ != b.q_; }
  friend bool operator<(SoftExtended a, SoftExtended b) { return a.q_ < b.q_; }
  friend bool operator<=(SoftExtended a, SoftExtended b) { return a.q_ <= b.q_; }
  friend bool operator>(SoftExtended a, SoftExtended b) { return a.q_ > b.q_; }
  friend bool operator>=(SoftExtended a, SoftExtended b) { return a.q_ >= b.q_; }

  // The correctly rounded square root (no check of the sign: the caller's).
  friend SoftExtended SquareRoot(SoftExtended a);

 private:
  static Quad Round(Quad v) { return quad::FromBits(quad::RoundTo64Bits(quad::ToBits(v))); }

  Quad q_ = 0;
};

}  // namespace toolkit
