// SPDX-License-Identifier: MIT
// The step table of the quick sine and cosine, every step against the full series: each entry
// must be sin(j / 1024) or cos(j / 1024) as the double nearest the true value and the double
// nearest the rest. The series are summed here in pairs of binary128 values (about 226 bits),
// which is independent of the fixed-point sums of the tool that makes the table; a single entry
// changed by one unit in its last place fails.
#include "toolkit3d/sine_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "toolkit3d/quad.h"

namespace {

using toolkit::quad::Quad;

// A binary128 pair hi + lo with |lo| <= ulp(hi) / 2.
struct QuadPair {
  Quad hi, lo;
};

QuadPair TwoSum(Quad a, Quad b) {
  const Quad s = a + b;
  const Quad bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

QuadPair QuickTwoSum(Quad a, Quad b) {
  const Quad s = a + b;
  return {s, b - (s - a)};
}

// a * b exactly: Dekker's product with binary128's splitter, 2^57 + 1.
QuadPair TwoProduct(Quad a, Quad b) {
  const Quad splitter = static_cast<Quad>((uint64_t{1} << 57) + 1);
  const Quad p = a * b;
  const Quad ta = splitter * a, tb = splitter * b;
  const Quad ah = ta - (ta - a), al = a - ah;
  const Quad bh = tb - (tb - b), bl = b - bh;
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

QuadPair Add(QuadPair a, QuadPair b) {
  QuadPair s = TwoSum(a.hi, b.hi);
  const QuadPair t = TwoSum(a.lo, b.lo);
  s.lo += t.hi;
  s = QuickTwoSum(s.hi, s.lo);
  s.lo += t.lo;
  return QuickTwoSum(s.hi, s.lo);
}

// a * m and a / d for whole numbers m, d below 2^64 (exact in binary128).
QuadPair Multiply(QuadPair a, Quad m) {
  QuadPair p = TwoProduct(a.hi, m);
  p.lo += a.lo * m;
  return QuickTwoSum(p.hi, p.lo);
}

QuadPair Divide(QuadPair a, Quad d) {
  const Quad q = a.hi / d;
  const QuadPair back = TwoProduct(q, d);
  const Quad rest = ((a.hi - back.hi) - back.lo) + a.lo;
  return QuickTwoSum(q, rest / d);
}

// x^first / first! - x^(first + 2) / (first + 2)! + ... at x = j / 1024, summed until the terms
// no longer count: first = 1 is the sine, first = 0 the cosine.
QuadPair Series(int j, int first) {
  const Quad jj = static_cast<Quad>(j) * j;
  QuadPair term = first == 1 ? QuadPair{static_cast<Quad>(j) / 1024, 0} : QuadPair{1, 0};
  QuadPair sum = term;
  for (int n = first + 2; term.hi != 0 && std::fabs(static_cast<double>(term.hi)) > 0x1p-300;
       n += 2) {
    term = Divide(Multiply(term, jj), static_cast<Quad>(1024 * 1024) * ((n - 1) * n));
    term = {-term.hi, -term.lo};
    sum = Add(sum, term);
  }
  return sum;
}

struct Rounded {
  double hi, lo;
};

// The pair rounded to a double-double: the double nearest, then the double nearest the rest.
Rounded ToDoubleDouble(QuadPair v) {
  const double hi = static_cast<double>(v.hi);
  const Quad rest = (v.hi - hi) + v.lo;  // v.hi - hi is exact
  return {hi, static_cast<double>(rest)};
}

uint64_t Bits(double v) { return __builtin_bit_cast(uint64_t, v); }

TEST(SineSteps, EveryStepIsTheFullSeriesRoundedToADoubleDouble) {
  ASSERT_EQ(toolkit::SINE_STEPS_PER_RADIAN, 1024);
  int wrong = 0;
  for (int j = 0; j < toolkit::SINE_STEP_COUNT; ++j) {
    for (int f = 0; f < 2; ++f) {
      const Rounded expected = ToDoubleDouble(Series(j, f == 0 ? 1 : 0));
      const toolkit::dd::Dd& entry = toolkit::SINE_STEPS[j][f];
      if (Bits(entry.hi) != Bits(expected.hi) || Bits(entry.lo) != Bits(expected.lo)) {
        ++wrong;
        ADD_FAILURE() << (f == 0 ? "sin" : "cos") << "(" << j << " / 1024): table {"
                      << std::hexfloat << entry.hi << ", " << entry.lo << "}, series {"
                      << expected.hi << ", " << expected.lo << "}";
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
