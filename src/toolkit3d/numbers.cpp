#include "toolkit3d/numbers.h"

#include <cstring>

#include "platform/pc.h"
#include "toolkit3d/letters.h"

namespace toolkit {

AngleTable SinTable{};
AngleTable CosTable{};
uint32_t randSeed = 0;

namespace {

// Failure sites of the run-time's error exit (they give the reported address).
constexpr const char* SITE_REAL48_STORE = "toolkit3d: store to a 6-byte real";
constexpr const char* SITE_TRUNC = "toolkit3d: Trunc";
constexpr const char* SITE_ROUND = "toolkit3d: Round";
constexpr const char* SITE_SQRT = "toolkit3d: Sqrt";
constexpr const char* SITE_DIVIDE = "toolkit3d: floating-point division";

constexpr int ERROR_DIVISION_BY_ZERO = 200;
constexpr int ERROR_OVERFLOW = 205;
constexpr int ERROR_INVALID_OPERATION = 207;

constexpr uint32_t RANDOM_MULTIPLIER = 134775813u;

// The 32-bit range of the integer conversions.
constexpr long double INT32_LOWEST = -2147483648.0L;
constexpr long double INT32_HIGHEST = 2147483647.0L;

// Smallest and first too large magnitude of the 6-byte real: exponent bytes 1 and 256.
const long double REAL48_SMALLEST = ldexpl(1.0L, 1 - REAL48_BIAS);     // 2^-128
const long double REAL48_TOO_LARGE = ldexpl(1.0L, 256 - REAL48_BIAS);  // 2^127

int32_t CheckedInt32(long double whole, const char* site) {
  if (!(whole >= INT32_LOWEST && whole <= INT32_HIGHEST))
    pc::RuntimeError(ERROR_INVALID_OPERATION, site);
  return static_cast<int32_t>(whole);
}

}  // namespace

long double RoundToReal48(long double x) {
  if (std::isnan(x)) pc::RuntimeError(ERROR_INVALID_OPERATION, SITE_REAL48_STORE);
  if (std::isinf(x)) pc::RuntimeError(ERROR_OVERFLOW, SITE_REAL48_STORE);
  if (x == 0.0L) return 0.0L;
  int exponent = 0;
  const long double fraction = frexpl(fabsl(x), &exponent);  // 0.5 <= fraction < 1
  // The top 41 significant bits: 40 to keep and the rounding bit below them.
  const auto top41 = static_cast<uint64_t>(ldexpl(fraction, REAL48_SIGNIFICANT_BITS + 1));
  const uint64_t kept = (top41 >> 1) + (top41 & 1);  // half away from zero; may carry to 2^40
  const long double magnitude =
      ldexpl(static_cast<long double>(kept), exponent - REAL48_SIGNIFICANT_BITS);
  if (magnitude >= REAL48_TOO_LARGE) pc::RuntimeError(ERROR_OVERFLOW, SITE_REAL48_STORE);
  if (magnitude < REAL48_SMALLEST) return 0.0L;
  return x < 0 ? -magnitude : magnitude;
}

void Real48::ToBytes(uint8_t bytes[6]) const {
  std::memset(bytes, 0, 6);
  if (value_ == 0.0) return;
  int exponent = 0;
  const double fraction = frexp(fabs(value_), &exponent);  // value = fraction * 2^exponent
  // value = (1 + f / 2^39) * 2^(exponent - 1)
  bytes[0] = static_cast<uint8_t>(exponent - 1 + REAL48_BIAS);
  const auto significand = static_cast<uint64_t>(ldexp(fraction, REAL48_SIGNIFICANT_BITS));
  const uint64_t f = significand & ((uint64_t{1} << 39) - 1);
  for (int i = 0; i < 5; ++i) bytes[1 + i] = static_cast<uint8_t>(f >> (8 * i));
  if (value_ < 0) bytes[5] |= 0x80;
}

Real48 Real48::FromBytes(const uint8_t bytes[6]) {
  if (bytes[0] == 0) return Real48();
  uint64_t f = 0;
  for (int i = 0; i < 5; ++i) f |= static_cast<uint64_t>(bytes[1 + i]) << (8 * i);
  const bool negative = (f >> 39) & 1;
  f &= (uint64_t{1} << 39) - 1;
  const long double magnitude =
      ldexpl(static_cast<long double>((uint64_t{1} << 39) | f), bytes[0] - REAL48_BIAS - 39);
  return Real48(negative ? -magnitude : magnitude);  // exact: already in the format
}

int32_t Trunc(long double x) { return CheckedInt32(truncl(x), SITE_TRUNC); }

int32_t Round(long double x) {
  if (std::isnan(x)) pc::RuntimeError(ERROR_INVALID_OPERATION, SITE_ROUND);
  long double whole = floorl(x);
  const long double rest = x - whole;  // exact
  if (rest > 0.5L || (rest == 0.5L && fmodl(whole, 2.0L) != 0.0L)) whole += 1.0L;
  return CheckedInt32(whole, SITE_ROUND);
}

long double Sqrt(long double x) {
  if (x < 0.0L || std::isnan(x)) pc::RuntimeError(ERROR_INVALID_OPERATION, SITE_SQRT);
  return sqrtl(x);
}

long double Divide(long double a, long double b) {
  if (b == 0.0L) pc::RuntimeError(ERROR_DIVISION_BY_ZERO, SITE_DIVIDE);
  return a / b;
}

Real48 DegToRad(int16_t k) { return Real48(static_cast<long double>(k) * ANGLE_STEP); }

void BuildAngleTables() {
  for (int i = 1; i <= 720; ++i) {
    const int k = i - 360;
    SinTable[k] = static_cast<double>(Sin(DegToRad(static_cast<int16_t>(k))));
    CosTable[k] = static_cast<double>(Cos(DegToRad(static_cast<int16_t>(k))));
  }
}

uint16_t Random(uint16_t n) {
  randSeed = randSeed * RANDOM_MULTIPLIER + 1u;
  return static_cast<uint16_t>((static_cast<uint64_t>(randSeed) * n) >> 32);
}

void Randomize() {
  const pc::TimeOfDay t = pc::GetTimeOfDay();
  const uint32_t high = static_cast<uint32_t>(t.seconds) * 256u + t.hundredths;
  const uint32_t low = static_cast<uint32_t>(t.hours) * 256u + t.minutes;
  randSeed = high * 65536u + low;
}

void InitToolkit() {
  letterPoints =
      static_cast<PolygonPoint*>(pc::GetMem(LETTER_POINTS_BYTES, "toolkit3d: letterPoints"));
  letterEdges = static_cast<EdgeEntry*>(pc::GetMem(LETTER_EDGES_BYTES, "toolkit3d: letterEdges"));
  BuildAngleTables();
}

}  // namespace toolkit
