// SPDX-License-Identifier: MIT
// Sine and cosine of an extended argument, correctly rounded to the extended format.
//
// For |x| < 2^20 the work is done in double-double arithmetic (pairs of doubles, about 106
// bits): the argument is split exactly into two doubles, reduced by the nearest multiple k of
// pi/2 with pi/2 in five pieces (three of 33 bits, so that k * piece is exact, and two of 53
// whose products are taken exactly), and sin r or cos r, |r| <= pi/4, is summed as a Taylor
// series: the terms that matter to 2^-53 in double-double, the small tail in doubles. The
// result is rounded once, to 64 bits. Larger arguments take a slower path in binary128 with a
// four-piece pi/2 (exact to 2^40). Either way a result can be wrong only when the true value
// lies within about 2^-100 of a rounding midpoint. Every step is an IEEE operation on doubles
// or binary128 values, so the native build and the WebAssembly build give the same bits.
#include <cmath>
#include <iterator>

#include "toolkit3d/nearest_whole.h"
#include "toolkit3d/numbers.h"
#include "toolkit3d/quad.h"
#include "toolkit3d/sine_steps.h"

namespace toolkit {

namespace {

using dd::Add;
using dd::Dd;
using dd::Multiply;
using dd::Negate;
using dd::QuickTwoSum;
using dd::TwoProduct;
using dd::TwoSum;
using quad::FromBits;
using quad::Quad;
using quad::QuadBits;

// pi/2 in pieces, 2/pi, and the series coefficients, each the binary128 value nearest the
// exact one (the first three pieces are the exact leading bits of pi/2).
constexpr QuadBits PIO2_1 = {0x8469890000000000u, 0x3fff921fb54442d1u};
constexpr QuadBits PIO2_2 = {0x44a4090000000000u, 0x3fb6198a2e037073u};
constexpr QuadBits PIO2_3 = {0x4177d40000000000u, 0x3f6bc1114cf98e80u};
constexpr QuadBits PIO2_4 = {0x821e638d01377be5u, 0x3f228ec4e6c89452u};
constexpr QuadBits TWO_OVER_PI = {0x2a53f84eafa3ea6au, 0x3ffe45f306dc9c88u};

// (-1)^j / (2j + 1)! for j = 1..15: -1/3!, +1/5!, ..., -1/31!.
constexpr QuadBits SIN_COEFFICIENTS[] = {
    {0x5555555555555555u, 0xbffc555555555555u},  // -1/3!
    {0x1111111111111111u, 0x3ff8111111111111u},  // +1/5!
    {0xa01a01a01a01a01au, 0xbff2a01a01a01a01u},  // -1/7!
    {0x38faac1c88e50017u, 0x3fec71de3a556c73u},  // +1/9!
    {0x38fe747e4b837dc7u, 0xbfe5ae64567f544eu},  // -1/11!
    {0x97ca38331d23af68u, 0x3fde6124613a86d0u},  // +1/13!
    {0xf11d8656b0ee8cb0u, 0xbfd6ae7f3e733b81u},  // -1/15!
    {0xa6b2605197771b00u, 0x3fce952c77030ad4u},  // +1/17!
    {0x724ca1ec3b7b9675u, 0xbfc62f49b4681415u},  // -1/19!
    {0x18bef146fcee6e45u, 0x3fbd71b8ef6dcf57u},  // +1/21!
    {0x9d97b8704dd7f628u, 0xbfb4761b41316381u},  // -1/23!
    {0x8d4e44a419776f11u, 0x3fab3f3ccdd165fau},  // +1/25!
    {0x320a9a18f15d4277u, 0xbfa1d1ab1c2dcceau},  // -1/27!
    {0xd7abe30e7766f129u, 0x3f98259f98b4358au},  // +1/29!
    {0xc42e1ee46fa6bfc4u, 0xbf8e434d2e783f5bu},  // -1/31!
};
// (-1)^j / (2j)! for j = 1..16: -1/2!, +1/4!, ..., +1/32!.
constexpr QuadBits COS_COEFFICIENTS[] = {
    {0x0000000000000000u, 0xbffe000000000000u},  // -1/2!
    {0x5555555555555555u, 0x3ffa555555555555u},  // +1/4!
    {0x6c16c16c16c16c17u, 0xbff56c16c16c16c1u},  // -1/6!
    {0xa01a01a01a01a01au, 0x3fefa01a01a01a01u},  // +1/8!
    {0xc72ef016d3ea6679u, 0xbfe927e4fb7789f5u},  // -1/10!
    {0x7b544da987acfe85u, 0x3fe21eed8eff8d89u},  // +1/12!
    {0xd20badf145dfa3e5u, 0xbfda93974a8c07c9u},  // -1/14!
    {0xf11d8656b0ee8cb0u, 0x3fd2ae7f3e733b81u},  // +1/16!
    {0x77bb004886a2c2abu, 0xbfca6827863b97d9u},  // -1/18!
    {0x507a9cad2bf8f0bbu, 0x3fc1e542ba402022u},  // +1/20!
    {0x29450c90b7f338ecu, 0xbfb90ce396db7f85u},  // -1/22!
    {0x7cca4b4067ca9d8au, 0x3faff2cf01972f57u},  // +1/24!
    {0x9a38f2050ba6b015u, 0xbfa688e85fc6a4e5u},  // -1/26!
    {0xd373c5c51c354a8du, 0x3f9d0a18a2635085u},  // +1/28!
    {0xe60caded4c2989c5u, 0xbf933932c5047d60u},  // -1/30!
    {0xc42e1ee46fa6bfc4u, 0x3f89434d2e783f5bu},  // +1/32!
};

constexpr int SIN_TERMS = sizeof SIN_COEFFICIENTS / sizeof SIN_COEFFICIENTS[0];
constexpr int COS_TERMS = sizeof COS_COEFFICIENTS / sizeof COS_COEFFICIENTS[0];

struct Tables {
  Quad pio2[4];
  Quad twoOverPi;
  Quad sinCoefficients[SIN_TERMS];
  Quad cosCoefficients[COS_TERMS];
};

const Tables& GetTables() {
  static const Tables tables = [] {
    Tables t{};
    t.pio2[0] = FromBits(PIO2_1);
    t.pio2[1] = FromBits(PIO2_2);
    t.pio2[2] = FromBits(PIO2_3);
    t.pio2[3] = FromBits(PIO2_4);
    t.twoOverPi = FromBits(TWO_OVER_PI);
    for (int j = 0; j < SIN_TERMS; ++j) t.sinCoefficients[j] = FromBits(SIN_COEFFICIENTS[j]);
    for (int j = 0; j < COS_TERMS; ++j) t.cosCoefficients[j] = FromBits(COS_COEFFICIENTS[j]);
    return t;
  }();
  return tables;
}

// sin r for |r| <= pi/4: r + r z (c1 + z (c2 + ...)), z = r^2.
Quad SinSeries(const Tables& t, Quad r) {
  const Quad z = r * r;
  Quad sum = t.sinCoefficients[SIN_TERMS - 1];
  for (int j = SIN_TERMS - 2; j >= 0; --j) sum = t.sinCoefficients[j] + z * sum;
  return r + r * z * sum;
}

// cos r for |r| <= pi/4: 1 + z (c1 + z (c2 + ...)).
Quad CosSeries(const Tables& t, Quad r) {
  const Quad z = r * r;
  Quad sum = t.cosCoefficients[COS_TERMS - 1];
  for (int j = COS_TERMS - 2; j >= 0; --j) sum = t.cosCoefficients[j] + z * sum;
  return Quad(1) + z * sum;
}

// pi/2 = PIO2[0] + ... + PIO2[4] + (less than 2^-200): three pieces of 33 bits, two of 53.
constexpr double PIO2[] = {0x1.921fb54400000p+0, 0x1.0b4611a600000p-34, 0x1.3198a2e000000p-69,
                           0x1.b839a252049c1p-104, 0x1.14cf98e804178p-160};
constexpr double TWO_OVER_PI_DOUBLE = 0x1.45f306dc9c883p-1;
// (-1)^j / (2j + 1)!, j = 1..15: the first eight in double-double, the rest in doubles.
constexpr Dd SIN_DD[] = {
    {-0x1.5555555555555p-3, -0x1.5555555555555p-57},   // -1/3!
    {0x1.1111111111111p-7, 0x1.1111111111111p-63},     // +1/5!
    {-0x1.a01a01a01a01ap-13, -0x1.a01a01a01a01ap-73},  // -1/7!
    {0x1.71de3a556c734p-19, -0x1.c154f8ddc6c00p-73},   // +1/9!
    {-0x1.ae64567f544e4p-26, 0x1.c062e06d1f209p-80},   // -1/11!
    {0x1.6124613a86d09p-33, 0x1.f28e0cc748ebep-87},    // +1/13!
    {-0x1.ae7f3e733b81fp-41, -0x1.1d8656b0ee8cbp-97},  // -1/15!
    {0x1.952c77030ad4ap-49, 0x1.ac981465ddc6cp-103},   // +1/17!
};
constexpr double SIN_TAIL[] = {
    -0x1.2f49b46814157p-57,   // -1/19!
    0x1.71b8ef6dcf572p-66,    // +1/21!
    -0x1.761b41316381ap-75,   // -1/23!
    0x1.3f3ccdd165fa9p-84,    // +1/25!
    -0x1.d1ab1c2dccea3p-94,   // -1/27!
    0x1.259f98b4358adp-103,   // +1/29!
    -0x1.434d2e783f5bcp-113,  // -1/31!
};
// (-1)^j / (2j)!, j = 1..16: the first eight in double-double, the rest in doubles.
constexpr Dd COS_DD[] = {
    {-0x1.0000000000000p-1, 0x0.0p+0},                 // -1/2!
    {0x1.5555555555555p-5, 0x1.5555555555555p-59},     // +1/4!
    {-0x1.6c16c16c16c17p-10, 0x1.f49f49f49f49fp-65},   // -1/6!
    {0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76},    // +1/8!
    {-0x1.27e4fb7789f5cp-22, -0x1.cbbc05b4fa99ap-76},  // -1/10!
    {0x1.1eed8eff8d898p-29, -0x1.2aec959e14c06p-83},   // +1/12!
    {-0x1.93974a8c07c9dp-37, -0x1.05d6f8a2efd1fp-92},  // -1/14!
    {0x1.ae7f3e733b81fp-45, 0x1.1d8656b0ee8cbp-101},   // +1/16!
};
constexpr double COS_TAIL[] = {
    -0x1.6827863b97d97p-53,   // -1/18!
    0x1.e542ba4020225p-62,    // +1/20!
    -0x1.0ce396db7f853p-70,   // -1/22!
    0x1.f2cf01972f578p-80,    // +1/24!
    -0x1.88e85fc6a4e5ap-89,   // -1/26!
    0x1.0a18a2635085dp-98,    // +1/28!
    -0x1.3932c5047d60ep-108,  // -1/30!
    0x1.434d2e783f5bcp-118,   // +1/32!
};

// Below this magnitude the double-double path reduces exactly: k < 2^20.
constexpr double DD_PATH_LIMIT = 0x1p20;

// sin r for |r| <= pi/4: r + r z S(z), z = r^2; S in double-double for its leading terms.
Dd SinSeriesDd(Dd r) {
  const Dd z = Multiply(r, r);
  double tail = SIN_TAIL[std::size(SIN_TAIL) - 1];
  for (int j = static_cast<int>(std::size(SIN_TAIL)) - 2; j >= 0; --j)
    tail = SIN_TAIL[j] + z.hi * tail;
  Dd sum = Add(SIN_DD[std::size(SIN_DD) - 1], z.hi * tail);
  for (int j = static_cast<int>(std::size(SIN_DD)) - 2; j >= 0; --j)
    sum = Add(SIN_DD[j], Multiply(z, sum));
  return Add(r, Multiply(Multiply(r, z), sum));
}

// cos r for |r| <= pi/4: 1 + z C(z).
Dd CosSeriesDd(Dd r) {
  const Dd z = Multiply(r, r);
  double tail = COS_TAIL[std::size(COS_TAIL) - 1];
  for (int j = static_cast<int>(std::size(COS_TAIL)) - 2; j >= 0; --j)
    tail = COS_TAIL[j] + z.hi * tail;
  Dd sum = Add(COS_DD[std::size(COS_DD) - 1], z.hi * tail);
  for (int j = static_cast<int>(std::size(COS_DD)) - 2; j >= 0; --j)
    sum = Add(COS_DD[j], Multiply(z, sum));
  return Add(Dd{1.0, 0.0}, Multiply(z, sum));
}

constexpr double TABLE_STEPS_PER_RADIAN = SINE_STEPS_PER_RADIAN;
constexpr double INV_TABLE_STEPS_PER_RADIAN = 1.0 / SINE_STEPS_PER_RADIAN;
// Bound on the quick result's error: relative to it, and absolute (the reduction's).
constexpr double QUICK_RELATIVE_ERROR = 0x1p-71;
constexpr double QUICK_ABSOLUTE_ERROR = 0x1p-98;

// The quick way, for the quadrant's function of r (|r| <= pi/4 + a little): r = a + s with a the
// nearest table step j / 1024 and |s| <= 2^-11, then
//   sin r = S + C s + (S cm + C s sm),   cos r = C - S s + (C cm - S s sm),
// with S, C the table's double-doubles, cos s = 1 + cm and sin s = s + s sm, cm and sm short
// series in doubles. The error stays below 2^-73 |result| + 2^-98 (the doubles' roundings in
// cm and the small products, and s's low part left out of s^2). The result is taken only when
// every value within twice that bound rounds to the same extended number; otherwise (about one
// call in a hundred) the caller sums the full series.
bool QuickSinOfQuadrant(Dd r, int quadrant, Extended& result) {
  const double j = NearestWhole(r.hi * TABLE_STEPS_PER_RADIAN);
  // r.hi - a is exact (for j != 0 the two are within a factor of 2).
  const Dd s = QuickTwoSum(r.hi - j * INV_TABLE_STEPS_PER_RADIAN, r.lo);
  const int index = static_cast<int>(std::fabs(j));
  const Dd tableSin = j < 0 ? Negate(SINE_STEPS[index][0]) : SINE_STEPS[index][0];
  const Dd tableCos = SINE_STEPS[index][1];
  const double z = s.hi * s.hi;
  const double cm = z * (-0.5 + z * (1.0 / 24.0 - z * (1.0 / 720.0)));
  const double sm = z * (-1.0 / 6.0 + z * (1.0 / 120.0));
  const double ssm = s.hi * sm;
  Dd y;
  if ((quadrant & 1) == 0) {  // sin r
    y = Add(tableSin, Multiply(tableCos, s));
    y = Add(y, tableSin.hi * cm + tableCos.hi * ssm);
  } else {  // cos r
    y = Add(tableCos, Negate(Multiply(tableSin, s)));
    y = Add(y, tableCos.hi * cm - tableSin.hi * ssm);
  }
  if (quadrant >= 2) y = Negate(y);
  const double margin = 2.0 * (QUICK_RELATIVE_ERROR * std::fabs(y.hi) + QUICK_ABSOLUTE_ERROR);
  const Extended high = static_cast<Extended>(y.hi);
  const Extended rounded = high + static_cast<Extended>(y.lo);
  // Rounding is monotonic: if both ends of the interval round to the same number, all of it
  // does. (y.lo +- margin is off by at most 2^-53 of itself, far less than the margin.)
  if (high + static_cast<Extended>(y.lo + margin) != rounded ||
      high + static_cast<Extended>(y.lo - margin) != rounded)
    return false;
  result = rounded;
  return true;
}

// sin (x + quarterTurns * pi/2) for |x| < DD_PATH_LIMIT.
Extended SinOfQuarterTurnsDd(Extended x, int quarterTurns) {
  // x split exactly: the nearest double, and the rest (at most 11 bits, also a double).
  const double xHigh = static_cast<double>(x);
  const double xLow = static_cast<double>(x - static_cast<Extended>(xHigh));
  const double k = NearestWhole(xHigh * TWO_OVER_PI_DOUBLE);
  const int quadrant = (static_cast<int>(k) + quarterTurns) & 3;
  Dd r{xHigh, xLow};
  if (k != 0.0) {
    // For the quick way the last two pieces' products may be rounded: that stays within its
    // absolute bound (2^-98: k < 2^20 times 2^-122, and times 2^-157 for the piece left out).
    r = TwoSum(xHigh - k * PIO2[0], -(k * PIO2[1]));
    r = Add(r, xLow);
    r = Add(r, -(k * PIO2[2]));
    r = Add(r, -(k * PIO2[3]));
  }
  Extended quick;
  if (QuickSinOfQuadrant(r, quadrant, quick)) return quick;
  r = Dd{xHigh, xLow};
  if (k != 0.0) {
    // xHigh - k * PIO2[0] is exact (the two are within a factor of 2), so are the next two
    // products; the last two are taken exactly as double-doubles.
    r = TwoSum(xHigh - k * PIO2[0], -(k * PIO2[1]));
    r = Add(r, xLow);
    r = Add(r, -(k * PIO2[2]));
    r = Add(r, Negate(TwoProduct(k, PIO2[3])));
    r = Add(r, Negate(TwoProduct(k, PIO2[4])));
  }
  Dd y;
  switch (quadrant) {
    case 0:
      y = SinSeriesDd(r);
      break;
    case 1:
      y = CosSeriesDd(r);
      break;
    case 2:
      y = Negate(SinSeriesDd(r));
      break;
    default:
      y = Negate(CosSeriesDd(r));
      break;
  }
  // hi + lo spans at most 107 bits: the one rounding is the sum's.
  return static_cast<Extended>(y.hi) + static_cast<Extended>(y.lo);
}

// x as a binary128 value (exact).
#if defined(__wasm__) || defined(DEMO_SOFT_EXTENDED)
Quad ToQuad(Extended x) { return x.quad(); }
#else
Quad ToQuad(Extended x) { return static_cast<Quad>(x); }
#endif

// sin (x + quarterTurns * pi/2), rounded to the extended format.
Extended SinOfQuarterTurns(Extended x, int quarterTurns) {
  if (!IsFinite(x)) return x - x;  // NaN for infinity and NaN, as the FPU's invalid result
  if (x == 0 && quarterTurns == 0) return x;  // sin(-0) = -0
  if (Abs(x) < DD_PATH_LIMIT) return SinOfQuarterTurnsDd(x, quarterTurns);
  const Tables& t = GetTables();
  const Quad xq = ToQuad(x);
  // The nearest whole number of quarter turns; exact for every |x| the pieces serve (2^40).
  Quad k = xq * t.twoOverPi;
  k = (k < Quad(0)) ? -static_cast<Quad>(static_cast<int64_t>(Quad(0.5) - k))
                    : static_cast<Quad>(static_cast<int64_t>(k + Quad(0.5)));
  Quad r = xq;
  if (k != Quad(0)) {
    r = ((xq - k * t.pio2[0]) - k * t.pio2[1]) - k * t.pio2[2];
    r = r - k * t.pio2[3];
  }
  // The quadrant of x + quarterTurns * pi/2: k mod 4 from the low bits of k (two's complement).
  const int quadrant = static_cast<int>((static_cast<int64_t>(k) + quarterTurns) & 3);
  Quad y;
  switch (quadrant) {
    case 0:
      y = SinSeries(t, r);
      break;
    case 1:
      y = CosSeries(t, r);
      break;
    case 2:
      y = -SinSeries(t, r);
      break;
    default:
      y = -CosSeries(t, r);
      break;
  }
#if defined(__wasm__)
  return FromBits(quad::RoundTo64Bits(quad::ToBits(y)));
#else
  return static_cast<Extended>(y);  // the conversion rounds to nearest, ties to even
#endif
}

}  // namespace

Extended Sin(Extended x) { return SinOfQuarterTurns(x, 0); }
Extended Cos(Extended x) { return SinOfQuarterTurns(x, 1); }

}  // namespace toolkit
