// SPDX-License-Identifier: MIT
// The first visual part: four flat logo glyphs swing and turn in perspective above a striped
// floor while three small shaded cubes (blue, red, green) circle round them, passing behind and in
// front. The cubes are coloured lights: glyphs 1..3 take their colours from the cubes' positions,
// each cube feeding one channel that dims while the cube is behind the glyphs. The part ends at
// song position 2 of the music (without music, when its scene phase passes 50) or on ESC.
//
// The state is global to the part; it is declared here so that the part's tests can watch it
// between frames. Glyphs are indexed 1..4 (index 0 of the glyph arrays is unused), cubes 0..2.
#pragma once

#include <cstdint>

#include "toolkit3d/numbers.h"
#include "toolkit3d/renderer.h"

namespace logo_cubes {

// ---------------------------------------------------------------------------------------------
// Entry

// Set-up, then frames until the timeline ends or ESC is seen. Leaves the VGA in the part's mode.
void RunLogoCubes();

// The two halves of RunLogoCubes: the set-up, and one frame for the frame loop
// (parts::RunFrames). RunFrame returns true when the timeline has ended with this frame.
void SetUpScene();
bool RunFrame();

// ---------------------------------------------------------------------------------------------
// Scene and timeline

inline constexpr int GLYPH_COUNT = 4;
inline constexpr int CUBE_COUNT = 3;

inline constexpr uint16_t END_SONG_POSITION = 2;
inline constexpr toolkit::Extended END_SCENE_PHASE = 50.0L;  // without music
inline constexpr toolkit::Extended SCENE_PHASE_STEP = 0.04L;
inline constexpr toolkit::Extended CUBE_SPIN = 0.05L;

// The screen: mode 0 with a virtual screen of 520 x 200 and two pages; the window shows the
// virtual columns 100..419.
inline constexpr int16_t SCREEN_MODE = 0;
inline constexpr int16_t VIRTUAL_WIDTH = 520;
inline constexpr int16_t VIRTUAL_HEIGHT = 200;
inline constexpr int16_t PAGE_COUNT = 2;
inline constexpr int16_t WINDOW_X = 100;
inline constexpr int16_t WINDOW_RIGHT = 419;

// Palette entries.
inline constexpr int16_t CUT_OUT_COLOUR = 0;  // the background
inline constexpr int16_t GLYPH_4_COLOUR = 4;  // never written: the mode set's dark red
inline constexpr int16_t CUBE_COLOUR_BASE = 100;
inline constexpr int16_t CUBE_COLOUR_STRIDE = 10;
inline constexpr int16_t FLOOR_COLOUR = 252;  // 252..255, darkest first

extern toolkit::Real48 scenePhase;
extern int16_t partActivePage;
extern int16_t partDisplayPage;
extern bool glyph2Slide, glyph2Grow, glyph3Grow, glyph4Slide;
extern int16_t swingRange;

extern int16_t cubeX[CUBE_COUNT];
extern int16_t cubeY[CUBE_COUNT];
extern toolkit::Real48 cubeSize[CUBE_COUNT];
extern bool cubeVisible[CUBE_COUNT];
extern bool cubeInFront[CUBE_COUNT];
extern int16_t cubeDim[CUBE_COUNT];
extern int16_t lightBlue, lightRed, lightGreen;

// Whether music plays (the song-position query the driver left), the song position read in the
// last frame, and the end flag of the silent run.
extern bool musicPlays;
extern uint16_t songPosition;
extern bool partEnded;

// ---------------------------------------------------------------------------------------------
// Swinging logo glyphs

inline constexpr int GLYPH_TRIANGLE_COUNT = 15;
inline constexpr int16_t EYE_DISTANCE = 100;
inline constexpr toolkit::Extended GLYPH_PHASE_STEP = 0.03L;

struct GlyphPoint {
  int16_t x, y;  // glyph units: x to the right, y downwards
};
struct GlyphTriangle {
  GlyphPoint p[3];
};
// Triangles 1..15 at indices 0..14: glyph 1 (W) 1..4, its cut-outs 3 and 4; glyph 2 (U) 5..7;
// glyph 3 (X) 8..11; glyph 4 (A) 12..15.
extern const GlyphTriangle GLYPH_TRIANGLES[GLYPH_TRIANGLE_COUNT];
// First and last triangle number of each glyph (index 1..4).
inline constexpr int GLYPH_FIRST_TRIANGLE[GLYPH_COUNT + 1] = {0, 1, 5, 8, 12};
inline constexpr int GLYPH_LAST_TRIANGLE[GLYPH_COUNT + 1] = {0, 4, 7, 11, 15};

extern double glyphPhase[GLYPH_COUNT + 1];
extern double glyphScale[GLYPH_COUNT + 1];
extern int16_t glyphOffsetX[GLYPH_COUNT + 1];
extern int16_t glyphOffsetY[GLYPH_COUNT + 1];
extern int16_t glyphAngleX[GLYPH_COUNT + 1];
extern int16_t glyphAngleY[GLYPH_COUNT + 1];
extern int16_t glyphAngleZ[GLYPH_COUNT + 1];

// The glyph start values (phases, divisors, offsets, angles).
void ResetGlyphs();
// Advances glyph g (1..4) by one frame: phase, position, divisor, swing angles.
void AnimateGlyph(int g);
// Turns, projects and fills the triangles of glyph g on the active page.
void DrawLogoGlyph(int g);

// ---------------------------------------------------------------------------------------------
// Orbiting shaded cubes

// One renderer per cube in the part's configuration: each keeps its own copy of the unit cube's
// corners (`vertices`), turned a little further every frame; its screen table holds the same
// corners as they were last turned.
extern toolkit::Renderer cubeRenderer[CUBE_COUNT];

// Copies the unit cube into the corners of all three cubes.
void ResetCubes();
// Turns cube k's corners in place by the three angles (radians, about x, y and z).
void RotateCube(int k, toolkit::Extended ax, toolkit::Extended ay, toolkit::Extended az);
// Draws cube k's faces that turn toward the viewer, lighting their palette entries.
void DrawCube(int k);

}  // namespace logo_cubes
