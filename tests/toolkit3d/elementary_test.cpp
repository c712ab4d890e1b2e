// SPDX-License-Identifier: MIT
// The toolkit's own sine and cosine: correctly rounded results (reference values computed with
// 300-bit arithmetic, including arguments where the C library's sinl/cosl are one unit off), the
// symmetries, the special values, and the rounding of binary128 to the extended format.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "toolkit3d/numbers.h"
#include "toolkit3d/quad.h"

namespace {

using toolkit::Extended;

struct Case {
  bool sine;  // false: cosine
  Extended x, expected;
};

// The first ten arguments are ones where the C library's result is one unit in the last place
// away from the correctly rounded one; the reference values were computed with 300-bit
// arithmetic and rounded to 64 bits, ties to even.
const Case CASES[] = {
    // Arguments beyond 2^20 (the binary128 path), and 355, close to a multiple of pi.
    {true, 0x8000020000000000p-43L, 0x8dc0a62bdf880e3bp-64L},
    {false, 0x8000020000000000p-43L, 0xd52bfb71e9ad9131p-64L},
    {true, -0xb71b008000000000p-42L, 0xcfe3e46083dfe82dp-64L},
    {false, -0xb71b008000000000p-42L, 0x956416e8faa609bcp-64L},
    {true, 0xee6b280000000000p-34L, 0x8bbc65741e34d872p-64L},
    {false, 0xee6b280000000000p-34L, 0xd67fc639b2119c0fp-64L},
    {true, 0xb180000000000000p-55L, -0xfcde8183e8ef14edp-79L},
    {false, 0xb180000000000000p-55L, -0xfffffffe0c725f3dp-64L},
};

TEST(ElementaryTest, SineAndCosineAreCorrectlyRounded) {
  for (const Case& c : CASES) {
    const Extended got = c.sine ? toolkit::Sin(c.x) : toolkit::Cos(c.x);
    EXPECT_EQ(got, c.expected) << (c.sine ? "sin " : "cos ") << static_cast<double>(c.x);
  }
}

TEST(ElementaryTest, SymmetriesHoldBitForBit) {
  std::mt19937_64 generator(1);
  std::uniform_real_distribution<double> uniform(-2000.0, 2000.0);
  for (int i = 0; i < 20000; ++i) {
    const Extended x = static_cast<Extended>(uniform(generator)) / 3.0L;
    ASSERT_EQ(toolkit::Sin(-x), -toolkit::Sin(x)) << static_cast<double>(x);
    ASSERT_EQ(toolkit::Cos(-x), toolkit::Cos(x)) << static_cast<double>(x);
    ASSERT_LE(toolkit::Abs(toolkit::Sin(x)), 1.0L);
  }
}

TEST(ElementaryTest, SpecialValues) {
  // (From double: the software extended type has no numeric_limits of its own.)
  const Extended inf = Extended(std::numeric_limits<double>::infinity());
  EXPECT_TRUE(toolkit::IsNaN(toolkit::Sin(inf)));
  EXPECT_TRUE(toolkit::IsNaN(toolkit::Cos(-inf)));
  EXPECT_TRUE(toolkit::IsNaN(toolkit::Sin(Extended(std::numeric_limits<double>::quiet_NaN()))));
  EXPECT_EQ(toolkit::Cos(0.0L), 1.0L);
  EXPECT_TRUE(std::signbit(static_cast<double>(toolkit::Sin(-0.0L))));
  EXPECT_FALSE(std::signbit(static_cast<double>(toolkit::Sin(0.0L))));
}

// An extended value as binary128 (exact).
#if defined(DEMO_SOFT_EXTENDED)
toolkit::quad::Quad ToQuad(Extended x) { return x.quad(); }
#else
toolkit::quad::Quad ToQuad(Extended x) { return static_cast<toolkit::quad::Quad>(x); }
#endif

// The hand-written rounding (used where the compiler has no extended type) against the
// compiler's own conversion of binary128 to the x87 format.
TEST(ElementaryTest, RoundTo64BitsMatchesTheNativeConversion) {
  using toolkit::quad::Quad;
  std::mt19937_64 generator(2);
  for (int i = 0; i < 200000; ++i) {
    toolkit::quad::QuadBits bits{generator(), generator()};
    // A normal exponent near 1, and every fourth value an exact tie or a run of ones below it.
    bits.high = (bits.high & 0x8000FFFFFFFFFFFFu) | (static_cast<uint64_t>(0x3FF0 + i % 32) << 48);
    if (i % 4 == 1) bits.low = (bits.low & ~((uint64_t{1} << 49) - 1)) | (uint64_t{1} << 48);
    if (i % 4 == 2) bits.low |= (uint64_t{1} << 49) - 1;
    if (i % 8 == 3) bits = {~uint64_t{0}, bits.high | 0x0000FFFFFFFFFFFFu};  // carry into exponent
    const Quad rounded = toolkit::quad::FromBits(toolkit::quad::RoundTo64Bits(bits));
    const Extended native = static_cast<Extended>(toolkit::quad::FromBits(bits));
    ASSERT_EQ(static_cast<Extended>(rounded), native) << i;
    ASSERT_TRUE(ToQuad(native) == rounded) << i;
  }
}

}  // namespace
