// SPDX-License-Identifier: MIT
// make_sine_steps: writes the step table of the toolkit's quick sine and cosine,
// src/toolkit3d/sine_steps.inc: sin(j / 1024) and cos(j / 1024) for j = 0..805, each as a
// double-double, one line a step.
//
//   usage: make_sine_steps OUTPUT_FILE
//
// A double-double here is the pair (hi, lo) with hi the double nearest the true value and lo the
// double nearest the rest, both rounded to nearest, ties to even. The series are summed in fixed
// point with 256 fraction bits (whole numbers of 2^-256, in 32-bit limbs), where every step is an
// integer operation: x = j / 1024 and x^2 = j^2 / 2^20 are exact, each term comes from the one
// before by a multiplication with j^2 and divisions by 2^20 and by (2n)(2n + 1) or (2n - 1)(2n),
// each division truncating by less than one unit. The sums are therefore within 2^-240 of the true
// values; a rounding is taken only when the value lies farther than that from the rounding's
// midpoint, so every double written is the correctly rounded one (the tool fails otherwise).
// The output depends only on this source.
#include <array>
#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int STEPS_PER_RADIAN = 1024;
// The quick path looks up the step nearest its reduced argument, |r| <= pi/4 (804.25 steps) and
// a little more from the reduction; the table holds one step to spare.
constexpr int LAST_STEP = 805;

// A non-negative fixed-point value below 2^32: limb 0 is the whole part, limbs 1..8 the 256
// fraction bits, most significant first.
constexpr int LIMBS = 9;
constexpr int FRACTION_BITS = 32 * (LIMBS - 1);
constexpr int TOTAL_BITS = 32 * LIMBS;
using Fixed = std::array<uint32_t, LIMBS>;

// How far the sums may lie from the true values, in units of 2^-256: fewer than 40 terms, each
// off by a few units at most (the truncations shrink with the terms), far less than 2^16.
constexpr int ERROR_BOUND_BITS = 16;

void MultiplySmall(Fixed& v, uint32_t m) {
  uint64_t carry = 0;
  for (int i = LIMBS - 1; i >= 0; --i) {
    const uint64_t p = uint64_t{v[i]} * m + carry;
    v[i] = static_cast<uint32_t>(p);
    carry = p >> 32;
  }
}

void DivideSmall(Fixed& v, uint32_t d) {  // truncates
  uint64_t remainder = 0;
  for (int i = 0; i < LIMBS; ++i) {
    const uint64_t n = (remainder << 32) | v[i];
    v[i] = static_cast<uint32_t>(n / d);
    remainder = n % d;
  }
}

void Add(Fixed& a, const Fixed& b) {
  uint64_t carry = 0;
  for (int i = LIMBS - 1; i >= 0; --i) {
    const uint64_t s = uint64_t{a[i]} + b[i] + carry;
    a[i] = static_cast<uint32_t>(s);
    carry = s >> 32;
  }
}

void Subtract(Fixed& a, const Fixed& b) {  // a >= b
  int64_t borrow = 0;
  for (int i = LIMBS - 1; i >= 0; --i) {
    int64_t d = int64_t{a[i]} - b[i] - borrow;
    borrow = d < 0;
    if (d < 0) d += int64_t{1} << 32;
    a[i] = static_cast<uint32_t>(d);
  }
}

bool IsZero(const Fixed& v) {
  for (uint32_t limb : v)
    if (limb != 0) return false;
  return true;
}

bool Less(const Fixed& a, const Fixed& b) {
  for (int i = 0; i < LIMBS; ++i)
    if (a[i] != b[i]) return a[i] < b[i];
  return false;
}

// Bit k of v, counted from the least significant (k = 0 is 2^-256).
int Bit(const Fixed& v, int k) { return (v[LIMBS - 1 - k / 32] >> (k % 32)) & 1; }

void SetBit(Fixed& v, int k) { v[LIMBS - 1 - k / 32] |= uint32_t{1} << (k % 32); }

int TopBit(const Fixed& v) {
  for (int k = TOTAL_BITS - 1; k >= 0; --k)
    if (Bit(v, k)) return k;
  return -1;
}

// Sum of the series x^(first) / first! - x^(first + 2) / (first + 2)! + ..., x = j / 1024:
// first = 1 gives the sine, first = 0 the cosine.
Fixed Series(int j, int first) {
  Fixed term{};
  term[0] = 1;
  if (first == 1) {
    MultiplySmall(term, static_cast<uint32_t>(j));
    DivideSmall(term, STEPS_PER_RADIAN);
  }
  Fixed sum = term;
  const uint32_t jj = static_cast<uint32_t>(j) * static_cast<uint32_t>(j);
  for (int n = first + 2, sign = -1; !IsZero(term); n += 2, sign = -sign) {
    MultiplySmall(term, jj);
    DivideSmall(term, STEPS_PER_RADIAN * STEPS_PER_RADIAN);
    DivideSmall(term, static_cast<uint32_t>((n - 1) * n));
    if (sign < 0) {
      Subtract(sum, term);
    } else {
      Add(sum, term);
    }
  }
  return sum;
}

struct Rounded {
  uint64_t significand;  // 53 bits (or 2^53 after a carry); 0 for zero
  int exponent;          // value = significand * 2^exponent
  Fixed fixed;           // the rounded value as a fixed-point number
};

// v rounded to 53 significant bits, to nearest with ties to even. Fails when v lies within the
// sums' error bound of a midpoint, or when a bit of the double would fall below 2^-256.
bool RoundToDouble(const Fixed& v, Rounded& out) {
  out = {0, 0, Fixed{}};
  const int top = TopBit(v);
  if (top < 0) return true;
  const int low = top - 52;  // the last kept bit
  if (low - 1 < ERROR_BOUND_BITS) return false;
  Fixed kept{}, rest{};
  for (int k = 0; k < TOTAL_BITS; ++k) {
    if (!Bit(v, k)) continue;
    if (k >= low) {
      SetBit(kept, k);
    } else {
      SetBit(rest, k);
    }
  }
  Fixed half{};
  SetBit(half, low - 1);
  Fixed distance = rest;
  if (Less(rest, half)) {
    distance = half;
    Subtract(distance, rest);
  } else {
    Subtract(distance, half);
  }
  if (TopBit(distance) <= ERROR_BOUND_BITS) return false;  // too near the midpoint to be sure
  uint64_t significand = 0;
  for (int k = top; k >= low; --k) significand = (significand << 1) | Bit(v, k);
  if (!Less(rest, half)) {
    ++significand;
    Fixed unit{};
    SetBit(unit, low);
    Add(kept, unit);
  }
  out = {significand, low - FRACTION_BITS, kept};
  return true;
}

// A double as C++ writes it in hex, in the form float.hex() of the usual scripting languages
// gives: "0x1.<13 hex digits>p<exponent>", "0x0.0p+0" for zero.
std::string HexDouble(bool negative, const Rounded& r) {
  char text[40];
  if (r.significand == 0) return "0x0.0p+0";
  uint64_t significand = r.significand;
  int exponent = r.exponent + 52;
  if (significand == uint64_t{1} << 53) {  // a carry into the next binade
    significand >>= 1;
    ++exponent;
  }
  std::snprintf(text, sizeof text, "%s0x1.%013" PRIx64 "p%+d", negative ? "-" : "",
                significand - (uint64_t{1} << 52), exponent);
  return text;
}

// v as the pair "{hi, lo}".
bool DoubleDouble(const Fixed& v, std::string& text) {
  Rounded hi, lo;
  if (!RoundToDouble(v, hi)) return false;
  const bool loNegative = Less(v, hi.fixed);
  Fixed rest = loNegative ? hi.fixed : v;
  Subtract(rest, loNegative ? v : hi.fixed);
  if (!IsZero(rest) && !RoundToDouble(rest, lo)) return false;
  if (IsZero(rest)) lo = {0, 0, Fixed{}};
  text = "{" + HexDouble(false, hi) + ", " + HexDouble(loNegative, lo) + "}";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sine_steps OUTPUT_FILE\n");
    return 2;
  }
  std::string out =
      "// SPDX-License-Identifier: MIT\n"
      "// Made by tools/make_sine_steps; do not edit. sin(j / 1024) and cos(j / 1024) for\n"
      "// j = 0..805, each as a double-double {hi, lo}: hi the double nearest the true value, lo\n"
      "// the double nearest the rest. One step a line: {{sin}, {cos}}.\n";
  for (int j = 0; j <= LAST_STEP; ++j) {
    std::string sine, cosine;
    if (!DoubleDouble(Series(j, 1), sine) || !DoubleDouble(Series(j, 0), cosine)) {
      std::fprintf(stderr, "make_sine_steps: step %d lies too near a rounding midpoint\n", j);
      return 1;
    }
    out += "{" + sine + ", " + cosine + "},\n";
  }
  std::FILE* f = std::fopen(argv[1], "wb");
  if (!f) {
    std::fprintf(stderr, "make_sine_steps: cannot write %s: %s\n", argv[1], std::strerror(errno));
    return 1;
  }
  const bool written = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  if (std::fclose(f) != 0 || !written) {
    std::fprintf(stderr, "make_sine_steps: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
