// SPDX-License-Identifier: MIT
// The step table of the toolkit's quick sine and cosine: sin(j / 1024) and cos(j / 1024) for
// j = 0..805 as double-doubles, each half the double nearest the true value and the double
// nearest the rest. The rows are made by tools/make_sine_steps (sine_steps.inc). Internal to
// the toolkit.
#pragma once

#include "toolkit3d/double_double.h"

namespace toolkit {

inline constexpr int SINE_STEPS_PER_RADIAN = 1024;
inline constexpr int SINE_STEP_COUNT = 806;  // up to pi/4 (804.25 steps), one to spare

// [j][0] is sin(j / 1024), [j][1] cos(j / 1024).
inline constexpr dd::Dd SINE_STEPS[SINE_STEP_COUNT][2] = {
#include "toolkit3d/sine_steps.inc"
};

}  // namespace toolkit
