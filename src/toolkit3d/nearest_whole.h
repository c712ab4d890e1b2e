// SPDX-License-Identifier: MIT
// The nearest whole number of a double, for the quick paths in doubles (the toolkit's sine and
// cosine, the parts' quick dot turns) that count on double arithmetic being rounded to double,
// as SSE2 and WebAssembly do it; with the x87's excess precision the bias below would leave
// fraction bits.
#pragma once

#include <cfloat>

static_assert(FLT_EVAL_METHOD == 0, "the quick paths in doubles need doubles rounded to double");

namespace toolkit {

// 1.5 * 2^52: added to a double of magnitude below 2^51 it leaves no fraction bits, so the sum
// is rounded to a whole number, to nearest with ties to even; taking it away again is exact.
inline constexpr double WHOLE_DOUBLE_BIAS = 0x1.8p52;

// The whole number nearest v (ties to even) for |v| < 2^51: the same as nearbyint in the default
// rounding mode, without a call (it runs per dot).
inline double NearestWhole(double v) { return (v + WHOLE_DOUBLE_BIAS) - WHOLE_DOUBLE_BIAS; }

}  // namespace toolkit
