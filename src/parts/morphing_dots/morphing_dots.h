// SPDX-License-Identifier: MIT
// The fifth visual part: a cloud of 2001 single-pixel dots turns in space and every few seconds
// flows into a new shape (a random cloud, spirals, Lissajous figures, ring clouds, a sphere, a
// grid and the three words of the part's title extruded in three layers), while a sentence of
// turning block letters rises through a dark blue panel along the left edge. Timed by frames:
// two clocks advance by 0.04 a frame; nine stages of 251 frames (the first 250), the last one
// three times as long; 2759 frames in all, or fewer when ESC is seen.
//
// The dots live in six of the shared work buffers (current position pointX/Y/Z, target
// targetX/Y/Z, 2001 16-bit integers each) and stay there when the part returns: a later part
// finds them. The random generator is seeded here from the time of day and is left where the
// first shape's 6003 draws took it.
//
// The state is global to the part; it is declared here so that the part's tests can watch it
// between frames.
#pragma once

#include <cstdint>

#include "toolkit3d/numbers.h"

namespace morphing_dots {

// ---------------------------------------------------------------------------------------------
// Entry

// Set-up, then frames until the timeline ends or ESC is seen. Leaves the VGA in the part's mode.
void RunMorphingDots();

// The two halves of RunMorphingDots: the set-up, and one frame for the frame loop
// (parts::RunFrames). RunFrame returns true when the timeline has ended with this frame.
void SetUpScene();
bool RunFrame();

// ---------------------------------------------------------------------------------------------
// Scene and timeline

inline constexpr int16_t SCREEN_MODE = 0;
inline constexpr int16_t SCREEN_WIDTH = 320;
inline constexpr int16_t SCREEN_HEIGHT = 200;
inline constexpr int16_t PAGE_COUNT = 2;
inline constexpr uint16_t PAGE_BYTES = SCREEN_WIDTH / 4 * SCREEN_HEIGHT;  // 16000
inline constexpr uint16_t BYTES_PER_ROW = SCREEN_WIDTH / 4;

// The dot set: two halves with their own colour ramps.
inline constexpr int16_t DOT_COUNT = 2001;
inline constexpr int16_t LAST_DOT = DOT_COUNT - 1;
inline constexpr int16_t FIRST_HALF_LAST = 1000;
inline constexpr int16_t SECOND_HALF_FIRST = 1001;
inline constexpr int16_t FIRST_HALF_COLOUR_BASE = 200;
inline constexpr int16_t SECOND_HALF_COLOUR_BASE = 70;

// The title, drawn once at set-up and sampled into titleMask, never shown as text.
inline constexpr const char* TITLE = "KWELTAiNTR0 VLM2K1";
inline constexpr int16_t TITLE_X = 1;
inline constexpr int16_t TITLE_Y = 1;
inline constexpr uint8_t TITLE_COLOUR = 1;
inline constexpr int TITLE_MASK_COLUMNS = 150;  // columns 1..150
inline constexpr int TITLE_MASK_ROWS = 7;       // rows 1..7 (row 8 of the characters is not read)

// Palette and panel.
inline constexpr uint8_t BACKGROUND_COLOUR = 0;
inline constexpr uint8_t PANEL_COLOUR = 1;
inline constexpr int16_t PANEL_LEFT = 1;
inline constexpr int16_t PANEL_RIGHT = 99;

// Clocks and timeline. The clocks are doubles; the step is an extended constant.
inline constexpr toolkit::Extended CLOCK_STEP = 0.04L;
inline constexpr int STAGE_COUNT = 9;
inline constexpr toolkit::Extended STAGE_LENGTH =
    10.0L;  // a stage changes when stageTime reaches it
inline constexpr toolkit::Extended BUILD_WINDOW_FROM = 7.0L;  // a stage builds its shape inside
inline constexpr toolkit::Extended BUILD_WINDOW_TO = 7.05L;   // (7.0, 7.05), exclusive
inline constexpr toolkit::Extended LAST_STAGE_END = 30.0L;    // the part ends past this in stage 9

// Stage 9 settles the angles and the centre here, two index units (one pixel) a frame.
inline constexpr int16_t SETTLED_ANGLE_X = -150;
inline constexpr int16_t SETTLED_ANGLE_Y = 20;
inline constexpr int16_t SCREEN_CENTRE_X = 160;
inline constexpr int16_t SCREEN_CENTRE_Y = 100;

// The scroller.
inline constexpr int SCROLL_LENGTH = 71;
inline constexpr const char* SCROLL_TEXT =
    "           I LIKE VECTOR PLOT OBJECTS   I LIKE OLDSCOOL   AND REAL MODE";
inline constexpr int16_t SCROLL_SPACING = 30;  // pixels between letter centres
inline constexpr int16_t SCROLL_CENTRE_X = 50;
inline constexpr int16_t SCROLL_TOP = -10;  // a letter shows while TOP < y < BOTTOM
inline constexpr int16_t SCROLL_BOTTOM = 210;
inline constexpr toolkit::Extended LETTER_SCALE = 0.6L;
inline constexpr int16_t LETTER_DISTANCE = 70;
inline constexpr int16_t LETTER_DEPTH = 0;

extern bool titleMask[TITLE_MASK_COLUMNS + 1][TITLE_MASK_ROWS + 1];  // [column][row], from 1
extern double sceneTime;
extern double stageTime;
extern int16_t stage;
extern int16_t nextShape;
extern bool shapeBuilt;
extern int16_t angleX, angleY, angleZ;
extern int16_t centreX, centreY;
extern int16_t drawPage;
extern int16_t scrollCounter;

// Counts the frame on scrollCounter and draws the scroller's letters that are on screen: the
// sentence rises one pixel a frame, letter i centred at y = 30 (i - 1) - scrollCounter, each
// turning about its vertical axis. Spaces take their place but draw nothing.
void DrawScroller();

// ---------------------------------------------------------------------------------------------
// Dot shapes

inline constexpr int16_t SHAPE_COUNT = 11;

// Sets shapeBuilt, then writes the targets of shape `shape` (1..11): shapes 1..8 into the dots
// first..last (the ring shapes 6..8 fill whole rings only), shapes 9..11 into their own fixed
// ranges, also clearing the positions of the half they take over. Any other number writes
// nothing.
void BuildDotShape(int16_t shape, int16_t first, int16_t last);
// For dots 0..last: current position := target (nothing when last < 0).
void CopyDotTargets(int16_t last);

// ---------------------------------------------------------------------------------------------
// Dot plotter

inline constexpr int16_t EYE_DISTANCE = 120;
inline constexpr int16_t PLOT_RIGHT = 310;  // columns 311..319 are never plotted
inline constexpr int16_t PLOT_BOTTOM = 199;

// Steps dots first..last one unit per axis toward their targets, turns them by the scene's
// table angles (about y, then z, then x), projects them toward the eye at EYE_DISTANCE about
// (centreX, centreY) and writes one pixel each into page drawPage, coloured by depth from
// colourBase. Dots projected off the plotted area are skipped.
void DrawDotRange(int16_t first, int16_t last, int16_t colourBase);

}  // namespace morphing_dots
