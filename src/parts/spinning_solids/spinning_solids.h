// SPDX-License-Identifier: MIT
// The sixth visual part, in the 320 x 400 mode: a flat-coloured solid of triangles spins, pulses
// and slides up into view, hovers and slides back out, over an interlaced background. The odd
// rows carry a fixed left-to-right ramp (entries 150..210), the even rows a top-to-bottom ramp
// (entries 50..99); both ripple because their palette entries are recomputed from a sine table
// every frame. Scene 1 is a nested frame-and-box object, scene 2 two interlocked spiky stars.
// The part is timed by the BIOS tick counter: scene 1 ends once the object has sunk back below
// the screen after tick 150, scene 2 after 400 ticks; ESC ends it at the end of any frame.
//
// The state is global to the part and declared here so that the tests can watch it between
// frames. Triangles and their vertices are numbered from 1 (index 0 is unused).
#pragma once

#include <cstdint>

#include "toolkit3d/numbers.h"

namespace spinning_solids {

// ---------------------------------------------------------------------------------------------
// Entry

// Set-up and both scenes; returns when the timeline ends or ESC is seen. Leaves the VGA in the
// part's mode.
void RunSpinningSolids();

// The halves of RunSpinningSolids: the set-up with the start of scene 1, and one frame for
// the frame loop (parts::RunFrames; the frame starts scene 2 itself when scene 1 ends). RunFrame
// returns true when the timeline has ended with this frame.
void SetUpPart();
bool RunFrame();

// ---------------------------------------------------------------------------------------------
// Scene and timeline

// The screen: mode 1 (320 x 400), virtual size 320 x 400, two pages.
inline constexpr int16_t SCREEN_MODE = 1;
inline constexpr int16_t SCREEN_WIDTH = 320;
inline constexpr int16_t SCREEN_HEIGHT = 400;
inline constexpr int16_t PAGE_COUNT = 2;

// The object's origin: fixed column, and the half-row every scene starts at (below the screen).
inline constexpr int16_t ORIGIN_X = 160;
inline constexpr int16_t START_Y = 300;
inline constexpr int16_t SLIDE_STEP = 2;  // half-rows per frame

inline constexpr toolkit::Extended TIME_STEP = 0.01L;  // solidTime per frame

// Background ramps: the odd rows of the fixed ramp use 150..210 from left to right, the even
// rows 50 + i div 4 for row 2i, i = 1..199.
inline constexpr int16_t ODD_RAMP_BASE = 150;
inline constexpr int16_t EVEN_RAMP_BASE = 50;
// The colour waves rewrite these entries every frame.
inline constexpr int16_t EVEN_WAVE_FIRST = 50;
inline constexpr int16_t EVEN_WAVE_LAST = 100;
inline constexpr int16_t ODD_WAVE_FIRST = 150;
inline constexpr int16_t ODD_WAVE_LAST = 210;

// The sine table of the colour waves: sin(k / 10) for k = -120..2100; 2101..2220 stay 0.0.
inline constexpr int WAVE_FIRST = -120;
inline constexpr int WAVE_FILLED_LAST = 2100;
inline constexpr int WAVE_LAST = 2220;
struct WaveTable {
  double value[WAVE_LAST - WAVE_FIRST + 1];
  double operator[](int k) const { return value[k - WAVE_FIRST]; }
  double& operator[](int k) { return value[k - WAVE_FIRST]; }
};
extern WaveTable waveTable;

// Animation time: +0.01 every frame, across both scenes; drives the motion and the waves. It is 0
// at program start and the part never resets it.
extern double solidTime;
// Puts solidTime back to its program-start value.
void ResetAtProgramStart();
extern int16_t scene;            // 1 or 2
extern uint32_t sceneStartTick;  // BIOS tick count when the scene's frame loop began
extern int16_t centreY;          // the object's origin in half-rows (drawn on row 2 y)
extern int16_t showPage;         // the page SetDisplayPage shows at the next frame
extern int16_t nextPage;         // the page made active at the end of the frame

// Starts scene s (1 or 2): palette, page toggles, model, origin, (scene 1) the fixed ramp, the
// copy to page 1 and the start tick.
void StartScene(int16_t s);
// Rewrites palette entries 50..100 and 150..210 from solidTime.
void ApplyColourWaves();

// ---------------------------------------------------------------------------------------------
// Depth-sorted triangle solids

inline constexpr int MAX_TRIANGLES = 100;
inline constexpr int SCENE_1_TRIANGLES = 40;
inline constexpr int STAR_TRIANGLES = 24;
inline constexpr int SCENE_2_TRIANGLES = 2 * STAR_TRIANGLES;
inline constexpr int16_t STAR_OFFSET = 12;  // the two stars sit at -12 and +12 on every axis
inline constexpr int16_t EYE_DISTANCE = 200;

struct ModelVertex {
  int16_t x, y, z;
};
struct ModelTriangle {
  ModelVertex v[3];
};
extern const ModelTriangle SCENE_1_MODEL[SCENE_1_TRIANGLES];
extern const ModelTriangle STAR_MODEL[STAR_TRIANGLES];

// The working model, triangles 1..triangleCount.
extern ModelTriangle solidModel[MAX_TRIANGLES + 1];
extern int16_t triangleCount;
// Per triangle j and vertex v (1..3): screen offsets from the origin and depth.
extern int16_t screenX[MAX_TRIANGLES + 1][4];
extern int16_t screenY[MAX_TRIANGLES + 1][4];
extern int16_t screenZ[MAX_TRIANGLES + 1][4];
extern int16_t depthKey[MAX_TRIANGLES + 1];
extern int16_t drawOrder[MAX_TRIANGLES + 1];
// Angle indices and per-axis scales of the last DrawSolid.
extern int16_t angleX, angleY, angleZ;
extern double scaleX, scaleY, scaleZ;

// Scene 1: the 40 triangles of the frame and boxes. Scene 2: the star twice, shifted by -12 and
// by +12 on all three axes, 48 triangles.
void LoadSolidModel(int16_t s);
// Turns, projects, sorts and fills the current solid on the active page at (160, centreY), each
// triangle in the palette entry of its own number, farthest first: the angles and scales from
// solidTime, then TransformSolid and DrawSortedSolid.
void DrawSolid();
// The screen offsets and depths of every vertex from the current angles and scales.
void TransformSolid();
// Depth keys from the screen depths, the sort, and the triangles filled in the sorted order.
void DrawSortedSolid();
// Quicksort of depthKey[first..last] into ascending order, drawOrder exchanged alongside.
void SortByDepth(int16_t first, int16_t last);

}  // namespace spinning_solids
