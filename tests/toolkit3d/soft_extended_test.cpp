// SPDX-License-Identifier: MIT
// The software extended format against the FPU: every operation rounds once to 64 bits, also
// where the binary128 result lands exactly halfway between two extended numbers.
#include "toolkit3d/soft_extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using toolkit::SoftExtended;
using Quad = toolkit::quad::Quad;

SoftExtended Soft(long double v) { return SoftExtended::FromQuad(static_cast<Quad>(v)); }
long double Native(SoftExtended v) { return static_cast<long double>(v.quad()); }

// A random extended number: a full 64-bit significand, an exponent in -40..40, either sign.
long double RandomExtended(std::mt19937_64& generator) {
  const uint64_t significand = generator() | (uint64_t{1} << 63);
  const int exponent = static_cast<int>(generator() % 81) - 40 - 63;
  const long double v = ldexpl(static_cast<long double>(significand), exponent);
  return (generator() & 1) ? -v : v;
}

TEST(SoftExtendedTest, ArithmeticMatchesTheFpuOnRandomOperands) {
  std::mt19937_64 generator(3);
  for (int i = 0; i < 300000; ++i) {
    const long double a = RandomExtended(generator);
    // Every third pair has operands close in magnitude, where additions cancel.
    const long double b = (i % 3 == 0) ? a * (1.0L + ldexpl(RandomExtended(generator), -30))
                                       : RandomExtended(generator);
    const SoftExtended x = Soft(a), y = Soft(b);
    ASSERT_EQ(Native(x + y), a + b) << i;
    ASSERT_EQ(Native(x - y), a - b) << i;
    ASSERT_EQ(Native(x * y), a * b) << i;
    ASSERT_EQ(Native(x / y), a / b) << i;
    ASSERT_EQ(Native(SquareRoot(Soft(fabsl(a)))), sqrtl(fabsl(a))) << i;
  }
}

// Sums and products whose binary128 result is exactly halfway between two extended numbers
// while the exact result is not: rounding twice would go to the even neighbour.
TEST(SoftExtendedTest, HalfwayBinary128ResultsRoundAsTheExactResult) {
  // 1 + 2^-64 + 2^-120 lies just above the midpoint between 1 and 1 + 2^-63.
  const long double one = 1.0L, above = ldexpl(1.0L, -64) + ldexpl(1.0L, -120);
  EXPECT_EQ(Native(Soft(one) + Soft(above)), one + above);
  EXPECT_EQ(one + above, 1.0L + ldexpl(1.0L, -63));
  EXPECT_EQ(Native(Soft(one) - Soft(above)), one - above);
  EXPECT_EQ(Native(Soft(-one) - Soft(above)), -one - above);

  // Products of 64-bit integers whose low 64 bits are 2^63 + s with 0 < s < 2^14: a binary128
  // rounding leaves an exact midpoint. a = (2^63 + s) / b mod 2^64 for an odd b.
  std::mt19937_64 generator(4);
  int found = 0;
  for (int attempt = 0; attempt < 100000 && found < 200; ++attempt) {
    const uint64_t b = generator() | (uint64_t{1} << 63) | 1;
    uint64_t inverse = b;  // Newton's iteration for the inverse of b modulo 2^64
    for (int k = 0; k < 6; ++k) inverse *= 2 - b * inverse;
    const uint64_t s = 1 + generator() % ((uint64_t{1} << 14) - 1);
    const int sign = (generator() & 1) ? -1 : 1;
    const uint64_t a = ((uint64_t{1} << 63) + sign * s) * inverse;
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    if (!(a >> 63) || !(product >> 127)) continue;
    ++found;
    const long double x = static_cast<long double>(a), y = static_cast<long double>(b);
    ASSERT_EQ(Native(Soft(x) * Soft(y)), x * y) << a << " * " << b;
    ASSERT_EQ(Native(Soft(-x) * Soft(y)), -x * y) << a << " * " << b;
  }
  EXPECT_EQ(found, 200);
}

TEST(SoftExtendedTest, ConversionsAreTheFpusOnes) {
  std::mt19937_64 generator(5);
  for (int i = 0; i < 100000; ++i) {
    const long double a = RandomExtended(generator);
    const SoftExtended x = Soft(a);
    ASSERT_EQ(static_cast<double>(x), static_cast<double>(a)) << i;
    ASSERT_EQ(static_cast<float>(x), static_cast<float>(a)) << i;
    ASSERT_EQ(static_cast<int32_t>(Soft(ldexpl(a, -10))), static_cast<int32_t>(ldexpl(a, -10)))
        << i;
    const int64_t n = static_cast<int64_t>(generator());
    ASSERT_EQ(Native(SoftExtended(n)), static_cast<long double>(n)) << i;
  }
  // A binary128 value is rounded to 64 bits on the way in.
  const Quad third = Quad(1) / Quad(3);
  EXPECT_EQ(Native(SoftExtended::FromQuad(third)), 1.0L / 3.0L);
}

}  // namespace
