// SPDX-License-Identifier: MIT
// Double-double arithmetic for the toolkit's sine and cosine: a value hi + lo with
// |lo| <= ulp(hi) / 2, about 106 bits. Every step is an IEEE operation on doubles rounded to
// double (no fused multiply-add: the build forbids contraction), so every build gives the same
// bits. Internal to the toolkit.
#pragma once

#include "toolkit3d/nearest_whole.h"  // the assertion that doubles are rounded to double

namespace toolkit::dd {

struct Dd {
  double hi, lo;
};

// a + b exactly, as a sum and its rounding error.
inline Dd TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// a + b exactly when |a| >= |b|.
inline Dd QuickTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// a * b exactly (Dekker's product; no fused multiply-add is needed or used).
inline Dd TwoProduct(double a, double b) {
  constexpr double SPLITTER = 134217729.0;  // 2^27 + 1
  const double p = a * b;
  const double ta = SPLITTER * a, tb = SPLITTER * b;
  const double ah = ta - (ta - a), al = a - ah;
  const double bh = tb - (tb - b), bl = b - bh;
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

inline Dd Add(Dd a, Dd b) {
  Dd s = TwoSum(a.hi, b.hi);
  const Dd t = TwoSum(a.lo, b.lo);
  s.lo += t.hi;
  s = QuickTwoSum(s.hi, s.lo);
  s.lo += t.lo;
  return QuickTwoSum(s.hi, s.lo);
}

inline Dd Add(Dd a, double b) {
  Dd s = TwoSum(a.hi, b);
  s.lo += a.lo;
  return QuickTwoSum(s.hi, s.lo);
}

inline Dd Multiply(Dd a, Dd b) {
  Dd p = TwoProduct(a.hi, b.hi);
  p.lo += a.hi * b.lo + a.lo * b.hi;
  return QuickTwoSum(p.hi, p.lo);
}

inline Dd Negate(Dd a) { return {-a.hi, -a.lo}; }

}  // namespace toolkit::dd
