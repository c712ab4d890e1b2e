// SPDX-License-Identifier: MIT
// The software extended format against the FPU: every operation rounds once to 64 bits, also
// where the binary128 result lands exactly halfway between two extended numbers.
#include "toolkit3d/soft_extended.h"

#include <gtest/gtest.h>

#include <bit>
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

// Operands of every kind the direct paths of the operations meet or refuse: exponents far
// apart (alignment shifts past 64 and 128 bits), significands of all ones (a rounding that
// carries out), integers and doubles as the parts mix them, and zeros, infinities, NaNs and
// values at the ends of the range, which take the binary128 way.
long double EdgeOperand(std::mt19937_64& generator) {
  switch (generator() % 8) {
    case 0: {
      const uint64_t significand = generator() | (uint64_t{1} << 63);
      return ldexpl(static_cast<long double>(significand),
                    static_cast<int>(generator() % 401) - 263);
    }
    case 1:
      return ldexpl(static_cast<long double>(~uint64_t{0} - generator() % 4),
                    static_cast<int>(generator() % 21) - 73);
    case 2:
      return static_cast<int16_t>(generator());
    case 3:
      return std::bit_cast<double>(generator() & 0x3FFFFFFFFFFFFFFFu) * 0.0625;
    case 4:
      return static_cast<long double>(static_cast<int16_t>(generator())) + 0.5L;
    case 5: {
      const long double specials[] = {
          0.0L, -0.0L, HUGE_VALL, -HUGE_VALL, NAN, ldexpl(1.0L, 16000), ldexpl(1.0L, -16000), 1.0L};
      return specials[generator() % 8];
    }
    default:
      return RandomExtended(generator);
  }
}

bool SameBits(long double a, long double b) {
  return std::isnan(a) ? std::isnan(b) : (a == b && std::signbit(a) == std::signbit(b));
}

TEST(SoftExtendedTest, EdgeOperandsMatchTheFpu) {
  std::mt19937_64 generator(6);
  for (int i = 0; i < 400000; ++i) {
    const long double a = EdgeOperand(generator);
    const long double b = (i % 5 == 0)
                              ? -a * (1.0L + ldexpl(1.0L, -static_cast<int>(generator() % 70)))
                              : EdgeOperand(generator);
    const SoftExtended x = Soft(a), y = Soft(b);
    ASSERT_TRUE(SameBits(Native(x + y), a + b)) << a << " + " << b;
    ASSERT_TRUE(SameBits(Native(x - y), a - b)) << a << " - " << b;
    ASSERT_TRUE(SameBits(Native(x * y), a * b)) << a << " * " << b;
    if (b != 0) {
      ASSERT_TRUE(SameBits(Native(x / y), a / b)) << a << " / " << b;
    }
    ASSERT_EQ(x < y, a < b) << a << " < " << b;
    ASSERT_EQ(x <= y, a <= b) << a << " <= " << b;
    ASSERT_EQ(x == y, a == b) << a << " == " << b;
    ASSERT_EQ(x != y, a != b) << a << " != " << b;
    ASSERT_EQ(toolkit::IsFinite(x), std::isfinite(a)) << a;
    ASSERT_EQ(toolkit::IsNaN(x), std::isnan(a)) << a;
    ASSERT_TRUE(SameBits(static_cast<double>(x), static_cast<double>(a))) << a;
    const double d = std::bit_cast<double>(generator());
    ASSERT_TRUE(SameBits(Native(SoftExtended(d)), static_cast<long double>(d))) << d;
  }
}

// The direct conversion to a 32-bit integer that Trunc and Round take: toward zero, and to
// nearest with ties to even, as the FPU stores them; it leaves to them the values outside the
// 32-bit range (their run-time error) and the special ones.
TEST(SoftExtendedTest, WholeNumbersAreTheFpusOnes) {
  std::mt19937_64 generator(7);
  const long double limit = ldexpl(1.0L, 31);
  for (int i = 0; i < 300000; ++i) {
    long double a = EdgeOperand(generator);
    if (i % 3 == 0) a = ldexpl(a, -static_cast<int>(generator() % 64));
    if (i % 7 == 0)
      a = (generator() & 1 ? -limit : limit) + static_cast<int>(generator() % 5) - 2.5L;
    for (const bool nearest : {false, true}) {
      const long double whole = nearest ? nearbyintl(a) : truncl(a);
      const bool fits = whole >= -limit && whole < limit;
      int32_t quick = 0;
      const bool taken = toolkit::soft_fast::ToInt32(Soft(a).bits(), nearest, quick);
      if (fits && fabsl(a) < limit && (a == 0 || fabsl(a) > ldexpl(1.0L, -1000))) {
        ASSERT_TRUE(taken) << a;
      }
      if (taken) {
        ASSERT_EQ(quick, static_cast<int32_t>(whole)) << a << (nearest ? " rounded" : " truncated");
      }
    }
  }
}

// The long division of the direct quotient against the compiler's 128-bit one, with divisors
// whose low digit is large against a small high digit, where a digit's first estimate is too
// high by two.
TEST(SoftExtendedTest, WideDivisionIsExact) {
  std::mt19937_64 generator(8);
  for (int i = 0; i < 1000000; ++i) {
    uint64_t v = generator() | (uint64_t{1} << 63);
    if (i % 2 == 0)
      v = (uint64_t{1} << 63) | (generator() % 16) << 32 | (0xFFFFFFFFu - generator() % 16);
    const uint64_t hi = (i % 3 == 0) ? v - 1 - generator() % 4 : generator() % v;
    const uint64_t lo = (i % 5 == 0) ? ~uint64_t{0} - generator() % 4 : generator();
    const unsigned __int128 n = static_cast<unsigned __int128>(hi) << 64 | lo;
    uint64_t remainder = 0;
    const uint64_t q = toolkit::soft_fast::DivideWide(hi, lo, v, remainder);
    ASSERT_EQ(q, static_cast<uint64_t>(n / v)) << hi << ":" << lo << " / " << v;
    ASSERT_EQ(remainder, static_cast<uint64_t>(n % v)) << hi << ":" << lo << " / " << v;
  }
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
