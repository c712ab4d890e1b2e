// SPDX-License-Identifier: MIT
// The turn of one dot by the scene's table angles (about y, then z, then x), done in two ways
// that give the same whole numbers.
//
// The plotter's arithmetic is extended precision: each coordinate is a sum of two products of a
// whole number and a table double, rounded to 64 bits and then to a whole number (ties to even);
// y2 alone is kept as a double. TurnDotExactly does exactly that. TurnAndProjectQuickly does the
// same in doubles for a block of dots on vector registers, which is several times faster, and
// says for each dot whether its whole numbers are sure to be the exact ones; the plotter uses it
// and falls back to the exact turn for any dot it is not sure of.
//
// Why the quick turn can be sure: with every coordinate of the dot within +-8192, every value
// met below stays under 2^15 in magnitude (y2 under 2^16, the last sums under 2^17). A product or
// a sum in doubles is then within 2^-53 of its magnitude, which adds up to less than 2^-34 for any
// of the rounded sums (y2's own error carried along), and the extended evaluation is within 2^-46
// of the true sum. So when the double sum lies more than 2^-33 away from the midpoint of two
// whole numbers, the extended sum lies on the same side and rounds to the same whole number; no
// tie is possible. Otherwise the dot is not sure. The projection's quotient n div d is also taken
// in doubles: with |n| = 120 |x2| < 2^22 and 1 <= d < 2^17 a quotient that is not whole lies at
// least 1/d from the next whole number, far more than the 2^-31 a double quotient can be off, so
// its truncation is the integer one.
//
// All of this assumes that double arithmetic rounds every operation to double, as SSE2 and
// WebAssembly do (toolkit3d/nearest_whole.h asserts it).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "toolkit3d/nearest_whole.h"

namespace morphing_dots {

// The six table values of one call.
struct DotTurn {
  double cosX, sinX, cosY, sinY, cosZ, sinZ;
};

// The turned dot: x2 and y3 are projected, z3 is the depth.
struct TurnedDot {
  int16_t x2, y3, z3;
};

// In extended precision, with 16-bit results: the reference.
TurnedDot TurnDotExactly(int16_t x, int16_t y, int16_t z, const DotTurn& turn);

namespace quick_turn {

inline constexpr double SURE_DISTANCE = 0.5 - 0x1p-33;  // from a whole number, at most
inline constexpr int16_t COORDINATE_LIMIT = 8192;

// The whole number nearest to v (ties to even), and whether it is sure to be the one nearest to
// the extended value that v stands for.
inline double Whole(double v, int32_t& sure) {
  const double whole = toolkit::NearestWhole(v);
  sure &= std::fabs(v - whole) < SURE_DISTANCE;
  return whole;
}

}  // namespace quick_turn

// A block of dots for the quick turn, held as 32-bit values so that the loop below runs on
// vector registers: the stepped positions in, the projected pixels and the depth out, and for each
// dot whether the quick results are sure to be the exact ones (1) or not (0).
inline constexpr int QUICK_BLOCK = 64;
struct QuickBlock {
  alignas(32) int32_t x[QUICK_BLOCK], y[QUICK_BLOCK], z[QUICK_BLOCK];
  alignas(32) int32_t tx[QUICK_BLOCK], ty[QUICK_BLOCK], tz[QUICK_BLOCK];  // the targets
  alignas(32) int32_t sx[QUICK_BLOCK], sy[QUICK_BLOCK], z3[QUICK_BLOCK], sure[QUICK_BLOCK];
};

// One unit toward the target on every axis; a dot on its target steps to target - 1. The
// positions are 16-bit integers and wrap around as such.
inline void StepBlock(QuickBlock& b) {
  auto step = [](int32_t current, int32_t target) {
    return static_cast<int32_t>(static_cast<int16_t>(current - 1 + 2 * (current < target)));
  };
  for (int k = 0; k < QUICK_BLOCK; ++k) {
    b.x[k] = step(b.x[k], b.tx[k]);
    b.y[k] = step(b.y[k], b.ty[k]);
    b.z[k] = step(b.z[k], b.tz[k]);
  }
}

// Turns every dot of the block in doubles and projects it about (centreX, centreY) toward the eye
// at `eyeDistance`: sx = centreX + 2 (eye x2 div d), sy likewise with y3, d = eye - z3. A dot is
// sure only if its coordinates are within the limit, every rounding is sure and it lies in front
// of the eye (d >= 1, where the double quotient truncates to the integer one).
inline void TurnAndProjectQuickly(QuickBlock& b, const DotTurn& t, int32_t centreX, int32_t centreY,
                                  int32_t eyeDistance) {
  using quick_turn::COORDINATE_LIMIT;
  using quick_turn::Whole;
  constexpr uint32_t LIMIT = COORDINATE_LIMIT, SPAN = 2 * COORDINATE_LIMIT;
  const double eye = eyeDistance;
  for (int k = 0; k < QUICK_BLOCK; ++k) {
    int32_t sure = (b.x[k] + LIMIT <= SPAN) & (b.y[k] + LIMIT <= SPAN) & (b.z[k] + LIMIT <= SPAN);
    const double x = b.x[k], y = b.y[k], z = b.z[k];
    const double x1 = Whole(x * t.cosY - z * t.sinY, sure);
    const double z1 = Whole(x * t.sinY + z * t.cosY, sure);
    const double x2 = Whole(x1 * t.cosZ + y * t.sinZ, sure);
    const double y2 = y * t.cosZ - x1 * t.sinZ;
    const double y3 = Whole(y2 * t.cosX + z1 * t.sinX, sure);
    const double z3 = Whole(z1 * t.cosX - y2 * t.sinX, sure);
    sure &= z3 < eye;
    const double d = std::max(eye - z3, 1.0);  // behind the eye: not sure, and no overflow
    b.sx[k] = centreX + 2 * static_cast<int32_t>(eye * x2 / d);
    b.sy[k] = centreY + 2 * static_cast<int32_t>(eye * y3 / d);
    b.z3[k] = static_cast<int32_t>(z3);
    b.sure[k] = sure;
  }
}

}  // namespace morphing_dots
