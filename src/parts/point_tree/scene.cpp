// SPDX-License-Identifier: MIT
// The scene of the third visual part: set-up, the grey palette, the frame loop with its fixed
// order of steps (floor, tree, letters), the motion curves and the end after 1150 frames or ESC.
#include "modex/modex.h"
#include "parts/frame_loop.h"
#include "parts/point_tree/point_tree.h"

namespace point_tree {

using toolkit::Extended;
using toolkit::Trunc;

int16_t drawPage = 0;
int16_t drawPageOffset = 0;
double sceneTime = 0.0;
int16_t tiltAngle = 0;
int16_t swayAngle = 0;
int16_t spinAngle = 0;
double zoom = 0.0;
double floorLevel = 0.0;
int16_t treeOriginX = 0, treeOriginY = 0;
int16_t shownPoints = 0;
int16_t scrollCounter = 0;

namespace {

// Grey entry i is Trunc(i / 1.25): 0..63 over entries 1..79; entry 80 gets 64, which the DAC
// shows as 0.
constexpr Extended GREY_DIVISOR = 1.25f;

// The motion curves of the scene time t (radians): tilt 50 sin(t / 4) + 50, sway
// 10 sin(t + 3) + 10, spin 320 cos(t / 4), zoom 0.4 cos(t / 7 + 3) + 1.
constexpr Extended TILT_RANGE = 50.0f;
constexpr Extended TILT_PERIOD_DIVISOR = 4.0f;
constexpr Extended SWAY_RANGE = 10.0f;
constexpr Extended SWAY_PHASE = 3.0f;
constexpr Extended SPIN_RANGE = 320.0f;
constexpr Extended SPIN_PERIOD_DIVISOR = 4.0f;
constexpr Extended ZOOM_RANGE = 0.4L;
constexpr Extended ZOOM_PERIOD_DIVISOR = 7.0f;
constexpr Extended ZOOM_PHASE = 3.0f;
constexpr Extended ZOOM_MIDDLE = 1.0f;

// The tree gains three points a frame until it passes 4 * quarterCount.
constexpr int16_t GROWTH_PER_FRAME = 3;

void SetGreys() {
  for (int16_t i = GREY_FIRST; i <= GREY_LAST; ++i) {
    const auto v = static_cast<int16_t>(Trunc(i / GREY_DIVISOR));
    modex::SetPaletteEntry(i, v, v, v);
  }
}

void MoveScene() {
  sceneTime = static_cast<double>(sceneTime + SCENE_TIME_STEP);
  const Extended t = sceneTime;
  tiltAngle =
      static_cast<int16_t>(Trunc(TILT_RANGE * toolkit::Sin(t / TILT_PERIOD_DIVISOR) + TILT_RANGE));
  swayAngle = static_cast<int16_t>(Trunc(SWAY_RANGE * toolkit::Sin(t + SWAY_PHASE) + SWAY_RANGE));
  spinAngle = static_cast<int16_t>(Trunc(SPIN_RANGE * toolkit::Cos(t / SPIN_PERIOD_DIVISOR)));
  zoom = static_cast<double>(ZOOM_RANGE * toolkit::Cos(t / ZOOM_PERIOD_DIVISOR + ZOOM_PHASE) +
                             ZOOM_MIDDLE);
}

}  // namespace

void SetUpScene() {
  drawPage = 0;
  drawPageOffset = 0;
  sceneTime = 0.0;
  tiltAngle = swayAngle = spinAngle = 0;
  zoom = 0.0;
  floorLevel = 0.0;
  treeOriginX = treeOriginY = 0;

  modex::SetModeXEx(SCREEN_MODE, SCREEN_WIDTH, SCREEN_HEIGHT, PAGE_COUNT);  // cannot fail
  SetGreys();

  turnStep = TURN_STEP;
  maxBranches = MAX_BRANCHES;
  branchSpread = BRANCH_SPREAD;
  PlantTrunk();
  GrowTree();
  BuildTreePoints();

  ResetFloor();
  shownPoints = 0;
  scrollCounter = 0;
}

bool RunFrame() {
  // Show the page finished in the previous frame (in frame 1 the blank page 1), clear the other.
  modex::SetDisplayPage(static_cast<int16_t>(1 - drawPage));
  modex::ClearPage(0);
  drawPageOffset = static_cast<int16_t>(PAGE_BYTES * drawPage);

  MoveScene();
  SetFloorRamp();
  TransformFloor();
  DrawFloor();

  treeOriginX = floorScreen[FLOOR_ANCHOR].x;
  treeOriginY = floorScreen[FLOOR_ANCHOR].y;
  if (4 * quarterCount > shownPoints)
    shownPoints = static_cast<int16_t>(shownPoints + GROWTH_PER_FRAME);
  DrawPointTree(0, shownPoints, TREE_COLOUR_BASE);

  scrollCounter = static_cast<int16_t>(scrollCounter + 1);
  DrawTitleColumn();

  drawPage = static_cast<int16_t>(1 - drawPage);
  modex::SetActivePage(drawPage);

  return scrollCounter >= FRAME_COUNT;
}

void RunPointTree() {
  SetUpScene();
  parts::RunFrames(RunFrame);
}

}  // namespace point_tree
