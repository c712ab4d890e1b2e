// SPDX-License-Identifier: MIT
// The scene of the sixth visual part: set-up, the two scenes with their palettes, the fixed
// ramp on the odd rows, the rippling ramp on the even rows, the colour waves, the slides on the
// BIOS tick counter, the scene change and the end.
#include "modex/modex.h"
#include "parts/frame_loop.h"
#include "parts/spinning_solids/spinning_solids.h"
#include "platform/pc.h"
#include "toolkit3d/numbers.h"

namespace spinning_solids {

using toolkit::Extended;
using toolkit::Trunc;

WaveTable waveTable;
double solidTime = 0;
int16_t scene = 1;
uint32_t sceneStartTick = 0;
int16_t centreY = START_Y;
int16_t showPage = 1;
int16_t nextPage = 0;

namespace {

// Ticks after the scene start (each test strict) that drive the slides and the end.
constexpr uint32_t SCENE_1_RISE_UNTIL = 40;  // rises while fewer ticks have passed
constexpr uint32_t SCENE_1_SINK_AFTER = 140;
constexpr uint32_t SCENE_1_END_AFTER = 150;  // ... once back at START_Y
constexpr uint32_t SCENE_2_RISE_UNTIL = 190;
constexpr uint32_t SCENE_2_SINK_AFTER = 340;
constexpr uint32_t PART_END_AFTER = 400;  // in either scene
// Where the slides stop (half-rows).
constexpr int16_t SCENE_1_HOVER_Y = 100;
constexpr int16_t SCENE_2_HOVER_Y = 132;
constexpr int16_t SCENE_2_SINK_TO = 350;

// The fixed ramp: colour 150 + Trunc(x * 60 / 319) on the odd rows 3..399, columns 1..319; row 1
// and column 0 stay as the mode set left them. The factor is one extended constant.
constexpr Extended ODD_RAMP_FACTOR = 60.0L / 319.0L;
constexpr int16_t ODD_RAMP_FIRST_Y = 1, ODD_RAMP_LAST_Y = 199;  // row 2y + 1
constexpr int16_t ODD_RAMP_FIRST_X = 1, ODD_RAMP_LAST_X = 319;
// The even rows 2i, i = 1..199, in 50 + i div 4; row 0 is never drawn.
constexpr int16_t EVEN_ROWS_FIRST = 1, EVEN_ROWS_LAST = 199;
constexpr int16_t EVEN_RAMP_ROWS_PER_COLOUR = 4;

struct PaletteRange {
  int16_t first, last;
  // colour = (rA i + rB, gA i + gB, bA i + bB), i the entry less `shift`.
  int16_t shift;
  int16_t rA, rB, gA, gB, bA, bB;
};

// Scene 1: entries 33..35 are not written, so they keep the mode set's colours.
constexpr PaletteRange SCENE_1_PALETTE[] = {
    {1, 8, 0, 0, 30, 0, 0, 0, 0},     {9, 16, 0, 0, 0, 0, 0, 0, 30},
    {17, 18, 0, 0, 0, 0, 30, 0, 0},   {19, 20, 0, 0, 30, 0, 30, 0, 0},
    {21, 22, 0, 0, 0, 0, 30, 0, 30},  {23, 24, 0, 0, 30, 0, 0, 0, 30},
    {25, 26, 0, 0, 0, 0, 0, 0, 30},   {27, 28, 0, 0, 0, 0, 0, 0, 40},
    {29, 30, 0, 0, 0, 0, 0, 0, 50},   {31, 32, 0, 0, 0, 0, 0, 0, 35},
    {36, 36, 0, 0, 40, 0, 0, 0, 10},  {37, 37, 0, 0, 30, 0, 0, 0, 10},
    {38, 38, 0, 0, 0, 0, 30, 0, 0},   {39, 39, 0, 0, 0, 0, 40, 0, 0},
    {40, 40, 0, 0, 50, 0, 50, 0, 40},
};

// Scene 2, written in this order: the first star's 24 entries, then the second star's, where i
// counts from the second star's first entry (the entry less 24).
constexpr PaletteRange SCENE_2_PALETTE[] = {
    {1, 4, 0, 10, 10, 0, 0, 0, 0},   {5, 8, 0, 0, 0, 5, 10, 0, 0},
    {9, 12, 0, 0, 0, 0, 0, 3, 0},    {13, 16, 0, 0, 0, 2, 0, 3, 0},
    {17, 20, 0, 3, 0, 3, 0, 0, 0},   {21, 24, 0, 2, 0, 0, 0, 2, 0},
    {29, 32, 24, 5, 10, 0, 0, 0, 0}, {25, 28, 24, 0, 0, 10, 10, 0, 0},
    {37, 40, 24, 0, 0, 0, 0, 3, 0},  {33, 36, 24, 0, 0, 3, 0, 3, 0},
    {45, 49, 24, 2, 0, 2, 0, 0, 0},  {41, 44, 24, 3, 0, 0, 0, 3, 0},
};

template <std::size_t N>
void SetPalette(const PaletteRange (&ranges)[N]) {
  for (const PaletteRange& r : ranges) {
    for (int16_t entry = r.first; entry <= r.last; ++entry) {
      const int16_t i = static_cast<int16_t>(entry - r.shift);
      modex::SetPaletteEntry(entry, static_cast<int16_t>(r.rA * i + r.rB),
                             static_cast<int16_t>(r.gA * i + r.gB),
                             static_cast<int16_t>(r.bA * i + r.bB));
    }
  }
}

// Colour wave terms: amplitude and middle of each component (the middle is what an entry of 0.0
// gives), the swing of the two phase offsets and of the two index divisors.
constexpr int WAVE_SWING = 120;
constexpr int WAVE_INNER = 5;
constexpr int EVEN_RED_AMPLITUDE = 15, EVEN_GREEN_AMPLITUDE = 10, EVEN_BLUE_AMPLITUDE = 20;
constexpr int ODD_RED_AMPLITUDE = 15, ODD_GREEN_AMPLITUDE = 10, ODD_BLUE_AMPLITUDE = 17;

void FillWaveTable() {
  for (int k = WAVE_FIRST; k <= WAVE_FILLED_LAST; ++k) {
    waveTable[k] = static_cast<double>(toolkit::Sin(static_cast<Extended>(k) / 10));
  }
  // 2101..2220 are never filled: the table starts as zero.
  for (int k = WAVE_FILLED_LAST + 1; k <= WAVE_LAST; ++k) waveTable[k] = 0.0;
}

void DrawOddRamp() {
  // A pixel's colour depends on its column only: each column's is worked out once, not once a
  // row (where the extended arithmetic is in software, 63,000 products took a retrace or more).
  uint8_t columnColour[ODD_RAMP_LAST_X + 1] = {};
  for (int16_t x = ODD_RAMP_FIRST_X; x <= ODD_RAMP_LAST_X; ++x) {
    columnColour[x] = static_cast<uint8_t>(ODD_RAMP_BASE + Trunc(x * ODD_RAMP_FACTOR));
  }
  for (int16_t y = ODD_RAMP_FIRST_Y; y <= ODD_RAMP_LAST_Y; ++y) {
    for (int16_t x = ODD_RAMP_FIRST_X; x <= ODD_RAMP_LAST_X; ++x) {
      modex::PutPixel(x, static_cast<int16_t>(2 * y + 1), columnColour[x]);
    }
  }
}

void DrawEvenRamp() {
  for (int16_t i = EVEN_ROWS_FIRST; i <= EVEN_ROWS_LAST; ++i) {
    modex::FillRow(1, static_cast<int16_t>(2 * i), SCREEN_WIDTH - 1, 0,
                   static_cast<uint8_t>(EVEN_RAMP_BASE + i / EVEN_RAMP_ROWS_PER_COLOUR));
  }
}

// Ticks since the scene started. The machine's counter does not go backwards; if it ever did,
// the difference would wrap to a huge count and the part would end at the frame's end test.
uint32_t TicksSinceSceneStart() { return pc::BiosTicks() - sceneStartTick; }

// Scene 1's slide; true when the scene is over (past tick 150 and back at the start height).
bool SlideScene1() {
  if (TicksSinceSceneStart() < SCENE_1_RISE_UNTIL && centreY > SCENE_1_HOVER_Y) {
    centreY = static_cast<int16_t>(centreY - SLIDE_STEP);
  }
  if (TicksSinceSceneStart() > SCENE_1_SINK_AFTER && centreY < START_Y) {
    centreY = static_cast<int16_t>(centreY + SLIDE_STEP);
  }
  return TicksSinceSceneStart() > SCENE_1_END_AFTER && centreY >= START_Y;
}

void SlideScene2() {
  if (TicksSinceSceneStart() < SCENE_2_RISE_UNTIL && centreY > SCENE_2_HOVER_Y) {
    centreY = static_cast<int16_t>(centreY - SLIDE_STEP);
  }
  if (TicksSinceSceneStart() > SCENE_2_SINK_AFTER && centreY < SCENE_2_SINK_TO) {
    centreY = static_cast<int16_t>(centreY + SLIDE_STEP);
  }
}

}  // namespace

void ApplyColourWaves() {
  const Extended t = solidTime;
  const int32_t a = Trunc(WAVE_SWING * toolkit::Cos(WAVE_INNER * toolkit::Sin(t / 3) + t));
  const int32_t b = Trunc(WAVE_SWING * toolkit::Sin(WAVE_INNER * toolkit::Cos(t / 2) + t));
  // p lies in 1..5 and q in 2..8, so the lookups stay inside -120..2220.
  const double p = static_cast<double>(2 * toolkit::Cos(t / 3 + 1) + 3);
  const double q = static_cast<double>(3 * toolkit::Cos(t / 3) + 5);
  // The lookup W[offset + Trunc(10 i / divisor)]; each component takes one of two per entry.
  auto wave = [](int32_t offset, int32_t tenI, double divisor) -> Extended {
    return waveTable[offset + Trunc(toolkit::Divide(tenI, divisor))];
  };
  auto component = [](int amplitude, Extended w) {
    return static_cast<int16_t>(Trunc(amplitude * w + amplitude));
  };
  for (int16_t i = EVEN_WAVE_FIRST; i <= EVEN_WAVE_LAST; ++i) {
    const int32_t tenI = 10 * static_cast<int32_t>(i);
    const Extended byP = wave(a, tenI, p), byQ = wave(a, tenI, q);
    modex::SetPaletteEntry(i, component(EVEN_RED_AMPLITUDE, byP),
                           component(EVEN_GREEN_AMPLITUDE, byP),
                           component(EVEN_BLUE_AMPLITUDE, byQ));
  }
  for (int16_t i = ODD_WAVE_FIRST; i <= ODD_WAVE_LAST; ++i) {
    const int32_t tenI = 10 * static_cast<int32_t>(i);
    const Extended byP = wave(b, tenI, p), byQ = wave(b, tenI, q);
    modex::SetPaletteEntry(i, component(ODD_RED_AMPLITUDE, byP),
                           component(ODD_GREEN_AMPLITUDE, byQ), component(ODD_BLUE_AMPLITUDE, byQ));
  }
}

void StartScene(int16_t s) {
  scene = s;
  if (s == 1) {
    SetPalette(SCENE_1_PALETTE);
  } else {
    SetPalette(SCENE_2_PALETTE);
  }
  // The first frame of the scene draws page 0 while page 1 is shown, whatever came before.
  nextPage = 0;
  showPage = 1;
  modex::SetActivePage(0);
  LoadSolidModel(s);
  centreY = START_Y;
  if (s == 1) DrawOddRamp();  // scene 2 keeps the odd rows of scene 1
  modex::CopyPage(0, 1);
  sceneStartTick = pc::BiosTicks();
}

void ResetAtProgramStart() { solidTime = 0; }

void SetUpPart() {
  FillWaveTable();
  if (!modex::SetModeXEx(SCREEN_MODE, SCREEN_WIDTH, SCREEN_HEIGHT, PAGE_COUNT)) pc::Halt(0);
  StartScene(1);
}

bool RunFrame() {
  if (scene == 1) {
    if (SlideScene1()) StartScene(2);
  }
  if (scene == 2) SlideScene2();
  ApplyColourWaves();
  modex::SetDisplayPage(showPage);
  DrawEvenRamp();
  nextPage = static_cast<int16_t>(1 - nextPage);
  showPage = static_cast<int16_t>(1 - showPage);
  solidTime = static_cast<double>(solidTime + TIME_STEP);
  DrawSolid();
  modex::SetActivePage(nextPage);

  return TicksSinceSceneStart() > PART_END_AFTER;
}

void RunSpinningSolids() {
  SetUpPart();
  parts::RunFrames(RunFrame);
}

}  // namespace spinning_solids
