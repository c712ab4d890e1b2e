// SPDX-License-Identifier: MIT
// The rising title: the characters of the scroll text stacked 30 pixels apart along the right
// edge, moving up one pixel a frame, each letter turning about its vertical axis and shaded by
// its turn. Blanks draw nothing but keep their slot.
#include "parts/point_tree/point_tree.h"
#include "toolkit3d/letters.h"

namespace point_tree {

using toolkit::Extended;
using toolkit::Trunc;

namespace {

constexpr Extended SPIN_RANGE = 360.0f;
constexpr Extended SPIN_PHASE_DIVISOR = 3.0f;
constexpr Extended SHADE_RANGE = 20.0f;
constexpr Extended SHADE_DIVISOR = 60.0f;
constexpr int16_t SHADE_MIDDLE = 50;
constexpr double LETTER_SCALE = 0.6;

}  // namespace

int16_t LetterRow(int i) { return static_cast<int16_t>(LETTER_SLOT * (i - 1) - scrollCounter); }

int16_t LetterSpin(int i) {
  return static_cast<int16_t>(
      Trunc(SPIN_RANGE * toolkit::Cos(i / SPIN_PHASE_DIVISOR + static_cast<Extended>(sceneTime))));
}

int16_t LetterColour(int16_t spin) {
  return static_cast<int16_t>(Trunc(SHADE_RANGE * toolkit::Cos(spin / SHADE_DIVISOR)) +
                              SHADE_MIDDLE);
}

void DrawTitleColumn() {
  for (int i = 1; i <= SCROLL_TEXT_LENGTH; ++i) {
    const char character = SCROLL_TEXT[i - 1];
    const int16_t y = LetterRow(i);
    if (character == ' ' || y <= LETTER_TOP_LIMIT || y >= LETTER_BOTTOM_LIMIT) continue;
    const int16_t spin = LetterSpin(i);
    toolkit::DrawVectorLetter(static_cast<uint8_t>(character), LETTER_X, y, 0, spin, 0,
                              LETTER_SCALE, LetterColour(spin), drawPage, LETTER_DISTANCE, 0);
  }
}

}  // namespace point_tree
