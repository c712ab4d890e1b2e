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
#include <cfloat>
#include <cmath>
#include <iterator>

#include "toolkit3d/numbers.h"
#include "toolkit3d/quad.h"

namespace toolkit {

namespace {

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

// ---------------------------------------------------------------------------------------------
// Double-double arithmetic: a value hi + lo with |lo| <= ulp(hi) / 2.

struct Dd {
  double hi, lo;
};

// a + b exactly, as a sum and its rounding error.
Dd TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// a + b exactly when |a| >= |b|.
Dd QuickTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// a * b exactly (Dekker's product; no fused multiply-add is needed or used).
Dd TwoProduct(double a, double b) {
  constexpr double SPLITTER = 134217729.0;  // 2^27 + 1
  const double p = a * b;
  const double ta = SPLITTER * a, tb = SPLITTER * b;
  const double ah = ta - (ta - a), al = a - ah;
  const double bh = tb - (tb - b), bl = b - bh;
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

Dd Add(Dd a, Dd b) {
  Dd s = TwoSum(a.hi, b.hi);
  const Dd t = TwoSum(a.lo, b.lo);
  s.lo += t.hi;
  s = QuickTwoSum(s.hi, s.lo);
  s.lo += t.lo;
  return QuickTwoSum(s.hi, s.lo);
}

Dd Add(Dd a, double b) {
  Dd s = TwoSum(a.hi, b);
  s.lo += a.lo;
  return QuickTwoSum(s.hi, s.lo);
}

Dd Multiply(Dd a, Dd b) {
  Dd p = TwoProduct(a.hi, b.hi);
  p.lo += a.hi * b.lo + a.lo * b.hi;
  return QuickTwoSum(p.hi, p.lo);
}

Dd Negate(Dd a) { return {-a.hi, -a.lo}; }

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

// The whole number nearest v (ties to even) for |v| < 2^51, as the FPU's rounding of the sum
// with 1.5 * 2^52 gives it; the same as nearbyint in the default rounding mode, without a call.
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round to double");
inline double NearestWhole(double v) {
  constexpr double SHIFTER = 0x1.8p52;
  return (v + SHIFTER) - SHIFTER;
}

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

// sin(j / 1024) and cos(j / 1024) for j = 0..805, each as a double-double.
constexpr Dd SIN_STEP_TABLE[][2] = {
    {{0x0.0p+0, 0x0.0p+0}, {0x1.0000000000000p+0, 0x0.0p+0}},
    {{0x1.fffffaaaaaaefp-11, -0x1.1112b12b1254bp-67},
     {0x1.fffff00000155p-1, 0x1.55527d27d34d3p-55}},
    {{0x1.ffffeaaaaaeefp-10, -0x1.117917911ca00p-66},
     {0x1.ffffc00001555p-1, 0x1.549f49f56f56fp-55}},
    {{0x1.7fffdc0001033p-9, 0x1.97dd41d795f16p-64}, {0x1.ffff700006c00p-1, -0x1.03333098af8f2p-60}},
    {{0x1.ffffaaaaaeeefp-9, -0x1.2b12b0ce9b237p-65}, {0x1.ffff000015555p-1, 0x1.27d27df7df7bbp-55}},
    {{0x1.3fffacaab12d5p-8, 0x1.45d514a762ee1p-62}, {0x1.fffe700034155p-1, 0x1.4f71d0cc9a3e9p-56}},
    {{0x1.7fff700010333p-8, 0x1.2a83abb333210p-63}, {0x1.fffdc0006bfffp-1, 0x1.f999ae6db6562p-55}},
    {{0x1.bfff1b5578591p-8, -0x1.7c89d8d240eeap-64}, {0x1.fffcf000c8154p-1, 0x1.d0fc8b8c8bd40p-58}},
    {{0x1.fffeaaaaeeeefp-8, -0x1.e45e2ec67b77cp-62}, {0x1.fffc000155552p-1, 0x1.f4a01a0196daep-55}},
    {{0x1.1fff0d003d826p-7, -0x1.0399fe343032fp-63}, {0x1.fffaf00222bfap-1, 0x1.de375ed37acdap-56}},
    {{0x1.3ffeb2ab12d54p-7, 0x1.75456a6f1b29dp-61}, {0x1.fff9c0034154ap-1, 0x1.ee3dbba2340adp-55}},
    {{0x1.5ffe4455fd182p-7, 0x1.83d1949b841dep-61}, {0x1.fff87004c4142p-1, 0x1.c5737d7d55d85p-57}},
    {{0x1.7ffdc00103330p-7, -0x1.15efa2be503dbp-61},
     {0x1.fff70006bffe0p-1, -0x1.9984c57e6cfb8p-55}},
    {{0x1.9ffd23ac2d6dcp-7, 0x1.bbf7c37af1411p-64}, {0x1.fff570094c121p-1, -0x1.4dc992d56e090p-58}},
    {{0x1.bffc6d5785907p-7, -0x1.2aca46ff7e621p-62},
     {0x1.fff3c00c81504p-1, -0x1.77e605ed492eap-55}},
    {{0x1.dffb9b031702fp-7, 0x1.c9b737bfa8c4dp-61}, {0x1.fff1f0107ab84p-1, 0x1.9dfc25cd50f26p-55}},
    {{0x1.fffaaaaeeeed5p-7, -0x1.2ab639a9f0776p-63}, {0x1.fff000155549fp-1, 0x1.28a28a03a5ef3p-55}},
    {{0x1.0ffccd2d8e2bbp-6, 0x1.cdaee867eed8ep-63}, {0x1.ffedf01b3004fp-1, 0x1.b371329e85efbp-55}},
    {{0x1.1ffc3403d8249p-6, -0x1.0653aa527c178p-60},
     {0x1.ffebc0222be8fp-1, -0x1.bc1e4e7f0892ap-58}},
    {{0x1.2ffb88da5ef53p-6, -0x1.bb327ff45e021p-60},
     {0x1.ffe9702a6bf57p-1, -0x1.26eda3fa8d528p-56}},
    {{0x1.3ffacab12d517p-6, 0x1.519b3218acccfp-60}, {0x1.ffe700341529fp-1, -0x1.b3bc25e3e4cb3p-57}},
    {{0x1.4ff9f8884f1d6p-6, -0x1.c7fcce2c5b193p-60}, {0x1.ffe4703f4e85dp-1, 0x1.8a41c0e1e6f4dp-55}},
    {{0x1.5ff9115fd17cbp-6, 0x1.c1ca3eb4720c4p-60}, {0x1.ffe1c04c41087p-1, 0x1.7c05fb660499bp-57}},
    {{0x1.6ff81437c2e37p-6, -0x1.94119fff4d189p-61}, {0x1.ffdef05b17b0fp-1, 0x1.c785970c61f95p-58}},
    {{0x1.7ff7001033255p-6, 0x1.efe2b51527336p-64}, {0x1.ffdc006bff7e6p-1, 0x1.ae6dae86977bdp-55}},
    {{0x1.8ff5d3e933863p-6, 0x1.6d7eddbb6e9a7p-65}, {0x1.ffd8f07f276fcp-1, 0x1.109849f8206c1p-55}},
    {{0x1.9ff48ec2d6c9dp-6, 0x1.2345af9bbd83ap-62}, {0x1.ffd5c094c083dp-1, 0x1.af561ff13a75fp-55}},
    {{0x1.aff32f9d3143fp-6, -0x1.9d43cec919526p-62}, {0x1.ffd270acfdb94p-1, 0x1.155759bf841abp-55}},
    {{0x1.bff1b57858e83p-6, 0x1.df20c232a4f03p-60}, {0x1.ffcf00c8140e9p-1, -0x1.c3e3e857e2d30p-55}},
    {{0x1.cff01f54655a5p-6, -0x1.a7b19be514189p-63}, {0x1.ffcb70e63a81fp-1, 0x1.6ff504d48ec22p-56}},
    {{0x1.dfee6c316ffddp-6, -0x1.887f20baa1b72p-60},
     {0x1.ffc7c107aa11ap-1, -0x1.1ed367057f9fdp-58}},
    {{0x1.efec9b0f94063p-6, -0x1.f38705d2c8b83p-61}, {0x1.ffc3f12c9dbb7p-1, 0x1.d6b49f375683ap-55}},
    {{0x1.ffeaaaeeee86fp-6, -0x1.cd406fb224ae2p-60},
     {0x1.ffc00155527d3p-1, -0x1.3b54492d89b5bp-55}},
    {{0x1.07f44d67cf41bp-5, -0x1.0fcdabbdd1982p-63},
     {0x1.ffbbf18207543p-1, -0x1.07ec6f28c3c45p-57}},
    {{0x1.0ff334d8e27f7p-5, -0x1.6d8cae1647ff2p-60}, {0x1.ffb7c1b2fd3dbp-1, 0x1.d9ba5b9bd6747p-55}},
    {{0x1.17f20b4ac2864p-5, 0x1.7fdea1e8abfb5p-59}, {0x1.ffb371e87736bp-1, 0x1.29d1ab1f508f7p-55}},
    {{0x1.1ff0d03d81efcp-5, 0x1.b74e4aa1f4c7fp-59}, {0x1.ffaf0222ba3bdp-1, -0x1.426013ff0feb7p-57}},
    {{0x1.27ef8331346d7p-5, -0x1.a80c4c5d4ad78p-61}, {0x1.ffaa72620d496p-1, 0x1.1afdbc07b6c63p-57}},
    {{0x1.2fee23a5eed0bp-5, -0x1.0a51c2de848a2p-59}, {0x1.ffa5c2a6b95b7p-1, 0x1.8b4dba2185a75p-55}},
    {{0x1.37ecb11bc712ep-5, -0x1.bf4c3628a2380p-61}, {0x1.ffa0f2f1096dcp-1, 0x1.6797ecc7a86dbp-56}},
    {{0x1.3feb2b12d45d5p-5, 0x1.4ec54203d1c11p-60}, {0x1.ff9c03414a7bap-1, 0x1.991f4be6c59bfp-57}},
    {{0x1.47e9910b2f114p-5, 0x1.515fb70d969d1p-60}, {0x1.ff96f397cb801p-1, -0x1.ef275219306eap-57}},
    {{0x1.4fe7e284f0cfdp-5, 0x1.96c944d7c4a46p-60}, {0x1.ff91c3f4dd75ap-1, -0x1.178e491e22647p-59}},
    {{0x1.57e61f0034821p-5, 0x1.54724c4fc2143p-60}, {0x1.ff8c7458d3568p-1, 0x1.41bba1f5be5ecp-55}},
    {{0x1.5fe445fd1660fp-5, 0x1.d7a6e37a23793p-59}, {0x1.ff8704c4021c8p-1, -0x1.d80c59264b631p-57}},
    {{0x1.67e256fbb3fd6p-5, -0x1.25fbbfa21ac4ep-60}, {0x1.ff817536c0c0dp-1, 0x1.ef3549dfabd92p-55}},
    {{0x1.6fe0517c2c480p-5, 0x1.9433cf7d4616ap-59}, {0x1.ff7bc5b1683c6p-1, 0x1.592b157bdcdbbp-55}},
    {{0x1.77de34fe9f999p-5, 0x1.0bf3e5628fb68p-59}, {0x1.ff75f63453878p-1, -0x1.e8c562633ae2cp-56}},
    {{0x1.7fdc01032fba9p-5, -0x1.599bdf46e997ap-59},
     {0x1.ff7006bfdf99fp-1, -0x1.8b3b560648d5fp-56}},
    {{0x1.87d9b509ffeb5p-5, -0x1.3e14abe0a1954p-59},
     {0x1.ff69f7546b6b0p-1, -0x1.a9dd74f9bb106p-57}},
    {{0x1.8fd7509334ec1p-5, 0x1.78626c4629dcdp-60}, {0x1.ff63c7f257f16p-1, 0x1.cd79b5650bf14p-55}},
    {{0x1.97d4d31ef5050p-5, -0x1.a0e53e801349ap-59},
     {0x1.ff5d789a08235p-1, -0x1.f0e0cc4360c2ep-55}},
    {{0x1.9fd23c2d680dfp-5, -0x1.70b1a2ba5f590p-60}, {0x1.ff57094be0f62p-1, 0x1.780a6d6b9aac9p-55}},
    {{0x1.a7cf8b3eb776bp-5, 0x1.1a36400f1402dp-61}, {0x1.ff507a08495eep-1, 0x1.053c96494f30fp-56}},
    {{0x1.afccbfd30e4eep-5, -0x1.4584e4b331072p-59}, {0x1.ff49cacfaa51bp-1, 0x1.6a3bc928b4a38p-55}},
    {{0x1.b7c9d96a994ddp-5, -0x1.c2dd655e2b071p-63},
     {0x1.ff42fba26ec23p-1, -0x1.788eea3f58db7p-55}},
    {{0x1.bfc6d78586dacp-5, 0x1.8e4fd03dbf236p-62}, {0x1.ff3c0c8103a31p-1, 0x1.4856dbddc0e66p-56}},
    {{0x1.c7c3b9a40714bp-5, -0x1.7730bf9522168p-59}, {0x1.ff34fd6bd7e68p-1, 0x1.47ebd3157926cp-55}},
    {{0x1.cfc07f464bda5p-5, -0x1.f7e9c7fb257aap-61}, {0x1.ff2dce635c7ddp-1, 0x1.f7fd699bcd953p-56}},
    {{0x1.d7bd27ec88d23p-5, 0x1.47933bdbd0de6p-60}, {0x1.ff267f6804598p-1, 0x1.87b6aaae9143fp-55}},
    {{0x1.dfb9b316f372ap-5, -0x1.b3adb2cd8fe77p-61}, {0x1.ff1f107a44695p-1, 0x1.2552d1d5613d6p-58}},
    {{0x1.e7b62045c3099p-5, 0x1.3da035546270ap-59}, {0x1.ff17819a939c1p-1, -0x1.5429691e2a132p-57}},
    {{0x1.efb26ef930c4dp-5, 0x1.f9586df0c98ddp-60}, {0x1.ff0fd2c96adfcp-1, -0x1.4a81bed63934bp-55}},
    {{0x1.f7ae9eb177b9dp-5, -0x1.3eeda09731345p-61}, {0x1.ff08040745216p-1, 0x1.be3bcb22af222p-55}},
    {{0x1.ffaaaeeed4edbp-5, -0x1.2d16d32684b69p-59}, {0x1.ff0015549f4d3p-1, 0x1.328387b99426fp-55}},
    {{0x1.03d34f98c3aeap-4, -0x1.ea2683e4cae3dp-61},
     {0x1.fef806b1f84e5p-1, -0x1.01504767c2e1ep-56}},
    {{0x1.07d1377ce8028p-4, 0x1.932f303b20582p-59}, {0x1.feefd81fd10eep-1, -0x1.d488a9580c0b8p-56}},
    {{0x1.0bcf0ee3f8f49p-4, 0x1.36e44a89c75bap-58}, {0x1.fee7899eac780p-1, 0x1.9c26c018c94ccp-57}},
    {{0x1.0fccd58e190ecp-4, -0x1.ef54e5b79b73cp-58},
     {0x1.fedf1b2f0f71dp-1, -0x1.358030423989ep-58}},
    {{0x1.13ca8b3b6be6ap-4, 0x1.ffc4f0dce3d7dp-62}, {0x1.fed68cd180e34p-1, -0x1.314159fa9d6dep-57}},
    {{0x1.17c82fac1621dp-4, -0x1.3ad2f8cc2debcp-59},
     {0x1.fecdde8689b23p-1, -0x1.fd3ef1e2e0728p-55}},
    {{0x1.1bc5c2a03d799p-4, -0x1.87b0aeb5b3f8fp-58},
     {0x1.fec5104eb4c34p-1, -0x1.8b03b78908095p-55}},
    {{0x1.1fc343d808befp-4, -0x1.f3d32e6f3be4fp-58}, {0x1.febc222a8ef9fp-1, 0x1.7934934f54c77p-58}},
    {{0x1.23c0b3139fdecp-4, 0x1.c8fff5e51c064p-61}, {0x1.feb3141aa7389p-1, -0x1.9ceec17334e3fp-57}},
    {{0x1.27be10132be5bp-4, -0x1.5b00234b350edp-62}, {0x1.fea9e61f8e601p-1, 0x1.0480512021d15p-58}},
    {{0x1.2bbb5a96d7041p-4, 0x1.b732d9daca923p-61}, {0x1.fea09839d7502p-1, 0x1.f8f67e5a92642p-55}},
    {{0x1.2fb8925ecc920p-4, -0x1.1aceeb6944bb7p-60},
     {0x1.fe972a6a16e73p-1, -0x1.9b4127ab3d548p-58}},
    {{0x1.33b5b72b39135p-4, -0x1.e3732d73dfcecp-62}, {0x1.fe8d9cb0e4022p-1, 0x1.ab3966f53422dp-57}},
    {{0x1.37b2c8bc4a3b9p-4, 0x1.11c0f3f0ecff2p-60}, {0x1.fe83ef0ed77c9p-1, 0x1.b0e953c169657p-57}},
    {{0x1.3bafc6d22ef20p-4, 0x1.e25488ce1ac5bp-58}, {0x1.fe7a21848c30ap-1, -0x1.855ff22757737p-58}},
    {{0x1.3facb12d1755bp-4, -0x1.921915299468bp-58},
     {0x1.fe7034129ef6fp-1, -0x1.cbf4337c96f97p-57}},
    {{0x1.43a9878d34c12p-4, -0x1.d6153091fe8fap-60},
     {0x1.fe6626b9aea6ap-1, -0x1.b588e471cd0fcp-56}},
    {{0x1.47a649b2b9cecp-4, -0x1.f926a3515d7e0p-58},
     {0x1.fe5bf97a5c154p-1, -0x1.dc5d6cbacb94fp-55}},
    {{0x1.4ba2f75dda5c7p-4, 0x1.12d7e4f807cc2p-58}, {0x1.fe51ac554a16bp-1, 0x1.9c36ecc3fb283p-55}},
    {{0x1.4f9f904ecb8ffp-4, 0x1.6fdd8bf8cda76p-58}, {0x1.fe473f4b1d7d6p-1, 0x1.a001dd2227ed4p-55}},
    {{0x1.539c1445c3da8p-4, 0x1.3897e07547f73p-59}, {0x1.fe3cb25c7d19fp-1, -0x1.56323cad28b14p-55}},
    {{0x1.57988302fafd0p-4, -0x1.91d722514f35dp-64},
     {0x1.fe32058a11bb3p-1, -0x1.fa38d3aadf5dap-56}},
    {{0x1.5b94dc46aa0bfp-4, -0x1.217bfaf919312p-62}, {0x1.fe2738d4862e5p-1, 0x1.fcf434f047ff6p-59}},
    {{0x1.5f911fd10b737p-4, -0x1.0184f02be9102p-58},
     {0x1.fe1c4c3c873ebp-1, -0x1.5a9c9057c4a02p-60}},
    {{0x1.638d4d625afb2p-4, 0x1.ce7699fe88f5bp-59}, {0x1.fe113fc2c3b5dp-1, -0x1.bb8d89266062dp-55}},
    {{0x1.678964bad5ca5p-4, 0x1.aafd14ed9ac9cp-58}, {0x1.fe061367ec5b3p-1, 0x1.e0dbbc7c3b5ddp-55}},
    {{0x1.6b85659aba6bdp-4, 0x1.3e002538c2bddp-59}, {0x1.fdfac72cb3f4ap-1, 0x1.ec39f8ec65d93p-55}},
    {{0x1.6f814fc248d1fp-4, -0x1.1e7a14e279b6ap-59},
     {0x1.fdef5b11cf45dp-1, -0x1.e833a08634830p-56}},
    {{0x1.737d22f1c25a8p-4, 0x1.2638c2f59b4edp-58}, {0x1.fde3cf17f5105p-1, 0x1.2b6129f4f659dp-56}},
    {{0x1.7778dee969d2fp-4, 0x1.185011578fa76p-58}, {0x1.fdd8233fde13dp-1, 0x1.b4d9db9d900d6p-55}},
    {{0x1.7b748369837c1p-4, 0x1.e7bc3f1119ce5p-58}, {0x1.fdcc578a450dep-1, -0x1.78eb39507fdb5p-55}},
    {{0x1.7f701032550e4p-4, 0x1.afc2d1800501ap-60}, {0x1.fdc06bf7e6b9bp-1, 0x1.31902b535f8dbp-55}},
    {{0x1.836b850425bd4p-4, -0x1.63c1bdf558ba3p-58},
     {0x1.fdb4608981d09p-1, -0x1.11f66d9e60c23p-55}},
    {{0x1.8766e19f3e3c4p-4, -0x1.8cfd51ee9be63p-58}, {0x1.fda8353fd7094p-1, 0x1.0fe8a8c56539ep-55}},
    {{0x1.8b6225c3e8c1ep-4, 0x1.95b5006e237f8p-59}, {0x1.fd9bea1ba9188p-1, -0x1.fe9c51b61ec8fp-55}},
    {{0x1.8f5d5132710c4p-4, 0x1.ae29046de7c88p-61}, {0x1.fd8f7f1dbcb07p-1, -0x1.c752ecfaa985bp-55}},
    {{0x1.935863ab2464cp-4, -0x1.8ea52b5582812p-61}, {0x1.fd82f446d880fp-1, 0x1.252a740f00de4p-55}},
    {{0x1.97535cee51a43p-4, -0x1.fe47a8241e1ebp-58},
     {0x1.fd764997c5379p-1, -0x1.eb4ad7539b0c0p-55}},
    {{0x1.9b4e3cbc4936ap-4, -0x1.5415b51b92cfcp-59}, {0x1.fd697f114d7f1p-1, 0x1.10e491a20227ep-55}},
    {{0x1.9f4902d55d1f9p-4, 0x1.2696d7eac1dc1p-58}, {0x1.fd5c94b43e000p-1, -0x1.2e768cb4f92f9p-57}},
    {{0x1.a343aef9e0fddp-4, 0x1.75bd87f9aa405p-60}, {0x1.fd4f8a8165601p-1, 0x1.f848efd8dde25p-55}},
    {{0x1.a73e40ea2a0f6p-4, 0x1.1f8992c0807a1p-61}, {0x1.fd42607994429p-1, -0x1.0673d33da550ep-55}},
    {{0x1.ab38b8668f359p-4, 0x1.1c6b5add5dcb2p-59}, {0x1.fd35169d9d47dp-1, 0x1.b66cc49a833eap-55}},
    {{0x1.af33152f68f8fp-4, 0x1.3f7698bdd23f1p-58}, {0x1.fd27acee550dbp-1, 0x1.c3f64be936b41p-55}},
    {{0x1.b32d5705118d5p-4, 0x1.faa3453424b12p-64}, {0x1.fd1a236c922f2p-1, -0x1.1dee8bf7488d6p-61}},
    {{0x1.b7277da7e4d5ap-4, -0x1.0816f3c1bcc76p-59},
     {0x1.fd0c7a192d443p-1, -0x1.bf2b4a2548849p-56}},
    {{0x1.bb2188d840680p-4, 0x1.8496a5b2e9e26p-58}, {0x1.fcfeb0f500e21p-1, 0x1.f5afc6a830dfdp-57}},
    {{0x1.bf1b78568391dp-4, 0x1.e91841dea4cc8p-58}, {0x1.fcf0c800e99b1p-1, 0x1.ea3d786d186acp-57}},
    {{0x1.c3154be30f5b8p-4, 0x1.a39eaa37433a5p-59}, {0x1.fce2bf3dc5fe7p-1, -0x1.aa7e3fcb838f3p-56}},
    {{0x1.c70f033e468c9p-4, 0x1.43fd6878d1826p-58}, {0x1.fcd496ac76985p-1, 0x1.a3334d7108d2fp-56}},
    {{0x1.cb089e288dafbp-4, -0x1.a53fbfff4ac15p-60},
     {0x1.fcc64e4dddf1ep-1, -0x1.9ed0ef4bf90c9p-55}},
    {{0x1.cf021c624b168p-4, -0x1.f6aedf73fb13fp-62}, {0x1.fcb7e622e090ep-1, 0x1.efee620ded043p-55}},
    {{0x1.d2fb7dabe6ddcp-4, 0x1.7ac94a60ab999p-60}, {0x1.fca95e2c64f83p-1, -0x1.b2f5b132e6c83p-56}},
    {{0x1.d6f4c1c5caf13p-4, -0x1.60731cbe63607p-61},
     {0x1.fc9ab66b53a71p-1, -0x1.68a5ff002a70cp-57}},
    {{0x1.daede870630f8p-4, -0x1.e8f9e684125cbp-62},
     {0x1.fc8beee09719ap-1, -0x1.3604ec7088fe4p-56}},
    {{0x1.dee6f16c1cce6p-4, -0x1.50f8e2fb71673p-59}, {0x1.fc7d078d1bc88p-1, 0x1.075d2447db685p-55}},
    {{0x1.e2dfdc79679e6p-4, 0x1.fd7e26b6b6e5bp-60}, {0x1.fc6e0071d0290p-1, -0x1.d542b22245ef6p-55}},
    {{0x1.e6d8a958b4cf1p-4, -0x1.4557079812ae5p-59},
     {0x1.fc5ed98fa4acbp-1, -0x1.4a26c9aa51ec3p-57}},
    {{0x1.ead157ca7792cp-4, -0x1.471017aba2c0ep-62}, {0x1.fc4f92e78bc1cp-1, 0x1.eca9ea868cd95p-55}},
    {{0x1.eec9e78f2502bp-4, 0x1.3535175887f66p-60}, {0x1.fc402c7a79d2cp-1, 0x1.f515d61e3b7d1p-56}},
    {{0x1.f2c258673422fp-4, -0x1.058710f93c7ebp-58}, {0x1.fc30a64965467p-1, 0x1.9966318fc2e06p-56}},
    {{0x1.f6baaa131de64p-4, 0x1.c72b0893cc328p-59}, {0x1.fc210055467fep-1, 0x1.6288064ce66cfp-55}},
    {{0x1.fab2dc535d325p-4, -0x1.c83092ced545ep-60},
     {0x1.fc113a9f17de6p-1, -0x1.1c512b8c17b60p-55}},
    {{0x1.feaaeee86ee36p-4, -0x1.afcb2bcc6f03bp-59}, {0x1.fc015527d5bd3p-1, 0x1.b68f35094efb8p-55}},
    {{0x1.015170c968e84p-3, -0x1.b4d6a74341479p-57},
     {0x1.fbf14ff07e73fp-1, -0x1.711a165464ed2p-55}},
    {{0x1.034d5a098367ap-3, -0x1.1168480f47a8dp-59},
     {0x1.fbe12afa1255fp-1, -0x1.8b990223e94edp-55}},
    {{0x1.05493314c85c1p-3, -0x1.ef9ea753fe765p-57},
     {0x1.fbd0e64593b2ap-1, -0x1.3e90042558c8cp-55}},
    {{0x1.0744fbcb7a34fp-3, -0x1.35f080b446e47p-57}, {0x1.fbc081d406d54p-1, 0x1.19ca5c619c114p-55}},
    {{0x1.0940b40ddc670p-3, 0x1.b57b49a5ef655p-57}, {0x1.fbaffda672050p-1, -0x1.4d031c55596a0p-56}},
    {{0x1.0b3c5bbc336e6p-3, -0x1.126829f9d9f42p-60},
     {0x1.fb9f59bddd84ap-1, -0x1.0891e00af6387p-56}},
    {{0x1.0d37f2b6c4d04p-3, -0x1.85e889106f1f1p-57},
     {0x1.fb8e961b5392bp-1, -0x1.0c939c760be26p-56}},
    {{0x1.0f3378ddd71d1p-3, 0x1.d8468724f0f9ep-57}, {0x1.fb7db2bfe0695p-1, 0x1.21dadf4f65ab1p-55}},
    {{0x1.112eee11b1f2bp-3, 0x1.0760ab9a63badp-59}, {0x1.fb6cafac923e4p-1, 0x1.e6b8968bff3a8p-55}},
    {{0x1.132a52329dfdfp-3, 0x1.bbce150e39c13p-58}, {0x1.fb5b8ce27942cp-1, -0x1.59bf8643968bep-55}},
    {{0x1.1525a520e4fd0p-3, -0x1.71a3e472c962cp-57},
     {0x1.fb4a4a62a7a35p-1, -0x1.2e06f1835da11p-56}},
    {{0x1.1720e6bcd1c11p-3, -0x1.370a768c28cc9p-57},
     {0x1.fb38e82e31880p-1, -0x1.cd45c28dde5cfp-56}},
    {{0x1.191c16e6b0309p-3, 0x1.b003d4ca82d2fp-59}, {0x1.fb2766462d141p-1, -0x1.99cdcf9100e4cp-56}},
    {{0x1.1b17357ecd492p-3, -0x1.713ee1bcd142bp-57},
     {0x1.fb15c4abb2660p-1, -0x1.2abe9b902aa84p-56}},
    {{0x1.1d12426577215p-3, -0x1.6511efc64479dp-58}, {0x1.fb04035fdb977p-1, 0x1.4ca39c3b0997dp-55}},
    {{0x1.1f0d3d7afceafp-3, -0x1.6ef95099769a5p-57},
     {0x1.faf22263c4bd3p-1, -0x1.52ace133a2769p-58}},
    {{0x1.2108269faef4cp-3, 0x1.a45ec4c801f7ep-58}, {0x1.fae021b88be6fp-1, -0x1.fc78ea32aea2dp-56}},
    {{0x1.2302fdb3deacbp-3, 0x1.d84fd06bb7693p-57}, {0x1.face015f511f6p-1, -0x1.5776e4b63c5b2p-56}},
    {{0x1.24fdc297dea1bp-3, -0x1.18a4370f105a2p-58}, {0x1.fabbc159366c1p-1, 0x1.579f2090e32e5p-55}},
    {{0x1.26f8752c02859p-3, 0x1.99d3f99560e16p-60}, {0x1.faa961a75fcd7p-1, 0x1.154aedc530b90p-55}},
    {{0x1.28f315509f2f5p-3, -0x1.ea36daeafbe97p-57}, {0x1.fa96e24af33e9p-1, 0x1.85c41a7802ff9p-55}},
    {{0x1.2aeda2e60a9cbp-3, 0x1.36b3b5990d149p-57}, {0x1.fa84434518b54p-1, -0x1.d8489b2551cc4p-61}},
    {{0x1.2ce81dcc9bf4bp-3, -0x1.8a1dbf5e77071p-57},
     {0x1.fa718496fa21dp-1, -0x1.169f1e32fd215p-56}},
    {{0x1.2ee285e4ab88fp-3, -0x1.e4d0f05dee058p-57}, {0x1.fa5ea641c36f2p-1, 0x1.04da6ed17cc7cp-59}},
    {{0x1.30dcdb0e92d82p-3, -0x1.8ae107b22ae84p-57},
     {0x1.fa4ba846a2829p-1, -0x1.be609056083b9p-55}},
    {{0x1.32d71d2aac8fdp-3, -0x1.8d19f11e1763ep-57},
     {0x1.fa388aa6c73bcp-1, -0x1.d8f268718e0e0p-55}},
    {{0x1.34d14c19548e6p-3, 0x1.cd867357f0fbep-60}, {0x1.fa254d636374bp-1, -0x1.383ff41776319p-55}},
    {{0x1.36cb67bae7e52p-3, -0x1.2b58c9385fe0dp-59}, {0x1.fa11f07dab019p-1, 0x1.4c36f0cfac1a2p-55}},
    {{0x1.38c56fefc4da1p-3, 0x1.233417c6a1ca3p-57}, {0x1.f9fe73f6d3b0dp-1, 0x1.77cea8336d801p-58}},
    {{0x1.3abf64984aea2p-3, -0x1.94b7024700468p-59},
     {0x1.f9ead7d0154adp-1, -0x1.9aa1af39a0df8p-55}},
    {{0x1.3cb94594dacaep-3, -0x1.c736ebea7b5c2p-59},
     {0x1.f9d71c0aa991fp-1, -0x1.7f99a31675415p-55}},
    {{0x1.3eb312c5d66cbp-3, 0x1.47d666b66cb91p-57}, {0x1.f9c340a7cc428p-1, 0x1.c5b6b063b7462p-55}},
    {{0x1.40accc0ba0fccp-3, -0x1.3a5a199dc8df1p-58},
     {0x1.f9af45a8bb12dp-1, -0x1.7eb51b07ee4f3p-56}},
    {{0x1.42a671469ee6cp-3, 0x1.3e19375f79a4dp-57}, {0x1.f99b2b0eb5b2bp-1, -0x1.349e6f49eb39dp-55}},
    {{0x1.44a0025735d74p-3, 0x1.6ac79fe3bb183p-57}, {0x1.f986f0dafdcbcp-1, 0x1.03307d7f25aeep-59}},
    {{0x1.46997f1dccbd6p-3, 0x1.5772779edaa4cp-61}, {0x1.f972970ed7014p-1, 0x1.82d46ff943b09p-55}},
    {{0x1.4892e77acbccdp-3, 0x1.6a7e2ba8ba14dp-57}, {0x1.f95e1dab86f00p-1, -0x1.5c33c7f4c5431p-56}},
    {{0x1.4a8c3b4e9c800p-3, -0x1.5be7d05dade85p-62},
     {0x1.f94984b2552e2p-1, -0x1.af84e264e55f4p-55}},
    {{0x1.4c857a79a999dp-3, -0x1.06595ba22c3fcp-57},
     {0x1.f934cc248b4b3p-1, -0x1.283f8153b2b43p-55}},
    {{0x1.4e7ea4dc5f27bp-3, 0x1.949db2ac072fcp-58}, {0x1.f91ff40374d01p-1, -0x1.7d03f4d3a9e4cp-57}},
    {{0x1.5077ba572a83bp-3, 0x1.171921867e991p-57}, {0x1.f90afc505f3edp-1, 0x1.2c6f850089910p-56}},
    {{0x1.5270baca7a565p-3, -0x1.8f45527af2841p-58}, {0x1.f8f5e50c9a12ap-1, 0x1.9e9bf39241f43p-55}},
    {{0x1.5469a616be987p-3, 0x1.d0a336b7234b3p-59}, {0x1.f8e0ae3976bfcp-1, 0x1.5e20319b31a1fp-55}},
    {{0x1.56627c1c68959p-3, -0x1.c1a626f9f35f9p-57},
     {0x1.f8cb57d848b36p-1, -0x1.e28ca6524cc98p-60}},
    {{0x1.585b3cbbeaed6p-3, 0x1.cdc6285b88e5bp-59}, {0x1.f8b5e1ea65538p-1, 0x1.9d6315435943ep-55}},
    {{0x1.5a53e7d5b9963p-3, -0x1.c7b0d55714659p-59}, {0x1.f8a04c7123ff1p-1, 0x1.7e9111b5de4a0p-55}},
    {{0x1.5c4c7d4a49de8p-3, -0x1.28d212e20966dp-57}, {0x1.f88a976dde0dap-1, 0x1.35510798a64afp-58}},
    {{0x1.5e44fcfa126f3p-3, -0x1.6f443063f89b6p-57},
     {0x1.f874c2e1eecf6p-1, -0x1.c6514e1332b16p-55}},
    {{0x1.603d66c58b4d7p-3, -0x1.e4dc50371caf6p-57},
     {0x1.f85ececeb38d0p-1, -0x1.ffab62963f745p-56}},
    {{0x1.6235ba8d2ddcbp-3, -0x1.eadf336d6e34ep-57},
     {0x1.f848bb358b87cp-1, -0x1.0def50c4b1649p-55}},
    {{0x1.642df83174e0ap-3, -0x1.89cb0bde4adf9p-57},
     {0x1.f8328817d7f93p-1, -0x1.c64706df9e11fp-55}},
    {{0x1.66261f92dc7f2p-3, 0x1.4732388b03388p-58}, {0x1.f81c3576fc132p-1, -0x1.a210f729d0428p-56}},
    {{0x1.681e3091e2425p-3, 0x1.7fa5240ba34ecp-57}, {0x1.f805c3545cffap-1, 0x1.94acfae4777d2p-56}},
    {{0x1.6a162b0f051a7p-3, -0x1.18b244e4be44ap-58}, {0x1.f7ef31b161e0ep-1, 0x1.106dbcc4a4049p-55}},
    {{0x1.6c0e0eeac55fcp-3, 0x1.d081fd5955142p-59}, {0x1.f7d8808f73d11p-1, -0x1.154ba349d4d29p-56}},
    {{0x1.6e05dc05a4d4cp-3, -0x1.32c5c8b81c919p-66},
     {0x1.f7c1afeffde24p-1, -0x1.8f55bc47540b1p-56}},
    {{0x1.6ffd924026a7ep-3, 0x1.1695c7e2922a5p-57}, {0x1.f7aabfd46d1e6p-1, 0x1.b76bde39f6f11p-55}},
    {{0x1.71f5317acf75bp-3, 0x1.86bfaff3b2181p-60}, {0x1.f793b03e30874p-1, 0x1.76afa6d4c3985p-56}},
    {{0x1.73ecb996254aap-3, 0x1.28f1d3b6f09c0p-57}, {0x1.f77c812eb9163p-1, 0x1.76ef8b053dcb7p-56}},
    {{0x1.75e42a72afa53p-3, 0x1.25101dbbe3de1p-57}, {0x1.f76532a779bc3p-1, -0x1.cc2b661f73e17p-56}},
    {{0x1.77db83f0f777cp-3, 0x1.e3349baa85308p-59}, {0x1.f74dc4a9e761ap-1, 0x1.5f282047bde72p-57}},
    {{0x1.79d2c5f1872a9p-3, 0x1.02cd5687f696dp-58}, {0x1.f736373778e67p-1, -0x1.be7425159e7f1p-55}},
    {{0x1.7bc9f054ea9dcp-3, 0x1.7c1c124feb6f3p-57}, {0x1.f71e8a51a721bp-1, -0x1.ec8065d7691d6p-55}},
    {{0x1.7dc102fbaf2b5p-3, 0x1.5ab50e23c97c3p-59}, {0x1.f706bdf9ece1cp-1, -0x1.698c80c36dcb4p-55}},
    {{0x1.7fb7fdc663a8fp-3, 0x1.e7c8bf1d3b30ap-59}, {0x1.f6eed231c6ec2p-1, -0x1.cb853c5139254p-55}},
    {{0x1.81aee095986a2p-3, 0x1.8e8333029d5b9p-57}, {0x1.f6d6c6fab3fd4p-1, 0x1.05d7c26dad473p-55}},
    {{0x1.83a5ab49df422p-3, 0x1.3b6a721f65e37p-57}, {0x1.f6be9c5634c8bp-1, -0x1.29f601bd200b2p-55}},
    {{0x1.859c5dc3cb85dp-3, 0x1.bdacb1bb1532ap-58}, {0x1.f6a65245cbf89p-1, 0x1.21006d1ee0324p-55}},
    {{0x1.8792f7e3f20dcp-3, -0x1.7e75474708663p-58}, {0x1.f68de8cafe2e0p-1, 0x1.087068685d87cp-55}},
    {{0x1.8989798ae9381p-3, -0x1.c05cd8f581802p-57}, {0x1.f6755fe75200ap-1, 0x1.4151a2f990358p-55}},
    {{0x1.8b7fe29948ea7p-3, 0x1.db3d4cd4f6576p-59}, {0x1.f65cb79c4ffebp-1, -0x1.a01e830646851p-61}},
    {{0x1.8d7632efaa944p-3, -0x1.20fa262cbb953p-57}, {0x1.f643efeb82acdp-1, 0x1.6b00ac1fe28acp-56}},
    {{0x1.8f6c6a6ea9303p-3, -0x1.975ea48019a35p-57},
     {0x1.f62b08d676862p-1, -0x1.d98d7c72eb57bp-55}},
    {{0x1.916288f6e1467p-3, 0x1.8faf6a05792ecp-57}, {0x1.f612025eb9fbdp-1, -0x1.f7de2772b0fdfp-61}},
    {{0x1.93588e68f0eecp-3, 0x1.e9cef934a8264p-57}, {0x1.f5f8dc85dd757p-1, 0x1.2e77619c2ad83p-56}},
    {{0x1.954e7aa577d22p-3, 0x1.add11e2b03481p-57}, {0x1.f5df974d73509p-1, -0x1.1041b91c41e29p-55}},
    {{0x1.97444d8d172cfp-3, 0x1.3514448ec93a2p-57}, {0x1.f5c632b70fe0ap-1, 0x1.1bab1166690f5p-58}},
    {{0x1.993a070071d0ep-3, 0x1.da4806a90ba7bp-59}, {0x1.f5acaec4496f1p-1, 0x1.38b2e2f90bc32p-55}},
    {{0x1.9b2fa6e02c26ep-3, 0x1.ee5eb6d778eaap-59}, {0x1.f5930b76b83b1p-1, 0x1.824fd2e05af34p-56}},
    {{0x1.9d252d0cec312p-3, 0x1.9c43d80b1137dp-58}, {0x1.f57948cff6797p-1, 0x1.e3a0d3e03b1d4p-57}},
    {{0x1.9f1a9967598d0p-3, 0x1.c1a6966736f20p-58}, {0x1.f55f66d1a054ap-1, -0x1.22692f00c2492p-55}},
    {{0x1.a10febd01d750p-3, 0x1.707e26c9faf21p-57}, {0x1.f545657d53ec7p-1, 0x1.7b78eb7201558p-56}},
    {{0x1.a3052427e2c2cp-3, 0x1.df39f450d336fp-57}, {0x1.f52b44d4b1564p-1, -0x1.3fb7fc2a8b199p-55}},
    {{0x1.a4fa424f55f0fp-3, 0x1.88fc2611aa255p-57}, {0x1.f51104d95a9c8p-1, -0x1.1bc67d4243730p-55}},
    {{0x1.a6ef4627251d4p-3, 0x1.11acce45416fap-57}, {0x1.f4f6a58cf3beep-1, 0x1.f87809598ba59p-55}},
    {{0x1.a8e42f90000a6p-3, -0x1.4d4348d3d9d4ap-59}, {0x1.f4dc26f122b24p-1, 0x1.0bd2f9e0b50edp-55}},
    {{0x1.aad8fe6a9821ep-3, 0x1.775967c69ba22p-59}, {0x1.f4c189078f605p-1, -0x1.2ad106475ce7fp-55}},
    {{0x1.accdb297a0765p-3, -0x1.9883b57d6cdeap-58}, {0x1.f4a6cbd1e3a79p-1, 0x1.13df0edaebb57p-55}},
    {{0x1.aec24bf7cdc50p-3, -0x1.847f885dad01fp-57}, {0x1.f48bef51cb5b7p-1, 0x1.e82a4cbf6deb8p-55}},
    {{0x1.b0b6ca6bd6781p-3, -0x1.240bd5b00d61ep-61}, {0x1.f470f388f443fp-1, 0x1.23fe7b419d15bp-55}},
    {{0x1.b2ab2dd472a87p-3, 0x1.d4fb3f197bf06p-57}, {0x1.f455d8790e1d9p-1, 0x1.93d02275cf0a8p-55}},
    {{0x1.b49f76125c1fdp-3, 0x1.697d0c986b191p-60}, {0x1.f43a9e23ca996p-1, -0x1.c057991f742e7p-55}},
    {{0x1.b693a3064e5a6p-3, 0x1.bcaaf3dc8e2dap-57}, {0x1.f41f448add5c9p-1, -0x1.6e7b7803fda56p-57}},
    {{0x1.b887b49106892p-3, 0x1.261d41d0c8e24p-57}, {0x1.f403cbaffc00cp-1, 0x1.ca1f4719a784fp-56}},
    {{0x1.ba7baa9343938p-3, 0x1.f3d3c875d1cdap-57}, {0x1.f3e83394de13ap-1, 0x1.e93d10e15b245p-56}},
    {{0x1.bc6f84edc6199p-3, 0x1.9c1a56a7b0cabp-57}, {0x1.f3cc7c3b3d16ep-1, -0x1.21a3ad28a3494p-57}},
    {{0x1.be6343815075dp-3, 0x1.faea3c313ddeap-59}, {0x1.f3b0a5a4d4801p-1, -0x1.c3cb03134beb1p-56}},
    {{0x1.c056e62ea6bf3p-3, -0x1.246ec4873de8cp-57}, {0x1.f394afd361b89p-1, 0x1.b05cc0b052c79p-58}},
    {{0x1.c24a6cd68ecafp-3, 0x1.c231e25ea0516p-57}, {0x1.f3789ac8a41d8p-1, 0x1.ab4a455f0a294p-58}},
    {{0x1.c43dd759d02eep-3, -0x1.5bcc2e3046626p-63}, {0x1.f35c66865cff8p-1, 0x1.7cda41f3feef8p-55}},
    {{0x1.c63125993442ep-3, -0x1.1954402dcbcacp-57}, {0x1.f340130e4fa2cp-1, 0x1.24d4c74330530p-56}},
    {{0x1.c824577586232p-3, -0x1.45ad31c6b1a65p-58}, {0x1.f323a062413ebp-1, 0x1.147a3c64f92b2p-55}},
    {{0x1.ca176ccf92b21p-3, -0x1.8318061885258p-57},
     {0x1.f3070e83f8fe2p-1, -0x1.5b1ee6895b651p-55}},
    {{0x1.cc0a6588289a3p-3, -0x1.868d09bc87c6bp-57}, {0x1.f2ea5d753ffedp-1, 0x1.cc4215f56d583p-55}},
    {{0x1.cdfd418018502p-3, -0x1.3f4f4c07b7a49p-58}, {0x1.f2cd8d37e151dp-1, 0x1.ab2937c472f36p-56}},
    {{0x1.cff0009834149p-3, -0x1.455424a03a929p-60}, {0x1.f2b09dcda9faep-1, 0x1.43c19201cbb3dp-56}},
    {{0x1.d1e2a2b14ff62p-3, 0x1.d353b8d73dec0p-57}, {0x1.f2938f3868f0ap-1, 0x1.74302a6283482p-55}},
    {{0x1.d3d527ac41d38p-3, -0x1.6fa59a447a134p-58},
     {0x1.f2766179ef1c7p-1, -0x1.2932f8987bcb6p-57}},
    {{0x1.d5c78f69e15d1p-3, -0x1.2ece38f8cb7cbp-57}, {0x1.f25914940f5a2p-1, 0x1.6438923017a3dp-56}},
    {{0x1.d7b9d9cb08172p-3, 0x1.4991ff8732a6fp-59}, {0x1.f23ba8889e782p-1, -0x1.67a0b2a9d7cadp-56}},
    {{0x1.d9ac06b0915bdp-3, 0x1.9269b09f8ee39p-57}, {0x1.f21e1d5973371p-1, 0x1.5515132c28d77p-56}},
    {{0x1.db9e15fb5a5d0p-3, -0x1.32e20d6cc6fc2p-57}, {0x1.f20073086649fp-1, 0x1.b940416c1984bp-56}},
    {{0x1.dd90078c42261p-3, -0x1.82638938f8abdp-58},
     {0x1.f1e2a9975255dp-1, -0x1.102438b88165ap-56}},
    {{0x1.df81db44299e2p-3, 0x1.a80943413b2f8p-57}, {0x1.f1c4c10813f1bp-1, 0x1.6b3b19fa49d0ap-58}},
    {{0x1.e1739103f389fp-3, 0x1.9404e5c64a19fp-58}, {0x1.f1a6b95c89a69p-1, -0x1.51cbcee28c1d0p-56}},
    {{0x1.e36528ac848dap-3, -0x1.240b73f3963fep-60},
     {0x1.f188929693ef2p-1, -0x1.81f656ea94ccfp-55}},
    {{0x1.e556a21ec32edp-3, -0x1.09bd947d4508ep-57}, {0x1.f16a4cb81537bp-1, 0x1.b08a308caa5c1p-56}},
    {{0x1.e747fd3b97d68p-3, -0x1.0608a9fd25beep-58},
     {0x1.f14be7c2f1de4p-1, -0x1.032a873fd485fp-57}},
    {{0x1.e93939e3ecd31p-3, 0x1.e6706f3b6a654p-59}, {0x1.f12d63b910321p-1, -0x1.c3b4480516b7bp-56}},
    {{0x1.eb2a57f8ae5a3p-3, -0x1.0be06af572cebp-57}, {0x1.f10ec09c5873bp-1, 0x1.d9072762c1283p-55}},
    {{0x1.ed1b575aca8abp-3, -0x1.be4b3d1c3d600p-57},
     {0x1.f0effe6eb4d51p-1, -0x1.d4935975a0c5ap-55}},
    {{0x1.ef0c37eb316e9p-3, 0x1.31042e474581bp-59}, {0x1.f0d11d321178dp-1, 0x1.ffc5769226435p-55}},
    {{0x1.f0fcf98ad4fd0p-3, 0x1.d237cb0b5d7a3p-57}, {0x1.f0b21ce85c72fp-1, -0x1.825dd1b5c37eap-56}},
    {{0x1.f2ed9c1aa91c4p-3, -0x1.6142de810c2b7p-57}, {0x1.f092fd9385c7ep-1, 0x1.750563a9bed86p-59}},
    {{0x1.f4de1f7ba3a35p-3, 0x1.ba0c910ae9877p-57}, {0x1.f073bf357f6d0p-1, -0x1.841a1100bc926p-56}},
    {{0x1.f6ce838ebc5c7p-3, 0x1.921ba7ae1fa80p-57}, {0x1.f05461d03d482p-1, 0x1.2c149b5d52fadp-58}},
    {{0x1.f8bec834ed069p-3, 0x1.b70f2e78b49f6p-61}, {0x1.f034e565b52fap-1, -0x1.a169ab03a2877p-56}},
    {{0x1.faaeed4f31577p-3, -0x1.15d88508e32b8p-57}, {0x1.f01549f7deea1p-1, 0x1.d3c1e99e5cafdp-55}},
    {{0x1.fc9ef2be86fd9p-3, -0x1.79d1f7a04d659p-58},
     {0x1.eff58f88b42e7p-1, -0x1.3c9562ed6d8bcp-55}},
    {{0x1.fe8ed863eda23p-3, -0x1.dae6aab754242p-57}, {0x1.efd5b61a30a38p-1, 0x1.fffc500146611p-55}},
    {{0x1.003f4f1033759p-2, -0x1.dacd9ef42d449p-56}, {0x1.efb5bdae51e05p-1, 0x1.db8b2dd221103p-56}},
    {{0x1.013721ea7b3e5p-2, 0x1.10fa1d5106315p-56}, {0x1.ef95a647176b9p-1, -0x1.a2aefc066f251p-55}},
    {{0x1.022ee4b150fdep-2, 0x1.e07a8f7562745p-56}, {0x1.ef756fe682bbap-1, -0x1.72b5bb4d1616ep-55}},
    {{0x1.032697553887fp-2, -0x1.99e673cbdfd27p-56},
     {0x1.ef551a8e97369p-1, -0x1.b6b72ea5049b4p-56}},
    {{0x1.041e39c6b6b23p-2, 0x1.65e8ea2cfc8fap-59}, {0x1.ef34a6415a31ep-1, -0x1.b5fc5c30f115ep-56}},
    {{0x1.0515cbf65155cp-2, -0x1.9b8c29dfd8ec7p-56},
     {0x1.ef141300d2f26p-1, -0x1.2aa1b08ded372p-55}},
    {{0x1.060d4dd48f4fap-2, -0x1.a77b8ca4032efp-59},
     {0x1.eef360cf0aac1p-1, -0x1.6c1070b549493p-57}},
    {{0x1.0704bf51f8821p-2, 0x1.216b473b6f897p-57}, {0x1.eed28fae0c821p-1, 0x1.a4ae3ac21f16dp-61}},
    {{0x1.07fc205f15d55p-2, 0x1.c25f1bc2fa0ffp-59}, {0x1.eeb19f9fe5867p-1, -0x1.78767898f867fp-56}},
    {{0x1.08f370ec7138ap-2, -0x1.183d7d425e7ecp-57}, {0x1.ee9090a6a4ba0p-1, 0x1.48d59a9171632p-55}},
    {{0x1.09eab0ea95a33p-2, 0x1.fceb78bfa4490p-56}, {0x1.ee6f62c45b0c7p-1, -0x1.9758fe7275e14p-55}},
    {{0x1.0ae1e04a0f155p-2, 0x1.a1aafc3494084p-58}, {0x1.ee4e15fb1b5bcp-1, -0x1.ce0a9faa61441p-56}},
    {{0x1.0bd8fefb6a990p-2, 0x1.f6e8a802a4677p-56}, {0x1.ee2caa4cfa749p-1, -0x1.6418ab991475ap-57}},
    {{0x1.0cd00cef36436p-2, -0x1.9fb0a0c93e2b4p-56},
     {0x1.ee0b1fbc0f11cp-1, -0x1.bfd2380bbc3b1p-59}},
    {{0x1.0dc70a1601352p-2, -0x1.91aa970b20386p-58},
     {0x1.ede9764a71dc6p-1, -0x1.354201fd2158fp-55}},
    {{0x1.0ebdf6605b9c0p-2, -0x1.7719648a17eb1p-58},
     {0x1.edc7adfa3d6b8p-1, -0x1.e386e7adda35fp-55}},
    {{0x1.0fb4d1bed6b37p-2, -0x1.d07306d99e932p-56}, {0x1.eda5c6cd8e441p-1, 0x1.f6cb60447aeccp-55}},
    {{0x1.10ab9c2204c59p-2, -0x1.843c6295a07bfp-56}, {0x1.ed83c0c682d90p-1, 0x1.8605a9115beaep-57}},
    {{0x1.11a2557a792c4p-2, 0x1.e598e4e633f27p-57}, {0x1.ed619be73b8aap-1, 0x1.a9a42a3f201a7p-56}},
    {{0x1.1298fdb8c8522p-2, 0x1.cdd220fe0e2cbp-57}, {0x1.ed3f5831daa6fp-1, -0x1.208c8892f3a1ap-57}},
    {{0x1.138f94cd87b36p-2, -0x1.c0fcbe2073506p-56}, {0x1.ed1cf5a884693p-1, 0x1.d77224a37bc43p-55}},
    {{0x1.14861aa94ddebp-2, -0x1.be881b5b615a4p-57},
     {0x1.ecfa744d5efa1p-1, -0x1.56d0a4af541d0p-58}},
    {{0x1.157c8f3cb2767p-2, 0x1.962fba74c7e56p-56}, {0x1.ecd7d422926f2p-1, 0x1.8ead9743a8fbcp-55}},
    {{0x1.1672f2784e319p-2, 0x1.2f6d2cf5dc1bfp-56}, {0x1.ecb5152a48cb2p-1, 0x1.7d893e0ca9a04p-55}},
    {{0x1.1769444cbadc6p-2, 0x1.3f3216dc343a2p-57}, {0x1.ec923766adfd9p-1, 0x1.df214b839cbc8p-60}},
    {{0x1.185f84aa9359bp-2, -0x1.5486ede74dbb2p-57},
     {0x1.ec6f3ad9efe2ap-1, -0x1.0bc0bfbb6aeaap-55}},
    {{0x1.1955b38273a3bp-2, -0x1.dd8c7cec3fdfep-57}, {0x1.ec4c1f863e431p-1, 0x1.acbdb77d38844p-57}},
    {{0x1.1a4bd0c4f8ccfp-2, 0x1.71e28b1ecfb49p-56}, {0x1.ec28e56dcad43p-1, -0x1.80f4ace787133p-55}},
    {{0x1.1b41dc62c1017p-2, 0x1.83adca7568b3fp-56}, {0x1.ec058c92c9377p-1, -0x1.be51f3511a360p-55}},
    {{0x1.1c37d64c6b876p-2, 0x1.46076fe0dcff4p-56}, {0x1.ebe214f76efa8p-1, -0x1.02f9f12ba543ep-55}},
    {{0x1.1d2dbe7298c04p-2, -0x1.a291753a9bb49p-57}, {0x1.ebbe7e9df3971p-1, 0x1.5cde7c56f5206p-55}},
    {{0x1.1e2394c5ea29bp-2, -0x1.5e952abecd031p-58},
     {0x1.eb9ac9889072dp-1, -0x1.6f079848ff779p-55}},
    {{0x1.1f195937025eap-2, -0x1.73924e4ef2596p-56},
     {0x1.eb76f5b980defp-1, -0x1.3116e7f0a409bp-56}},
    {{0x1.200f0bb685180p-2, 0x1.31bdc968ef588p-57}, {0x1.eb53033302187p-1, -0x1.40e3e817e1641p-56}},
    {{0x1.2104ac35172e0p-2, 0x1.c256a5ce3fb23p-57}, {0x1.eb2ef1f75347bp-1, -0x1.2d64e90d585b8p-57}},
    {{0x1.21fa3aa35e98dp-2, -0x1.c50267eb4cc1ep-56},
     {0x1.eb0ac208b5807p-1, -0x1.9e5a348325087p-55}},
    {{0x1.22efb6f202718p-2, 0x1.4c99d01a473f4p-57}, {0x1.eae673696bc18p-1, 0x1.1ca88f8224be7p-55}},
    {{0x1.23e52111aaf36p-2, -0x1.4f080334eff18p-56}, {0x1.eac2061bbaf4fp-1, 0x1.2c1d53e94658dp-57}},
    {{0x1.24da78f3017c7p-2, -0x1.2a27e43e40555p-56}, {0x1.ea9d7a21e9ef8p-1, 0x1.edad75b824b9ep-55}},
    {{0x1.25cfbe86b08ebp-2, 0x1.ae90b8c306aeep-57}, {0x1.ea78cf7e4170ep-1, 0x1.0b8c1c92279c1p-56}},
    {{0x1.26c4f1bd63d11p-2, -0x1.d5c54babe1d5fp-57}, {0x1.ea5406330c233p-1, 0x1.f1bda2113d9c6p-55}},
    {{0x1.27ba1287c8102p-2, -0x1.0fb418a5581b0p-59},
     {0x1.ea2f1e42969b4p-1, -0x1.bd66b6627d017p-55}},
    {{0x1.28af20d68b3f6p-2, -0x1.4395fde15d8a9p-56},
     {0x1.ea0a17af2f57fp-1, -0x1.765c0229b1af5p-55}},
    {{0x1.29a41c9a5c79ep-2, 0x1.be78f28b34297p-56}, {0x1.e9e4f27b26c28p-1, -0x1.8635b31f30361p-57}},
    {{0x1.2a9905c3ec03ap-2, -0x1.461fd04cd984dp-56}, {0x1.e9bfaea8cf2e3p-1, 0x1.ba7df16456c16p-56}},
    {{0x1.2b8ddc43eb49fp-2, 0x1.1553899f2d807p-57}, {0x1.e99a4c3a7cd83p-1, -0x1.2264b1bc53ce8p-55}},
    {{0x1.2c82a00b0ce50p-2, 0x1.36269db3d52d9p-58}, {0x1.e974cb3285e75p-1, -0x1.de829810833a5p-55}},
    {{0x1.2d77510a04987p-2, -0x1.6a82ebfd0ea88p-56}, {0x1.e94f2b93426c0p-1, 0x1.bca3521279b6bp-55}},
    {{0x1.2e6bef3187545p-2, 0x1.3977665c1c43ep-57}, {0x1.e9296d5f0c605p-1, 0x1.f4516ca80cf73p-55}},
    {{0x1.2f607a724b365p-2, 0x1.70f6b47bd3fc4p-56}, {0x1.e90390983fa78p-1, -0x1.28954c7f8dd8fp-55}},
    {{0x1.3054f2bd078a8p-2, -0x1.ca3be7f49e807p-57},
     {0x1.e8dd95413a0dep-1, -0x1.311c3618bd2e8p-55}},
    {{0x1.3149580274cc3p-2, -0x1.f7dffcf038e99p-59}, {0x1.e8b77b5c5b48ep-1, 0x1.269160b3190f4p-55}},
    {{0x1.323daa334ca73p-2, -0x1.3a38c941ea974p-56}, {0x1.e89142ec04f6ep-1, 0x1.1ca51c62c2c77p-56}},
    {{0x1.3331e94049f87p-2, 0x1.e0cb6b40c302cp-56}, {0x1.e86aebf29a9edp-1, 0x1.9397afdbb58a7p-55}},
    {{0x1.3426151a28cf6p-2, -0x1.cc8efbe0a40d1p-56}, {0x1.e844767281b05p-1, 0x1.13466e3e514f2p-55}},
    {{0x1.351a2db1a66e4p-2, 0x1.589bae1d7896dp-56}, {0x1.e81de26e21836p-1, -0x1.5c04840e9f99dp-55}},
    {{0x1.360e32f7814bep-2, -0x1.9057ce853e16cp-56},
     {0x1.e7f72fe7e3583p-1, -0x1.075556fef7778p-55}},
    {{0x1.370224dc7913dp-2, -0x1.badca2c0c47d0p-57},
     {0x1.e7d05ee232573p-1, -0x1.c4621b65d22fbp-55}},
    {{0x1.37f603514ea7ep-2, 0x1.4e84e44ccc371p-57}, {0x1.e7a96f5f7b90bp-1, -0x1.9e2c38b3ff928p-55}},
    {{0x1.38e9ce46c420ep-2, 0x1.78192058467d0p-57}, {0x1.e78261622dfcdp-1, 0x1.76be40a86a3fdp-55}},
    {{0x1.39dd85ad9ccf9p-2, -0x1.60b988debbdf7p-56},
     {0x1.e75b34ecba7b8p-1, -0x1.f9dfc788f5322p-59}},
    {{0x1.3ad129769d3d8p-2, 0x1.03d550487839ap-63}, {0x1.e733ea0193d40p-1, -0x1.6428b3546ce13p-55}},
    {{0x1.3bc4b9928b2e4p-2, 0x1.f601d720912b6p-56}, {0x1.e70c80a32eb4fp-1, 0x1.722c9fff18f15p-55}},
    {{0x1.3cb835f22da03p-2, 0x1.d6726fa1d9177p-56}, {0x1.e6e4f8d401b45p-1, 0x1.25ac191c2226dp-55}},
    {{0x1.3dab9e864ccd7p-2, -0x1.d3d6f934d623dp-56}, {0x1.e6bd5296854f0p-1, 0x1.9783ec4b250e1p-55}},
    {{0x1.3e9ef33fb22cbp-2, -0x1.cd85ab33f11b4p-58},
     {0x1.e6958ded33e8ep-1, -0x1.a2d4a62b00c99p-59}},
    {{0x1.3f92340f28728p-2, 0x1.7419dee53b0a0p-56}, {0x1.e66daada89cc7p-1, 0x1.0430688412370p-56}},
    {{0x1.408560e57b921p-2, -0x1.ca45aafb625f9p-57}, {0x1.e645a961052aep-1, 0x1.400b10b0807d6p-55}},
    {{0x1.417879b378bdfp-2, 0x1.1565f296a9900p-58}, {0x1.e61d8983261bdp-1, -0x1.4657669013f54p-56}},
    {{0x1.426b7e69ee697p-2, -0x1.f09c75705c59fp-56}, {0x1.e5f54b436e9d0p-1, 0x1.7eb0fd02fc8bcp-55}},
    {{0x1.435e6ef9ac492p-2, -0x1.3665a280519bap-58}, {0x1.e5cceea462928p-1, 0x1.acfaec139d108p-55}},
    {{0x1.44514b5383543p-2, -0x1.72dd21056ec01p-57},
     {0x1.e5a473a887c64p-1, -0x1.7ece719061910p-56}},
    {{0x1.4544136845c51p-2, -0x1.810649e830467p-56}, {0x1.e57bda5265e7ep-1, 0x1.99acecde86bd2p-56}},
    {{0x1.4636c728c71a8p-2, -0x1.3e9c8df9261a7p-57},
     {0x1.e55322a4868cep-1, -0x1.ff59bf4b08084p-55}},
    {{0x1.47296685dc189p-2, 0x1.e999fef2c5bebp-57}, {0x1.e52a4ca1752ffp-1, 0x1.804b5e98870bcp-55}},
    {{0x1.481bf1705ac99p-2, -0x1.5606ebf058614p-61},
     {0x1.e501584bbf317p-1, -0x1.489162737e1dfp-55}},
    {{0x1.490e67d91a7eep-2, -0x1.15f4a1e5f833dp-57},
     {0x1.e4d845a5f3d69p-1, -0x1.718924ddc0fc5p-57}},
    {{0x1.4a00c9b0f3d20p-2, 0x1.823ba6bb08eadp-56}, {0x1.e4af14b2a449cp-1, -0x1.68ca02e8a6833p-55}},
    {{0x1.4af316e8c0a5ap-2, -0x1.dd33a54448175p-59},
     {0x1.e485c574639a2p-1, -0x1.689f53cd3be3cp-60}},
    {{0x1.4be54f715c264p-2, 0x1.45774fe4c5a15p-60}, {0x1.e45c57edc6bbap-1, -0x1.d6611bf32b415p-59}},
    {{0x1.4cd7733ba2cb7p-2, 0x1.100b09e6b1efep-56}, {0x1.e432cc216486ap-1, -0x1.14c2944cc2591p-60}},
    {{0x1.4dc982387258bp-2, -0x1.57b6fc37e14d8p-56}, {0x1.e4092211d5b7ep-1, 0x1.bc7573acc79e9p-56}},
    {{0x1.4ebb7c58a9de3p-2, -0x1.5628dfe98c2b7p-56},
     {0x1.e3df59c1b4f06p-1, -0x1.77cb936b0668bp-60}},
    {{0x1.4fad618d29ba0p-2, 0x1.412ab285f7ecap-56}, {0x1.e3b573339eb51p-1, 0x1.bb6b6cdffb3fbp-56}},
    {{0x1.509f31c6d3990p-2, 0x1.78f0119b4ce81p-56}, {0x1.e38b6e6a316eep-1, -0x1.d7e84c91d2264p-56}},
    {{0x1.5190ecf68a77ap-2, 0x1.b357155eef0f3p-56}, {0x1.e3614b680d6a5p-1, -0x1.27793aa015237p-56}},
    {{0x1.5282930d32a30p-2, 0x1.e20e09f7a379fp-60}, {0x1.e3370a2fd4d78p-1, 0x1.95b3d6398dfcdp-55}},
    {{0x1.537423fbb1b9cp-2, -0x1.bd29a4fc44c90p-57}, {0x1.e30caac42bca0p-1, 0x1.914c7bb1fb88cp-55}},
    {{0x1.54659fb2eead0p-2, 0x1.c9355672ce958p-56}, {0x1.e2e22d27b8388p-1, 0x1.21466afd47f20p-55}},
    {{0x1.55570623d1c18p-2, 0x1.4cdaa70975dbep-59}, {0x1.e2b7915d21fccp-1, 0x1.3149be81a8fd3p-55}},
    {{0x1.5648573f44903p-2, -0x1.08f4420916308p-58},
     {0x1.e28cd76712d37p-1, -0x1.91f2dad245389p-56}},
    {{0x1.573992f632077p-2, -0x1.f4456f766eaa6p-59},
     {0x1.e261ff48365bep-1, -0x1.74bd83a0e6d9bp-55}},
    {{0x1.582ab939866bep-2, 0x1.856f494f49af8p-56}, {0x1.e23709033a17fp-1, 0x1.bb5b2278a8cf8p-55}},
    {{0x1.591bc9fa2f597p-2, 0x1.7c74bac3fe0cbp-57}, {0x1.e20bf49acd6c1p-1, -0x1.660aec7ef636bp-58}},
    {{0x1.5a0cc5291bc42p-2, -0x1.9177ce0b9fb0fp-59}, {0x1.e1e0c211a19eap-1, 0x1.9fda6e5394972p-55}},
    {{0x1.5afdaab73bf91p-2, 0x1.f10d4abd27be5p-62}, {0x1.e1b5716a69d85p-1, -0x1.15feb1c021f52p-55}},
    {{0x1.5bee7a95819f7p-2, 0x1.f0086f313de77p-56}, {0x1.e18a02a7db237p-1, -0x1.58db37197500fp-57}},
    {{0x1.5cdf34b4dfb98p-2, 0x1.7458b493a1d20p-56}, {0x1.e15e75ccac6c3p-1, 0x1.3261811c2a8d6p-55}},
    {{0x1.5dcfd9064aa56p-2, -0x1.dfd28e546a6b6p-56},
     {0x1.e132cadb96805p-1, -0x1.533adc3eab6e8p-56}},
    {{0x1.5ec0677ab81dfp-2, -0x1.697894178defap-57}, {0x1.e10701d7540ecp-1, 0x1.8496fcf907497p-55}},
    {{0x1.5fb0e0031f3c1p-2, 0x1.0ac3b95f01e05p-58}, {0x1.e0db1ac2a1a7ep-1, -0x1.160460740ee18p-58}},
    {{0x1.60a1429078775p-2, 0x1.b1fd80ba89133p-58}, {0x1.e0af15a03dbcep-1, 0x1.fe8e702771ae6p-58}},
    {{0x1.61918f13bda6fp-2, -0x1.3460ba9274a74p-57},
     {0x1.e082f272e89ffp-1, -0x1.5d980e704f591p-56}},
    {{0x1.6281c57dea02cp-2, 0x1.1b7b5520a0239p-56}, {0x1.e056b13d6483dp-1, 0x1.7a737c86609e4p-55}},
    {{0x1.6371e5bffa244p-2, 0x1.dd354fa81ae16p-56}, {0x1.e02a5202757bfp-1, -0x1.002ddcb12d4bbp-58}},
    {{0x1.6461efcaec077p-2, -0x1.94dc7178bd734p-56}, {0x1.dffdd4c4e17bep-1, 0x1.51415af290396p-55}},
    {{0x1.6551e38fbf0b9p-2, -0x1.08750b6c51088p-63},
     {0x1.dfd1398770579p-1, -0x1.9dfb686ac6913p-56}},
    {{0x1.6641c0ff73f48p-2, 0x1.2518396fd1d97p-58}, {0x1.dfa4804cebc2cp-1, -0x1.aa18239145059p-55}},
    {{0x1.6731880b0ceb5p-2, 0x1.78cc599a21a65p-56}, {0x1.df77a9181f511p-1, -0x1.c41325dfbbda9p-59}},
    {{0x1.682138a38d7f7p-2, -0x1.d889202444aadp-56},
     {0x1.df4ab3ebd875ep-1, -0x1.e2d8a7e6736c4p-55}},
    {{0x1.6910d2b9faa74p-2, 0x1.514dd63a10b54p-56}, {0x1.df1da0cae683dp-1, 0x1.2dc81744c5ffep-55}},
    {{0x1.6a00563f5ac1ap-2, -0x1.c06dc0f657238p-56},
     {0x1.def06fb81aad1p-1, -0x1.2fcea708516f6p-59}},
    {{0x1.6aefc324b5962p-2, 0x1.bd0b95a0aeeb5p-58}, {0x1.dec320b64802bp-1, 0x1.325b5be41b20fp-56}},
    {{0x1.6bdf195b1456ap-2, -0x1.1c05d4d4179b8p-57}, {0x1.de95b3c84374dp-1, 0x1.8b4bf71c7de42p-55}},
    {{0x1.6cce58d3819fcp-2, -0x1.36caabf2bb363p-56}, {0x1.de6828f0e3d25p-1, 0x1.e3506d007de85p-55}},
    {{0x1.6dbd817f097a0p-2, 0x1.bbc455a39885ep-56}, {0x1.de3a803301c8bp-1, -0x1.d31f720966ccep-55}},
    {{0x1.6eac934eb95aep-2, -0x1.b4770947753efp-57}, {0x1.de0cb99177e3ap-1, 0x1.f93e4264496a2p-56}},
    {{0x1.6f9b8e33a0255p-2, 0x1.42bc14ee9da0dp-56}, {0x1.ddded50f228d6p-1, -0x1.e80c8d42ba2bfp-57}},
    {{0x1.708a721ece2b3p-2, 0x1.7210ad5cf0e45p-56}, {0x1.ddb0d2aee00e0p-1, -0x1.d66fdec1a913ap-55}},
    {{0x1.71793f01552dep-2, -0x1.480b55585e865p-61}, {0x1.dd82b273908b7p-1, 0x1.f7e9078c709eap-56}},
    {{0x1.7267f4cc485f4p-2, -0x1.529e823fd67d8p-58}, {0x1.dd54746016098p-1, 0x1.14cb6d44ace00p-57}},
    {{0x1.73569370bc62bp-2, 0x1.bf3442bdd527ep-56}, {0x1.dd26187754695p-1, 0x1.f16517d83bbcap-56}},
    {{0x1.74451adfc74e1p-2, 0x1.59e8d86f8974fp-56}, {0x1.dcf79ebc31697p-1, 0x1.25b4c6da47387p-55}},
    {{0x1.75338b0a80aa8p-2, -0x1.701f6c7a174cfp-57}, {0x1.dcc9073194a59p-1, 0x1.8169e4543029dp-57}},
    {{0x1.7621e3e201755p-2, 0x1.9b8483b8a78d4p-56}, {0x1.dc9a51da67965p-1, 0x1.19ad0c3ec82afp-58}},
    {{0x1.7710255764214p-2, -0x1.6ead7314bb6cep-57}, {0x1.dc6b7eb995912p-1, 0x1.4b364776dcd35p-58}},
    {{0x1.77fe4f5bc496fp-2, -0x1.127a65bf72928p-58},
     {0x1.dc3c8dd20bc81p-1, -0x1.3eb8aa493ef42p-55}},
    {{0x1.78ec61e040364p-2, -0x1.97f4791baab2ep-56}, {0x1.dc0d7f26b9498p-1, 0x1.17a176b2d584ap-55}},
    {{0x1.79da5cd5f5d6fp-2, -0x1.aa1d6e14f1fdap-56},
     {0x1.dbde52ba8f004p-1, -0x1.09134013f8de9p-56}},
    {{0x1.7ac8402e05c9bp-2, 0x1.a39e39ea9f25cp-56}, {0x1.dbaf08907fb2fp-1, 0x1.9a5395924f2ffp-55}},
    {{0x1.7bb60bd991d93p-2, 0x1.062fc7b7b45c4p-56}, {0x1.db7fa0ab80045p-1, -0x1.4ac7ff8689252p-55}},
    {{0x1.7ca3bfc9bd4acp-2, -0x1.7cd0ffcb11731p-57}, {0x1.db501b0e86728p-1, 0x1.ce098a3068307p-55}},
    {{0x1.7d915befacdf6p-2, 0x1.379dd0954fddbp-57}, {0x1.db2077bc8b577p-1, 0x1.cd9bfc7e2d95ap-55}},
    {{0x1.7e7ee03c86d4ep-2, -0x1.b63bcdabf5af2p-56}, {0x1.daf0b6b888e83p-1, 0x1.a249e2b5e5ceap-55}},
    {{0x1.7f6c4ca172e66p-2, 0x1.d6631a9377271p-56}, {0x1.dac0d8057b350p-1, 0x1.5c80aac8d9fe3p-57}},
    {{0x1.8059a10f9a4ddp-2, 0x1.074effb80e358p-57}, {0x1.da90dba660290p-1, 0x1.239d440f7e876p-55}},
    {{0x1.8146dd7827c45p-2, -0x1.5a49ffcccc391p-56},
     {0x1.da60c19e378a3p-1, -0x1.17f706ae557bap-56}},
    {{0x1.823401cc47836p-2, -0x1.08091b8d964c7p-56},
     {0x1.da3089f002f90p-1, -0x1.15b9a62d60141p-55}},
    {{0x1.83210dfd2745dp-2, 0x1.ec2fa57c6181dp-56}, {0x1.da00349ec5f05p-1, -0x1.5102a37792df8p-56}},
    {{0x1.840e01fbf648cp-2, 0x1.e72eac2959cdcp-57}, {0x1.d9cfc1ad85c53p-1, 0x1.5c125a316c4f5p-56}},
    {{0x1.84faddb9e54c4p-2, 0x1.c1e23cc835c8ap-56}, {0x1.d99f311f49a6cp-1, -0x1.13d2c53a4a4e5p-55}},
    {{0x1.85e7a12826949p-2, 0x1.8a40e9b5face0p-56}, {0x1.d96e82f71a9dcp-1, 0x1.ff61bd5d2039dp-55}},
    {{0x1.86d44c37edeaep-2, 0x1.b278a340e7b04p-59}, {0x1.d93db738038cdp-1, 0x1.a029ade5f5c1fp-55}},
    {{0x1.87c0deda709e4p-2, -0x1.a445c6c6aae26p-58}, {0x1.d90ccde5112fdp-1, 0x1.268a2d0e28f82p-55}},
    {{0x1.88ad5900e584ap-2, -0x1.70f56933d7a05p-56},
     {0x1.d8dbc701521bfp-1, -0x1.51ca4423912a3p-56}},
    {{0x1.8999ba9c84fbap-2, 0x1.c1fef1753c7bfp-59}, {0x1.d8aaa28fd6bf6p-1, -0x1.d74eb5f28a765p-55}},
    {{0x1.8a86039e88e9bp-2, -0x1.fd34f581777cdp-57},
     {0x1.d8796093b1613p-1, -0x1.7d57edb3a8d25p-55}},
    {{0x1.8b7233f82cbebp-2, -0x1.c864c3a6aaf1bp-59},
     {0x1.d848010ff6212p-1, -0x1.87a9e5f7ed2d8p-60}},
    {{0x1.8c5e4b9aad752p-2, 0x1.ca83fdb187963p-57}, {0x1.d8168407baf77p-1, 0x1.86ba420a8ad68p-57}},
    {{0x1.8d4a4a774992fp-2, 0x1.44a02ea766326p-56}, {0x1.d7e4e97e17b4ap-1, -0x1.3b770352bed94p-57}},
    {{0x1.8e36307f412a7p-2, -0x1.4189721046fe3p-57},
     {0x1.d7b3317626014p-1, -0x1.32c900b7d0bb6p-56}},
    {{0x1.8f21fda3d5db2p-2, 0x1.035637fd1e77ep-58}, {0x1.d7815bf3015ddp-1, -0x1.c042fde641212p-55}},
    {{0x1.900db1d64ad2ep-2, -0x1.7fb85f3707c9ap-56},
     {0x1.d74f68f7c7227p-1, -0x1.d59bb9dbcf12cp-58}},
    {{0x1.90f94d07e4ce8p-2, 0x1.32c8fb2f2ea25p-56}, {0x1.d71d5887967eep-1, -0x1.516e003d9dd64p-58}},
    {{0x1.91e4cf29ea1b2p-2, -0x1.27040809c26cdp-56},
     {0x1.d6eb2aa5907a2p-1, -0x1.d725ef1da0219p-55}},
    {{0x1.92d0382da2969p-2, 0x1.16e668e551c64p-58}, {0x1.d6b8df54d7f23p-1, 0x1.cad7b6c0e5c7ep-55}},
    {{0x1.93bb880457b0cp-2, -0x1.02cd1c878c881p-57}, {0x1.d6867698919c4p-1, 0x1.235cbdab26c99p-56}},
    {{0x1.94a6be9f546c5p-2, -0x1.69ce13e683f58p-56},
     {0x1.d653f073e4040p-1, -0x1.76236434bec37p-55}},
    {{0x1.9591dbefe55fap-2, -0x1.7ff29ad6e674dp-56}, {0x1.d6214ce9f78bap-1, 0x1.5c4d75bb95c81p-55}},
    {{0x1.967cdfe758b5bp-2, 0x1.de50496051d7ep-56}, {0x1.d5ee8bfdf66bep-1, -0x1.4cc27e212680bp-57}},
    {{0x1.9767ca76fe2f4p-2, -0x1.b79b157dd8cf4p-59}, {0x1.d5bbadb30cb36p-1, 0x1.c4c788b237640p-57}},
    {{0x1.98529b9027235p-2, -0x1.70c0c231d4808p-56},
     {0x1.d588b20c6846ep-1, -0x1.bef54b0f32a77p-55}},
    {{0x1.993d532426806p-2, -0x1.8e8cd34aa5dbap-56},
     {0x1.d555990d38e0bp-1, -0x1.61dcd1bfabca7p-55}},
    {{0x1.9a27f12450cd4p-2, 0x1.581cfa6379cb6p-58}, {0x1.d52262b8b010cp-1, 0x1.358eb7de27633p-55}},
    {{0x1.9b127581fc2a1p-2, 0x1.dc49f88184692p-58}, {0x1.d4ef0f12013c7p-1, -0x1.cd29b3e8e0770p-56}},
    {{0x1.9bfce02e80510p-2, 0x1.09e39a320b0a4p-56}, {0x1.d4bb9e1c619e0p-1, 0x1.f34bb77858f61p-55}},
    {{0x1.9ce7311b36976p-2, 0x1.c02f68e2f7b99p-57}, {0x1.d4880fdb0844fp-1, -0x1.a160e87501053p-56}},
    {{0x1.9dd1683979ee8p-2, -0x1.fdbb19fd9688bp-56},
     {0x1.d45464512e153p-1, -0x1.c037442e3437fp-56}},
    {{0x1.9ebb857aa6e47p-2, 0x1.10d3439115e18p-58}, {0x1.d4209b820dc76p-1, 0x1.a365035e405e4p-59}},
    {{0x1.9fa588d01ba55p-2, -0x1.6aa35ae5de16ap-59}, {0x1.d3ecb570e3e87p-1, 0x1.8b4d9843b2bf5p-55}},
    {{0x1.a08f722b37fbdp-2, -0x1.152209f693a5dp-58},
     {0x1.d3b8b220eed98p-1, -0x1.f44a4d404fae7p-56}},
    {{0x1.a179417d5d525p-2, 0x1.aa1716a4fe67dp-58}, {0x1.d38491956ecf7p-1, -0x1.6e9a06a064b5cp-56}},
    {{0x1.a262f6b7eeb3dp-2, -0x1.d4473fb6df238p-56},
     {0x1.d35053d1a5d30p-1, -0x1.840952cbbda9ap-56}},
    {{0x1.a34c91cc50ccap-2, -0x1.a310e3b50cecdp-58}, {0x1.d31bf8d8d7c06p-1, 0x1.e60dd3089cbddp-56}},
    {{0x1.a43612abe9ebap-2, 0x1.48a1604bbdd92p-63}, {0x1.d2e780ae4a473p-1, -0x1.771a699885c7dp-55}},
    {{0x1.a51f79482202ep-2, 0x1.e69727e079512p-56}, {0x1.d2b2eb5544e9fp-1, 0x1.1da60c331d177p-55}},
    {{0x1.a608c59262a8cp-2, 0x1.3fbe416ff0270p-56}, {0x1.d27e38d110fe5p-1, -0x1.46d2e25a13165p-57}},
    {{0x1.a6f1f77c1718ap-2, 0x1.e7b0a3486494fp-56}, {0x1.d2496924f9ac7p-1, 0x1.f17673d6927ffp-55}},
    {{0x1.a7db0ef6ac340p-2, 0x1.e8639ec0607c0p-56}, {0x1.d2147c544bef3p-1, -0x1.aa73fa924373dp-56}},
    {{0x1.a8c40bf390835p-2, -0x1.bb735d789b263p-59}, {0x1.d1df726256937p-1, 0x1.edd5902ffdd09p-56}},
    {{0x1.a9acee643436cp-2, 0x1.a32ffaeed9cf6p-57}, {0x1.d1aa4b526a387p-1, -0x1.ef8c0d4e0e137p-55}},
    {{0x1.aa95b63a09277p-2, -0x1.6293eb13c0381p-57}, {0x1.d1750727d94f0p-1, 0x1.0d52b1ec1a48ep-55}},
    {{0x1.ab7e636682d80p-2, 0x1.8b505ffeb7ecfp-57}, {0x1.d13fa5e5f819fp-1, -0x1.d5d343944575ep-56}},
    {{0x1.ac66f5db1675dp-2, 0x1.44e80a0eb5eb1p-59}, {0x1.d10a27901cad4p-1, -0x1.701e07b0efa79p-55}},
    {{0x1.ad4f6d893ad9ap-2, 0x1.7fb336ad99702p-64}, {0x1.d0d48c299eee4p-1, 0x1.ce1bd490def23p-55}},
    {{0x1.ae37ca626888ap-2, 0x1.2d294cf918262p-57}, {0x1.d09ed3b5d8937p-1, 0x1.a8d847bc2c5bbp-55}},
    {{0x1.af200c5819b56p-2, -0x1.f79baa89d3aafp-56}, {0x1.d068fe3825240p-1, 0x1.b002b46c5ca66p-59}},
    {{0x1.b008335bca408p-2, -0x1.970efb32784dap-56},
     {0x1.d0330bb3e1f7cp-1, -0x1.2ccbf06b04c17p-55}},
    {{0x1.b0f03f5ef7b9ep-2, -0x1.9e6358bcf7cdcp-59}, {0x1.cffcfc2c6e36ep-1, 0x1.be6cf3016aec6p-55}},
    {{0x1.b1d8305321617p-2, -0x1.ae242cb99f519p-56}, {0x1.cfc6cfa52ad9fp-1, 0x1.8b5b5508f2a0dp-55}},
    {{0x1.b2c00629c827fp-2, -0x1.d7af54d33e217p-56},
     {0x1.cf9086217aa96p-1, -0x1.d97a829b2b31ap-55}},
    {{0x1.b3a7c0d46eb00p-2, 0x1.88ec956f93195p-56}, {0x1.cf5a1fa4c23d4p-1, 0x1.2f25cf512bb16p-55}},
    {{0x1.b48f6044994f3p-2, -0x1.528d586b38597p-56}, {0x1.cf239c3267fd8p-1, 0x1.932806c710d25p-57}},
    {{0x1.b576e46bce0e6p-2, 0x1.beb8a2f9cde89p-56}, {0x1.ceecfbcdd4213p-1, 0x1.b682a76d7e904p-60}},
    {{0x1.b65e4d3b94ab6p-2, -0x1.437d9aeef18ccp-56}, {0x1.ceb63e7a70ae9p-1, 0x1.55fde23ba1da9p-55}},
    {{0x1.b7459aa576992p-2, -0x1.42e9cb8cbc99ep-57}, {0x1.ce7f643ba97aep-1, 0x1.4f003018dea4bp-56}},
    {{0x1.b82ccc9aff012p-2, 0x1.dd712a415b94fp-57}, {0x1.ce486d14ec2a0p-1, -0x1.609dd281c0979p-61}},
    {{0x1.b913e30dbac43p-2, -0x1.e38ad2f6c3ff1p-56}, {0x1.ce115909a82e5p-1, 0x1.1f139bb31109ap-55}},
    {{0x1.b9faddef387b1p-2, 0x1.92590b89d9626p-57}, {0x1.cdda281d4ec89p-1, -0x1.1e797c7a57cc2p-64}},
    {{0x1.bae1bd310877ep-2, -0x1.90c2db51efc1ap-59}, {0x1.cda2da5353077p-1, 0x1.b5a3a038decd2p-56}},
    {{0x1.bbc880c4bcc68p-2, 0x1.74096b3e8a2a5p-57}, {0x1.cd6b6faf29c7ap-1, -0x1.86b900145b99dp-55}},
    {{0x1.bcaf289be92ddp-2, 0x1.8b06e5fb8daacp-56}, {0x1.cd33e83449b34p-1, 0x1.61068cd16da9fp-57}},
    {{0x1.bd95b4a823308p-2, -0x1.a2854908cbcdcp-56}, {0x1.ccfc43e62b421p-1, 0x1.9fd66ff38c6c2p-56}},
    {{0x1.be7c24db020dcp-2, -0x1.d229a13425cc9p-57},
     {0x1.ccc482c848b8fp-1, -0x1.9d7252859603cp-56}},
    {{0x1.bf6279261ec28p-2, 0x1.08e450707f8cep-56}, {0x1.cc8ca4de1e29ap-1, 0x1.dd1dcff9feca3p-55}},
    {{0x1.c048b17b140a3p-2, 0x1.19fe6757e9fa7p-57}, {0x1.cc54aa2b2972ep-1, 0x1.4ee162ba83a98p-57}},
    {{0x1.c12ecdcb7e5f9p-2, -0x1.660bc746bb9c8p-56}, {0x1.cc1c92b2ea3fcp-1, 0x1.3d6324f789930p-55}},
    {{0x1.c214ce08fbfdap-2, -0x1.ae5056e3a4d1dp-56}, {0x1.cbe45e78e207dp-1, 0x1.af0b40cccb269p-57}},
    {{0x1.c2fab2252ce0ap-2, -0x1.779ac696c1962p-56}, {0x1.cbac0d80940eap-1, 0x1.a7ebe534abecdp-56}},
    {{0x1.c3e07a11b2c6ep-2, -0x1.76c26153de447p-57},
     {0x1.cb739fcd8563cp-1, -0x1.7e793b55ea6a2p-55}},
    {{0x1.c4c625c03131bp-2, -0x1.8f7a169dd2f84p-57}, {0x1.cb3b15633ce24p-1, 0x1.045a626203501p-56}},
    {{0x1.c5abb5224d663p-2, 0x1.328f5faa52f96p-56}, {0x1.cb026e454330ep-1, -0x1.359dc8bd2b704p-55}},
    {{0x1.c6912829ae6e6p-2, 0x1.8b03f9511f2b3p-56}, {0x1.cac9aa7722c16p-1, 0x1.2c57dc9b116abp-59}},
    {{0x1.c7767ec7fd19ep-2, -0x1.eb14d1a3d5826p-58},
     {0x1.ca90c9fc67d0bp-1, -0x1.46a81485e3462p-57}},
    {{0x1.c85bb8eee3fedp-2, -0x1.5256bf6571bb0p-56},
     {0x1.ca57ccd8a0667p-1, -0x1.4d02dcf5d867ap-56}},
    {{0x1.c940d6900f7adp-2, 0x1.7a38eb6c0cdbcp-59}, {0x1.ca1eb30f5c54dp-1, 0x1.01f788dab0d2ep-55}},
    {{0x1.ca25d79d2db3fp-2, 0x1.10bd17e73a71cp-59}, {0x1.c9e57ca42d387p-1, 0x1.0efb8073b8d6ep-56}},
    {{0x1.cb0abc07ee997p-2, -0x1.2d6ebfce7c050p-56}, {0x1.c9ac299aa677fp-1, 0x1.7560844703578p-55}},
    {{0x1.cbef83c203e4bp-2, -0x1.fe1fbf2d37380p-56}, {0x1.c972b9f65d43fp-1, 0x1.69cdd29b5f7bap-56}},
    {{0x1.ccd42ebd211a2p-2, -0x1.e0ff1ad814603p-56},
     {0x1.c9392dbae896bp-1, -0x1.c77270383a666p-55}},
    {{0x1.cdb8bceafb8a2p-2, -0x1.0ea56274df416p-57},
     {0x1.c8ff84ebe133dp-1, -0x1.5fe247a510adcp-55}},
    {{0x1.ce9d2e3d4a51fp-2, -0x1.2fc8a12dae298p-57}, {0x1.c8c5bf8ce1a84p-1, 0x1.ab3d1a1590123p-56}},
    {{0x1.cf8182a5c65c7p-2, 0x1.748927362e04bp-56}, {0x1.c88bdda1864a0p-1, -0x1.7379e8bd489f5p-57}},
    {{0x1.d065ba162a634p-2, 0x1.be3700721eea8p-58}, {0x1.c851df2d6d37bp-1, -0x1.7d2a618716f8bp-56}},
    {{0x1.d149d48032ef6p-2, -0x1.d7282d7455ec6p-58},
     {0x1.c817c43436589p-1, -0x1.208965cc8eff5p-55}},
    {{0x1.d22dd1d59e5a4p-2, -0x1.3a439e78d5440p-57},
     {0x1.c7dd8cb9835c3p-1, -0x1.dd23c3aa785f7p-55}},
    {{0x1.d311b2082cceap-2, -0x1.e866880484e35p-57},
     {0x1.c7a338c0f7ba3p-1, -0x1.5eeff6fdf65aep-55}},
    {{0x1.d3f57509a0496p-2, 0x1.0a867c320e492p-56}, {0x1.c768c84e38b21p-1, 0x1.5184cb6843773p-55}},
    {{0x1.d4d91acbbc9a9p-2, 0x1.3f6c0553d2b24p-58}, {0x1.c72e3b64ed4b1p-1, -0x1.d48d5f9755c4cp-61}},
    {{0x1.d5bca34047661p-2, 0x1.28a44a75fc29cp-56}, {0x1.c6f39208be53bp-1, -0x1.741dbfbaadb42p-55}},
    {{0x1.d6a00e590824cp-2, -0x1.d8c94aefbc3d3p-56}, {0x1.c6b8cc3d5661ap-1, 0x1.1c465bae29e25p-56}},
    {{0x1.d7835c07c8250p-2, 0x1.057d880d11e78p-56}, {0x1.c67dea0661d1bp-1, -0x1.9a3b891b02287p-55}},
    {{0x1.d8668c3e528c2p-2, -0x1.007ee7527a025p-57},
     {0x1.c642eb678ec73p-1, -0x1.5505d12689a68p-55}},
    {{0x1.d9499eee7456bp-2, 0x1.40792a7dee83dp-59}, {0x1.c607d0648d2c1p-1, -0x1.2169fa0e8ce47p-56}},
    {{0x1.da2c9409fc59dp-2, -0x1.9b6548127dfa0p-57},
     {0x1.c5cc99010eb08p-1, -0x1.042ea61ac3804p-56}},
    {{0x1.db0f6b82bb43dp-2, -0x1.8e416010848e5p-57},
     {0x1.c5914540c6cabp-1, -0x1.ac4298736493cp-57}},
    {{0x1.dbf2254a839d3p-2, 0x1.f9ef825e8cf56p-56}, {0x1.c555d5276ab6ap-1, -0x1.a1cc374881870p-57}},
    {{0x1.dcd4c15329c9ap-2, 0x1.0d4c6e171fd9ap-56}, {0x1.c51a48b8b175ep-1, -0x1.1bbb43b9aa880p-57}},
    {{0x1.ddb73f8e8408ap-2, -0x1.6d261d22aa157p-56}, {0x1.c4de9ff853cf5p-1, 0x1.a0e76b43623fbp-55}},
    {{0x1.de999fee6a767p-2, 0x1.d99297b5686aep-56}, {0x1.c4a2daea0c4f0p-1, 0x1.877b1c517226dp-55}},
    {{0x1.df7be264b70d5p-2, -0x1.d32b06534cabcp-65},
     {0x1.c466f9919745dp-1, -0x1.67f03a0193fdfp-56}},
    {{0x1.e05e06e345a5dp-2, 0x1.0f838535e3a93p-57}, {0x1.c42afbf2b2c93p-1, -0x1.f2a77b07f14e6p-57}},
    {{0x1.e1400d5bf3f82p-2, 0x1.ef4a8d4f9d69fp-56}, {0x1.c3eee2111eb31p-1, 0x1.fd9413595f68ep-57}},
    {{0x1.e221f5c0a19cep-2, -0x1.ce20b56991b36p-56},
     {0x1.c3b2abf09ca19p-1, -0x1.5ffa1371cff85p-56}},
    {{0x1.e303c003300dbp-2, -0x1.6476bbe7715cfp-57}, {0x1.c3765994eff6ap-1, 0x1.78aab7a298885p-56}},
    {{0x1.e3e56c1582a69p-2, -0x1.0a4821099f88fp-58},
     {0x1.c339eb01ddd81p-1, -0x1.caaf5ee82c5c0p-55}},
    {{0x1.e4c6f9e97ea67p-2, -0x1.15f286c444127p-56},
     {0x1.c2fd603b2d2efp-1, -0x1.3ede8bd46ee13p-55}},
    {{0x1.e5a869710b301p-2, 0x1.96981bd07bd6cp-56}, {0x1.c2c0b944a6a7bp-1, -0x1.03beb5941d9c3p-58}},
    {{0x1.e689ba9e114b3p-2, -0x1.bcc5fae086a8dp-56},
     {0x1.c283f62214b1cp-1, -0x1.98d8c8df21cd6p-55}},
    {{0x1.e76aed627be4ep-2, 0x1.8937d7fe3f57fp-56}, {0x1.c24716d7437f3p-1, -0x1.4874850e5d927p-56}},
    {{0x1.e84c01b037d12p-2, -0x1.90c6a03b16761p-56}, {0x1.c20a1b680104bp-1, 0x1.7b0e12b9b5030p-56}},
    {{0x1.e92cf77933cb0p-2, -0x1.4a05eb2d43e69p-56},
     {0x1.c1cd03d81cf94p-1, -0x1.aee7f6aedcb27p-55}},
    {{0x1.ea0dceaf60761p-2, -0x1.c5481508afc0ap-57},
     {0x1.c18fd02b68d5cp-1, -0x1.9f2c5aa086656p-55}},
    {{0x1.eaee8744b05f0p-2, -0x1.789b43c9b027dp-58},
     {0x1.c1528065b7d50p-1, -0x1.892111312e828p-55}},
    {{0x1.ebcf212b17fc9p-2, -0x1.36bbb3a6b9ddcp-58}, {0x1.c115148adef35p-1, 0x1.03e1be782cbffp-59}},
    {{0x1.ecaf9c548db07p-2, -0x1.a1d32a7287fc5p-56}, {0x1.c0d78c9eb4ee6p-1, 0x1.48e34492f222ep-55}},
    {{0x1.ed8ff8b309c81p-2, -0x1.84276f0026574p-56}, {0x1.c099e8a51244fp-1, 0x1.80b7d515b833fp-55}},
    {{0x1.ee703638867dap-2, -0x1.3872f1aaf5cbdp-56}, {0x1.c05c28a1d1369p-1, 0x1.f9a1ac93aee95p-55}},
    {{0x1.ef5054d6fff8dp-2, 0x1.fa66ce425e06ap-56}, {0x1.c01e4c98cdc38p-1, -0x1.917b22826ed21p-55}},
    {{0x1.f0305480744ffp-2, -0x1.26392d0609d9cp-56}, {0x1.bfe0548de5ac2p-1, 0x1.a3430678100afp-55}},
    {{0x1.f1103526e3885p-2, 0x1.f7cd48fe894adp-59}, {0x1.bfa24084f8714p-1, 0x1.edb93abc6642ep-55}},
    {{0x1.f1eff6bc4f97bp-2, 0x1.17212f8a7525cp-56}, {0x1.bf641081e7536p-1, 0x1.b7bd71628a9a1p-55}},
    {{0x1.f2cf9932bc64dp-2, 0x1.6d7677426b523p-58}, {0x1.bf25c4889552bp-1, -0x1.78e322b5dc8dcp-61}},
    {{0x1.f3af1c7c2fc85p-2, 0x1.01324a214e2a7p-56}, {0x1.bee75c9ce72ebp-1, 0x1.6132823efe9a0p-56}},
    {{0x1.f48e808ab18dbp-2, 0x1.e322af603cb11p-56}, {0x1.bea8d8c2c3662p-1, 0x1.46eee6b52f553p-55}},
    {{0x1.f56dc5504b742p-2, 0x1.a18434fc65e81p-56}, {0x1.be6a38fe1236ap-1, 0x1.fdab7587b02acp-56}},
    {{0x1.f64ceabf092f6p-2, -0x1.847ec58bea27bp-56}, {0x1.be2b7d52bd9c7p-1, 0x1.4f0cfece306a9p-55}},
    {{0x1.f72bf0c8f8688p-2, -0x1.dfb6170a02369p-56},
     {0x1.bdeca5c4b1525p-1, -0x1.c496234001646p-55}},
    {{0x1.f80ad76028befp-2, 0x1.786f4e0c62a4cp-56}, {0x1.bdadb257dad10p-1, -0x1.5a13446601509p-55}},
    {{0x1.f8e99e76abc97p-2, 0x1.9d950af2d00a3p-58}, {0x1.bd6ea310294f5p-1, 0x1.31bbcc88c109dp-56}},
    {{0x1.f9c845fe95169p-2, 0x1.8527a30372142p-56}, {0x1.bd2f77f18dc1cp-1, 0x1.89f27fe611ef4p-55}},
    {{0x1.faa6cde9fa2dfp-2, 0x1.cfff5a121398ap-56}, {0x1.bcf030fffada4p-1, -0x1.69853e717bbdep-55}},
    {{0x1.fb85362af290fp-2, 0x1.598f20ca7eee5p-58}, {0x1.bcb0ce3f6507cp-1, 0x1.7134fade10454p-56}},
    {{0x1.fc637eb397bb8p-2, 0x1.d8f507b2ea243p-56}, {0x1.bc714fb3c2766p-1, 0x1.eb19c8a06c310p-56}},
    {{0x1.fd41a77605254p-2, 0x1.922e5adf461eap-58}, {0x1.bc31b5610b0edp-1, 0x1.09e914be4c6d4p-56}},
    {{0x1.fe1fb06458421p-2, -0x1.1ba613a8753adp-56}, {0x1.bbf1ff4b38763p-1, 0x1.e27151baea78bp-56}},
    {{0x1.fefd9970b0831p-2, 0x1.5838ffb1c7b3dp-57}, {0x1.bbb22d76460dep-1, 0x1.8784d5720e0cbp-58}},
    {{0x1.ffdb628d2f57ap-2, 0x1.f4a992e905b6ap-57}, {0x1.bb723fe630f32p-1, 0x1.72bd2452d0a39p-56}},
    {{0x1.005c85d5fc170p-1, 0x1.3945e23a3ac57p-55}, {0x1.bb32369ef7fefp-1, 0x1.89fa870d51c4ep-55}},
    {{0x1.00cb4a5f983a3p-1, 0x1.47cc3d86f7008p-55}, {0x1.baf211a49bc5dp-1, -0x1.cef1a4295c5d4p-55}},
    {{0x1.0139fedc7fccdp-1, 0x1.0de724d0c850fp-56}, {0x1.bab1d0fb1e974p-1, -0x1.369bc5cbf1199p-55}},
    {{0x1.01a8a345c7871p-1, 0x1.a6deb08435ee0p-55}, {0x1.ba7174a6847dep-1, -0x1.defb28953f677p-60}},
    {{0x1.0217379485227p-1, 0x1.d6bc0b74e4a64p-55}, {0x1.ba30fcaad33f0p-1, -0x1.46e2338c905b3p-55}},
    {{0x1.0285bbc1cf5a1p-1, 0x1.b77f0bd537a2cp-57}, {0x1.b9f0690c125a4p-1, 0x1.1d97026ccff52p-56}},
    {{0x1.02f42fc6bdeb2p-1, -0x1.6f28f770a7670p-55},
     {0x1.b9afb9ce4b09ap-1, -0x1.c588f74761b17p-56}},
    {{0x1.0362939c69955p-1, -0x1.2d8cd78397b01p-55}, {0x1.b96eeef58840ep-1, 0x1.45a3cc78fade0p-58}},
    {{0x1.03d0e73bec1b5p-1, 0x1.a194f74de3c48p-56}, {0x1.b92e0885d6ad9p-1, 0x1.62ca221611b81p-55}},
    {{0x1.043f2a9e60434p-1, 0x1.9c5b11fa4865bp-56}, {0x1.b8ed068344b6bp-1, 0x1.bd3abaaaa7d3cp-58}},
    {{0x1.04ad5dbce1d70p-1, -0x1.73e2c6f554f0ep-56}, {0x1.b8abe8f1e27c5p-1, 0x1.947249ad84fbbp-55}},
    {{0x1.051b80908da4ap-1, 0x1.f7686b96f8f0ep-57}, {0x1.b86aafd5c1d79p-1, 0x1.a6cc07549db15p-55}},
    {{0x1.05899312817f0p-1, 0x1.1bdd851fde6bap-59}, {0x1.b8295b32f65a3p-1, -0x1.aa4ec33e404adp-57}},
    {{0x1.05f7953bdc3e0p-1, 0x1.f576e847df27dp-57}, {0x1.b7e7eb0d954e4p-1, 0x1.31dab428d951cp-55}},
    {{0x1.06658705bdbf2p-1, -0x1.5f8c15e941365p-55},
     {0x1.b7a65f69b5b63p-1, -0x1.5cb9ea29d4178p-55}},
    {{0x1.06d3686946e5bp-1, 0x1.3f5ae4538ff1bp-55}, {0x1.b764b84b704c2p-1, -0x1.f5848c21b389bp-55}},
    {{0x1.0741395f999bap-1, 0x1.fdfe9748f4159p-57}, {0x1.b722f5b6df81fp-1, -0x1.c205bc7dce109p-56}},
    {{0x1.07aef9e1d8d18p-1, 0x1.5fba45bbe6702p-55}, {0x1.b6e117b01f80fp-1, -0x1.3ac49ebd5d535p-55}},
    {{0x1.081ca9e9287f4p-1, 0x1.2c8b40d07d510p-55}, {0x1.b69f1e3b4e298p-1, -0x1.621095f04f51ap-55}},
    {{0x1.088a496eada47p-1, 0x1.e07780127666dp-56}, {0x1.b65d095c8b12ep-1, 0x1.1d33cb4db26bdp-56}},
    {{0x1.08f7d86b8e48cp-1, 0x1.bdbe46c81aa74p-56}, {0x1.b61ad917f78b1p-1, -0x1.bcda1901b7897p-55}},
    {{0x1.096556d8f17c7p-1, -0x1.072f97a08bcebp-57}, {0x1.b5d88d71b6963p-1, 0x1.5162cb9808622p-56}},
    {{0x1.09d2c4afff58bp-1, -0x1.b69c6e4c59ce6p-55},
     {0x1.b596266deceecp-1, -0x1.3d077477ba2a8p-56}},
    {{0x1.0a4021e9e1001p-1, -0x1.6f643a13914f6p-55}, {0x1.b553a410c104ep-1, 0x1.8ff7947027a15p-58}},
    {{0x1.0aad6e7fc09f0p-1, -0x1.56f489bf1e83bp-56},
     {0x1.b511065e5afe7p-1, -0x1.98d66660dbe25p-55}},
    {{0x1.0b1aaa6ac96c3p-1, -0x1.44d9244fbb971p-56},
     {0x1.b4ce4d5ae4b68p-1, -0x1.ca32f4687ae52p-55}},
    {{0x1.0b87d5a427a8fp-1, 0x1.9e4a03a070dd7p-56}, {0x1.b48b790a89bd4p-1, 0x1.32e4f293b1bbfp-59}},
    {{0x1.0bf4f02508a1cp-1, 0x1.da0ced695fe43p-57}, {0x1.b44889717757cp-1, 0x1.b17c0070c2815p-61}},
    {{0x1.0c61f9e69aae9p-1, 0x1.15ad8e24cac53p-55}, {0x1.b4057e93dc7f8p-1, 0x1.ea58293280312p-56}},
    {{0x1.0ccef2e20d336p-1, -0x1.5605f343a1c22p-55},
     {0x1.b3c25875e9e26p-1, -0x1.bcd99c7291d0fp-59}},
    {{0x1.0d3bdb1090a06p-1, 0x1.ae85845e6c867p-55}, {0x1.b37f171bd1e23p-1, -0x1.8fa65212f18fep-56}},
    {{0x1.0da8b26b5672ep-1, -0x1.a58def0bee909p-55}, {0x1.b33bba89c8948p-1, 0x1.ea6a51d1f6ca9p-55}},
    {{0x1.0e1578eb91351p-1, -0x1.286c556aded63p-58},
     {0x1.b2f842c403c29p-1, -0x1.47219e755fa0fp-55}},
    {{0x1.0e822e8a747f1p-1, -0x1.db7def7cf698dp-57},
     {0x1.b2b4afcebae89p-1, -0x1.6206499668b82p-56}},
    {{0x1.0eeed34134f6fp-1, 0x1.b9ce602889fcdp-59}, {0x1.b27101ae2735ep-1, -0x1.306ecc00dcbb3p-56}},
    {{0x1.0f5b670908515p-1, 0x1.a7ed13e5fbb05p-56}, {0x1.b22d3866838c8p-1, -0x1.6e9a5f4ff5b7dp-59}},
    {{0x1.0fc7e9db2551cp-1, 0x1.4fb019e879e11p-56}, {0x1.b1e953fc0c80ep-1, 0x1.f804c09a307a3p-55}},
    {{0x1.10345bb0c3cb2p-1, 0x1.65f9668388badp-55}, {0x1.b1a554730059cp-1, -0x1.f9555fa63aceap-55}},
    {{0x1.10a0bc831ca03p-1, -0x1.292bd87dcea60p-55},
     {0x1.b16139cf9f0f8p-1, -0x1.25037720056c6p-55}},
    {{0x1.110d0c4b69c3bp-1, 0x1.d918998809981p-55}, {0x1.b11d04162a4c6p-1, 0x1.1dd561efbc0c2p-56}},
    {{0x1.11794b02e6395p-1, -0x1.0c3be64fc71bcp-56},
     {0x1.b0d8b34ae56c0p-1, -0x1.d91ed128a5095p-57}},
    {{0x1.11e578a2ce158p-1, 0x1.15146e8c07c3fp-60}, {0x1.b0944772157b0p-1, -0x1.1ae54e7ff4eb2p-56}},
    {{0x1.125195245e7e6p-1, -0x1.d91117eeb3063p-55},
     {0x1.b04fc0900136fp-1, -0x1.e3bbff5ea2369p-55}},
    {{0x1.12bda080d5abcp-1, 0x1.d3a97fee7e959p-55}, {0x1.b00b1ea8f10dep-1, -0x1.958d71955fb3fp-55}},
    {{0x1.13299ab172e81p-1, -0x1.1b4172442b43bp-56},
     {0x1.afc661c12f1e4p-1, -0x1.a099cf5ed1a3dp-56}},
    {{0x1.139583af76903p-1, -0x1.31ffdaf857fa5p-55},
     {0x1.af8189dd07369p-1, -0x1.fad6169ce95dfp-55}},
    {{0x1.14015b7422145p-1, -0x1.e88f11c31ccfep-55},
     {0x1.af3c9700c6d50p-1, -0x1.e4b4411ba5546p-55}},
    {{0x1.146d21f8b7f82p-1, 0x1.bf9535e2739a8p-56}, {0x1.aef78930bd275p-1, -0x1.f836279746f94p-56}},
    {{0x1.14d8d7367bd38p-1, -0x1.e369a992d41e5p-56},
     {0x1.aeb260713b0a8p-1, -0x1.153b0ea0a8149p-56}},
    {{0x1.15447b26b2528p-1, -0x1.704bdd1c46411p-58}, {0x1.ae6d1cc6930a8p-1, 0x1.d792d34e5c13fp-61}},
    {{0x1.15b00dc2a1363p-1, 0x1.1dcb343140400p-56}, {0x1.ae27be351961fp-1, 0x1.e86f78324c92ep-55}},
    {{0x1.161b8f038f54ep-1, -0x1.c5ee5cde48178p-58}, {0x1.ade244c123f9fp-1, 0x1.8d3fc4dfa0f9cp-55}},
    {{0x1.1686fee2c49a8p-1, -0x1.25c825f934960p-67}, {0x1.ad9cb06f0a69bp-1, 0x1.58e778064f8ddp-55}},
    {{0x1.16f25d598a093p-1, -0x1.5f2f4c3b55b9ep-55}, {0x1.ad57014325f65p-1, 0x1.f48453f62f579p-58}},
    {{0x1.175daa6129b98p-1, -0x1.2f2ccc93f5fb1p-55}, {0x1.ad113741d1928p-1, 0x1.71893d1e5d682p-57}},
    {{0x1.17c8e5f2eedb0p-1, 0x1.35e57102e2488p-57}, {0x1.accb526f69de5p-1, 0x1.8fb6a8dd6b6ccp-55}},
    {{0x1.1834100825b4bp-1, -0x1.c1da8bf2a8f68p-55}, {0x1.ac8552d04d26fp-1, 0x1.4cf1545ab88f3p-62}},
    {{0x1.189f289a1ba53p-1, -0x1.fd04099a7b4c1p-55},
     {0x1.ac3f3868db664p-1, -0x1.4d69ba56ca4e1p-55}},
    {{0x1.190a2fa21f236p-1, 0x1.ff689aeae5d38p-55}, {0x1.abf9033d7642ap-1, 0x1.f0cc7ff289c4ep-55}},
    {{0x1.197525197fbefp-1, 0x1.810a2d8e3468ap-57}, {0x1.abb2b352810eep-1, 0x1.db59f6f843f91p-55}},
    {{0x1.19e008f98e205p-1, 0x1.dd8e1d3f86a43p-55}, {0x1.ab6c48ac60c9ap-1, 0x1.a01c3a264695bp-56}},
    {{0x1.1a4adb3b9c09ap-1, 0x1.df6989c5ac62cp-57}, {0x1.ab25c34f7c1d3p-1, 0x1.d86fe314150f4p-55}},
    {{0x1.1ab59bd8fc56cp-1, -0x1.cec71a3bdbe24p-55},
     {0x1.aadf23403b5f7p-1, -0x1.e1d741b6b074bp-56}},
    {{0x1.1b204acb02fddp-1, -0x1.f190c70cbb5fep-58},
     {0x1.aa98688308913p-1, -0x1.b83d607cd5072p-63}},
    {{0x1.1b8ae80b050fdp-1, -0x1.7011272a21e00p-56},
     {0x1.aa51931c4f5e5p-1, -0x1.fd91c26ad1f04p-61}},
    {{0x1.1bf5739258b8cp-1, -0x1.0bf683dd18446p-55}, {0x1.aa0aa3107d1d3p-1, 0x1.9d792895a4973p-57}},
    {{0x1.1c5fed5a55403p-1, -0x1.4188a5040f3edp-57},
     {0x1.a9c3986400ce9p-1, -0x1.ca1748c0395b0p-56}},
    {{0x1.1cca555c5309bp-1, -0x1.fc53db3120a83p-58}, {0x1.a97c731b4b1d2p-1, 0x1.1245d6144e0cdp-56}},
    {{0x1.1d34ab91ab952p-1, 0x1.66ea8e163eb4cp-55}, {0x1.a935333ace5d8p-1, -0x1.f2c1e17d5d94cp-55}},
    {{0x1.1d9eeff3b97f4p-1, 0x1.77f0342143b4dp-55}, {0x1.a8edd8c6fe8d9p-1, 0x1.e4546a3a3ba9ap-59}},
    {{0x1.1e09227bd881fp-1, 0x1.f29fff712bdbbp-55}, {0x1.a8a663c45154ap-1, 0x1.fbabbb4d661bfp-57}},
    {{0x1.1e7343236574cp-1, 0x1.22a3fa4f41d5ap-56}, {0x1.a85ed4373e02dp-1, 0x1.9be06385ec792p-57}},
    {{0x1.1edd51e3be4d3p-1, 0x1.563e7fc607848p-55}, {0x1.a8172a243d90fp-1, -0x1.59f43ea39c30ap-55}},
    {{0x1.1f474eb6421f5p-1, 0x1.13a7bba9c26c6p-55}, {0x1.a7cf658fcaa01p-1, 0x1.bfb7ca71a7508p-55}},
    {{0x1.1fb13994511e0p-1, -0x1.07669723099c5p-59},
     {0x1.a787867e6179ap-1, -0x1.ff039467b0e56p-55}},
    {{0x1.201b12774c9b6p-1, -0x1.d31fe293d1034p-59},
     {0x1.a73f8cf4800e8p-1, -0x1.c372ed4bdefbfp-57}},
    {{0x1.2084d95897095p-1, -0x1.97f7909441307p-56}, {0x1.a6f778f6a5f76p-1, 0x1.bfecce4a3c519p-57}},
    {{0x1.20ee8e3193f9cp-1, -0x1.1266cc8829fcbp-55},
     {0x1.a6af4a8954742p-1, -0x1.7489f42d66478p-55}},
    {{0x1.215830fba81f2p-1, 0x1.4f8fbd9bac423p-55}, {0x1.a66701b10e6b7p-1, 0x1.a6a9502564b21p-55}},
    {{0x1.21c1c1b0394cfp-1, 0x1.e5b324b23aa31p-58}, {0x1.a61e9e72586afp-1, 0x1.58330e2fd453fp-55}},
    {{0x1.222b4048ae77ep-1, -0x1.72991242ff9e1p-57},
     {0x1.a5d620d1b8a68p-1, -0x1.09fc02ce24307p-55}},
    {{0x1.2294acbe6fb67p-1, -0x1.e8ec854220396p-59},
     {0x1.a58d88d3b6f81p-1, -0x1.06dffe6ef30a3p-56}},
    {{0x1.22fe070ae6415p-1, 0x1.2228422b68a8bp-58}, {0x1.a544d67cdcdf8p-1, 0x1.6f663150999f1p-55}},
    {{0x1.23674f277c73cp-1, 0x1.87167f61285ffp-56}, {0x1.a4fc09d1b5825p-1, -0x1.4cce741fb33a5p-55}},
    {{0x1.23d0850d9dcc0p-1, 0x1.97faab43da708p-55}, {0x1.a4b322d6cdab1p-1, -0x1.9edc93c7f3fcdp-55}},
    {{0x1.2439a8b6b6ebcp-1, 0x1.3546ca50c4d3ap-57}, {0x1.a46a2190b3c97p-1, -0x1.6c370c8c64e5cp-55}},
    {{0x1.24a2ba1c35987p-1, -0x1.50306658e9825p-55},
     {0x1.a4210603f7f1dp-1, -0x1.d2b38151be759p-55}},
    {{0x1.250bb93788bbbp-1, 0x1.ea3d02457bccep-56}, {0x1.a3d7d0352bdcfp-1, -0x1.68dbaeca19669p-55}},
    {{0x1.2574a6022063fp-1, 0x1.58ffdb44bad03p-64}, {0x1.a38e8028e2e7bp-1, 0x1.7b2f9652312f4p-55}},
    {{0x1.25dd80756dc48p-1, -0x1.723738203b40ep-57},
     {0x1.a34515e3b212fp-1, -0x1.89bd20f2261d0p-55}},
    {{0x1.2646488ae3363p-1, 0x1.ae4a3064cf5dfp-56}, {0x1.a2fb916a3002dp-1, 0x1.884a81b2cbaa1p-56}},
    {{0x1.26aefe3bf437cp-1, -0x1.657b40100c3a6p-60}, {0x1.a2b1f2c0f4ff0p-1, 0x1.c9fe748eedc9cp-56}},
    {{0x1.2717a182156e2p-1, -0x1.1913274adc3efp-55},
     {0x1.a26839ec9af21p-1, -0x1.c3c37c743e8f6p-55}},
    {{0x1.27803256bca4fp-1, -0x1.52b193e2c57c3p-56}, {0x1.a21e66f1bd692p-1, 0x1.51c3e19d1219ap-56}},
    {{0x1.27e8b0b360cefp-1, 0x1.a9ae1d6ff86ccp-56}, {0x1.a1d479d4f9940p-1, -0x1.e8a77330bb78dp-55}},
    {{0x1.28511c917a067p-1, -0x1.01df1d9a16b70p-55}, {0x1.a18a729aee445p-1, 0x1.95e25736c0357p-60}},
    {{0x1.28b975ea818d8p-1, -0x1.95bcf325ae34cp-57}, {0x1.a14051483bedcp-1, 0x1.2b52ee795dfd5p-55}},
    {{0x1.2921bcb7f1ceap-1, 0x1.71232cc4a9792p-56}, {0x1.a0f615e184a58p-1, -0x1.4ebe14c048395p-55}},
    {{0x1.2989f0f3465d1p-1, -0x1.3cbcef7378d65p-55}, {0x1.a0abc06b6c21dp-1, 0x1.efb5b85a22d03p-55}},
    {{0x1.29f21295fbf51p-1, -0x1.6bd333b0b0cbbp-55}, {0x1.a06150ea97ba3p-1, 0x1.bc4a6cdcbf214p-55}},
    {{0x1.2a5a2199907c8p-1, -0x1.fecc9863d989fp-57},
     {0x1.a016c763ae66ap-1, -0x1.22f66781675b5p-58}},
    {{0x1.2ac21df783033p-1, 0x1.6080272c8ac32p-55}, {0x1.9fcc23db58bf8p-1, -0x1.9a7fbb0a71decp-55}},
    {{0x1.2b2a07a953c36p-1, -0x1.6abce0a85bd94p-55}, {0x1.9f81665640fd4p-1, 0x1.227163a6275a2p-55}},
    {{0x1.2b91dea88421ep-1, -0x1.fa371db216ab0p-55},
     {0x1.9f368ed912f85p-1, -0x1.1d200c5791606p-55}},
    {{0x1.2bf9a2ee96aecp-1, 0x1.1a67738c42e1fp-55}, {0x1.9eeb9d687c286p-1, -0x1.3048172b12cf3p-55}},
    {{0x1.2c6154750f25cp-1, 0x1.b25741048eb73p-55}, {0x1.9ea092092ba47p-1, 0x1.b486acb9a54edp-55}},
    {{0x1.2cc8f335726e8p-1, 0x1.4c46293576f5ap-59}, {0x1.9e556cbfd2229p-1, -0x1.79c1aa473e073p-56}},
    {{0x1.2d307f29469cfp-1, 0x1.ba5fe5f921e0bp-56}, {0x1.9e0a2d9121f73p-1, -0x1.5e7ba2bd64f0ap-56}},
    {{0x1.2d97f84a12f1fp-1, -0x1.1ce01c56b9214p-55},
     {0x1.9dbed481cf154p-1, -0x1.e66781f947258p-56}},
    {{0x1.2dff5e915fdb6p-1, 0x1.1d1bacab41d62p-55}, {0x1.9d7361968f0dbp-1, -0x1.cf15db4c75b63p-55}},
    {{0x1.2e66b1f8b6f4fp-1, 0x1.fbd0eb5b6a3bbp-57}, {0x1.9d27d4d4190f2p-1, 0x1.56aa3cde0f340p-58}},
    {{0x1.2ecdf279a3082p-1, 0x1.d3557e0e7e37ep-55}, {0x1.9cdc2e3f25e5cp-1, 0x1.3f99112993f62p-55}},
    {{0x1.2f35200db00d0p-1, -0x1.bd801764cae8bp-57},
     {0x1.9c906ddc6ffaep-1, -0x1.5e75fb4e50d0ap-57}},
    {{0x1.2f9c3aae6b2a4p-1, -0x1.5bdd0ba908b5cp-57}, {0x1.9c4493b0b3549p-1, 0x1.51b646f48c55cp-56}},
    {{0x1.3003425562b5ep-1, 0x1.55fe1d6ac44ecp-55}, {0x1.9bf89fc0ad959p-1, 0x1.9f1094f539414p-55}},
    {{0x1.306a36fc26359p-1, -0x1.21305ba6473abp-55}, {0x1.9bac92111dfcep-1, 0x1.0ce9c6f353e9ap-55}},
    {{0x1.30d1189c465edp-1, -0x1.4ad0f22407945p-56},
     {0x1.9b606aa6c5657p-1, -0x1.93533e3a065fap-57}},
    {{0x1.3137e72f5517bp-1, 0x1.b590491d22608p-57}, {0x1.9b1429866645dp-1, 0x1.160b1ce117fb6p-55}},
    {{0x1.319ea2aee5771p-1, 0x1.3ede1b2dd42cfp-64}, {0x1.9ac7ceb4c4b01p-1, 0x1.635748c70abe5p-55}},
    {{0x1.32054b148bc4fp-1, 0x1.f6b42095a135bp-55}, {0x1.9a7b5a36a6514p-1, 0x1.722cfcc9fa7a9p-55}},
    {{0x1.326be059dd7b1p-1, 0x1.d9eca47bbac0dp-55}, {0x1.9a2ecc10d2714p-1, 0x1.2226c1a05922fp-58}},
    {{0x1.32d2627871452p-1, 0x1.0d192f8e0d227p-56}, {0x1.99e2244811f26p-1, -0x1.9e590758fe7e6p-56}},
    {{0x1.3338d169df013p-1, 0x1.d021c6f37c160p-55}, {0x1.999562e12f512p-1, 0x1.004a8c2c67952p-63}},
    {{0x1.339f2d27bfc05p-1, -0x1.ddf4717254e6fp-55}, {0x1.994887e0f6a3fp-1, 0x1.0be6cea471d02p-56}},
    {{0x1.340575abadc68p-1, 0x1.b36f257cb1189p-59}, {0x1.98fb934c359adp-1, 0x1.0f8695aea90efp-60}},
    {{0x1.346baaef448bbp-1, -0x1.daf22ec3a9790p-55},
     {0x1.98ae8527bb7f0p-1, -0x1.b5d116a984493p-60}},
    {{0x1.34d1ccec20bb9p-1, 0x1.65e727d05a23bp-61}, {0x1.98615d785932cp-1, 0x1.21d8b30e74225p-56}},
    {{0x1.3537db9be0367p-1, 0x1.b327e7af040f0p-57}, {0x1.98141c42e1310p-1, 0x1.d1ff80488f08dp-55}},
    {{0x1.359dd6f822116p-1, -0x1.82f84a76625bcp-55},
     {0x1.97c6c18c278d2p-1, -0x1.9d2689b26d8e3p-61}},
    {{0x1.3603befa86969p-1, -0x1.6267229bbe667p-56}, {0x1.97794d5901f27p-1, 0x1.4644bda43c2e0p-57}},
    {{0x1.3669939caf45fp-1, -0x1.20f9382c31255p-56}, {0x1.972bbfae47a42p-1, 0x1.d36532362947ep-55}},
    {{0x1.36cf54d83ed56p-1, 0x1.6e1f20c8b5b7dp-57}, {0x1.96de1890d17cep-1, 0x1.caa25dc8e6991p-55}},
    {{0x1.373502a6d9313p-1, 0x1.f34d09518f5b0p-55}, {0x1.9690580579ee8p-1, 0x1.c6ff0450ba901p-57}},
    {{0x1.379a9d02237c9p-1, -0x1.452901e401220p-59}, {0x1.96427e111d01ap-1, 0x1.884960b05d20ap-55}},
    {{0x1.380023e3c411cp-1, -0x1.8d44fbc56ce26p-56}, {0x1.95f48ab898559p-1, 0x1.c57b299ab4f98p-56}},
    {{0x1.386597456282bp-1, -0x1.10fada93b07a8p-56},
     {0x1.95a67e00cb1fdp-1, -0x1.0befda21f862dp-55}},
    {{0x1.38caf720a7995p-1, 0x1.25ab952f46d09p-57}, {0x1.955857ee962bcp-1, 0x1.50d45f64c9525p-55}},
    {{0x1.3930436f3d580p-1, -0x1.489a2d9aca51bp-55},
     {0x1.950a1886dbdaap-1, -0x1.a7e15ea2de991p-56}},
    {{0x1.39957c2acef9dp-1, -0x1.7945aadeda989p-55}, {0x1.94bbbfce8022cp-1, 0x1.cdb373af3ab65p-55}},
    {{0x1.39faa14d08f31p-1, -0x1.cd164b88ce902p-57}, {0x1.946d4dca688fcp-1, 0x1.02c6f2978af1dp-55}},
    {{0x1.3a5fb2cf98f1bp-1, -0x1.030e409a03c7ap-55},
     {0x1.941ec27f7c41dp-1, -0x1.e328eb7691af6p-57}},
    {{0x1.3ac4b0ac2ddd8p-1, 0x1.64dbc302cebd9p-56}, {0x1.93d01df2a3ed9p-1, -0x1.2d5e420841d9cp-56}},
    {{0x1.3b299adc77d8dp-1, 0x1.d07ae84d1bcaep-57}, {0x1.93816028c9dbdp-1, -0x1.990456f500f0bp-55}},
    {{0x1.3b8e715a2840ap-1, -0x1.97653a7d2f07ap-56},
     {0x1.93328926d9e92p-1, -0x1.bb77003600cdap-55}},
    {{0x1.3bf3341ef1ad1p-1, 0x1.2c9fddb0dc779p-57}, {0x1.92e398f1c1859p-1, 0x1.1d48f140927ecp-55}},
    {{0x1.3c57e32487f1fp-1, -0x1.539f40f0fa79ep-55}, {0x1.92948f8e6fb48p-1, 0x1.adc87596858e8p-55}},
    {{0x1.3cbc7e64a01eep-1, -0x1.e820e51157db1p-55},
     {0x1.92456d01d50c2p-1, -0x1.a0ee8993fdb7ap-57}},
    {{0x1.3d2105d8f07fep-1, 0x1.1602a42d4b3d4p-57}, {0x1.91f63150e3b52p-1, -0x1.80bd33fb3df2ep-57}},
    {{0x1.3d85797b309ddp-1, -0x1.f416f8e6563fbp-55},
     {0x1.91a6dc808f6a9p-1, -0x1.b4a3988201ec5p-59}},
    {{0x1.3de9d945193e7p-1, 0x1.04bd472c17c32p-56}, {0x1.91576e95cd797p-1, 0x1.08428262c6f93p-59}},
    {{0x1.3e4e253064655p-1, -0x1.e24cf52bb49e4p-55}, {0x1.9107e79594c06p-1, 0x1.8360c77c18c95p-55}},
    {{0x1.3eb25d36cd53ap-1, -0x1.be570e1570fc0p-58},
     {0x1.90b84784ddaf7p-1, -0x1.0feb10ab93b87p-56}},
    {{0x1.3f16815210891p-1, 0x1.f4aba43b8ed29p-55}, {0x1.90688e68a2479p-1, -0x1.bbcbd30fe75b9p-56}},
    {{0x1.3f7a917bebc40p-1, 0x1.ac569fa689364p-55}, {0x1.9018bc45de1a8p-1, -0x1.d00b635620586p-58}},
    {{0x1.3fde8dae1e01dp-1, 0x1.97f5ddcd8138ep-55}, {0x1.8fc8d1218e4a7p-1, -0x1.3549e91a674a3p-55}},
    {{0x1.404275e2677f7p-1, -0x1.f859aade89fd2p-56},
     {0x1.8f78cd00b1899p-1, -0x1.d5d3da9ac3dd3p-58}},
    {{0x1.40a64a1289b99p-1, -0x1.213165b72e8a8p-55}, {0x1.8f28afe84819fp-1, 0x1.f7be7b841b94bp-57}},
    {{0x1.410a0a38476d4p-1, -0x1.4b94a674b1918p-55}, {0x1.8ed879dd53cd1p-1, 0x1.de5a06a89b29fp-56}},
    {{0x1.416db64d64982p-1, 0x1.a1db732bbd78bp-55}, {0x1.8e882ae4d803ap-1, -0x1.83337280441c0p-56}},
    {{0x1.41d14e4ba6790p-1, 0x1.4608fd287ecf5p-55}, {0x1.8e37c303d9ad1p-1, -0x1.463a4b53d4bf8p-57}},
    {{0x1.4234d22cd3900p-1, -0x1.5364e27d36249p-55}, {0x1.8de7423f5f477p-1, 0x1.17a801056909dp-56}},
    {{0x1.429841eab39f0p-1, -0x1.98154f5cde074p-56},
     {0x1.8d96a89c70df1p-1, -0x1.ed34f961c4e9cp-55}},
    {{0x1.42fb9d7f0faa3p-1, 0x1.6e2f98af53c9fp-55}, {0x1.8d45f620180e0p-1, -0x1.b0e5e7aebb81bp-55}},
    {{0x1.435ee4e3b1f86p-1, 0x1.fd05667361565p-55}, {0x1.8cf52acf5ffc0p-1, 0x1.eb45b71ac7cc5p-56}},
    {{0x1.43c2181266135p-1, 0x1.a2eaebde64945p-57}, {0x1.8ca446af555e3p-1, -0x1.9073ba0baef0bp-56}},
    {{0x1.44253704f8c81p-1, -0x1.c16310740c5fbp-60},
     {0x1.8c5349c506767p-1, -0x1.bdc028c9fdc8dp-57}},
    {{0x1.448841b538278p-1, 0x1.7a180034e682bp-57}, {0x1.8c02341583136p-1, 0x1.8bafc311adc80p-55}},
    {{0x1.44eb381cf386bp-1, -0x1.3ed6c1e6a5505p-55}, {0x1.8bb105a5dc900p-1, 0x1.863e03e9474c1p-55}},
    {{0x1.454e1a35fb7f2p-1, -0x1.c3d131bb9e87dp-55}, {0x1.8b5fbe7b25d34p-1, 0x1.a5424313b0ca6p-57}},
    {{0x1.45b0e7fa21ef4p-1, 0x1.7e2afa8910182p-56}, {0x1.8b0e5e9a734fcp-1, -0x1.4342243d3f2b2p-56}},
    {{0x1.4613a16339fafp-1, -0x1.03bd202d44159p-57},
     {0x1.8abce608db038p-1, -0x1.0510587065acbp-56}},
    {{0x1.4676466b180b9p-1, 0x1.d4f2a623cabd3p-56}, {0x1.8a6b54cb74779p-1, 0x1.754938eccac38p-55}},
    {{0x1.46d8d70b91d0cp-1, -0x1.28d870929c8dbp-55}, {0x1.8a19aae758bfdp-1, 0x1.2cfc21edb1961p-55}},
    {{0x1.473b533e7e406p-1, 0x1.abb4cfad5975fp-55}, {0x1.89c7e861a27a7p-1, 0x1.5fe57e4e735b2p-55}},
    {{0x1.479dbafdb5977p-1, -0x1.e2e457bc33313p-58},
     {0x1.89760d3f6dcfdp-1, -0x1.99e550062549fp-56}},
    {{0x1.48000e431159fp-1, -0x1.b194a7463ed10p-55}, {0x1.89241985d871fp-1, 0x1.c48d9c413ed84p-55}},
    {{0x1.48624d086c538p-1, 0x1.e969583bbb937p-55}, {0x1.88d20d3a019c8p-1, 0x1.b4c9c525356e9p-55}},
    {{0x1.48c47747a2980p-1, -0x1.969f2aa76fb89p-56}, {0x1.887fe8610a143p-1, 0x1.5301557ea637ap-56}},
    {{0x1.49268cfa91836p-1, -0x1.3a8a93e8582fep-56}, {0x1.882dab0014268p-1, 0x1.957388609e516p-56}},
    {{0x1.49888e1b17ba8p-1, 0x1.85f236b9ef692p-56}, {0x1.87db551c43a98p-1, 0x1.cc790421e159ap-58}},
    {{0x1.49ea7aa3152b7p-1, -0x1.71809e08f7f36p-56}, {0x1.8788e6babdfb6p-1, 0x1.01aac01563bedp-56}},
    {{0x1.4a4c528c6b0dap-1, 0x1.040da2d435037p-55}, {0x1.87365fe0aa023p-1, 0x1.ffa2f71b798a2p-55}},
    {{0x1.4aae15d0fbe2ap-1, -0x1.54510f876d5b7p-55},
     {0x1.86e3c093302bap-1, -0x1.648ff8c171fc0p-56}},
    {{0x1.4b0fc46aab761p-1, 0x1.0da05738cc59cp-61}, {0x1.869108d77a6c6p-1, 0x1.338ffe2bfe9ddp-56}},
    {{0x1.4b715e535ede7p-1, 0x1.613c1f8243585p-57}, {0x1.863e38b2b4404p-1, -0x1.fcb2d1941ff19p-56}},
    {{0x1.4bd2e384fc7d4p-1, -0x1.1d1ed3ec09d60p-55},
     {0x1.85eb502a0aa97p-1, -0x1.ba7085ed7d7d8p-59}},
    {{0x1.4c3453f96bff6p-1, -0x1.94e510fd9df5dp-56}, {0x1.85984f42ac308p-1, 0x1.70667c7ee0a6ep-58}},
    {{0x1.4c95afaa965d9p-1, 0x1.99f87b905eef7p-55}, {0x1.85453601c8e3ep-1, -0x1.8826853e7560ap-57}},
    {{0x1.4cf6f69265dcep-1, -0x1.2430a71afa66ap-56}, {0x1.84f2046c92579p-1, 0x1.85b537ba33a2cp-61}},
    {{0x1.4d5828aac60ecp-1, -0x1.0ba52a5d6fc62p-56}, {0x1.849eba883ba4ep-1, 0x1.09d8a170e7f22p-56}},
    {{0x1.4db945eda3d1cp-1, -0x1.bb9d492b1ac13p-55}, {0x1.844b5859f96a1p-1, 0x1.721992dc63729p-56}},
    {{0x1.4e1a4e54ed51bp-1, -0x1.a492f89b7c76ap-55},
     {0x1.83f7dde701ca0p-1, -0x1.152cf609bc6e8p-59}},
    {{0x1.4e7b41da92082p-1, 0x1.3d9d81b1a3a00p-56}, {0x1.83a44b348c6bdp-1, 0x1.1c586585deb42p-57}},
    {{0x1.4edc207882bcdp-1, 0x1.01818d5777d74p-56}, {0x1.8350a047d27aap-1, 0x1.da0731fef4971p-55}},
    {{0x1.4f3cea28b185ep-1, 0x1.0c4e900ec0cc5p-57}, {0x1.82fcdd260ea54p-1, 0x1.d10ade57157fbp-55}},
    {{0x1.4f9d9ee511c85p-1, 0x1.2ed6c74c625f7p-55}, {0x1.82a901d47d1dcp-1, 0x1.7cbb4128c4c1ep-55}},
    {{0x1.4ffe3ea798387p-1, -0x1.c9dd94eb2ec63p-58}, {0x1.82550e585b993p-1, 0x1.63fa02f4b016dp-55}},
    {{0x1.505ec96a3ada1p-1, -0x1.7204da75a3bf0p-60}, {0x1.820102b6e94f5p-1, 0x1.3470960bced50p-57}},
    {{0x1.50bf3f26f1011p-1, 0x1.3036f4ca40bedp-55}, {0x1.81acdef566fa3p-1, -0x1.bef4cc8661f48p-55}},
    {{0x1.511f9fd7b351cp-1, -0x1.5c0e861c48831p-55},
     {0x1.8158a31916d5dp-1, -0x1.de8b90b8228dep-57}},
    {{0x1.517feb767bc10p-1, -0x1.6f3f023c23b2dp-56},
     {0x1.81044f273ca00p-1, -0x1.766fda93c8e35p-57}},
    {{0x1.51e021fd4594fp-1, 0x1.fd5a4743b2fa8p-55}, {0x1.80afe3251d97dp-1, 0x1.b1bc36c433fe2p-58}},
    {{0x1.524043660d654p-1, 0x1.9cb1b586d2828p-55}, {0x1.805b5f18007d6p-1, -0x1.23dfa96fe3ff4p-62}},
    {{0x1.52a04faad11b6p-1, 0x1.07d7bd78bcb9cp-55}, {0x1.8006c3052d917p-1, 0x1.aa8fb560a8d95p-55}},
    {{0x1.530046c58ff31p-1, -0x1.9f9553d759c3bp-56},
     {0x1.7fb20ef1ee954p-1, -0x1.3ad2d94e96392p-55}},
    {{0x1.536028b04a7aap-1, -0x1.cb872b317ade6p-56},
     {0x1.7f5d42e38ec9ep-1, -0x1.7a3ee2bec62cdp-55}},
    {{0x1.53bff56502937p-1, -0x1.268db591204c4p-58}, {0x1.7f085edf5af03p-1, 0x1.4e71a29cf5d7ap-56}},
    {{0x1.541facddbb724p-1, 0x1.232c28520d391p-56}, {0x1.7eb362eaa1488p-1, 0x1.a1d65a4a5959fp-58}},
    {{0x1.547f4f14799f9p-1, 0x1.61d6b41a9ddabp-57}, {0x1.7e5e4f0ab1921p-1, -0x1.b1d9f08ae27c7p-55}},
    {{0x1.54dedc0342f80p-1, -0x1.cadc5af64faedp-55}, {0x1.7e092344dd0acp-1, 0x1.dc2a504d8b06ep-56}},
    {{0x1.553e53a41eac9p-1, 0x1.ffb15867f4208p-56}, {0x1.7db3df9e766f0p-1, 0x1.9fe6628ec3cb9p-55}},
    {{0x1.559db5f115436p-1, -0x1.7229f7edd6050p-56}, {0x1.7d5e841cd1f93p-1, 0x1.ba5492fa6d189p-58}},
    {{0x1.55fd02e430979p-1, -0x1.a69312534c118p-56}, {0x1.7d0910c545615p-1, 0x1.7edbb0fd21a94p-55}},
    {{0x1.565c3a777bda0p-1, -0x1.bfd0aa3e40f5dp-55}, {0x1.7cb3859d27dcep-1, 0x1.e13cad49bdebep-55}},
    {{0x1.56bb5ca503917p-1, 0x1.501f001641915p-55}, {0x1.7c5de2a9d21e6p-1, 0x1.88782e9f13abep-60}},
    {{0x1.571a6966d59b3p-1, 0x1.c843b4d0fb197p-58}, {0x1.7c0827f09e54fp-1, -0x1.c73d6d72aee68p-57}},
    {{0x1.577960b7012b1p-1, 0x1.adb37e1097d39p-55}, {0x1.7bb25576e82c2p-1, -0x1.262022d4aadfap-56}},
    {{0x1.57d8428f96cc3p-1, -0x1.05a32ba17ba3ap-55}, {0x1.7b5c6b420ccb8p-1, 0x1.6eda07bbeb494p-56}},
    {{0x1.58370eeaa860fp-1, -0x1.ebb01f09c34a1p-58}, {0x1.7b0669576ad66p-1, 0x1.10f3e18c1796dp-55}},
    {{0x1.5895c5c24923bp-1, 0x1.b97f22c957c4fp-55}, {0x1.7ab04fbc626b6p-1, 0x1.36a41f9c8150ap-55}},
    {{0x1.58f467108da71p-1, 0x1.5556979622157p-57}, {0x1.7a5a1e7655243p-1, -0x1.0212fc5cf1d99p-56}},
    {{0x1.5952f2cf8bd62p-1, 0x1.f2c6f058b553fp-57}, {0x1.7a03d58aa6152p-1, -0x1.aca99100f84d0p-55}},
    {{0x1.59b168f95af50p-1, 0x1.78ae3921e247dp-58}, {0x1.79ad74feb9ccep-1, -0x1.5c2f58d132b1bp-55}},
    {{0x1.5a0fc98813a12p-1, -0x1.d82e2b7d4227bp-55},
     {0x1.7956fcd7f6543p-1, -0x1.ab276e9d45ae4p-55}},
    {{0x1.5a6e1475cfd18p-1, 0x1.7b8dd21d13a52p-55}, {0x1.79006d1bc32d7p-1, -0x1.58da85e793df6p-55}},
    {{0x1.5acc49bcaad77p-1, 0x1.306cfd96f4f03p-55}, {0x1.78a9c5cf89546p-1, -0x1.6656e3ef8251cp-55}},
    {{0x1.5b2a6956c15e8p-1, -0x1.79b75c20a2286p-58}, {0x1.785306f8b33dbp-1, 0x1.45a0cd39ffacep-55}},
    {{0x1.5b88733e316d1p-1, -0x1.077c33cd5e751p-55}, {0x1.77fc309cacd6ep-1, 0x1.a61550088db65p-58}},
    {{0x1.5be6676d1a64bp-1, -0x1.2312e72119b9bp-55}, {0x1.77a542c0e3859p-1, 0x1.b188199dc7ee4p-55}},
    {{0x1.5c4445dd9d027p-1, 0x1.cf3ccab40eb1cp-55}, {0x1.774e3d6ac6279p-1, -0x1.dcd1f34299fe4p-56}},
    {{0x1.5ca20e89db5f7p-1, -0x1.1987d9bfb5445p-57},
     {0x1.76f7209fc5122p-1, -0x1.05b4dab78ac5bp-55}},
    {{0x1.5cffc16bf8f0dp-1, 0x1.96cb370eb578ap-55}, {0x1.769fec655211fp-1, -0x1.827d5cf8c68c5p-57}},
    {{0x1.5d5d5e7e1a889p-1, 0x1.c8717f35f75cap-56}, {0x1.7648a0c0e06aap-1, 0x1.f78374c2e28b3p-56}},
    {{0x1.5dbae5ba66559p-1, -0x1.e265394777d97p-56},
     {0x1.75f13db7e4d68p-1, -0x1.f70fcf5e6c262p-56}},
    {{0x1.5e18571b03e40p-1, 0x1.b44d006700cbdp-56}, {0x1.7599c34fd5860p-1, -0x1.51de675b3f06fp-58}},
    {{0x1.5e75b29a1c1dfp-1, 0x1.c266e6544ba29p-55}, {0x1.7542318e2a1fap-1, 0x1.da5b28e9eb3b9p-55}},
    {{0x1.5ed2f831d94b8p-1, -0x1.4ee27d461b498p-56}, {0x1.74ea88785bbf8p-1, 0x1.ecccfc439d751p-55}},
    {{0x1.5f3027dc67132p-1, 0x1.32b6404fe10a7p-56}, {0x1.7492c813e4f6fp-1, 0x1.73146351e9584p-55}},
    {{0x1.5f8d4193f27a4p-1, 0x1.3eaba5e8ee30cp-55}, {0x1.743af06641cc3p-1, 0x1.d1463b6c6b2f2p-57}},
    {{0x1.5fea4552a9e57p-1, 0x1.0b6cef7ee20b7p-55}, {0x1.73e30174efba1p-1, -0x1.5d3ae3d94ad5fp-57}},
    {{0x1.60473312bd18dp-1, -0x1.dbf38f86956f2p-56},
     {0x1.738afb456dafap-1, -0x1.7c7e42ce9c4a3p-55}},
    {{0x1.60a40ace5d385p-1, 0x1.ea91938321252p-56}, {0x1.7332dddd3c0fcp-1, 0x1.377671ea0acfbp-55}},
    {{0x1.6100cc7fbcc86p-1, -0x1.dc203d2e2304fp-55},
     {0x1.72daa941dcb11p-1, -0x1.4ae370c459da3p-55}},
    {{0x1.615d78210faddp-1, -0x1.e3827d0c03315p-56},
     {0x1.72825d78d2dd2p-1, -0x1.5c7ee90b400a9p-55}},
    {{0x1.61ba0dac8b2eap-1, 0x1.5c37f46f7b26cp-57}, {0x1.7229fa87a3508p-1, -0x1.59eb74bf11668p-56}},
    {{0x1.62168d1c65f22p-1, 0x1.fe125d608a741p-55}, {0x1.71d18073d43a4p-1, -0x1.55e9d4452e70fp-57}},
    {{0x1.6272f66ad8017p-1, -0x1.7a6fe4a0a1fcap-55}, {0x1.7178ef42ed3b9p-1, 0x1.0e6b78bda1cfbp-55}},
    {{0x1.62cf49921ac79p-1, -0x1.edd9855b6241ap-55}, {0x1.712046fa77678p-1, 0x1.425b0a5029c81p-55}},
    {{0x1.632b868c69121p-1, 0x1.85232819bcc60p-55}, {0x1.70c7879ffd429p-1, 0x1.1336966704cdcp-57}},
    {{0x1.6387ad53ff117p-1, 0x1.914bcd2a20147p-55}, {0x1.706eb1390ac26p-1, -0x1.dafac71bc1729p-55}},
    {{0x1.63e3bde31a593p-1, 0x1.ca1c65d7c605ep-55}, {0x1.7015c3cb2d4d4p-1, 0x1.a66baee1b1e75p-56}},
    {{0x1.643fb833f9e07p-1, -0x1.4a1c5cd0442cdp-57}, {0x1.6fbcbf5bf3ba2p-1, 0x1.eaec3811b3b5dp-55}},
    {{0x1.649b9c40de021p-1, 0x1.a7d0d0c8ae554p-55}, {0x1.6f63a3f0ee4ffp-1, 0x1.dec9e45632973p-57}},
    {{0x1.64f76a04087d7p-1, -0x1.ed4ce8c6d25e1p-55},
     {0x1.6f0a718faec55p-1, -0x1.4c0b72c4c0f18p-55}},
    {{0x1.65532177bc764p-1, -0x1.d22ed0089ca2ep-55},
     {0x1.6eb1283dc8404p-1, -0x1.eed252096ac2ap-58}},
    {{0x1.65aec2963e755p-1, 0x1.126f96b71053cp-55}, {0x1.6e57c800cf55ep-1, 0x1.60286dedbd0a6p-55}},
    {{0x1.660a4d59d468ep-1, -0x1.5ebd812103cbcp-55}, {0x1.6dfe50de5a0a0p-1, 0x1.94fa2d0bd5119p-55}},
    {{0x1.6665c1bcc5a4ap-1, -0x1.954ac90d579a1p-55}, {0x1.6da4c2dbffcecp-1, 0x1.62918eb8e8af5p-57}},
    {{0x1.66c11fb95ae27p-1, -0x1.6e652ef7fb2dap-55}, {0x1.6d4b1dff59843p-1, 0x1.36741a0d1dec1p-55}},
    {{0x1.671c6749de429p-1, -0x1.57b95de1e1fdfp-55}, {0x1.6cf1624e01782p-1, 0x1.d2f32a51e82e8p-56}},
    {{0x1.677798689b4c0p-1, -0x1.77f4d57cc1824p-55},
     {0x1.6c978fcd9365ap-1, -0x1.0cae9704f301bp-55}},
    {{0x1.67d2b30fdeecdp-1, 0x1.231df9d296d74p-55}, {0x1.6c3da683ac74ap-1, -0x1.a58f4375f1b6cp-56}},
    {{0x1.682db739f77abp-1, -0x1.5e41bd29a003dp-56},
     {0x1.6be3a675eb39cp-1, -0x1.5928da2450153p-56}},
    {{0x1.6888a4e134b2fp-1, -0x1.6b7d37644d5e6p-55}, {0x1.6b898fa9efb5dp-1, 0x1.15ac786ccf4b2p-56}},
    {{0x1.68e37bffe7bb2p-1, -0x1.0f244f3c9df35p-58}, {0x1.6b2f62255b559p-1, 0x1.c21ce4d5c479fp-56}},
    {{0x1.693e3c9063217p-1, -0x1.b9fc5d5510c3bp-55}, {0x1.6ad51dedd0f14p-1, 0x1.8d44dc21de5b6p-56}},
    {{0x1.6998e68cfadccp-1, 0x1.c2a52964b6949p-55}, {0x1.6a7ac308f4cc5p-1, 0x1.076f3ddbf389fp-56}},
    {{0x1.69f379f0044d7p-1, 0x1.d89d29f8584f8p-55}, {0x1.6a20517c6c950p-1, 0x1.a6fd059b9724cp-55}},
    {{0x1.6a4df6b3d63d5p-1, 0x1.14ebc8dc28a8ep-57}, {0x1.69c5c94ddf642p-1, 0x1.bbc8e2eb892d3p-57}},
};

constexpr double TABLE_STEPS_PER_RADIAN = 1024.0;
constexpr double INV_TABLE_STEPS_PER_RADIAN = 1.0 / 1024.0;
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
  const Dd tableSin = j < 0 ? Negate(SIN_STEP_TABLE[index][0]) : SIN_STEP_TABLE[index][0];
  const Dd tableCos = SIN_STEP_TABLE[index][1];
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
