// SPDX-License-Identifier: MIT
// The two credit lines: 3D letters that start edge-on and flip, one after another, to face the
// viewer, brightening as they turn, then all flip away together before the line's window closes.
// The first line turns its letters about the vertical axis, the second about the horizontal one;
// both use the grey ramp 195..254 and share one colour array.
#include <algorithm>

#include "parts/chessboard/chessboard.h"
#include "toolkit3d/letters.h"

namespace chessboard {

// Slot i at index i; index 0 unused. The first line: WUXA over CODE.
const CreditSlot CREDIT_1_SLOTS_TABLE[CREDIT_1_SLOTS + 1] = {
    {0, 0, 0},     {'W', 20, 20}, {'U', 30, 20},  {'X', 60, 20},  {'A', 90, 20},
    {'C', 60, 50}, {'O', 90, 50}, {'D', 120, 50}, {'E', 150, 50},
};
// The second line: KJ, an empty slot, RV over TUNE.
const CreditSlot CREDIT_2_SLOTS_TABLE[CREDIT_2_SLOTS + 1] = {
    {0, 0, 0},       {'K', 180, 150}, {'J', 210, 150}, {0, 0, 0},       {'R', 270, 150},
    {'V', 300, 150}, {'T', 180, 180}, {'U', 210, 180}, {'N', 240, 180}, {'E', 270, 180},
};

int16_t creditTurn1[CREDIT_1_SLOTS + 1];
int16_t creditTurn2[CREDIT_2_SLOTS + 1];
int16_t creditAngle1[CREDIT_1_SLOTS + 1];
int16_t creditAngle2[CREDIT_2_SLOTS + 1];
int16_t creditColour[CREDIT_2_SLOTS + 1];
int creditLinesShown = 0;

namespace {

// Counter i starts at 180 + 20 i: slot i reaches edge-on 20 i / 3 frames after the window opens.
constexpr int16_t TURN_START = 180;
constexpr int16_t TURN_START_STEP = 20;

enum class TurnAxis { kVertical, kHorizontal };

// Each test of the window reads the clock afresh.
bool WindowOpen(const CreditWindow& w) {
  return ElapsedTicks() > w.after && ElapsedTicks() < w.before;
}

// Turns the counters of one line by a frame and draws its letters.
void RunCreditLine(const CreditWindow& w, int slots, int16_t* turn, int16_t* angle,
                   const CreditSlot* table, TurnAxis axis) {
  for (int i = 1; i <= slots; ++i) {
    if (turn[i] > 0 && ElapsedTicks() < w.turnInBefore) {
      turn[i] = static_cast<int16_t>(turn[i] - CREDIT_TURN_STEP);
    }
    if (turn[i] < CREDIT_EDGE_ON && ElapsedTicks() > w.turnOutAfter) {
      turn[i] = static_cast<int16_t>(turn[i] + CREDIT_TURN_STEP);
    }
    angle[i] = std::min(turn[i], CREDIT_EDGE_ON);
    creditColour[i] = static_cast<int16_t>(angle[i] / 3 + CREDIT_COLOUR_BASE);
  }
  for (int i = 1; i <= slots; ++i) {
    const CreditSlot& slot = table[i];
    if (slot.letter == 0) continue;
    const int16_t aboutX = axis == TurnAxis::kHorizontal ? angle[i] : int16_t{0};
    const int16_t aboutY = axis == TurnAxis::kVertical ? angle[i] : int16_t{0};
    toolkit::DrawVectorLetter(static_cast<uint8_t>(slot.letter), slot.x, slot.y, aboutX, aboutY, 0,
                              CREDIT_SCALE, static_cast<int16_t>(creditColour[i] & 0xFF),
                              partDisplayPage, CREDIT_EYE_DISTANCE, 0);
  }
}

}  // namespace

void ResetCredits() {
  for (int i = 1; i <= CREDIT_1_SLOTS; ++i) {
    creditTurn1[i] = static_cast<int16_t>(TURN_START + TURN_START_STEP * i);
  }
  for (int i = 1; i <= CREDIT_2_SLOTS; ++i) {
    creditTurn2[i] = static_cast<int16_t>(TURN_START + TURN_START_STEP * i);
  }
}

void DrawCreditLetters() {
  creditLinesShown = 0;
  if (WindowOpen(CREDIT_1_WINDOW)) {
    RunCreditLine(CREDIT_1_WINDOW, CREDIT_1_SLOTS, creditTurn1, creditAngle1, CREDIT_1_SLOTS_TABLE,
                  TurnAxis::kVertical);
    creditLinesShown |= 1;
  }
  if (WindowOpen(CREDIT_2_WINDOW)) {
    RunCreditLine(CREDIT_2_WINDOW, CREDIT_2_SLOTS, creditTurn2, creditAngle2, CREDIT_2_SLOTS_TABLE,
                  TurnAxis::kHorizontal);
    creditLinesShown |= 2;
  }
}

}  // namespace chessboard
