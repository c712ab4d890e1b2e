// SPDX-License-Identifier: MIT
// The 6-byte real, the integer conversions, the angle tables and the random generator.
#include "toolkit3d/numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "toolkit3d/toolkit_test_support.h"

namespace {

using toolkit::Extended;
using toolkit::Real48;
using toolkit_test::ExitCode;
using toolkit_test::MachineTest;

long double P2(int e) { return ldexpl(1.0L, e); }

using Bytes = std::array<uint8_t, 6>;

Bytes BytesOf(Real48 r) {
  Bytes b{};
  r.ToBytes(b.data());
  return b;
}

struct StoreCase {
  const char* what;
  long double in;
  long double stored;
  Bytes bytes;
};

void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.what; }

class Real48Store : public ::testing::TestWithParam<StoreCase> {};

TEST_P(Real48Store, KeepsFortyBitsRoundingHalfAwayFromZero) {
  const StoreCase& c = GetParam();
  const Real48 r = c.in;
  EXPECT_EQ(static_cast<Extended>(r), c.stored) << c.what;
  EXPECT_EQ(BytesOf(r), c.bytes) << c.what;
  EXPECT_EQ(static_cast<Extended>(Real48::FromBytes(c.bytes.data())), c.stored) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Real48Store,
    ::testing::Values(
        StoreCase{"one", 1.0L, 1.0L, {0x81, 0, 0, 0, 0, 0}},
        StoreCase{"minus one", -1.0L, -1.0L, {0x81, 0, 0, 0, 0, 0x80}},
        StoreCase{"a half", 0.5L, 0.5L, {0x80, 0, 0, 0, 0, 0}},
        StoreCase{"three", 3.0L, 3.0L, {0x82, 0, 0, 0, 0, 0x40}},
        StoreCase{"ten", 10.0L, 10.0L, {0x84, 0, 0, 0, 0, 0x20}},
        StoreCase{"zero", 0.0L, 0.0L, {0, 0, 0, 0, 0, 0}},
        StoreCase{"minus zero", -0.0L, 0.0L, {0, 0, 0, 0, 0, 0}},
        // 0.1 = 1.6 x 2^-4; its 40-bit significand ends ...CCCD after rounding up.
        StoreCase{"one tenth", 0.1L, 0x1.999999999Ap-4L, {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}},
        // Exactly half of the last kept bit: away from zero (to nearest-even would keep 1.0).
        StoreCase{"tie", 1.0L + P2(-40), 1.0L + P2(-39), {0x81, 1, 0, 0, 0, 0}},
        StoreCase{"negative tie", -(1.0L + P2(-40)), -(1.0L + P2(-39)), {0x81, 1, 0, 0, 0, 0x80}},
        // Only the next bit counts: set, it rounds up whatever follows; clear, the rest is dropped.
        StoreCase{"next bit set", 1.0L + P2(-40) + P2(-60), 1.0L + P2(-39), {0x81, 1, 0, 0, 0, 0}},
        StoreCase{
            "next bit clear", 1.0L + P2(-41) + P2(-42) + P2(-63), 1.0L, {0x81, 0, 0, 0, 0, 0}},
        // 40 ones and a set rounding bit: the carry raises the exponent.
        StoreCase{"carry", 2.0L - P2(-40), 2.0L, {0x82, 0, 0, 0, 0, 0}},
        StoreCase{
            "largest", P2(127) - P2(87), P2(127) - P2(87), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
        StoreCase{"smallest", P2(-128), P2(-128), {0x01, 0, 0, 0, 0, 0}},
        StoreCase{"below the smallest", P2(-129), 0.0L, {0, 0, 0, 0, 0, 0}},
        StoreCase{"negative below the smallest", -P2(-128) * 0.75L, 0.0L, {0, 0, 0, 0, 0, 0}},
        // Rounding comes first: a value just under 2^-128 rounds up to it and is kept.
        StoreCase{
            "rounds up to the smallest", P2(-128) - P2(-170), P2(-128), {0x01, 0, 0, 0, 0, 0}}));

class Real48Fault : public MachineTest {};

TEST_F(Real48Fault, OverflowEndsTheProgramWithError205) {
  EXPECT_EQ(ExitCode([] {
              Real48 r = P2(127);
              (void)r;
            }),
            205);
  // Rounds up to 2^127, which needs exponent 256.
  EXPECT_EQ(ExitCode([] {
              Real48 r = -(P2(127) - P2(86));
              (void)r;
            }),
            205);
  EXPECT_EQ(ExitCode([] {
              Real48 r = std::numeric_limits<long double>::infinity();
              (void)r;
            }),
            205);
  EXPECT_NE(Console().find("Runtime error 205 at "), std::string::npos) << Console();
}

TEST_F(Real48Fault, NotANumberIsAnInvalidOperation) {
  EXPECT_EQ(ExitCode([] {
              Real48 r = std::numeric_limits<long double>::quiet_NaN();
              (void)r;
            }),
            207);
}

TEST(Real48, TakesPartInExtendedExpressionsExactly) {
  const Real48 third = 1.0L / 3.0L;
  // The stored value is read back exactly; arithmetic on it stays in extended precision.
  const long double expected = 0x1.5555555556p-2L;  // 39 fraction bits, rounded up
  EXPECT_EQ(static_cast<Extended>(third), expected);
  EXPECT_EQ(third * 3.0L, expected * 3.0L);
  EXPECT_NE(third * 3.0L, 1.0L);
}

// The inline store takes its result from the value rounded to a double wherever that is safe; it
// must agree with the rounding on the extended bits everywhere, above all where the double's
// rounding carries into the kept bits or drops bits below them.
TEST(Real48, QuickStoreAgreesWithTheRoundingOnTheExtendedBits) {
  // Significands with the integer bit set; bit k counts from the top (1 = the integer bit).
  constexpr uint64_t TOP = uint64_t{1} << 63;
  auto ones = [](int first, int last) {  // bits first..last set
    uint64_t m = 0;
    for (int k = first; k <= last; ++k) m |= uint64_t{1} << (64 - k);
    return m;
  };
  std::vector<uint64_t> significands = {
      TOP,                                // a power of two
      TOP | ones(40, 40),                 // exactly 40 bits
      TOP | ones(41, 41),                 // exactly half of the last kept bit
      TOP | ones(2, 41),                  // rounds up out of the significand
      TOP | ones(2, 64),                  // all ones
      TOP | ones(41, 53),                 // round bit and the 12 below it: exact in a double
      TOP | ones(42, 53) | ones(54, 54),  // the double's rounding carries into bit 41
      TOP | ones(42, 53) | ones(55, 64),  // ... and into bit 41 with bit 41 set below
      TOP | ones(41, 53) | ones(54, 64),  // ... through bit 41 into the kept bits
      TOP | ones(54, 54),                 // only bits below the double's 53: dropped
      TOP | ones(41, 41) | ones(64, 64),  // the round bit and the last bit
      TOP | ones(40, 40) | ones(54, 64),  // rounds up to the 12 zero bits below bit 41
  };
  uint64_t state = 0x243F6A8885A308D3u;
  for (int i = 0; i < 1500; ++i) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    significands.push_back(TOP | (state >> 1));
    // Random patterns around the bits the quick path looks at.
    significands.push_back(TOP | ones(42, 53) | ((state >> 1) & ones(2, 41)) |
                           ((state >> 7) & ones(54, 64)));
  }
  for (int exponent = -135; exponent <= 125; ++exponent) {
    for (const uint64_t m : significands) {
      const long double magnitude = ldexpl(static_cast<long double>(m), exponent - 63);
      for (const long double x : {magnitude, -magnitude}) {
        const toolkit::Extended quick = Real48(x);
        const toolkit::Extended bits = toolkit::detail::RoundToReal48Bits(x);
        ASSERT_TRUE(quick == bits) << std::hexfloat << x;
        ASSERT_TRUE(toolkit::RoundToReal48(x) == bits) << std::hexfloat << x;
      }
    }
  }
  // Zero and magnitudes far below the format: below a double's range, a double's denormals, the
  // extended format's denormals.
  for (const long double x : {0.0L, -0.0L, P2(-1000), P2(-1074), P2(-1075), P2(-1076), P2(-2000),
                              -P2(-1100), std::numeric_limits<long double>::denorm_min(),
                              std::numeric_limits<long double>::min() / 3}) {
    const toolkit::Extended stored = Real48(x);
    ASSERT_TRUE(stored == 0) << std::hexfloat << x;
    ASSERT_FALSE(std::signbit(static_cast<double>(stored))) << std::hexfloat << x;
  }
}

struct ConversionCase {
  long double x;
  int32_t trunc;
  int32_t round;
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << static_cast<double>(c.x); }

class Conversions : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversions, TruncTowardZeroRoundTiesToEven) {
  const ConversionCase& c = GetParam();
  EXPECT_EQ(toolkit::Trunc(c.x), c.trunc) << static_cast<double>(c.x);
  EXPECT_EQ(toolkit::Round(c.x), c.round) << static_cast<double>(c.x);
#ifdef TOOLKIT_X87_INTEGER_STORE
  // The way taken on a processor without the truncating store.
  EXPECT_EQ(toolkit::detail::TruncatedByRoundedStore(c.x), c.trunc) << static_cast<double>(c.x);
#endif
}

#ifdef TOOLKIT_X87_INTEGER_STORE
TEST(Conversions, WithoutTheTruncatingStoreFaultsStayOutOfTheRange) {
  using toolkit::detail::TruncatedByRoundedStore;
  for (long double x :
       {2147483648.0L, -2147483649.0L, 1e19L, -1e19L, 0x1p63L,
        std::numeric_limits<long double>::infinity(), -std::numeric_limits<long double>::infinity(),
        std::numeric_limits<long double>::quiet_NaN()}) {
    EXPECT_FALSE(toolkit::detail::InInt32(TruncatedByRoundedStore(x))) << static_cast<double>(x);
  }
  EXPECT_EQ(TruncatedByRoundedStore(2147483647.9L), 2147483647);
  EXPECT_EQ(TruncatedByRoundedStore(-2147483648.9L), -2147483648LL);
}
#endif

INSTANTIATE_TEST_SUITE_P(
    Cases, Conversions,
    ::testing::Values(
        ConversionCase{2.7L, 2, 3}, ConversionCase{-2.7L, -2, -3}, ConversionCase{2.5L, 2, 2},
        ConversionCase{3.5L, 3, 4}, ConversionCase{-2.5L, -2, -2}, ConversionCase{-3.5L, -3, -4},
        ConversionCase{2.6L, 2, 3}, ConversionCase{0.5L, 0, 0}, ConversionCase{1.5L, 1, 2},
        ConversionCase{-0.9L, 0, -1}, ConversionCase{0.49999999999999999L, 0, 0},
        ConversionCase{1000000000.5L, 1000000000, 1000000000},
        ConversionCase{-1000000001.5L, -1000000001, -1000000002},
        ConversionCase{2147483646.5L, 2147483646, 2147483646},
        ConversionCase{-2147483646.5L, -2147483646, -2147483646},
        ConversionCase{-2147483647.0L, -2147483647, -2147483647},
        ConversionCase{2147483647.4L, 2147483647, 2147483647},
        ConversionCase{-2147483648.5L, -2147483648, -2147483648}, ConversionCase{-0.3L, 0, 0},
        ConversionCase{-0.0L, 0, 0}, ConversionCase{-1.0L, -1, -1}, ConversionCase{-1.5L, -1, -2},
        ConversionCase{0x1p-70L, 0, 0}, ConversionCase{-1e4L - 0.5L, -10000, -10000}));

class ConversionFault : public MachineTest {};

TEST_F(ConversionFault, OutsideThe32BitRangeIsError207) {
  EXPECT_EQ(ExitCode([] { toolkit::Trunc(2147483648.0L); }), 207);
  EXPECT_EQ(ExitCode([] { toolkit::Trunc(-2147483649.0L); }), 207);
  // 2147483647.5 ties to the even 2147483648, one past the range.
  EXPECT_EQ(ExitCode([] { toolkit::Round(2147483647.5L); }), 207);
  EXPECT_EQ(ExitCode([] { toolkit::Round(-2147483648.9L); }), 207);
  EXPECT_EQ(ExitCode([] { toolkit::Round(std::numeric_limits<long double>::quiet_NaN()); }), 207);
  EXPECT_EQ(ExitCode([] { toolkit::Trunc(1e30L); }), 207);
  // Beyond the 64-bit range and the values without a number.
  constexpr long double INF = std::numeric_limits<long double>::infinity();
  constexpr long double NOT_A_NUMBER = std::numeric_limits<long double>::quiet_NaN();
  EXPECT_EQ(ExitCode([] { toolkit::Round(-1e19L); }), 207);
  EXPECT_EQ(ExitCode([] { toolkit::Trunc(0x1p63L); }), 207);
  EXPECT_EQ(ExitCode([] { toolkit::Trunc(INF); }), 207);
  EXPECT_EQ(ExitCode([] { toolkit::Round(-INF); }), 207);
  EXPECT_EQ(ExitCode([] { toolkit::Trunc(NOT_A_NUMBER); }), 207);
  EXPECT_EQ(ExitCode([] { toolkit::Trunc(-NOT_A_NUMBER); }), 207);
  // Truncation keeps what rounding would push out of the range.
  EXPECT_EQ(toolkit::Trunc(2147483647.9L), 2147483647);
  EXPECT_EQ(toolkit::Trunc(-2147483648.9L), -2147483647 - 1);
}

TEST_F(ConversionFault, SqrtOfANegativeNumberAndDivisionByZero) {
  EXPECT_EQ(ExitCode([] { toolkit::Sqrt(-1e-30L); }), 207);
  EXPECT_EQ(ExitCode([] { toolkit::Divide(1.0L, 0.0L); }), 200);
  EXPECT_EQ(ExitCode([] { toolkit::Divide(-3.0L, -0.0L); }), 200);
  // 0 / 0 is the FPU's invalid operation, not a division by zero.
  EXPECT_EQ(ExitCode([] { toolkit::Divide(0.0L, 0.0L); }), 207);
  EXPECT_EQ(ExitCode([] { toolkit::Divide(-0.0L, 0.0L); }), 207);
  // A quotient beyond the extended range overflows.
  EXPECT_EQ(ExitCode([] { toolkit::Divide(0x1p16000L, 0x1p-16000L); }), 205);
  EXPECT_EQ(toolkit::Sqrt(0.0L), 0.0L);
  EXPECT_EQ(toolkit::Divide(3.0L, 4.0L), 0.75L);
  // Infinities and NaNs that raise no fault pass through.
  const long double infinity = std::numeric_limits<long double>::infinity();
  EXPECT_EQ(toolkit::Divide(infinity, 2.0L), infinity);
  EXPECT_EQ(toolkit::Divide(infinity, 0.0L), infinity);
  EXPECT_EQ(toolkit::Divide(1.0L, -infinity), 0.0L);
  EXPECT_TRUE(toolkit::IsNaN(toolkit::Divide(std::numeric_limits<long double>::quiet_NaN(), 0.0L)));
}

// ---------------------------------------------------------------------------------------------
// Angles

TEST(Angles, DegToRadIsTheExtendedProductStoredAsA6ByteReal) {
  const Extended halfTurn = toolkit::DegToRad(360);
  EXPECT_NEAR(static_cast<double>(halfTurn), 3.14159265000, 5e-12);
  EXPECT_NE(halfTurn, 360 * toolkit::ANGLE_STEP);  // rounded to 40 bits
  EXPECT_EQ(halfTurn, toolkit::RoundToReal48(360 * toolkit::ANGLE_STEP));
  EXPECT_EQ(static_cast<Extended>(toolkit::DegToRad(0)), 0.0L);
}

class AngleTables : public MachineTest {};

TEST_F(AngleTables, HoldTheValuesOfTheStoredAngles) {
  using toolkit::CosTable;
  using toolkit::SinTable;
  EXPECT_EQ(SinTable[0], 0.0);
  EXPECT_EQ(CosTable[0], 1.0);
  EXPECT_NEAR(SinTable[360], 3.59e-9, 0.01e-9);  // not 0: the angle is 3.14159265, not pi
  EXPECT_EQ(CosTable[360], -1.0);
  EXPECT_EQ(SinTable[180], 1.0);
  EXPECT_NEAR(CosTable[180], 1.79e-9, 0.01e-9);
  EXPECT_NEAR(SinTable[1], 0.0087265355, 1e-10);
  EXPECT_EQ(SinTable[-360], 0.0);
  EXPECT_EQ(CosTable[-360], 0.0);
  // Rounding half away from zero is symmetric, so the tables are odd and even exactly.
  for (int k = 1; k <= 359; ++k) {
    ASSERT_EQ(SinTable[-k], -SinTable[k]) << k;
    ASSERT_EQ(CosTable[-k], CosTable[k]) << k;
  }
  // A second build changes nothing.
  const toolkit::AngleTable sinBefore = SinTable, cosBefore = CosTable;
  toolkit::BuildAngleTables();
  for (int k = -360; k <= 360; ++k) {
    ASSERT_EQ(SinTable[k], sinBefore[k]);
    ASSERT_EQ(CosTable[k], cosBefore[k]);
  }
}

TEST_F(AngleTables, InitToolkitAllocatesTheLetterBlocksFirst) {
  toolkit::PolygonPoint* const points = toolkit::letterPoints;
  toolkit::EdgeEntry* const edges = toolkit::letterEdges;
  const std::size_t before = pc::GetHeapLog().size();
  toolkit::SinTable[100] = 0.0;
  toolkit::InitToolkit();
  const auto& log = pc::GetHeapLog();
  ASSERT_EQ(log.size(), before + 2);
  EXPECT_TRUE(log[before].allocate);
  EXPECT_EQ(log[before].bytes, 62u);
  EXPECT_TRUE(log[before + 1].allocate);
  EXPECT_EQ(log[before + 1].bytes, 800u);
  EXPECT_EQ(toolkit::SinTable[100], static_cast<double>(toolkit::Sin(toolkit::DegToRad(100))));
  pc::FreeMem(toolkit::letterPoints, 62);
  pc::FreeMem(toolkit::letterEdges, 800);
  toolkit::letterPoints = points;
  toolkit::letterEdges = edges;
}

// ---------------------------------------------------------------------------------------------
// Random numbers

class RandomNumbers : public MachineTest {};

TEST_F(RandomNumbers, FollowTheLinearCongruentialSequence) {
  toolkit::randSeed = 0;
  EXPECT_EQ(toolkit::Random(100), 0);
  EXPECT_EQ(toolkit::randSeed, 1u);
  EXPECT_EQ(toolkit::Random(100), 3);
  EXPECT_EQ(toolkit::randSeed, 134775814u);
  EXPECT_EQ(toolkit::Random(0), 0);  // still advances
  EXPECT_EQ(toolkit::randSeed, 134775814u * 134775813u + 1u);
  // n is unsigned: with the largest next seed, 65535 gives 65534, not a negative value.
  toolkit::randSeed = 0x4D60AE66u;
  EXPECT_EQ(toolkit::Random(65535), 65534);
  EXPECT_EQ(toolkit::randSeed, 0xFFFFFFFFu);
}

TEST_F(RandomNumbers, RandomizeReadsTheTimeOfDay) {
  // Headless, the time of day is midnight plus the machine time: 150 retraces = 2.14 s.
  for (int i = 0; i < 150; ++i) pc::WaitRetraceStart();
  const pc::TimeOfDay t = pc::GetTimeOfDay();
  ASSERT_EQ(t.seconds, 2);
  toolkit::Randomize();
  EXPECT_EQ(toolkit::randSeed, (2u * 256u + t.hundredths) * 65536u);
  EXPECT_GE(t.hundredths, 13);
  EXPECT_LE(t.hundredths, 15);
}

}  // namespace
