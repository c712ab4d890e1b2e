// SPDX-License-Identifier: MIT
// The fourth visual part: on a dark purple background, a strip 90 pixels wide along the right
// edge shows a fixed plasma-like texture whose blue-green palette ripples every frame and whose
// left edge is cut into a travelling wave. Every 20 BIOS ticks one more letter cube joins (a
// flat-shaded box with a filled vector letter in front, both swinging on three axes); six shrink
// in from a large size, three grow out of nothing, until the nine spell "VESTRAMID". The part
// ends 220 ticks after its frame loop starts, or on ESC.
//
// The state is global to the part; it is declared here so that the part's tests can watch it
// between frames. Slots are indexed 1..9 (index 0 of letterSize is unused).
#pragma once

#include <cstdint>

#include "toolkit3d/numbers.h"
#include "toolkit3d/renderer.h"

namespace cube_letters {

// ---------------------------------------------------------------------------------------------
// Entry

// Set-up, then frames until the timeline ends or ESC is seen. Leaves the VGA in the part's mode.
void RunCubeLetters();

// The two halves of RunCubeLetters: the set-up, and one frame for the frame loop
// (parts::RunFrames). RunFrame returns true when the timeline has ended with this frame.
void SetUpScene();
bool RunFrame();

// ---------------------------------------------------------------------------------------------
// Scene and timeline

// The screen: mode 0, 320 x 200, two pages.
inline constexpr int16_t SCREEN_MODE = 0;
inline constexpr int16_t SCREEN_WIDTH = 320;
inline constexpr int16_t SCREEN_HEIGHT = 200;
inline constexpr int16_t PAGE_COUNT = 2;

// One more letter cube every TICK_STEP BIOS ticks; the part lasts PART_TICKS.
inline constexpr int32_t TICK_STEP = 20;
inline constexpr int32_t PART_TICKS = 11 * TICK_STEP;

inline constexpr toolkit::Extended SCENE_TIME_STEP = 0.1L;

// Palette entries.
inline constexpr int16_t BACKGROUND_COLOUR = 255;
inline constexpr int16_t LETTER_COLOUR_FIRST = 100;  // 100..104
inline constexpr int16_t RIPPLE_FIRST = 106;         // 106..250
inline constexpr int16_t RIPPLE_COUNT = 145;

extern int16_t drawPage;
// +0.1 every frame; zero at program start and never reset by the part.
extern toolkit::Real48 sceneTime;
// sceneTime back to zero, as at program start.
void ResetAtProgramStart();
extern double waveWidth;
extern int16_t edgePhase;
extern int32_t startTicks;

// BIOS ticks since the frame loop began (a signed 32-bit difference).
int32_t ElapsedTicks();

// ---------------------------------------------------------------------------------------------
// The texture strip

// The texture: 90 x 200 bytes, row by row, in the work buffer bitmapBuffer; drawn at column 230.
inline constexpr int16_t TEXTURE_WIDTH = 90;
inline constexpr int16_t TEXTURE_HEIGHT = 200;
inline constexpr int TEXTURE_BYTES = TEXTURE_WIDTH * TEXTURE_HEIGHT;
inline constexpr int16_t STRIP_X = 230;
// The wavy edge: row y is background from STRIP_X to EDGE_CENTRE + Trunc(EDGE_AMPLITUDE * cos).
inline constexpr int16_t EDGE_CENTRE = 240;
inline constexpr int16_t EDGE_AMPLITUDE = 10;

// The texture's value function of two whole numbers (radians inside), before the byte store.
int32_t TextureValue(int a, int b);
// Fills bitmapBuffer in the two passes; values whose index falls outside the bitmap are dropped.
// The values depend on nothing but their place, so they may be made ahead of the part's turn,
// step by step (PrepareTextureStep); BuildTexture makes whatever is left, then copies them.
void BuildTexture();
// Makes the next few texture values; false when the texture is complete.
bool PrepareTextureStep();
// Program start: no texture value made yet.
void ResetTexture();
// waveWidth from sceneTime, then palette entries 106..250 as the ripple of the blue-green wave.
void RippleStripPalette();
// The texture at column 230 of the active page, then the wavy edge in the background colour.
void DrawStrip();

// ---------------------------------------------------------------------------------------------
// Letter cubes

inline constexpr int SLOT_COUNT = 9;
inline constexpr int16_t SIZE_TARGET = 17;
inline constexpr double SHRINKING_START_SIZE = 200.0;
inline constexpr double GROWING_START_SIZE = 0.0;
inline constexpr toolkit::Extended VIEW_DISTANCE = 14.0L;
inline constexpr int16_t LIGHT_Z = -4;
inline constexpr int16_t LIGHT_LENGTH = 4;

// The box: half-sizes 1 x 1 x 0.5.
inline constexpr toolkit::Extended BOX_HALF_X = 1.0L;
inline constexpr toolkit::Extended BOX_HALF_Y = 1.0L;
inline constexpr toolkit::Extended BOX_HALF_Z = 0.5L;

// The letter in front of its box.
inline constexpr float LETTER_ANGLE_FACTOR = 120.0f;  // radians to angle indices, about
inline constexpr float LETTER_SCALE_DIVISOR = 22.0f;  // box size to letter grid scale
inline constexpr int16_t LETTER_DISTANCE = 200;
inline constexpr int16_t LETTER_DEPTH = 5;

enum SlideType : int16_t { SLIDE_SHRINK = 1, SLIDE_GROW = 2 };

// One call of DrawLetterCube: slot (the size variable), letter, box centre, shift of the letter
// left of the centre, the box's first face entry and colour mode, the letter's colour, the slide,
// and the factors and phases of the three swinging angles.
struct LetterCubeRow {
  int16_t slot;
  char letter;
  int16_t x, y;
  int16_t shift;
  int16_t faceBase;
  int16_t mode;
  int16_t letterColour;
  int16_t slideType;
  int16_t step;
  double ampZ, ampX, ampY;
  double phaseZ, phaseX, phaseY;
};

// In drawing order; slot 9 (D) is drawn before slot 8 (I).
extern const LetterCubeRow LETTER_CUBES[SLOT_COUNT];

// letterSize[1..9]: the box size of each slot, sliding while the slot is drawn.
extern double letterSize[SLOT_COUNT + 1];

// The renderer all nine boxes share, in this part's configuration.
extern toolkit::Renderer letterCubeRenderer;
extern const toolkit::RendererConfig CUBE_LETTERS_CONFIG;

// Palette lighting of a face in one of the five colour modes (1..5); other modes write nothing,
// nor does a level of 0.
void LightFaceInColourMode(int16_t entry, int32_t level, int16_t mode);

// The renderer with this part's configuration, the box and its light (the first set-up step).
void SetUpLetterCubeRenderer();
// Slides the slot's size, swings both box and letter by sceneTime and draws them on page
// drawPage: the box first, the letter over it.
void DrawLetterCube(const LetterCubeRow& row);
// Rotation from the three angles (radians), then the box's visible faces on page drawPage.
void DrawSpinningBox(int16_t faceBase, int16_t mode, toolkit::Extended angleX,
                     toolkit::Extended angleY, toolkit::Extended angleZ);

}  // namespace cube_letters
