// SPDX-License-Identifier: MIT
// The point tree part on the headless machine: frame count and ESC, the palettes, the floor and
// its ramp, the tree's walk, 3D points, colours and clipping, and the rising letter column.
#include "parts/point_tree/point_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "modex/modex.h"
#include "modex/vga.h"
#include "parts/frame_loop.h"
#include "parts/work_buffers.h"
#include "platform/pc.h"
#include "program_fixture.h"
#include "toolkit3d/numbers.h"

namespace {

using namespace point_tree;

// Pixel (x, y) of page `page` of the 320 x 200 layout.
uint8_t PagePixel(int page, int x, int y) {
  return vga::Plane(x % 4, static_cast<uint16_t>(page * PAGE_BYTES + y * BYTES_PER_ROW + x / 4));
}

// The page the frame that just ended drew on.
int DrawnPage() { return 1 - drawPage; }

// A copy of the whole video memory, to see that nothing at all was written.
std::vector<uint8_t> Snapshot() { return {vga::Memory(), vga::Memory() + 4 * vga::MEMORY_WINDOW}; }

struct Box {
  int left = 1000, top = 1000, right = -1, bottom = -1;
  int count = 0;
  void Add(int x, int y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
    ++count;
  }
};

// The pixels of page `page` that are not 0.
Box DrawnBox(int page) {
  Box box;
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < SCREEN_WIDTH; ++x) {
      if (PagePixel(page, x, y) != 0) box.Add(x, y);
    }
  }
  return box;
}

class PointTreeTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override { Start({}); }

  static void Start(pc::HostOptions options) {
    options.soundCard = false;
    StartProgram(options);
    TakeWorkBuffers();
  }

  // Set-up, then frames until the part would leave its loop; returns the number of frames.
  static int RunAllFrames(int limit = 100000) { return RunPartFrames(SetUpScene, RunFrame, limit); }

  // A mode set and a cleared page 0 to draw single elements on.
  static void BlankScreen() {
    modex::SetModeXEx(SCREEN_MODE, SCREEN_WIDTH, SCREEN_HEIGHT, PAGE_COUNT);
    drawPage = 0;
    drawPageOffset = 0;
  }
};

// ---------------------------------------------------------------------------------------------
// Frames, end and ESC

TEST_F(PointTreeTest, RunsExactly1150FramesOneFlipEachAtTheRefreshRate) {
  EXPECT_EQ(RunAllFrames(), FRAME_COUNT);
  EXPECT_EQ(modex::FlipCount(), 1150u);
  EXPECT_EQ(modex::LastFlipRetrace() - modex::FirstFlipRetrace() + 1, 1150u);
  EXPECT_EQ(scrollCounter, 1150);
}

TEST_F(PointTreeTest, RunPointTreeLeavesThePartsModeSet) {
  RunPointTree();
  EXPECT_EQ(scrollCounter, 1150);
  EXPECT_EQ(modex::modeX.bytesPerRow, 80);
  EXPECT_EQ(modex::modeX.pageCount, 2);
  EXPECT_TRUE(vga::GraphicsMode());
}

TEST_F(PointTreeTest, EscHeldFromTheStartEndsAfterFrame1HavingShownOnlyTheBlankPage1) {
  pc::HostOptions options;
  options.holdEscFrom = 1;
  Start(options);
  SetUpScene();
  modex::ResetFlipStats();
  const bool ended = parts::RunOneFrame(RunFrame);
  EXPECT_TRUE(ended);
  EXPECT_EQ(modex::FlipCount(), 1u);
  EXPECT_EQ(scrollCounter, 1);
  // On display: page 1, untouched since the mode set cleared it.
  EXPECT_EQ(vga::StartAddress(), PAGE_BYTES);
  auto picture = std::make_unique<pc::Picture>();
  vga::ScanOut(*picture);
  ASSERT_TRUE(picture->graphics);
  ASSERT_EQ(picture->width, 320);
  const uint8_t* begin = picture->pixels;
  const uint8_t* end = begin + picture->width * picture->height;
  EXPECT_TRUE(std::all_of(begin, end, [](uint8_t p) { return p == 0; }));
  EXPECT_EQ(DrawnBox(1).count, 0);
  // Frame 1 itself was drawn on page 0.
  EXPECT_GT(DrawnBox(0).count, 0);
}

TEST_F(PointTreeTest, EscSeenInALaterFrameEndsThatFrame) {
  pc::HostOptions options;
  options.holdEscFrom = 400;
  Start(options);
  const int frames = RunAllFrames();
  EXPECT_EQ(static_cast<uint32_t>(frames), 400 - modex::FirstFlipRetrace() + 1);
  EXPECT_LT(frames, 1150);
}

// ---------------------------------------------------------------------------------------------
// Palettes

TEST_F(PointTreeTest, GreysAreFourFifthsOfTheEntryAndEntry80ShowsBlack) {
  SetUpScene();
  for (int i = GREY_FIRST; i <= GREY_LAST; ++i) {
    const int v = (i * 4 / 5) & 63;  // Trunc(i / 1.25); 64 keeps its low 6 bits: 0
    const vga::DacColour c = vga::DacEntry(i);
    EXPECT_EQ(c.red, v) << i;
    EXPECT_EQ(c.green, v) << i;
    EXPECT_EQ(c.blue, v) << i;
  }
  EXPECT_EQ(vga::DacEntry(79).red, 63);
  EXPECT_EQ(vga::DacEntry(80).red, 0);
}

TEST_F(PointTreeTest, FloorRampFollowsTheTiltAndNeverReachesItsCap) {
  BlankScreen();
  struct Case {
    int16_t tilt;
    int firstBlue, lastBlue;  // entries 81 and 154 as the DAC shows them
  };
  // The level after k steps is k * tilt / 170; the entry is Trunc(level) + 81, of which the DAC
  // keeps the low 6 bits (81 shows as 17).
  const Case cases[] = {{0, 17, 17}, {50, 17, 17 + 74 * 50 / 170}, {100, 17, 17 + 74 * 100 / 170}};
  for (const Case& c : cases) {
    tiltAngle = c.tilt;
    SetFloorRamp();
    EXPECT_EQ(vga::DacEntry(81).blue, c.firstBlue) << c.tilt;
    EXPECT_EQ(vga::DacEntry(154).blue, c.lastBlue) << c.tilt;
    EXPECT_LT(floorLevel, 44.0) << c.tilt;
    for (int i = 81; i <= 154; ++i) {
      EXPECT_EQ(vga::DacEntry(i).red, 0);
      EXPECT_EQ(vga::DacEntry(i).green, 0);
      if (i > 81) {
        EXPECT_GE(vga::DacEntry(i).blue, vga::DacEntry(i - 1).blue) << i;
      }
    }
  }
  // Entries beyond the ramp keep what the mode set left.
  const vga::DacColour before = vga::DacEntry(155);
  tiltAngle = 100;
  SetFloorRamp();
  EXPECT_EQ(vga::DacEntry(155).blue, before.blue);
}

TEST_F(PointTreeTest, OverTheWholeRunTheMotionStaysInItsRangesAndTheRampBelowItsCap) {
  SetUpScene();
  int16_t minTilt = 1000, maxTilt = -1000, minSway = 1000, maxSway = -1000;
  int16_t minSpin = 1000, maxSpin = -1000;
  double minZoom = 10, maxZoom = 0, maxLevel = 0;
  for (int frame = 1; frame <= FRAME_COUNT; ++frame) {
    RunFrame();
    minTilt = std::min(minTilt, tiltAngle);
    maxTilt = std::max(maxTilt, tiltAngle);
    minSway = std::min(minSway, swayAngle);
    maxSway = std::max(maxSway, swayAngle);
    minSpin = std::min(minSpin, spinAngle);
    maxSpin = std::max(maxSpin, spinAngle);
    minZoom = std::min(minZoom, zoom);
    maxZoom = std::max(maxZoom, zoom);
    maxLevel = std::max(maxLevel, floorLevel);
  }
  EXPECT_GE(minTilt, 0);
  EXPECT_LE(maxTilt, 100);
  EXPECT_GE(minSway, 0);
  EXPECT_LE(maxSway, 20);
  EXPECT_GE(minSpin, -320);
  EXPECT_LE(maxSpin, 320);
  EXPECT_GE(minZoom, 0.6);
  EXPECT_LE(maxZoom, 1.4);
  EXPECT_LT(maxLevel, 44.0);
  // 46 units of scene time: the tilt and the sway have gone through their whole swing (the
  // sine never reaches 1 exactly, so the sway tops out at 19).
  EXPECT_EQ(minSway, 0);
  EXPECT_EQ(maxSway, 19);
  EXPECT_LT(minTilt, 5);
  EXPECT_GT(maxTilt, 95);
}

TEST_F(PointTreeTest, Frame1MovesTheSceneByOneStep) {
  SetUpScene();
  RunFrame();
  EXPECT_EQ(sceneTime, static_cast<double>(0.04L));
  // t = 0.04: 50 sin(0.01) + 50 = 50.5; 10 sin(3.04) + 10 = 11.01; 320 cos(0.01) = 319.98;
  // 0.4 cos(3.0057) + 1 = 0.604.
  EXPECT_EQ(tiltAngle, 50);
  EXPECT_EQ(swayAngle, 11);
  EXPECT_EQ(spinAngle, 319);
  EXPECT_NEAR(zoom, 0.604, 0.001);
}

// ---------------------------------------------------------------------------------------------
// Floor

TEST_F(PointTreeTest, SeenEdgeOnAllFloorPointsLandOnRow160) {
  ResetFloor();
  for (int16_t spin : {0, 1, 90, -200, 319, -319}) {
    for (double z : {0.6, 1.0, 1.4}) {
      tiltAngle = 0;
      swayAngle = 0;
      spinAngle = spin;
      zoom = z;
      TransformFloor();
      for (int k = 0; k < FLOOR_POINT_COUNT; ++k) {
        EXPECT_EQ(floorScreen[k].y, 160) << "spin " << spin << " zoom " << z << " point " << k;
      }
    }
  }
}

TEST_F(PointTreeTest, UnturnedFloorPointsProjectAcrossTheCentreColumn) {
  ResetFloor();
  tiltAngle = swayAngle = spinAngle = 0;
  zoom = 1.0;
  TransformFloor();
  // Depth y - 220, screen x = -220 x / depth + 160.
  struct Expect {
    int k;
    int16_t x;
  };
  // Point 0 at depth -320: 160 - 68.75; point 1 at -120: 160 - 183.3 (off the page).
  const Expect expect[] = {{0, 91}, {1, -23}, {2, 343}, {3, 228}, {4, 160}};
  for (const Expect& e : expect) EXPECT_EQ(floorScreen[e.k].x, e.x) << e.k;
}

TEST_F(PointTreeTest, FloorRowsTakeTheRampEntryOfTheirScreenRow) {
  SetUpScene();
  for (int frame = 1; frame <= 800; ++frame) RunFrame();
  const int page = DrawnPage();
  int floorPixels = 0;
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < SCREEN_WIDTH; ++x) {
      const uint8_t p = PagePixel(page, x, y);
      if (p < FLOOR_RAMP_FIRST) continue;  // background, tree or letters
      ++floorPixels;
      ASSERT_EQ(p, FLOOR_COLOUR + 8 * y / 25) << x << ", " << y;
    }
  }
  EXPECT_GT(floorPixels, 5000);
}

TEST_F(PointTreeTest, QuarterTurnsMoveTheFloorPointsAsTheirAxesSay) {
  struct Case {
    const char* turn;
    int16_t spin, sway, tilt;
    ScreenPoint expect[FLOOR_POINT_COUNT];
  };
  // Angle index 180 is a quarter turn (its cosine, 1.8e-9, vanishes in every Round). Spin:
  // (x, y) -> (-y, x), depth x - 220. Sway: x -> 0, z -> -x, the square's x becomes the screen's
  // height. Tilt: the square stands face on at depth -220, its y down the screen.
  const Case cases[] = {
      {"spin", 180, 0, 0, {{228, 160}, {91, 160}, {-23, 160}, {343, 160}, {130, 160}}},
      {"sway", 0, 180, 0, {{160, 228}, {160, 343}, {160, -23}, {160, 91}, {160, 160}}},
      {"tilt", 0, 0, 180, {{60, 60}, {60, 260}, {260, 260}, {260, 60}, {160, 190}}},
  };
  ResetFloor();
  for (const Case& c : cases) {
    spinAngle = c.spin;
    swayAngle = c.sway;
    tiltAngle = c.tilt;
    zoom = 1.0;
    TransformFloor();
    for (int k = 0; k < FLOOR_POINT_COUNT; ++k) {
      EXPECT_EQ(floorScreen[k].x, c.expect[k].x) << c.turn << " point " << k;
      EXPECT_EQ(floorScreen[k].y, c.expect[k].y) << c.turn << " point " << k;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Tree: walk and 3D points

TEST_F(PointTreeTest, TheWalkHas1547PointsAndTheTreeUses386Steps) {
  SetUpScene();
  EXPECT_EQ(treePointCount, 1547);
  EXPECT_EQ(quarterCount, 386);
}

TEST_F(PointTreeTest, TheTrunkRunsStraightAlongNegativeYFor61Steps) {
  SetUpScene();
  for (int k = 0; k < 61; ++k) {
    EXPECT_EQ(parts::intBufferA[k], 0) << k;
    EXPECT_EQ(parts::intBufferB[k], -(k + 1)) << k;
  }
  // With a single branch allowed, the walk ends at the trunk's first fork: just those 61 points.
  maxBranches = 1;
  GrowTree();
  EXPECT_EQ(treePointCount, 61);
  const BranchRecord trunk = LoadBranch(0);
  EXPECT_EQ(trunk.heading, TRUNK_HEADING + TURN_STEP);
  EXPECT_EQ(trunk.length, 40);
  EXPECT_NEAR(trunk.y, -61.0, 1e-4);
}

TEST_F(PointTreeTest, AtTheFirstForkTheTrunkTurnsAndANewBranchLeavesAtTheSpread) {
  SetUpScene();
  // Two branches: the trunk forks after 61 steps and the new branch starts at its position;
  // from the next pass on both move, trunk first, until the trunk forks again 41 passes later.
  maxBranches = 2;
  GrowTree();
  EXPECT_EQ(treePointCount, 61 + 2 * 41);
  // The trunk now heads 100 degrees, the branch 90 + 10 + 50 = 150, both with segments of 40.
  // One step from (0, -61): the trunk to (0.17, -61.98), the branch to (0.87, -61.5000005).
  const int16_t expect[][2] = {{0, -62}, {1, -62}};
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(parts::intBufferA[61 + k], expect[k][0]) << k;
    EXPECT_EQ(parts::intBufferB[61 + k], expect[k][1]) << k;
  }
  // After 41 steps: the trunk at (7.12, -101.38), the branch at (35.51, -81.50002).
  EXPECT_EQ(parts::intBufferA[141], 7);
  EXPECT_EQ(parts::intBufferB[141], -101);
  EXPECT_EQ(parts::intBufferA[142], 36);
  EXPECT_EQ(parts::intBufferB[142], -82);
  // Both forked in that last pass: 26-step segments, each turned by another 10 degrees.
  const BranchRecord trunk = LoadBranch(0), branch = LoadBranch(1);
  EXPECT_EQ(trunk.heading, 110);
  EXPECT_EQ(trunk.length, 26);
  EXPECT_EQ(trunk.remaining, 26);
  EXPECT_EQ(branch.heading, 160);
  EXPECT_EQ(branch.length, 26);
  EXPECT_EQ(branch.remaining, 26);
}

TEST_F(PointTreeTest, BranchRecordsArePacked22ByteRecordsInTheSharedBuffer) {
  const BranchRecord b{-3, 7, 140, 1.25, -2.5};
  StoreBranch(2, b);
  int16_t heading = 0;
  double y = 0;
  std::memcpy(&heading, parts::recordBuffer + 2 * 22 + 4, 2);
  std::memcpy(&y, parts::recordBuffer + 2 * 22 + 14, 8);
  EXPECT_EQ(heading, 140);
  EXPECT_EQ(y, -2.5);
  const BranchRecord back = LoadBranch(2);
  EXPECT_EQ(back.length, -3);
  EXPECT_EQ(back.remaining, 7);
  EXPECT_EQ(back.x, 1.25);
}

TEST_F(PointTreeTest, BuildTreePointsWritesIndices0To1547AsFourTurnedCopies) {
  SetUpScene();
  constexpr int16_t UNTOUCHED = -32000;
  std::fill(parts::pointX, parts::pointX + parts::POINT_COUNT, UNTOUCHED);
  std::fill(parts::pointY, parts::pointY + parts::POINT_COUNT, UNTOUCHED);
  std::fill(parts::pointZ, parts::pointZ + parts::POINT_COUNT, UNTOUCHED);
  BuildTreePoints();
  for (int i = 0; i < parts::POINT_COUNT; ++i) {
    const bool written = i <= 1547;
    ASSERT_EQ(parts::pointX[i] != UNTOUCHED, written) << i;
    ASSERT_EQ(parts::pointY[i] != UNTOUCHED, written) << i;
    ASSERT_EQ(parts::pointZ[i] != UNTOUCHED, written) << i;
  }
  for (int i = 0; i <= 386; ++i) {
    const int16_t* x = parts::pointX + 4 * i;
    const int16_t* y = parts::pointY + 4 * i;
    const int16_t* z = parts::pointZ + 4 * i;
    const int16_t a = x[0], c = z[0];
    // Copy 0 (a, y, c), 1 (c, y, a), 2 (-a, y, c), 3 (c, y, -a), all at the walk's height.
    ASSERT_EQ(x[1], c);
    ASSERT_EQ(z[1], a);
    ASSERT_EQ(x[2], -a);
    ASSERT_EQ(z[2], c);
    ASSERT_EQ(x[3], c);
    ASSERT_EQ(z[3], -a);
    for (int k = 0; k < 4; ++k) ASSERT_EQ(y[k], parts::intBufferB[i]);
    // The wobble lies within the radius 386 / 50 - i / 50.
    const double r = (386 - i) / 50.0;
    ASSERT_LE(std::abs(a - parts::intBufferA[i]), r + 1e-9) << i;
    ASSERT_LE(std::abs(c), r + 1e-9) << i;
  }
  // Step 0: sin 0 = 0, cos 0 = 1: a = 0, c = Trunc(7.72) = 7. The last step has no wobble.
  EXPECT_EQ(parts::pointX[0], 0);
  EXPECT_EQ(parts::pointZ[0], 7);
  EXPECT_EQ(parts::pointX[4 * 386], parts::intBufferA[386]);
  EXPECT_EQ(parts::pointZ[4 * 386], 0);
}

TEST_F(PointTreeTest, TheTreeGainsThreePointsAFrameAndIsCompleteFromFrame515) {
  SetUpScene();
  for (int frame = 1; frame <= 600; ++frame) {
    RunFrame();
    if (frame < 515) {
      ASSERT_EQ(shownPoints, 3 * frame) << frame;
    } else {
      ASSERT_EQ(shownPoints, 1545) << frame;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Tree: projection, colour and clipping

TEST_F(PointTreeTest, PointColourIsTheBasePlusDepthShiftedRightByTwo) {
  BlankScreen();
  tiltAngle = swayAngle = spinAngle = 0;
  zoom = 1.0;
  treeOriginX = 100;
  treeOriginY = 50;
  struct Case {
    int16_t z;  // unturned, the point's depth d is its z
    int16_t base;
    uint8_t colour;
  };
  const Case cases[] = {
      {0, 40, 40},  {3, 40, 40},  {4, 40, 41},   {-1, 40, 39}, {-4, 40, 39},
      {-5, 40, 38}, {144, 4, 40}, {-144, 40, 4}, {-4, 0, 255}, {-8, 256 + 7, 5},
  };
  for (const Case& c : cases) {
    parts::pointX[0] = 0;
    parts::pointY[0] = 0;
    parts::pointZ[0] = c.z;
    modex::ClearPage(0);
    DrawPointTree(0, 0, c.base);
    EXPECT_EQ(PagePixel(0, 100, 50), c.colour) << "d " << c.z << " base " << c.base;
  }
}

TEST_F(PointTreeTest, PointsProjectInPerspectiveAroundTheTreeOrigin) {
  BlankScreen();
  tiltAngle = swayAngle = spinAngle = 0;
  zoom = 1.0;
  treeOriginX = 160;
  treeOriginY = 100;
  // x right, the tree's y up the screen (more negative is higher), z toward the viewer.
  const int16_t pts[][3] = {{10, 0, 0}, {0, -20, 0}, {0, -20, 110}, {-30, 0, -110}};
  const int expect[][2] = {{170, 100}, {160, 80}, {160, 60}, {160 - 30 * 220 / 330, 100}};
  for (int i = 0; i < 4; ++i) {
    parts::pointX[i] = pts[i][0];
    parts::pointY[i] = pts[i][1];
    parts::pointZ[i] = pts[i][2];
  }
  DrawPointTree(0, 3, 40);
  for (const auto& e : expect) EXPECT_NE(PagePixel(0, e[0], e[1]), 0) << e[0] << ", " << e[1];
  EXPECT_EQ(DrawnBox(0).count, 4);
}

TEST_F(PointTreeTest, QuarterTurnsMoveTheTreePointsAsTheirAxesSay) {
  struct Point {
    int16_t x, y, z;
    int sx, sy;
    uint8_t colour;  // 40 + floor(d / 4)
  };
  struct Case {
    const char* turn;
    int16_t spin, sway, tilt;
    Point points[2];
  };
  // Angle index 180 is a quarter turn. Spin: r = -z, g = x, so d = x. Sway: v = y, w = -x, the
  // tree's x becomes the screen's height. Tilt: d = -y, h = z.
  const Case cases[] = {
      {"spin", 180, 0, 0, {{0, -20, 10, 90, 80, 40}, {-110, 0, 33, 78, 100, 12}}},
      {"sway", 0, 180, 0, {{10, -20, 0, 80, 90, 40}, {0, 11, 110, 122, 100, 67}}},
      {"tilt", 0, 0, 180, {{10, 0, 30, 110, 130, 40}, {22, 110, -33, 114, 78, 12}}},
  };
  BlankScreen();
  treeOriginX = 100;
  treeOriginY = 100;
  zoom = 1.0;
  for (const Case& c : cases) {
    modex::ClearPage(0);
    spinAngle = c.spin;
    swayAngle = c.sway;
    tiltAngle = c.tilt;
    for (int k = 0; k < 2; ++k) {
      parts::pointX[k] = c.points[k].x;
      parts::pointY[k] = c.points[k].y;
      parts::pointZ[k] = c.points[k].z;
    }
    DrawPointTree(0, 1, TREE_COLOUR_BASE);
    for (const Point& p : c.points) {
      EXPECT_EQ(PagePixel(0, p.sx, p.sy), p.colour) << c.turn << " at " << p.sx << ", " << p.sy;
    }
    EXPECT_EQ(DrawnBox(0).count, 2) << c.turn;
  }
}

TEST_F(PointTreeTest, ARangeIsDrawnAsItsPointsOneAfterAnotherInIndexOrder) {
  BlankScreen();
  // Unturned, every point (0, 0, z) lands on the tree origin with the grey of its depth z: the
  // pixel there shows the point drawn last.
  tiltAngle = swayAngle = spinAngle = 0;
  zoom = 1.0;
  treeOriginX = 50;
  treeOriginY = 60;
  constexpr int COUNT = 300;
  for (int i = 0; i < COUNT; ++i) {
    parts::pointX[i] = 0;
    parts::pointY[i] = 0;
    parts::pointZ[i] = static_cast<int16_t>(4 * ((i * 37) % 31) - 60);
  }
  const int16_t ranges[][2] = {{0, 0}, {0, 62}, {0, 63}, {0, 64}, {5, 130}, {63, 64}, {100, 299}};
  for (const auto& range : ranges) {
    modex::ClearPage(0);
    DrawPointTree(range[0], range[1], 100);
    EXPECT_EQ(PagePixel(0, 50, 60), 100 + (parts::pointZ[range[1]] >> 2))
        << range[0] << ".." << range[1];
  }
  // An empty range draws nothing.
  modex::ClearPage(0);
  DrawPointTree(10, 9, 100);
  EXPECT_EQ(DrawnBox(0).count, 0);

  // The grown tree at a turned frame: one call over a range that starts and ends inside the
  // batches gives the page that drawing its points one by one gives.
  SetUpScene();
  tiltAngle = 63;
  swayAngle = 7;
  spinAngle = -211;
  zoom = 1.23;
  treeOriginX = 161;
  treeOriginY = 150;
  modex::SetActivePage(0);
  modex::ClearPage(0);
  modex::SetActivePage(1);
  modex::ClearPage(0);
  drawPageOffset = 0;
  DrawPointTree(17, 1500, TREE_COLOUR_BASE);
  drawPageOffset = static_cast<int16_t>(PAGE_BYTES);
  for (int16_t i = 17; i <= 1500; ++i) DrawPointTree(i, i, TREE_COLOUR_BASE);
  int differences = 0;
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < SCREEN_WIDTH; ++x) differences += PagePixel(0, x, y) != PagePixel(1, x, y);
  }
  EXPECT_EQ(differences, 0);
  EXPECT_GT(DrawnBox(0).count, 500);
}

TEST_F(PointTreeTest, PixelsOffThePageAreDroppedNotWrapped) {
  BlankScreen();
  const std::vector<uint8_t> before = Snapshot();
  const int16_t off[][2] = {{-1, 0},  {320, 0},    {320, 199}, {0, -1},
                            {0, 200}, {-32768, 5}, {5, 32767}, {400, 100}};
  for (const auto& p : off) PutPixelOnPage(p[0], p[1], 9);
  EXPECT_TRUE(Snapshot() == before);
  // The corners of the page are on it.
  PutPixelOnPage(0, 0, 9);
  PutPixelOnPage(319, 199, 9);
  EXPECT_EQ(PagePixel(0, 0, 0), 9);
  EXPECT_EQ(PagePixel(0, 319, 199), 9);
  EXPECT_EQ(DrawnBox(0).count, 2);

  // A projected point beyond the right edge is dropped too.
  modex::ClearPage(0);
  tiltAngle = swayAngle = spinAngle = 0;
  zoom = 1.0;
  treeOriginX = 315;
  treeOriginY = 0;
  parts::pointX[0] = 10;
  parts::pointY[0] = parts::pointZ[0] = 0;
  const std::vector<uint8_t> cleared = Snapshot();
  DrawPointTree(0, 0, 40);
  EXPECT_TRUE(Snapshot() == cleared);
}

TEST_F(PointTreeTest, PixelsGoToThePageAtDrawPageOffsetWithTheLowByteOfTheColour) {
  BlankScreen();
  modex::SetActivePage(0);
  drawPageOffset = static_cast<int16_t>(PAGE_BYTES);
  for (int x = 0; x < 8; ++x) PutPixelOnPage(static_cast<int16_t>(100 + x), 20, 0x100 + x + 1);
  for (int x = 0; x < 8; ++x) {
    EXPECT_EQ(PagePixel(1, 100 + x, 20), x + 1) << x;
    EXPECT_EQ(PagePixel(0, 100 + x, 20), 0) << x;
  }
  EXPECT_EQ(DrawnBox(1).count, 8);
  EXPECT_EQ(DrawnBox(0).count, 0);
}

TEST_F(PointTreeTest, TheGrownTreeIsDrawnInTheGreysOfEntries4To75) {
  SetUpScene();
  for (int frame = 1; frame <= 600; ++frame) RunFrame();
  // Redraw the tree alone on a cleared page with this frame's angles.
  modex::SetActivePage(0);
  modex::ClearPage(0);
  drawPageOffset = 0;
  DrawPointTree(0, shownPoints, TREE_COLOUR_BASE);
  const Box box = DrawnBox(0);
  EXPECT_GT(box.count, 500);  // 1546 points, many on the same pixel
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < SCREEN_WIDTH; ++x) {
      const uint8_t p = PagePixel(0, x, y);
      if (p != 0) {
        ASSERT_TRUE(p >= 4 && p <= 75) << int{p} << " at " << x << ", " << y;
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Rising title

TEST_F(PointTreeTest, TheFEntersAtTheBottomInFrame91AndTheNLeavesTheTopInFrame1030) {
  BlankScreen();
  struct Case {
    int16_t frame;
    bool drawn;
    int top, bottom;  // rows the drawing must lie in
  };
  const Case cases[] = {
      {1, false, 0, 0},    {90, false, 0, 0},   {91, true, 190, 199},
      {1029, true, 0, 10}, {1030, false, 0, 0}, {1150, false, 0, 0},
  };
  for (const Case& c : cases) {
    modex::ClearPage(0);
    scrollCounter = c.frame;
    sceneTime = c.frame * 0.04;
    DrawTitleColumn();
    const Box box = DrawnBox(0);
    EXPECT_EQ(box.count > 0, c.drawn) << "frame " << c.frame;
    if (!c.drawn) continue;
    EXPECT_GE(box.top, c.top) << "frame " << c.frame;
    EXPECT_LE(box.bottom, c.bottom) << "frame " << c.frame;
    EXPECT_GE(box.left, 270) << "frame " << c.frame;
    EXPECT_LE(box.right, 310) << "frame " << c.frame;
  }
  EXPECT_EQ(LetterRow(11), 300 - 1150);
  scrollCounter = 91;
  EXPECT_EQ(LetterRow(11), 209);
}

TEST_F(PointTreeTest, SpacesDrawNothingButKeepTheirSlot) {
  BlankScreen();
  // Position 14 is the blank after "FOR": with the column scrolled by 290 its slot is row 100,
  // the "R" before it at row 70 and the "P" after it at row 130.
  scrollCounter = 290;
  sceneTime = 0;
  ASSERT_EQ(SCROLL_TEXT[13], ' ');
  ASSERT_EQ(LetterRow(14), 100);
  DrawTitleColumn();
  auto rowHasLetter = [](int y) {
    for (int x = 250; x < SCREEN_WIDTH; ++x) {
      if (PagePixel(0, x, y) != 0) return true;
    }
    return false;
  };
  for (int y = 88; y <= 112; ++y) EXPECT_FALSE(rowHasLetter(y)) << y;
  EXPECT_TRUE(rowHasLetter(70));
  EXPECT_TRUE(rowHasLetter(130));
}

TEST_F(PointTreeTest, EachLetterTurnsAboutTheVerticalAxisByItsOwnPhaseAndTakesItsGrey) {
  BlankScreen();
  // Scrolled by 200: the "F" (position 11) at row 100, the "O" at 130, the "R" at 160. At this
  // time the F's phase 11 / 3 + t is a quarter turn: it faces the viewer (spin 0, grey 70); the
  // O and the R are a third and two thirds of a radian further: spins -117 and -222, greys
  // Trunc(20 cos(-1.95)) + 50 = 43 and Trunc(20 cos(-3.7)) + 50 = 34.
  scrollCounter = 200;
  sceneTime = 1.5707963267948966 - 11.0 / 3.0;
  DrawTitleColumn();
  struct Slot {
    int row;
    uint8_t grey;
  };
  const Slot slots[] = {{100, 70}, {130, 43}, {160, 34}};
  int widths[3] = {};
  for (int s = 0; s < 3; ++s) {
    Box box;
    for (int y = slots[s].row - 14; y <= slots[s].row + 14; ++y) {
      for (int x = 0; x < SCREEN_WIDTH; ++x) {
        const uint8_t p = PagePixel(0, x, y);
        if (p == 0) continue;
        box.Add(x, y);
        ASSERT_EQ(p, slots[s].grey) << "slot " << slots[s].row << " at " << x << ", " << y;
      }
    }
    ASSERT_GT(box.count, 0) << slots[s].row;
    widths[s] = box.right - box.left + 1;
    // Turning about the vertical axis keeps the height: each letter spans its slot's rows.
    EXPECT_GE(box.bottom - box.top + 1, 10) << slots[s].row;
  }
  // Face on the F is widest; the R, turned 111 degrees, is seen at 0.36 of its width.
  EXPECT_GT(widths[0], widths[2]);
  EXPECT_EQ(DrawnBox(0).count, [&] {
    int n = 0;
    for (int y = 86; y <= 174; ++y) {
      for (int x = 0; x < SCREEN_WIDTH; ++x) n += PagePixel(0, x, y) != 0;
    }
    return n;
  }());
}

TEST_F(PointTreeTest, LetterGreysStayIn30To70AndFollowTheTurn) {
  struct Case {
    int16_t spin;
    int16_t colour;
  };
  // Trunc(20 cos(spin / 60)) + 50: spin 0 faces the viewer; the cosine never reaches -1 at a
  // whole spin, so the darkest is 31.
  const Case cases[] = {{0, 70}, {360, 69}, {-360, 69}, {94, 50}, {188, 31}, {-188, 31}};
  for (const Case& c : cases) EXPECT_EQ(LetterColour(c.spin), c.colour) << c.spin;
  for (int spin = -360; spin <= 360; ++spin) {
    const int16_t colour = LetterColour(static_cast<int16_t>(spin));
    ASSERT_GE(colour, 30);
    ASSERT_LE(colour, 70);
  }
}

}  // namespace
