// SPDX-License-Identifier: MIT
// The scene of the fourth visual part: set-up in its fixed order, the frame loop, and the
// timeline by the BIOS tick counter that lets one more letter cube join every 20 ticks.
#include "modex/modex.h"
#include "parts/cube_letters/cube_letters.h"
#include "parts/frame_loop.h"
#include "platform/pc.h"

namespace cube_letters {

int16_t drawPage = 0;
toolkit::Real48 sceneTime;

void ResetAtProgramStart() {
  sceneTime = 0.0L;
  ResetTexture();
}
double waveWidth = 0.0;
int16_t edgePhase = 0;
int32_t startTicks = 0;

namespace {

struct LetterColour {
  int16_t index, red, green, blue;
};
constexpr LetterColour LETTER_PALETTE[5] = {
    {100, 0, 0, 30}, {101, 0, 10, 30}, {102, 0, 10, 20}, {103, 0, 10, 10}, {104, 20, 0, 0}};
constexpr int16_t BACKGROUND_RED = 10, BACKGROUND_GREEN = 0, BACKGROUND_BLUE = 10;

// Slot k joins once more than k * TICK_STEP ticks have passed; slots 8 and 9 join together.
constexpr int16_t LAST_JOIN_STEP = 8;
int32_t JoinsAfter(const LetterCubeRow& row) {
  const int16_t k = row.slot < LAST_JOIN_STEP ? row.slot : LAST_JOIN_STEP;
  return k * TICK_STEP;
}

}  // namespace

int32_t ElapsedTicks() {
  return static_cast<int32_t>(pc::BiosTicks() - static_cast<uint32_t>(startTicks));
}

void SetUpScene() {
  SetUpLetterCubeRenderer();
  if (!modex::SetModeXEx(SCREEN_MODE, SCREEN_WIDTH, SCREEN_HEIGHT, PAGE_COUNT)) pc::Halt(0);
  for (const LetterColour& c : LETTER_PALETTE) {
    modex::SetPaletteEntry(c.index, c.red, c.green, c.blue);
  }
  BuildTexture();

  drawPage = 0;
  startTicks = static_cast<int32_t>(pc::BiosTicks());

  for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
    letterSize[slot] = slot <= 6 ? SHRINKING_START_SIZE : GROWING_START_SIZE;
  }
  letterCubeRenderer.viewDistance = VIEW_DISTANCE;

  modex::SetPaletteEntry(BACKGROUND_COLOUR, BACKGROUND_RED, BACKGROUND_GREEN, BACKGROUND_BLUE);
}

bool RunFrame() {
  RippleStripPalette();

  modex::SetDisplayPage(static_cast<int16_t>(1 - drawPage));
  modex::ClearPage(static_cast<uint8_t>(BACKGROUND_COLOUR));
  DrawStrip();

  sceneTime = sceneTime + SCENE_TIME_STEP;

  for (const LetterCubeRow& row : LETTER_CUBES) {
    if (ElapsedTicks() > JoinsAfter(row)) DrawLetterCube(row);
  }

  drawPage = static_cast<int16_t>(1 - drawPage);
  modex::SetActivePage(drawPage);

  return ElapsedTicks() >= PART_TICKS;
}

void RunCubeLetters() {
  SetUpScene();
  parts::RunFrames(RunFrame);
}

}  // namespace cube_letters
