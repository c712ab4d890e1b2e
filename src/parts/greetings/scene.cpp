// SPDX-License-Identifier: MIT
// The scene of the greetings: set-up, the palette, the frame loop with its fixed order of steps
// (pyramid, stars, cube and clouds, the greetings line), the timeline of the cube's drift and
// the phase change, and the end after 1750 frames or on ESC.
#include "modex/modex.h"
#include "parts/frame_loop.h"
#include "parts/greetings/greetings.h"
#include "platform/pc.h"
#include "toolkit3d/letters.h"
#include "toolkit3d/numbers.h"

namespace greetings {

using toolkit::Extended;
using toolkit::Trunc;

// "WUXA GREETS", four spaces, seven names of 5, 5, 7, 7, 5, 3 and 11 letters each followed by
// three spaces, the closing words and five spaces.
const char greetText[] =  // NOLINT(readability-identifier-naming): the scroll's text
    "WUXA GREETS    "
    "TORVA   PLEXI   CRYSTEK   ODD ELK   FLUXO   YAK   VELVET BYTE   "
    "AND ALL WHO IS ON VELMORA     ";
static_assert(sizeof(greetText) == GREET_LENGTH + 1);

int16_t drawPage = 0;
double greetTime = 0.0;
int16_t greetPhase = 0;
int16_t scrollPos = 0;
int16_t cubeShiftX = CUBE_SHIFT_START;

namespace {

struct PaletteColour {
  int16_t index, red, green, blue;
};

// The cube's six window colours.
constexpr PaletteColour WINDOW_COLOURS[6] = {
    {200, 0, 0, 20},  {201, 10, 5, 5},   {202, 5, 15, 10},
    {203, 10, 0, 10}, {204, 10, 20, 30}, {205, 10, 10, 0},
};
// The pyramid's face colours and their sums; written after the ramps, so 1..8 end like this.
constexpr PaletteColour PYRAMID_COLOURS[] = {
    {210, 60, 0, 0},  {1, 0, 60, 0},    {2, 0, 0, 60},     {3, 60, 0, 60},
    {5, 40, 40, 40},  {6, 40, 60, 40},  {7, 40, 40, 60},   {8, 60, 40, 60},
    {211, 60, 60, 0}, {212, 0, 60, 60}, {213, 60, 60, 60}, {215, 60, 60, 60},
};

// The ramps: grey for the letters and the random cloud, violet for the rings, yellow for the
// title word, pale blue for the stars.
constexpr int16_t GREY_FIRST = 1, GREY_LAST = 40;
constexpr int16_t RING_FIRST = 41, RING_LAST = 80;
constexpr int16_t WORD_COLOUR_FIRST = 81, WORD_COLOUR_LAST = 130;
constexpr int16_t STAR_FIRST = 141, STAR_LAST = 199;
constexpr int16_t RING_BLUE = 20;

// Colour bases of the four dot calls.
constexpr int16_t STAR_COLOUR_BASE = 180;
constexpr int16_t CLOUD_COLOUR_BASE = 30;
constexpr int16_t RING_COLOUR_BASE = 72;
constexpr int16_t WORD_COLOUR_BASE = 110;

// Star field placement: angle indices up to 160, origin at the screen centre.
constexpr Extended STAR_SPIN = 160.0L;
constexpr int16_t STAR_CENTRE_X = 160, STAR_CENTRE_Y = 100;
// Cube placement and spin.
constexpr Extended CUBE_CLOUD_SPIN = 360.0L;  // angle indices of the clouds
constexpr Extended CUBE_TURN = 3.0L;          // radians of the cube's own turns
constexpr Extended CUBE_SIZE = 30.0L;         // pixels per unit at s = 1
// The letters wobble by up to 70 angle indices.
constexpr Extended LETTER_SPIN = 70.0L;

void SetPalette() {
  for (const PaletteColour& c : WINDOW_COLOURS)
    modex::SetPaletteEntry(c.index, c.red, c.green, c.blue);
  for (int16_t i = GREY_FIRST; i <= GREY_LAST; ++i) modex::SetPaletteEntry(i, i, i, i);
  for (int16_t i = RING_FIRST; i <= RING_LAST; ++i)
    modex::SetPaletteEntry(i, static_cast<int16_t>(i - 40), 0, RING_BLUE);
  for (int16_t i = WORD_COLOUR_FIRST; i <= WORD_COLOUR_LAST; ++i) {
    modex::SetPaletteEntry(i, static_cast<int16_t>(i - 80), static_cast<int16_t>(i - 80), 0);
  }
  for (int16_t i = STAR_FIRST; i <= STAR_LAST; ++i) {
    const auto half = static_cast<int16_t>((i - 140) / 2);
    modex::SetPaletteEntry(i, half, half, static_cast<int16_t>(i - 140));
  }
  for (const PaletteColour& c : PYRAMID_COLOURS)
    modex::SetPaletteEntry(c.index, c.red, c.green, c.blue);
}

void DrawStars(Extended t) {
  angleX = static_cast<int16_t>(Trunc(STAR_SPIN * toolkit::Cos(2 * t)));
  angleY = static_cast<int16_t>(Trunc(STAR_SPIN * toolkit::Sin(2 * t)));
  angleZ = static_cast<int16_t>(Trunc(STAR_SPIN * toolkit::Cos(2 * t)));
  centreX = STAR_CENTRE_X;
  centreY = STAR_CENTRE_Y;
  pointScale = static_cast<double>(0.7L * toolkit::Cos(t) + 2);
  DrawPointRange(STARS_CALL_FIRST, STARS_LAST, STAR_COLOUR_BASE, MODE_STARS);
}

// The cube's drift: in from the left while the scroll is short of its turning point, back to
// shift 0 after it; the phase changes once the cube is back (from the next frame on).
void DriftCube() {
  if (cubeShiftX < CUBE_SHIFT_MAX && scrollPos < SCROLL_TURN) cubeShiftX += CUBE_SHIFT_STEP;
  if (cubeShiftX > 0 && scrollPos > SCROLL_TURN) cubeShiftX -= CUBE_SHIFT_STEP;
  if (scrollPos > SCROLL_TURN && cubeShiftX == 0) greetPhase = 1;
}

void DrawCubeAndClouds(Extended t) {
  DriftCube();
  angleX = static_cast<int16_t>(Trunc(CUBE_CLOUD_SPIN * toolkit::Cos(t)));
  angleY = static_cast<int16_t>(Trunc(CUBE_CLOUD_SPIN * toolkit::Sin(t)));
  angleZ = static_cast<int16_t>(Trunc(CUBE_CLOUD_SPIN * toolkit::Cos(t)));
  centreX =
      static_cast<int16_t>(Trunc(100 * toolkit::Cos(3 * t) + 50 * toolkit::Sin(t) + cubeShiftX));
  centreY = static_cast<int16_t>(Trunc(50 * toolkit::Sin(2 * t) + 50 * toolkit::Cos(t / 2) + 100));
  const double s = static_cast<double>(0.4L * toolkit::Cos(2 * t) + 0.8L);
  const double scale = Trunc(CUBE_SIZE * s);
  DrawWindowCube(CUBE_TURN * toolkit::Sin(1.2L * t), CUBE_TURN * toolkit::Sin(1.5L * t),
                 CUBE_TURN * toolkit::Cos(1.3L * t), scale);
  pointScale = s;
  DrawPointRange(CLOUD_FIRST, CLOUD_LAST, CLOUD_COLOUR_BASE, MODE_CLOUD);
  DrawPointRange(RINGS_FIRST, RINGS_LAST, RING_COLOUR_BASE, MODE_RINGS);
  DrawPointRange(WORD_FIRST, WORD_CALL_LAST, WORD_COLOUR_BASE, MODE_WORD);
}

void DrawGreetingsLine(Extended t) {
  scrollPos = static_cast<int16_t>(scrollPos + SCROLL_STEP);
  for (int i = 1; i <= GREET_LENGTH; ++i) {
    const char letter = greetText[i - 1];
    if (letter == ' ') continue;
    const int x = LETTER_SPACING * i + LINE_START_X - scrollPos;
    if (!(x > LINE_LEFT_LIMIT &&
          LETTER_REACH_SPACING * i + LINE_START_X - scrollPos < LINE_RIGHT_LIMIT)) {
      continue;
    }
    const auto spin = static_cast<int16_t>(Trunc(LETTER_SPIN * toolkit::Cos(6 * t + i)));
    const auto colour = static_cast<int16_t>(Trunc(spin / 6.0L) + LETTER_COLOUR_MIDDLE);
    toolkit::DrawVectorLetter(static_cast<uint8_t>(letter), static_cast<int16_t>(x), LINE_Y, spin,
                              spin, spin, 1.0, colour, drawPage, LETTER_DISTANCE, LETTER_DEPTH);
  }
}

}  // namespace

void SetUpGreetings() {
  drawPage = 0;
  greetTime = 0.0;
  greetPhase = 0;
  scrollPos = 0;
  cubeShiftX = CUBE_SHIFT_START;
  pyramidY = PYRAMID_Y_START;
  angleX = angleY = angleZ = 0;
  centreX = centreY = 0;
  pointScale = 0.0;

  ResetWindowCube();  // its light: lightZ -4, lightLength 4
  if (!modex::SetModeXEx(SCREEN_MODE, SCREEN_WIDTH, SCREEN_HEIGHT, PAGE_COUNT)) pc::Halt(0);
  BuildGreetPoints();
  BuildPyramid();
  SetPalette();
  greetPhase = 0;
  cubeShiftX = CUBE_SHIFT_START;
  pyramidY = PYRAMID_Y_START;
}

bool RunFrame() {
  modex::SetDisplayPage(static_cast<int16_t>(1 - drawPage));
  modex::ClearPage(0);
  greetTime = static_cast<double>(greetTime + TIME_STEP);
  const Extended t = greetTime;

  if (greetPhase == 1) DrawPyramid();
  DrawStars(t);
  if (greetPhase == 0) DrawCubeAndClouds(t);
  DrawGreetingsLine(t);

  drawPage = static_cast<int16_t>(1 - drawPage);
  modex::SetActivePage(drawPage);

  return scrollPos >= SCROLL_END;
}

void RunGreetings() {
  SetUpGreetings();
  parts::RunFrames(RunFrame);
}

}  // namespace greetings
