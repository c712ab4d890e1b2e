// SPDX-License-Identifier: MIT
// The end part: a still sepia picture on the odd rows of a 320 x 400 screen and two dark-blue
// cubes turning on the even rows, until ESC; then text mode 3.
#pragma once

#include <cstdint>

#include "toolkit3d/numbers.h"
#include "toolkit3d/renderer.h"

namespace closing_picture {

// Layout of the built-in picture block: palette, then the picture column by column, then a zero.
inline constexpr int PALETTE_BYTES = 768;
inline constexpr int PICTURE_COLUMNS = 181;
inline constexpr int PICTURE_ROWS = 167;
inline constexpr int BLOCK_BYTES = PALETTE_BYTES + PICTURE_COLUMNS * PICTURE_ROWS + 1;  // 30996
const uint8_t* PictureBlock();

// The picture's loops: columns a = 40..220 land on screen x = a + 30, rows b = 26..192 on the odd
// screen row 2b + 1.
inline constexpr int16_t FIRST_COLUMN = 40;
inline constexpr int16_t LAST_COLUMN = 220;
inline constexpr int16_t COLUMN_SHIFT = 30;
inline constexpr int16_t FIRST_ROW = 26;
inline constexpr int16_t LAST_ROW = 192;

inline constexpr toolkit::Extended SPIN_STEP = 0.01L;
inline constexpr int16_t FIRST_CUBE_X = 100;
inline constexpr int16_t SECOND_CUBE_X = 200;
inline constexpr int16_t CUBE_COLOUR_BASE = 160;

extern int16_t drawPage;
// Animation time in radians; zero at program start and never reset by the part.
extern toolkit::Real48 spinTime;
// spinTime back to zero, as at program start.
void ResetAtProgramStart();
extern toolkit::Real48 angleX, angleY, angleZ;
extern toolkit::Renderer cubes;

void RunClosingPicture();

// The halves of RunClosingPicture: the set-up, and one frame for the frame loop
// (parts::RunFrames). The part has no timeline: only ESC ends it, so RunFrame returns false.
void SetUpPicture();
bool RunFrame();

}  // namespace closing_picture
