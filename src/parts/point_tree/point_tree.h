// SPDX-License-Identifier: MIT
// The third visual part: a square floor, shaded in blue from the top of the screen to the bottom,
// tilts and sways in perspective; on it stands a tree of single grey pixels (four mirrored copies
// of a branching walk) that grows point by point and spins about its own axis, lighter where it is
// nearer. Along the right edge a column of filled vector letters rises through the screen, each
// letter turning about its vertical axis: "FOR PC INTRO CONTRIBUTION". The part runs for 1150
// frames or until ESC.
//
// The state is global to the part; it is declared here so that the part's tests can watch it
// between frames.
#pragma once

#include <cstdint>

#include "toolkit3d/numbers.h"

namespace point_tree {

// ---------------------------------------------------------------------------------------------
// Entry

// Set-up, then frames until the timeline ends or ESC is seen. Leaves the VGA in the part's mode.
void RunPointTree();

// The two halves of RunPointTree: the set-up, and one frame for the frame loop
// (parts::RunFrames). RunFrame returns true when the timeline has ended with this frame.
void SetUpScene();
bool RunFrame();

// ---------------------------------------------------------------------------------------------
// Scene and timeline

inline constexpr int16_t FRAME_COUNT = 1150;  // the part ends when scrollCounter reaches it

// 320 x 200 in mode 0 with two pages of 80 bytes x 200 rows.
inline constexpr int16_t SCREEN_MODE = 0;
inline constexpr int16_t SCREEN_WIDTH = 320;
inline constexpr int16_t SCREEN_HEIGHT = 200;
inline constexpr int16_t PAGE_COUNT = 2;
inline constexpr int16_t BYTES_PER_ROW = 80;
inline constexpr uint16_t PAGE_BYTES = 16000;

inline constexpr toolkit::Extended SCENE_TIME_STEP = 0.04L;

// The perspective distance of the floor and the tree: the eye sits at +220 on the depth axis.
inline constexpr int16_t EYE_DISTANCE = 220;

// Palette entries. 1..80 are greys, set once (the tree uses 4..75, the letters 30..70); 81..154
// are the floor's blues, rewritten every frame (the floor uses 81..144).
inline constexpr int16_t GREY_FIRST = 1;
inline constexpr int16_t GREY_LAST = 80;
inline constexpr int16_t FLOOR_RAMP_FIRST = 81;
inline constexpr int16_t FLOOR_RAMP_LAST = 154;
inline constexpr int16_t FLOOR_COLOUR = 81;      // the gradient filler adds the row's step
inline constexpr int16_t TREE_COLOUR_BASE = 40;  // the colour of depth 0

extern int16_t drawPage;
extern int16_t drawPageOffset;
extern double sceneTime;
extern int16_t tiltAngle;                 // angle index, 0..100
extern int16_t swayAngle;                 // angle index, 0..20
extern int16_t spinAngle;                 // angle index, -320..320
extern double zoom;                       // projection scale, 0.6..1.4
extern double floorLevel;                 // the running value of the floor's palette ramp
extern int16_t treeOriginX, treeOriginY;  // the floor's anchor on screen: the tree's origin
extern int16_t shownPoints;               // index of the last tree point drawn
extern int16_t scrollCounter;             // frames so far; the letter column's scroll offset

// ---------------------------------------------------------------------------------------------
// Floor

inline constexpr int FLOOR_POINT_COUNT = 5;
inline constexpr int FLOOR_ANCHOR = 4;  // the point the tree stands on

struct FloorPoint {
  int16_t x, y, z;
};
// The corners of the square 0..3, then the tree's anchor.
extern FloorPoint floorPoints[FLOOR_POINT_COUNT];
struct ScreenPoint {
  int16_t x, y;
};
// The screen positions of the floor points in this frame.
extern ScreenPoint floorScreen[FLOOR_POINT_COUNT];

// The floor points as they were at set-up.
void ResetFloor();
// Palette entries 81..154: a blue ramp whose steepness follows the tilt.
void SetFloorRamp();
// Turns the floor points by spin, sway and tilt and projects them into floorScreen.
void TransformFloor();
// The two gradient triangles of the square.
void DrawFloor();

// ---------------------------------------------------------------------------------------------
// Rising title

inline constexpr int SCROLL_TEXT_LENGTH = 35;
// Ten blanks, then the title: the letters enter one 30-pixel slot after another.
inline constexpr char SCROLL_TEXT[SCROLL_TEXT_LENGTH + 1] = "          FOR PC INTRO CONTRIBUTION";
inline constexpr int16_t LETTER_SLOT = 30;
inline constexpr int16_t LETTER_X = 290;
inline constexpr int16_t LETTER_TOP_LIMIT = -10;  // a letter is drawn while -10 < y < 210
inline constexpr int16_t LETTER_BOTTOM_LIMIT = 210;
inline constexpr int16_t LETTER_DISTANCE = 70;

// Character position i (1..35) of the column: its centre row in this frame, its turn about the
// vertical axis and its grey.
int16_t LetterRow(int i);
int16_t LetterSpin(int i);
int16_t LetterColour(int16_t spin);
// Every letter of the column that is on screen, on page drawPage.
void DrawTitleColumn();

// ---------------------------------------------------------------------------------------------
// Point tree

// The generator's settings (set by the scene's set-up before GrowTree).
extern int16_t turnStep;      // degrees added to a branch's heading at a fork
extern int16_t maxBranches;   // the walk stops when this many branches exist
extern int16_t branchSpread;  // degrees between a branch and the one it forks off
inline constexpr int16_t TURN_STEP = 10;
inline constexpr int16_t MAX_BRANCHES = 160;
inline constexpr int16_t BRANCH_SPREAD = 50;
inline constexpr int16_t TRUNK_LENGTH = 60;
inline constexpr int16_t TRUNK_HEADING = 90;
inline constexpr toolkit::Extended TREE_PI = 3.141592L;

// One branch of the walk, kept in the shared record buffer as a 22-byte record: three 16-bit
// integers, then two 8-byte reals, packed.
struct BranchRecord {
  int16_t length;     // steps of the current segment
  int16_t remaining;  // steps left before the branch forks again
  int16_t heading;    // whole degrees
  double x, y;
};
inline constexpr int BRANCH_RECORD_BYTES = 22;
BranchRecord LoadBranch(int j);
void StoreBranch(int j, const BranchRecord& b);

// The walk's length, and the number of walk points beyond the first that become 3D points:
// treePointCount div 4. The 3D points are indices 0 .. 4 * quarterCount + 3.
extern int16_t treePointCount;
extern int16_t quarterCount;

// Branch 0, the trunk: length and remaining 60, heading 90 (towards negative y), at the origin.
void PlantTrunk();
// The branching 2D walk into intBufferA (x) and intBufferB (y); sets treePointCount.
void GrowTree();
// The first quarterCount + 1 walk points as four copies turned about the vertical axis, into
// pointX, pointY, pointZ; sets quarterCount.
void BuildTreePoints();
// Turns, projects and plots the 3D points first..last with the floor's angles, grey by depth.
void DrawPointTree(int16_t first, int16_t last, int16_t colourBase);
// One pixel on the page at drawPageOffset; off the page (signed tests) nothing is drawn.
void PutPixelOnPage(int16_t x, int16_t y, int16_t colour);

}  // namespace point_tree
