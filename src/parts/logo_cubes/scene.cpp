// SPDX-License-Identifier: MIT
// The scene of the first visual part: set-up, the frame loop with its fixed order of steps, the
// timeline, the cube orbits with their front/behind switching, the coloured lights and the end.
#include "modex/modex.h"
#include "parts/frame_loop.h"
#include "parts/logo_cubes/logo_cubes.h"
#include "parts/music_link.h"
#include "platform/pc.h"

namespace logo_cubes {

using toolkit::Cos;
using toolkit::Extended;
using toolkit::Real48;
using toolkit::Sin;
using toolkit::Trunc;

Real48 scenePhase;
int16_t partActivePage = 0;
int16_t partDisplayPage = 1;
bool glyph2Slide = false, glyph2Grow = false, glyph3Grow = false, glyph4Slide = false;
int16_t swingRange = 360;

int16_t cubeX[CUBE_COUNT];
int16_t cubeY[CUBE_COUNT];
Real48 cubeSize[CUBE_COUNT];
bool cubeVisible[CUBE_COUNT];
bool cubeInFront[CUBE_COUNT];
int16_t cubeDim[CUBE_COUNT];
int16_t lightBlue = 0, lightRed = 0, lightGreen = 0;

bool musicPlays = false;
uint16_t songPosition = 0;
bool partEnded = false;

namespace {

parts::SongPositionQuery songQuery = nullptr;

// Timeline: glyph 1's phase before this frame's step, each test strict.
constexpr double GLYPH_2_SLIDE_AT = 4.0;
constexpr double GLYPH_2_GROW_AT = 7.0;
constexpr double GLYPH_3_GROW_AT = 8.0;
constexpr double GLYPH_4_SLIDE_AT = 12.0;
constexpr double SWING_NARROWS_AT = 20.0;
constexpr double CUBE_1_SHOWS_AT = 15.0;
constexpr double CUBE_2_SHOWS_AT = 18.0;
constexpr int16_t SWING_RANGE_START = 360;
constexpr int16_t SWING_RANGE_END = 20;
constexpr int16_t SWING_RANGE_STEP = 2;

// Cube 0's place before its orbit has run (the first frame draws it there).
constexpr int16_t CUBE_0_START_X = 250;
constexpr int16_t CUBE_0_START_Y = 170;
constexpr int CUBE_0_START_SIZE = 20;

// Front/behind hysteresis: below this row a cube goes behind the glyphs, above that one in front.
constexpr int16_t GOES_BEHIND_BELOW = 190;
constexpr int16_t COMES_FORWARD_ABOVE = 70;
// Dimming of a cube's light channel: up by 1 per frame behind the glyphs to this limit, down by
// 2 in front.
constexpr int16_t DIM_LIMIT = 30;
constexpr int16_t DIM_RISE = 1;
constexpr int16_t DIM_FALL = 2;
constexpr int16_t LIGHT_FLOOR = 10;  // a dimmed channel never goes below this

struct FloorBand {
  int16_t top, bottom;
  uint8_t colour;
};
// Drawn in this order; the later bands overwrite rows 175 and 190.
constexpr FloorBand FLOOR_BANDS[4] = {
    {170, 175, 252}, {175, 181, 253}, {182, 190, 254}, {190, 199, 255}};
struct FloorColour {
  int16_t index, red, green, blue;
};
// Written from the brightest down.
constexpr FloorColour FLOOR_PALETTE[4] = {
    {255, 50, 50, 30}, {254, 40, 40, 20}, {253, 30, 30, 10}, {252, 20, 20, 0}};

// The orbit of cube k at scene phase p: centre and size, each truncated toward zero.
void PlaceCube(int k, Extended p) {
  Extended x = 0, y = 0, size = 0;
  switch (k) {
    case 0:
      x = Cos(p) * 100 + 250;
      y = Sin(p / 2) * 70 + 130;
      size = Cos(p / 2) * 10 + 20;
      break;
    case 1:
      x = -Cos(p + 2) * 100 + 270;
      y = -Sin(p / 2) * 70 + 130;
      size = -Cos(p / 2) * 4 + 10;
      break;
    default:
      x = -Cos(p + 5) * 100 + 250;
      y = -Sin(p / 3) * 90 + 120;
      size = -Cos(p / 3) * 7 + 14;
      break;
  }
  cubeX[k] = static_cast<int16_t>(Trunc(x));
  cubeY[k] = static_cast<int16_t>(Trunc(y));
  cubeSize[k] = Trunc(size);
}

// Hysteresis on the cube's row: between the two rows the cube keeps its side.
void SwitchSides(int k) {
  if (cubeY[k] > GOES_BEHIND_BELOW) cubeInFront[k] = false;
  if (cubeY[k] < COMES_FORWARD_ABOVE) cubeInFront[k] = true;
}

// The dimming counter of the cube's light channel (it can end at -1).
void Dim(int k) {
  if (!cubeInFront[k] && cubeDim[k] < DIM_LIMIT)
    cubeDim[k] = static_cast<int16_t>(cubeDim[k] + DIM_RISE);
  if (cubeInFront[k] && cubeDim[k] > 0) cubeDim[k] = static_cast<int16_t>(cubeDim[k] - DIM_FALL);
}

// A channel less its cube's dimming, but not below the floor. The variable itself is changed,
// so a channel whose cube is not shown sinks to the floor and stays there.
void DimChannel(int16_t& value, int16_t counter) {
  if (value - counter > LIGHT_FLOOR) {
    value = static_cast<int16_t>(value - counter);
  } else {
    value = LIGHT_FLOOR;
  }
}

// Palette entries 1..3, the colours of glyphs 1..3: blue follows cube 0, red cube 1, green cube 2.
void SetLights(Extended p) {
  for (int i = 0; i < 3; ++i) {
    if (cubeVisible[0]) lightBlue = static_cast<int16_t>(Trunc(-Cos(p + i) * 20 + 30));
    if (cubeVisible[1]) lightRed = static_cast<int16_t>(Trunc(Cos(p + 2 + i) * 20 + 30));
    if (cubeVisible[2]) lightGreen = static_cast<int16_t>(Trunc(Cos(p + 5 + i) * 20 + 30));
    DimChannel(lightBlue, cubeDim[0]);
    DimChannel(lightRed, cubeDim[1]);
    DimChannel(lightGreen, cubeDim[2]);
    modex::SetPaletteEntry(static_cast<int16_t>(i + 1), lightRed, lightGreen, lightBlue);
  }
}

// The three spin angles of cube k at scene phase p (radians, about x, y and z).
void SpinCube(int k, Extended p) {
  Extended ax = 0, ay = 0, az = 0;
  switch (k) {
    case 0:
      ax = Sin(p) * CUBE_SPIN;
      ay = Sin(p) * CUBE_SPIN;
      az = Cos(p) * CUBE_SPIN;
      break;
    case 1:
      ax = Sin(p) * CUBE_SPIN;
      ay = Sin(p / 2) * CUBE_SPIN;
      az = Cos(2 * p) * CUBE_SPIN;
      break;
    default:
      ax = Sin(2 * p) * CUBE_SPIN;
      ay = Sin(p / 2) * CUBE_SPIN;
      az = Cos(p) * CUBE_SPIN;
      break;
  }
  RotateCube(k, ax, ay, az);
}

void RunTimeline() {
  const double t = glyphPhase[1];
  if (t > GLYPH_2_SLIDE_AT) glyph2Slide = true;
  if (t > GLYPH_2_GROW_AT) glyph2Grow = true;
  if (t > GLYPH_3_GROW_AT) glyph3Grow = true;
  if (t > GLYPH_4_SLIDE_AT) glyph4Slide = true;
  if (t > SWING_NARROWS_AT && swingRange > SWING_RANGE_END) {
    swingRange = static_cast<int16_t>(swingRange - SWING_RANGE_STEP);
  }
  if (t > CUBE_1_SHOWS_AT) cubeVisible[1] = true;
  if (t > CUBE_2_SHOWS_AT) cubeVisible[2] = true;
}

}  // namespace

void SetUpScene() {
  // The player to ask for the song position; none when no music plays.
  songQuery = parts::songPositionQuery;
  musicPlays = songQuery != nullptr;
  songPosition = 0;

  scenePhase = 0;
  partActivePage = 0;
  partDisplayPage = 1;
  glyph2Slide = glyph2Grow = glyph3Grow = glyph4Slide = false;
  swingRange = SWING_RANGE_START;
  for (int k = 0; k < CUBE_COUNT; ++k) {
    cubeX[k] = cubeY[k] = 0;
    cubeSize[k] = 0;
    cubeVisible[k] = cubeInFront[k] = false;
    cubeDim[k] = 0;
  }
  lightBlue = lightRed = lightGreen = 0;
  partEnded = false;

  toolkit::BuildAngleTables();
  ResetCubes();

  if (!modex::SetModeXEx(SCREEN_MODE, VIRTUAL_WIDTH, VIRTUAL_HEIGHT, PAGE_COUNT)) pc::Halt(0);
  modex::SetWindow(0, WINDOW_X, 0);
  modex::SetWindow(1, WINDOW_X, 0);
  for (const FloorColour& c : FLOOR_PALETTE)
    modex::SetPaletteEntry(c.index, c.red, c.green, c.blue);

  partActivePage = 0;
  partDisplayPage = 1;
  swingRange = SWING_RANGE_START;
  ResetGlyphs();
  cubeX[0] = CUBE_0_START_X;
  cubeY[0] = CUBE_0_START_Y;
  cubeSize[0] = CUBE_0_START_SIZE;
  cubeVisible[0] = true;
  cubeVisible[1] = cubeVisible[2] = false;
  for (bool& front : cubeInFront) front = false;
}

bool RunFrame() {
  modex::SetDisplayPage(partDisplayPage);
  modex::ClearPage(0);
  partActivePage = static_cast<int16_t>((partActivePage + 1) % 2);
  partDisplayPage = static_cast<int16_t>((partDisplayPage + 1) % 2);

  for (const FloorBand& band : FLOOR_BANDS) {
    modex::FillBlock(WINDOW_X, band.top, WINDOW_RIGHT, band.bottom, band.colour);
  }
  for (int k = 0; k < CUBE_COUNT; ++k) {
    if (!cubeInFront[k] && cubeVisible[k]) DrawCube(k);
  }

  RunTimeline();
  for (int g = 1; g <= GLYPH_COUNT; ++g) {
    AnimateGlyph(g);
    DrawLogoGlyph(g);
  }

  scenePhase = scenePhase + SCENE_PHASE_STEP;
  const Extended p = scenePhase;
  for (int k = 0; k < CUBE_COUNT; ++k) {
    PlaceCube(k, p);
    SwitchSides(k);
  }
  for (int k = 0; k < CUBE_COUNT; ++k) Dim(k);
  SetLights(p);

  for (int k = 0; k < CUBE_COUNT; ++k) {
    SpinCube(k, p);
    if (cubeInFront[k] && cubeVisible[k]) DrawCube(k);
  }

  modex::SetActivePage(partActivePage);

  if (musicPlays) {
    songPosition = songQuery();
  } else if (scenePhase > END_SCENE_PHASE) {
    partEnded = true;
  }

  return musicPlays ? songPosition == END_SONG_POSITION : partEnded;
}

void RunLogoCubes() {
  SetUpScene();
  parts::RunFrames(RunFrame);
}

}  // namespace logo_cubes
