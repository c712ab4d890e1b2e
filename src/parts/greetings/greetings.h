// SPDX-License-Identifier: MIT
// The seventh visual part, the greetings: a line of wobbling filled vector letters scrolls from
// right to left through the middle of the screen in front of a turning field of 200 star dots.
// For the first half a flat-shaded cube tumbles about the screen; its faces are dark windows,
// and through each pair of opposite faces a different turning cloud of dots shows: a random
// cloud, a torus of small rings and the title word built from dots. Then the cube drifts back
// to the left and vanishes, and a see-through pyramid, drawn with additive colours so that its
// overlapping faces mix, rises from below and spins until the end. 1750 frames, or ESC.
//
// The state is global to the part; it is declared here so that the part's tests can watch it
// between frames.
#pragma once

#include <cstdint>

#include "toolkit3d/renderer.h"

namespace greetings {

// ---------------------------------------------------------------------------------------------
// Entry

// Set-up, then frames until the scroll has run its course or ESC is seen. Leaves the VGA in the
// part's mode.
void RunGreetings();

// The two halves of RunGreetings: the set-up, and one frame for the frame loop
// (parts::RunFrames). RunFrame returns true when the timeline has ended with this frame.
void SetUpGreetings();
bool RunFrame();

// ---------------------------------------------------------------------------------------------
// Scene and timeline

// The screen: mode 0, 320 x 200, two pages.
inline constexpr int16_t SCREEN_MODE = 0;
inline constexpr int16_t SCREEN_WIDTH = 320;
inline constexpr int16_t SCREEN_HEIGHT = 200;
inline constexpr int16_t PAGE_COUNT = 2;

inline constexpr toolkit::Extended TIME_STEP = 0.01L;  // greetTime per frame
inline constexpr int16_t SCROLL_STEP = 3;              // pixels per frame
inline constexpr int16_t SCROLL_END = 5250;            // the part returns once scrollPos reaches it
// The cube swings in until the scroll passes this point, then drifts back to shift 0.
inline constexpr int16_t SCROLL_TURN = 2600;
inline constexpr int16_t CUBE_SHIFT_START = -70;
inline constexpr int16_t CUBE_SHIFT_MAX = 160;
inline constexpr int16_t CUBE_SHIFT_STEP = 2;

// The greetings line: letter i (1-based) sits at x = 44 i + 360 - scrollPos and is handed to
// the letter drawer while x > -10 and 40 i + 360 - scrollPos < 330.
inline constexpr int GREET_LENGTH = 109;
inline constexpr int16_t LETTER_SPACING = 44;
inline constexpr int16_t LETTER_REACH_SPACING = 40;
inline constexpr int16_t LINE_START_X = 360;
inline constexpr int16_t LINE_LEFT_LIMIT = -10;
inline constexpr int16_t LINE_RIGHT_LIMIT = 330;
inline constexpr int16_t LINE_Y = 100;
inline constexpr int16_t LETTER_DISTANCE = 90;
inline constexpr int16_t LETTER_DEPTH = 20;
inline constexpr int16_t LETTER_COLOUR_MIDDLE = 29;  // of the grey ramp 1..40
extern const char greetText[GREET_LENGTH + 1];       // NOLINT(readability-identifier-naming)

extern int16_t drawPage;
extern double greetTime;
extern int16_t greetPhase;  // 0: cube and clouds; 1: pyramid
extern int16_t scrollPos;
extern int16_t cubeShiftX;

// ---------------------------------------------------------------------------------------------
// Windowed dot clouds and star field

// Dots in the work buffers pointX, pointY, pointZ.
inline constexpr int CLOUD_FIRST = 0, CLOUD_LAST = 200;    // random cloud
inline constexpr int RINGS_FIRST = 201, RINGS_LAST = 400;  // 20 rings of 10 dots
inline constexpr int WORD_FIRST = 401, WORD_LAST = 600;    // the title word, then zeros
inline constexpr int WORD_CALL_LAST = 610;  // the title word's call also draws 601..610
inline constexpr int STARS_FIRST = 610, STARS_LAST = 810;
inline constexpr int STARS_CALL_FIRST = 611;  // the first star belongs to the word's call

inline constexpr int TITLE_COLUMNS = 60;
inline constexpr int TITLE_ROWS = 7;
extern const char TITLE_WORD[];
// titleWordMask[x][y] for columns 1..60 and rows 1..7 (index 0 unused).
extern bool titleWordMask[TITLE_COLUMNS + 1][TITLE_ROWS + 1];

// Which pixels a dot may land on.
enum PointMode : int16_t {
  MODE_STARS = 0,  // colour 0: the empty page
  MODE_CLOUD = 1,  // 200 or 205: cube faces 0 and 5
  MODE_RINGS = 2,  // 201 or 203: faces 1 and 3
  MODE_WORD = 3,   // 204 or 202: faces 4 and 2
};

// The eye sits this far in front of the dots' origin.
inline constexpr int16_t POINT_EYE_DISTANCE = 220;

// Placement of the dots, set before each DrawPointRange: angle indices, the screen pixel of the
// origin (shared with the cube), pixels per unit.
extern int16_t angleX, angleY, angleZ;
extern int16_t centreX, centreY;
extern double pointScale;

// Writes the random cloud, the ring torus, the title word (drawn with DrawText on the active
// page and sampled back) and the star field into the work buffers, drawing on the random
// generator as earlier parts left it.
void BuildGreetPoints();
// One dot's screen pixel and turned depth.
struct DotPixel {
  int16_t sx, sy, z3;
};
// The placement of one DrawPointRange call: the angles' table values, scale and centre.
struct DotTurn {
  double cosX, sinX, cosY, sinY, cosZ, sinZ;
  double scale;
  int16_t centreX, centreY;
};
DotTurn MakeDotTurn();
// The dot turned about y, z and x, rounded to 16-bit integers at each step, projected toward the
// eye and truncated to a pixel, in extended arithmetic.
DotPixel ProjectDot(int16_t x, int16_t y, int16_t z, const DotTurn& turn);
// The same in doubles with a bound on each value's distance from the extended one: true, with
// the pixel, when no rounding could have gone otherwise; false when only ProjectDot can tell.
bool ProjectDotQuickly(int16_t x, int16_t y, int16_t z, const DotTurn& turn, DotPixel& pixel);

// Turns, projects and plots dots first..last in increasing order; a dot is plotted only where
// the pixel still has one of the two window colours of `mode`, in colourBase + floor(z / 4).
void DrawPointRange(int16_t first, int16_t last, int16_t colourBase, int16_t mode);
// Whether `colour` lets a dot of `mode` through.
bool IsWindowColour(uint8_t colour, int16_t mode);
// One pixel of page drawPage, addressed directly; nothing outside 0..319 x 0..199.
void PutPixelOnPage(int16_t x, int16_t y, uint8_t colour);

// ---------------------------------------------------------------------------------------------
// The windowed cube

inline constexpr int16_t CUBE_COLOUR_BASE = 200;  // face f in 200 + f
// The part's renderer: 6-byte real vertex transform, double face intermediates, perspective,
// face triangles through FillPolygon in the work buffers polygonPoints and polygonEdges.
extern const toolkit::RendererConfig GREETINGS_CUBE_CONFIG;
extern toolkit::Renderer windowCube;
inline constexpr toolkit::Extended CUBE_VIEW_DISTANCE = 6.0L;

// The cube's tables, light and colours.
void ResetWindowCube();
// Turns the cube by the three angles (radians), then draws its visible faces at
// (centreX, centreY) with `scale` pixels per unit on page drawPage.
void DrawWindowCube(toolkit::Extended ax, toolkit::Extended ay, toolkit::Extended az, double scale);

// ---------------------------------------------------------------------------------------------
// Additive pyramid

inline constexpr int PYRAMID_TRIANGLES = 4;
inline constexpr int16_t PYRAMID_Y_START = 250;  // below the screen
inline constexpr int16_t PYRAMID_Y_TOP = 100;
inline constexpr int16_t PYRAMID_EYE_DISTANCE = 200;
inline constexpr int16_t PYRAMID_Y_STRETCH = 220;

struct PyramidVertex {
  int16_t x, y, z;
};
struct PyramidTriangle {
  PyramidVertex v[3];
  int16_t colour;  // added to the pixels it covers
};
// The model, stored by BuildPyramid: apex on top (y grows downward), no base.
extern PyramidTriangle pyramidModel[PYRAMID_TRIANGLES];
// Projected corners, offsets from the pyramid's origin: [vertex 1..3][triangle 1..4].
extern int16_t pyramidSX[4][PYRAMID_TRIANGLES + 1];
extern int16_t pyramidSY[4][PYRAMID_TRIANGLES + 1];
extern int16_t pyramidY;

void BuildPyramid();
// Projects the pyramid for this frame (rising while below its top row) into pyramidSX/SY.
void ProjectPyramid();
// Fills triangle j (1..4) additively at the pyramid's origin.
void FillPyramidTriangle(int j);
// One frame: ProjectPyramid, then the four triangles in order.
void DrawPyramid();
// The origin of the last ProjectPyramid.
extern int16_t pyramidOriginX, pyramidOriginY;

}  // namespace greetings
