// SPDX-License-Identifier: MIT
// The scene of the fifth visual part: set-up (the title sampled into the mask, the seed, the
// first cloud, the palette), the frame loop with its fixed order of steps, the two clocks, the
// nine stages with their shape builds and placements, the letter scroller and the end.
#include "modex/modex.h"
#include "parts/draw_text.h"
#include "parts/frame_loop.h"
#include "parts/morphing_dots/morphing_dots.h"
#include "toolkit3d/letters.h"

namespace morphing_dots {

using toolkit::Cos;
using toolkit::Extended;
using toolkit::Sin;
using toolkit::Trunc;

bool titleMask[TITLE_MASK_COLUMNS + 1][TITLE_MASK_ROWS + 1];
double sceneTime = 0.0;
double stageTime = 0.0;
int16_t stage = 0;
int16_t nextShape = 0;
bool shapeBuilt = false;
int16_t angleX = 0, angleY = 0, angleZ = 0;
int16_t centreX = 0, centreY = 0;
int16_t drawPage = 0;
int16_t scrollCounter = 0;

namespace {

// Stage 9's two pairs of builds, each in a window one clock step wide.
constexpr Extended SECOND_PAIR_FROM = 15.0L;
constexpr Extended SECOND_PAIR_TO = 15.04L;
constexpr Extended THIRD_PAIR_FROM = 25.0L;
constexpr Extended THIRD_PAIR_TO = 25.04L;
constexpr int16_t ANGLE_SETTLE_STEP = 2;

// Letter colours: 50 +- 20 with the letter's turn.
constexpr int16_t LETTER_COLOUR_MIDDLE = 50;

void SetPalette() {
  for (int16_t i = 1; i <= 127; ++i) modex::SetPaletteEntry(i, i / 2, i / 2, 20);
  // Entry 128 keeps what the mode set left.
  for (int16_t i = 129; i <= 255; ++i) modex::SetPaletteEntry(i, 0, (i - 129) / 2, 20);
  modex::SetPaletteEntry(BACKGROUND_COLOUR, 0, 5, 10);
}

// The spin of the object in stages 2..8, and the angle about z in every stage.
int16_t SpinX(Extended t) { return static_cast<int16_t>(Trunc(320 * Sin(t / 2 + 5))); }
int16_t SpinY(Extended t) { return static_cast<int16_t>(Trunc(320 * Sin(t / 3 + 3))); }
int16_t SpinZ(Extended t) { return static_cast<int16_t>(Trunc(320 * Cos(t / 4))); }
int16_t SwayX(Extended t) {
  return static_cast<int16_t>(SCREEN_CENTRE_X + Trunc(100 * Cos(t / 2 - 2.15L)));
}

// Stage 9: the angles settle two units a frame (an odd angle stops one unit off), the centre
// comes back to the middle, and the two pairs of shapes are built.
void SettleAndBuild(Extended t) {
  if (angleX > SETTLED_ANGLE_X) angleX = static_cast<int16_t>(angleX - ANGLE_SETTLE_STEP);
  if (angleX < SETTLED_ANGLE_X) angleX = static_cast<int16_t>(angleX + ANGLE_SETTLE_STEP);
  if (angleY > SETTLED_ANGLE_Y) angleY = static_cast<int16_t>(angleY - ANGLE_SETTLE_STEP);
  if (angleY < SETTLED_ANGLE_Y) angleY = static_cast<int16_t>(angleY + ANGLE_SETTLE_STEP);
  if (centreX > SCREEN_CENTRE_X) centreX = static_cast<int16_t>(centreX - 1);
  if (stageTime > SECOND_PAIR_FROM && stageTime < SECOND_PAIR_TO) {
    BuildDotShape(4, 0, FIRST_HALF_LAST);
    BuildDotShape(10, SECOND_HALF_FIRST, LAST_DOT);
  }
  if (stageTime > THIRD_PAIR_FROM && stageTime < THIRD_PAIR_TO) {
    BuildDotShape(11, 0, FIRST_HALF_LAST);
    BuildDotShape(6, SECOND_HALF_FIRST, LAST_DOT);
  }
  angleZ = SpinZ(t);
}

void PlaceObject() {
  const Extended t = sceneTime;
  switch (stage) {
    case 1:
      angleX = -150;
      angleY = 10;
      angleZ = SpinZ(t);
      centreX = SCREEN_CENTRE_X;
      centreY = SCREEN_CENTRE_Y;
      break;
    case 2:
      angleX = SpinX(t);
      angleY = SpinY(t);
      angleZ = SpinZ(t);
      centreX = SCREEN_CENTRE_X;
      centreY = SCREEN_CENTRE_Y;
      break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
      angleX = SpinX(t);
      angleY = SpinY(t);
      angleZ = SpinZ(t);
      centreX = SwayX(t);
      centreY = SCREEN_CENTRE_Y;
      break;
    case 8: {
      angleX = SpinX(t);
      angleY = SpinY(t);
      angleZ = SpinZ(t);
      centreX = SwayX(t);
      const Extended bounce = 50 * Cos(t);
      centreY = static_cast<int16_t>(140 - Trunc(bounce < 0 ? -bounce : bounce));
      break;
    }
    default:  // 9: centreY keeps its last value of stage 8
      SettleAndBuild(t);
      break;
  }
}

// A letter's colour follows its spin: 50 + Trunc(20 cos(spin / 60)). The spin is a whole number
// in -360..360 and the cosine the same for the same spin, so each colour is worked out once and
// kept (several letters need one every frame).
int16_t LetterColour(int16_t spin) {
  static int16_t colours[2 * 360 + 1];
  static bool known[2 * 360 + 1];
  const int at = spin + 360;
  if (!known[at]) {
    colours[at] = static_cast<int16_t>(LETTER_COLOUR_MIDDLE +
                                       Trunc(20 * Cos(static_cast<Extended>(spin) / 60)));
    known[at] = true;
  }
  return colours[at];
}

}  // namespace

void DrawScroller() {
  scrollCounter = static_cast<int16_t>(scrollCounter + 1);
  for (int i = 1; i <= SCROLL_LENGTH; ++i) {
    const auto letter = static_cast<uint8_t>(SCROLL_TEXT[i - 1]);
    const int y = SCROLL_SPACING * (i - 1) - scrollCounter;
    if (letter == ' ' || !(SCROLL_TOP < y && y < SCROLL_BOTTOM)) continue;
    const auto spin =
        static_cast<int16_t>(Trunc(360 * Cos(static_cast<Extended>(i) / 4 + sceneTime)));
    const int16_t colour = LetterColour(spin);
    toolkit::DrawVectorLetter(letter, SCROLL_CENTRE_X, static_cast<int16_t>(y), 0, spin, 0,
                              static_cast<double>(LETTER_SCALE), colour, drawPage, LETTER_DISTANCE,
                              LETTER_DEPTH);
  }
}

void SetUpScene() {
  for (auto& column : titleMask) {
    for (bool& cell : column) cell = false;
  }
  sceneTime = stageTime = 0.0;
  stage = nextShape = 0;
  shapeBuilt = false;
  angleX = angleY = angleZ = 0;
  centreX = centreY = 0;
  drawPage = 0;
  scrollCounter = 0;

  modex::SetModeXEx(SCREEN_MODE, SCREEN_WIDTH, SCREEN_HEIGHT, PAGE_COUNT);  // cannot fail
  // The title on page 0, cleared in the first frame before it is ever shown.
  parts::DrawText(TITLE, TITLE_X, TITLE_Y, TITLE_COLOUR);
  for (int16_t c = 1; c <= TITLE_MASK_COLUMNS; ++c) {
    for (int16_t r = 1; r <= TITLE_MASK_ROWS; ++r) {
      if (modex::GetPixel(c, r) != 0) titleMask[c][r] = true;
    }
  }
  toolkit::Randomize();
  BuildDotShape(1, 0, LAST_DOT);
  CopyDotTargets(LAST_DOT);
  shapeBuilt = false;
  SetPalette();
  stage = 1;
  nextShape = 2;
}

bool RunFrame() {
  modex::SetDisplayPage(static_cast<int16_t>(1 - drawPage));
  modex::ClearPage(BACKGROUND_COLOUR);
  modex::FillBlock(PANEL_LEFT, 0, PANEL_RIGHT, SCREEN_HEIGHT - 1, PANEL_COLOUR);

  sceneTime = static_cast<double>(sceneTime + CLOCK_STEP);
  stageTime = static_cast<double>(stageTime + CLOCK_STEP);

  if (stageTime >= STAGE_LENGTH && stage < STAGE_COUNT) {
    stageTime = 0.0;
    shapeBuilt = false;
    nextShape = static_cast<int16_t>(nextShape + 1);
    stage = static_cast<int16_t>(stage + 1);
  }
  if (stageTime > BUILD_WINDOW_FROM && stageTime < BUILD_WINDOW_TO && stage < STAGE_COUNT &&
      !shapeBuilt) {
    BuildDotShape(nextShape, 0, LAST_DOT);
  }

  PlaceObject();
  DrawDotRange(0, FIRST_HALF_LAST, FIRST_HALF_COLOUR_BASE);
  DrawDotRange(SECOND_HALF_FIRST, LAST_DOT, SECOND_HALF_COLOUR_BASE);

  DrawScroller();  // over the dots

  drawPage = static_cast<int16_t>(1 - drawPage);
  modex::SetActivePage(drawPage);

  return stageTime > LAST_STAGE_END;
}

void RunMorphingDots() {
  SetUpScene();
  parts::RunFrames(RunFrame);
}

}  // namespace morphing_dots
