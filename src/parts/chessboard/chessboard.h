// SPDX-License-Identifier: MIT
// The second visual part: a blue 6 x 6 chessboard, tilted a little more than a quarter turn,
// spins and sways in perspective while a shaded cube bounces on it. A framed inset window in the
// middle of the screen shows a wandering piece of the picture, and two credit lines of 3D letters
// flip into view one letter after another and flip away again. The blue ramp of the palette fades
// in at the start and out at the end. The part runs on the BIOS clock: it ends 420 ticks after
// its set-up (about 23 seconds), or on ESC.
//
// The state is global to the part; it is declared here so that the part's tests can watch it
// between frames. The credit arrays are indexed from 1 (index 0 is unused).
#pragma once

#include <cstddef>
#include <cstdint>

#include "toolkit3d/fillers.h"
#include "toolkit3d/numbers.h"
#include "toolkit3d/renderer.h"

namespace chessboard {

// ---------------------------------------------------------------------------------------------
// Entry

// Set-up, then frames until the part's time is up or ESC is seen. Leaves the VGA in the part's
// mode.
void RunChessboard();

// The two halves of RunChessboard: the set-up, and one frame for the frame loop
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

// The timeline, in BIOS ticks since the set-up.
inline constexpr int32_t FADE_IN_BEFORE = 100;  // the fade-in runs while fewer ticks have passed
inline constexpr int32_t FADE_OUT_AFTER = 400;  // the fade-out runs once more ticks have passed
inline constexpr int32_t PART_TICKS = 420;      // the part ends in the first frame that sees this

// Palette.
inline constexpr int16_t BLUE_RAMP_FIRST = 1;  // entry i of the ramp is 64 - i - fadeLevel
inline constexpr int16_t BLUE_RAMP_LAST = 64;
inline constexpr int16_t BLUE_RAMP_TOP = 64;
inline constexpr int16_t FADE_START = 64;      // fadeLevel at the set-up: everything dark
inline constexpr int16_t FADE_OUT_LIMIT = 63;  // the fade-out stops here
inline constexpr int16_t BLACK_FIRST = 1;      // the set-up clears 1..253 to black
inline constexpr int16_t BLACK_LAST = 253;
inline constexpr int GREY_STEPS = 60;      // entry 255 - i is (i + 3) grey for i = 1..60
inline constexpr int16_t GREY_TOP = 255;   // the entry above the ramp: never written
inline constexpr int16_t GREY_OFFSET = 3;  // so the brightest entry, 195, is 63

// The part's page counters: partDisplayPage is shown at the start of a frame; after the toggle it
// names the page being drawn, and partActivePage the page shown next.
extern int16_t partActivePage;
extern int16_t partDisplayPage;
// Subtracted from the blue ramp and from the cube's face levels: 64 at the set-up (dark), 0 when
// faded in, 63 after the fade-out.
extern int16_t fadeLevel;
extern uint32_t partStartTick;
// FillPolygon's point list (at most 15 points) and edge buffer (one entry per screen row), taken
// from the heap at the set-up and kept.
inline constexpr std::size_t CHESS_POINTS_BYTES = 62;
inline constexpr std::size_t CHESS_EDGES_BYTES = 800;
extern toolkit::PolygonPoint* chessPoints;
extern toolkit::EdgeEntry* chessEdges;

// Ticks since the set-up, read from the BIOS counter afresh at every call.
int32_t ElapsedTicks();
// Byte address of the page being drawn (partDisplayPage after the frame's toggle).
uint16_t DrawPageOffset();

// Entries 1..64 of the blue ramp: 64 - i - fadeLevel, written only where that is above 0, so a
// faded-out entry keeps the last value it was given.
void FadeBlueRamp();

// The inset window: a 101 x 81 piece of the page being drawn, taken from a place that wanders
// with the cube's phase, copied to (180, 50) and framed in colour 20.
inline constexpr int16_t INSET_X = 180;
inline constexpr int16_t INSET_Y = 50;
inline constexpr int16_t INSET_WIDTH = 100;       // right column - left column
inline constexpr int16_t INSET_HEIGHT = 80;       // bottom row - top row
inline constexpr int16_t INSET_SOURCE_TOP = 110;  // source rows Y + 110 .. Y + 190
inline constexpr uint8_t INSET_FRAME_COLOUR = 20;
// Where the copy is taken from this frame: columns x..x + 100, rows y + 110..y + 190.
struct InsetSource {
  int16_t x, y;
};
InsetSource InsetWindowSource();
void DrawInsetWindow();

// ---------------------------------------------------------------------------------------------
// Spinning chessboard

inline constexpr int BOARD_TILES = 6;  // rows and columns
inline constexpr int16_t TILE_SPACING = 34;
inline constexpr int16_t TILE_ORIGIN = 140;  // tile i's centre lies at (140 - 34 i) * 1.2
inline constexpr toolkit::Extended BOARD_SCALE = 1.2L;
inline constexpr int16_t BOARD_EYE_Z = 220;  // the eye point is (0, 0, 220)
inline constexpr int16_t BOARD_CENTRE_X = 160;
inline constexpr int16_t BOARD_CENTRE_Y = 100;
inline constexpr toolkit::Extended BOARD_PHASE_STEP = 0.003L;
inline constexpr int16_t SQUARE_BASE_DARK = 30;  // the two colour families of the tiles
inline constexpr int16_t SQUARE_BASE_LIGHT = 60;

struct BoardCorner {
  int16_t x, y;
};
// The corners of a tile round its centre, in drawing order.
inline constexpr BoardCorner SQUARE_CORNERS[4] = {{-15, -15}, {-15, 15}, {15, 15}, {15, -15}};

extern double boardPhase;
extern int16_t boardAngleX;  // tilt, in the y-z plane: 200..260
extern int16_t boardAngleY;  // sway, in the x-z plane: -20..20
extern int16_t boardAngleZ;  // spin, in the x-y plane: -360..360
extern double boardZoom;     // 0.65..1.05
extern int16_t squareBase;   // 60 or 30: the colour base of the next tile

// A corner on the screen and its depth after the board's turns (nearer the eye is larger).
struct ProjectedCorner {
  int16_t x, y;
  double z;
};
// Corner v (1..4) of the tile in row j, column i (1..6), turned, projected and zoomed with the
// board's present angles and zoom.
ProjectedCorner ProjectTileCorner(int j, int i, int v);

// Advances the board's phase, angles and zoom by one frame.
void MoveBoard();
// Fills the 36 tiles on the page being drawn with the board's present angles and zoom.
void DrawBoardTiles();
// One frame of the board: MoveBoard, then DrawBoardTiles.
void DrawChessboard();

// ---------------------------------------------------------------------------------------------
// Bouncing cube

inline constexpr toolkit::Extended BOUNCE_PHASE_STEP = 0.02L;
inline constexpr int16_t CUBE_COLOUR_BASE = 100;  // face f lights entry 100 + f in blue
inline constexpr int16_t CUBE_LIGHT_Z = -4;
inline constexpr int16_t CUBE_LIGHT_LENGTH = 4;
inline constexpr int16_t CUBE_CENTRE_Y = 60;  // the cube's screen rows are offset by 60, not 100

// The cube's renderer configuration: 6-byte reals, perspective, shade denominator
// len * lightLength + 10, faces lit in blue less the fade level, each triangle through
// FillPolygon on the page being drawn.
extern const toolkit::RendererConfig CHESSBOARD_CUBE_CONFIG;
// The face lighting of that configuration: level - fadeLevel into the blue of the entry, written
// only when it is above 0 (the face is drawn in either case).
void LightCubeFace(int16_t entry, int32_t level, int16_t mode);

extern toolkit::Real48 bouncePhase;
extern int16_t bounceX, bounceY;
// The cube's renderer: objectScale and viewDistance are set by PlaceBouncingCube, the rotation
// by DrawBouncingCube.
extern toolkit::Renderer cubeRenderer;

// The renderer in the part's configuration with its light.
void ResetCube();
// The cube's centre on the board, carried by the board's transform: its screen position, its
// size in pixels per unit and its perspective distance.
void PlaceBouncingCube();
// Turns the cube by its phase, projects it and draws its faces on the page being drawn.
void DrawBouncingCube();

// ---------------------------------------------------------------------------------------------
// Flipping credit letters

inline constexpr int CREDIT_1_SLOTS = 8;
inline constexpr int CREDIT_2_SLOTS = 9;
inline constexpr int16_t CREDIT_EDGE_ON = 180;  // the angle index of a letter seen edge-on
inline constexpr int16_t CREDIT_TURN_STEP = 3;
inline constexpr int16_t CREDIT_COLOUR_BASE = 195;  // 195 + angle div 3: 195 face-on, 255 edge-on
inline constexpr double CREDIT_SCALE = 0.6;
inline constexpr int16_t CREDIT_EYE_DISTANCE = 70;

// A line is shown while first < elapsedTicks < last; its letters turn in while fewer than
// turnInBefore ticks have passed and turn out once more than turnOutAfter have.
struct CreditWindow {
  int32_t after, before, turnInBefore, turnOutAfter;
};
inline constexpr CreditWindow CREDIT_1_WINDOW = {60, 170, 100, 150};
inline constexpr CreditWindow CREDIT_2_WINDOW = {260, 380, 300, 350};

struct CreditSlot {
  char letter;  // 0: nothing drawn in this slot
  int16_t x, y;
};
extern const CreditSlot CREDIT_1_SLOTS_TABLE[CREDIT_1_SLOTS + 1];
extern const CreditSlot CREDIT_2_SLOTS_TABLE[CREDIT_2_SLOTS + 1];

extern int16_t creditTurn1[CREDIT_1_SLOTS + 1];
extern int16_t creditTurn2[CREDIT_2_SLOTS + 1];
extern int16_t creditAngle1[CREDIT_1_SLOTS + 1];
extern int16_t creditAngle2[CREDIT_2_SLOTS + 1];
extern int16_t creditColour[CREDIT_2_SLOTS + 1];  // shared by both lines
// The lines DrawCreditLetters showed in its latest call: bit 0 the first, bit 1 the second.
extern int creditLinesShown;

// Both counter arrays at their start values 180 + 20 i.
void ResetCredits();
// Updates and draws whichever credit line's window is open.
void DrawCreditLetters();

}  // namespace chessboard
