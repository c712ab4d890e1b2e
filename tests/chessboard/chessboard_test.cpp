// SPDX-License-Identifier: MIT
// The chessboard part on the headless machine: its length on the BIOS clock, the fades and the
// other palette facts, the board and cube geometry, the inset window, the credit windows, ESC
// and the heap blocks of the set-up.
#include "parts/chessboard/chessboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "modex/modex.h"
#include "modex/vga.h"
#include "parts/frame_loop.h"
#include "platform/pc.h"
#include "program_fixture.h"
#include "toolkit3d/numbers.h"

namespace {

using namespace chessboard;

constexpr int BYTES_PER_ROW = 80;

// Pixel (x, y) of page `page` of the 320 x 200 layout (planes interleaved in the model).
uint8_t PagePixel(int page, int x, int y) {
  return vga::Memory()[4 * (page * toolkit::PAGE_BYTES_200 + y * BYTES_PER_ROW) + x];
}

// The page the frame that just ended drew on.
int DrawnPage() { return partDisplayPage; }

// A DAC value the part never writes, to see which entries a step writes.
constexpr vga::DacColour MARK = {63, 0, 7};
void MarkEntries(int first, int last) {
  for (int i = first; i <= last; ++i) modex::SetPaletteEntry(i, MARK.red, MARK.green, MARK.blue);
}
bool Marked(int i) {
  const vga::DacColour c = vga::DacEntry(i);
  return c.red == MARK.red && c.green == MARK.green && c.blue == MARK.blue;
}
bool IsColour(int i, int red, int green, int blue) {
  const vga::DacColour c = vga::DacEntry(i);
  return c.red == red && c.green == green && c.blue == blue;
}

class ChessboardTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override { Start({}); }
  void TearDown() override {
    ReleaseBlocks();
    pc::StopHost(0);
  }

  static void Start(pc::HostOptions options) {
    ReleaseBlocks();
    options.soundCard = false;
    StartProgram(options);
  }

  // The part keeps its two blocks for the rest of the program; each test is a program of its own.
  static void ReleaseBlocks() {
    pc::FreeMem(chessPoints, CHESS_POINTS_BYTES);
    pc::FreeMem(chessEdges, CHESS_EDGES_BYTES);
    chessPoints = nullptr;
    chessEdges = nullptr;
    cubeRenderer.polygonPoints = nullptr;
    cubeRenderer.polygonEdges = nullptr;
  }

  // The part's set-up as a program would run it once: the blocks of an earlier one released.
  static void FreshScene() {
    ReleaseBlocks();
    SetUpScene();
  }

  // Set-up, then frames until the part would leave its loop, calling `afterFrame(frame)` after
  // each; returns the number of frames.
  static int RunAllFrames(const std::function<void(int)>& afterFrame = nullptr) {
    FreshScene();
    modex::ResetFlipStats();
    return parts::RunFrames(RunFrame, [&afterFrame](int frame) {
      if (afterFrame) afterFrame(frame);
      return frame < 100000;
    });
  }

  // Angles 0 and zoom 1: the board lies flat, facing the eye, unscaled.
  static void FlatBoard() {
    boardAngleX = boardAngleY = boardAngleZ = 0;
    boardZoom = 1.0;
  }

  // A fresh scene with a flat board and the cube at the bottom of its bounce, drawn unturned with
  // the given fade level after marking entries first..last. Returns face 2's level before the
  // fade, Round(shade * 58 + 2).
  static int DrawUnturnedCube(int16_t fade, int first, int last = -1) {
    FreshScene();
    FlatBoard();
    fadeLevel = fade;
    bouncePhase = 0;
    PlaceBouncingCube();
    MarkEntries(first, last < 0 ? first : last);
    modex::SetActivePage(partDisplayPage);
    toolkit::SetRotation(cubeRenderer, 0, 0, 0);
    toolkit::RotateAndProject(cubeRenderer);
    cubeRenderer.centreX = bounceX;
    cubeRenderer.centreY = bounceY;
    cubeRenderer.pageOffset = DrawPageOffset();
    const int level = toolkit::Round(toolkit::ShadeFace(cubeRenderer, 2).shade * 58 + 2);
    toolkit::DrawObjectFaces(cubeRenderer);
    return level;
  }
};

// ---------------------------------------------------------------------------------------------
// Timeline

TEST_F(ChessboardTest, ThePartEndsInTheFirstFrameThatSees420Ticks) {
  std::vector<int32_t> ticks;
  const int frames = RunAllFrames([&](int) { ticks.push_back(ElapsedTicks()); });
  ASSERT_GE(frames, 2);
  EXPECT_GE(ticks.back(), PART_TICKS);
  EXPECT_LT(ticks[ticks.size() - 2], PART_TICKS);
  EXPECT_EQ(modex::FlipCount(), static_cast<uint32_t>(frames));
  // Paced by the retrace: about 70 frames a second for about 23 seconds.
  const long double seconds = frames * pc::RETRACE_PERIOD;
  EXPECT_NEAR(static_cast<double>(seconds), 420 / 18.2065, 0.1);
}

TEST_F(ChessboardTest, RunChessboardLeavesThePartsModeSet) {
  RunChessboard();
  EXPECT_GE(ElapsedTicks(), PART_TICKS);
  EXPECT_EQ(modex::modeX.bytesPerRow, 80);
  EXPECT_EQ(modex::modeX.pageCount, 2);
  EXPECT_TRUE(vga::GraphicsMode());
}

TEST_F(ChessboardTest, FadeInOneLevelAFrameThenFadeOutAfter400Ticks) {
  std::vector<int16_t> level;
  std::vector<int32_t> ticks;
  RunAllFrames([&](int) {
    level.push_back(fadeLevel);
    ticks.push_back(ElapsedTicks());
  });
  // Frame k (from 1) of the fade-in leaves 64 - k; the 100 ticks are far off when it ends.
  for (int k = 1; k <= 64; ++k) ASSERT_EQ(level[k - 1], 64 - k) << "frame " << k;
  ASSERT_LT(ticks[63], FADE_IN_BEFORE);
  // The fade-out starts in the frame after the first one that ended past 400 ticks (its test
  // comes before the frame's retrace wait) and climbs to 63.
  std::size_t firstPast400 = 0;
  while (ticks[firstPast400] <= FADE_OUT_AFTER) ++firstPast400;
  for (std::size_t f = 64; f <= firstPast400; ++f) ASSERT_EQ(level[f], 0) << "frame " << f + 1;
  for (std::size_t f = firstPast400 + 1; f < level.size(); ++f) {
    const int expected = std::min<int>(static_cast<int>(f - firstPast400), FADE_OUT_LIMIT);
    ASSERT_EQ(level[f], expected) << "frame " << f + 1;
  }
  EXPECT_EQ(level.back(), FADE_OUT_LIMIT);
}

TEST_F(ChessboardTest, EscEndsThePartAtTheEndOfItsFirstFrameWithoutFadeOut) {
  FreshScene();
  pc::DeliverKeyboardByte(pc::SCAN_ESC);
  EXPECT_TRUE(parts::RunOneFrame(RunFrame));
  EXPECT_EQ(fadeLevel, 63);
  // A press released before the frame ends is not seen.
  FreshScene();
  pc::DeliverKeyboardByte(pc::SCAN_ESC);
  pc::DeliverKeyboardByte(pc::SCAN_ESC | 0x80);
  EXPECT_FALSE(parts::RunOneFrame(RunFrame));
}

TEST_F(ChessboardTest, EscHeldFromLaterRetracesEndsTheFrameThatSawIt) {
  for (uint32_t escAt : {1u, 2u, 500u}) {
    pc::HostOptions options;
    options.holdEscFrom = escAt;
    Start(options);
    const int frames = RunAllFrames();
    const uint32_t first = modex::FirstFlipRetrace();
    const uint32_t expected = escAt <= first ? 1 : escAt - first + 1;
    EXPECT_EQ(static_cast<uint32_t>(frames), expected) << "ESC from retrace " << escAt;
  }
}

// ---------------------------------------------------------------------------------------------
// Palette

TEST_F(ChessboardTest, SetUpPaletteBlackThenTheGreyRampAndEntries0And255LeftAlone) {
  FreshScene();
  const uint8_t* bios = vga::DefaultPalette();
  EXPECT_TRUE(IsColour(0, bios[0], bios[1], bios[2]));
  EXPECT_TRUE(IsColour(255, bios[765], bios[766], bios[767]));
  for (int i = 1; i <= 194; ++i) EXPECT_TRUE(IsColour(i, 0, 0, 0)) << "entry " << i;
  struct Grey {
    int entry, level;
  };
  for (const Grey g : {Grey{195, 63}, Grey{196, 62}, Grey{225, 33}, Grey{253, 5}, Grey{254, 4}}) {
    EXPECT_TRUE(IsColour(g.entry, g.level, g.level, g.level)) << "entry " << g.entry;
  }
  for (int i = 1; i <= GREY_STEPS; ++i) {
    EXPECT_TRUE(IsColour(255 - i, i + 3, i + 3, i + 3)) << "entry " << 255 - i;
  }
}

TEST_F(ChessboardTest, BlueRampWritesFrameByFrame) {
  // For each frame of interest: which entries of 1..64 the frame writes, and with what.
  struct Case {
    int frame;
    std::function<void(int entry, bool written, vga::DacColour)> check;
  };
  const Case cases[] = {
      // Every value 1 - i is at most 0: nothing is written.
      {1, [](int i, bool written, vga::DacColour) { EXPECT_FALSE(written) << "entry " << i; }},
      // Only entry 1, with 1.
      {2,
       [](int i, bool written, vga::DacColour c) {
         EXPECT_EQ(written, i == 1) << "entry " << i;
         if (i == 1) {
           EXPECT_TRUE(c.red == 0 && c.green == 0 && c.blue == 1);
         }
       }},
      // The last fade-in step: entry i is 64 - i, down to entry 63 at 1; entry 64 never.
      {64,
       [](int i, bool written, vga::DacColour c) {
         EXPECT_EQ(written, i <= 63) << "entry " << i;
         if (i <= 63) {
           EXPECT_TRUE(c.red == 0 && c.green == 0 && c.blue == 64 - i) << "entry " << i;
         }
       }},
      // Faded in: no writes.
      {65, [](int i, bool written, vga::DacColour) { EXPECT_FALSE(written) << "entry " << i; }},
  };
  FreshScene();
  int frame = 0;
  for (const Case& c : cases) {
    while (frame < c.frame - 1) {
      RunFrame();
      ++frame;
    }
    MarkEntries(1, 64);
    RunFrame();
    ++frame;
    for (int i = 1; i <= 64; ++i) c.check(i, !Marked(i), vga::DacEntry(i));
  }
}

TEST_F(ChessboardTest, Entry64IsNeverWrittenAndTheRampRestsAt1AfterTheFadeOut) {
  FreshScene();
  MarkEntries(64, 64);
  bool done = false;
  while (!done) done = parts::RunOneFrame(RunFrame);
  EXPECT_TRUE(Marked(64));
  for (int i = 1; i <= 63; ++i) EXPECT_TRUE(IsColour(i, 0, 0, 1)) << "entry " << i;
  // The grey ramp does not fade.
  for (int i = 1; i <= GREY_STEPS; ++i) {
    EXPECT_TRUE(IsColour(255 - i, i + 3, i + 3, i + 3)) << "entry " << 255 - i;
  }
}

TEST_F(ChessboardTest, CubeFacesAreUnlitInTheFirstFrameAndLitInBlueOnceFadedIn) {
  FreshScene();
  MarkEntries(100, 105);
  RunFrame();
  // fadeLevel is 63 when the cube is drawn: no level is above 0.
  for (int i = 100; i <= 105; ++i) EXPECT_TRUE(Marked(i)) << "entry " << i;
  // Its faces are still filled, in what their entries hold.
  const int page = DrawnPage();
  int cubePixels = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      const uint8_t c = PagePixel(page, x, y);
      if (c >= 100 && c <= 105) ++cubePixels;
    }
  }
  EXPECT_GT(cubePixels, 0);

  for (int frame = 2; frame <= 100; ++frame) RunFrame();
  for (int i = 100; i <= 105; ++i) {
    if (Marked(i)) continue;  // a face not yet turned to the viewer
    const vga::DacColour c = vga::DacEntry(i);
    EXPECT_EQ(c.red, 0) << "entry " << i;
    EXPECT_EQ(c.green, 0) << "entry " << i;
    EXPECT_GT(c.blue, 0) << "entry " << i;
  }
}

// ---------------------------------------------------------------------------------------------
// Board

TEST_F(ChessboardTest, FlatBoardTileCornersLandWhereTheTransformPutsThem) {
  FreshScene();
  FlatBoard();
  struct Case {
    int row, column;
    BoardCorner corners[4];
  };
  const Case cases[] = {
      // Below the visible rows: the board is not centred on the projection origin.
      {1, 1, {{269, 209}, {269, 245}, {305, 245}, {305, 209}}},
      // (140 - 204 - 15) * 1.2 = -94.8 rounds to -95; (140 - 204 + 15) * 1.2 = -58.8 to -59.
      {6, 6, {{65, 5}, {65, 41}, {101, 41}, {101, 5}}},
  };
  for (const Case& c : cases) {
    for (int v = 1; v <= 4; ++v) {
      const ProjectedCorner p = ProjectTileCorner(c.row, c.column, v);
      EXPECT_EQ(p.x, c.corners[v - 1].x) << "tile " << c.row << "," << c.column << " corner " << v;
      EXPECT_EQ(p.y, c.corners[v - 1].y) << "tile " << c.row << "," << c.column << " corner " << v;
      EXPECT_EQ(p.z, 0.0);
    }
  }
}

TEST_F(ChessboardTest, EachBoardAngleTurnsItsOwnPlaneAndTheZoomScalesThePicture) {
  // Tile (1, 1)'s first corner, (109.2, 109.2, 0) on the board, under a quarter turn in one
  // plane at a time. Index 180 is a quarter turn (its cosine about 1.8e-9, not 0).
  struct Case {
    int16_t ax, ay, az;
    double zoom;
    int16_t x, y;
    double z;
  };
  const Case cases[] = {
      {0, 0, 0, 0.5, 160 + 54, 100 + 54, 0},  // 109 * 0.5 truncated
      // x-y plane: (X, Y) -> (Y, -X), still in the eye's plane.
      {0, 0, 180, 1, 160 + 109, 100 - 109, 0},
      // x-z plane: X goes into depth 109, nearer the eye: y grows to 220 * 109 / 111.
      {0, 180, 0, 1, 160, 100 + 216, 109},
      // y-z plane: Y goes into depth -109, farther: x shrinks to 220 * 109 / 329.
      {180, 0, 0, 1, 160 + 72, 100, -109},
  };
  FreshScene();
  for (const Case& c : cases) {
    boardAngleX = c.ax;
    boardAngleY = c.ay;
    boardAngleZ = c.az;
    boardZoom = c.zoom;
    const ProjectedCorner p = ProjectTileCorner(1, 1, 1);
    EXPECT_EQ(p.x, c.x) << c.ax << " " << c.ay << " " << c.az << " " << c.zoom;
    EXPECT_EQ(p.y, c.y) << c.ax << " " << c.ay << " " << c.az << " " << c.zoom;
    EXPECT_EQ(p.z, c.z) << c.ax << " " << c.ay << " " << c.az << " " << c.zoom;
  }
}

TEST_F(ChessboardTest, BoardAndCubeMotionFollowTheirPhases) {
  // The values the phases give, away from any rounding boundary.
  struct Case {
    double boardPhase;  // after the frame's step
    int16_t ax, ay, az;
    double zoom;
  };
  const Case cases[] = {
      {0.003, 230, 19, 1, 0.2 * std::sin(3.003) + 0.85},
      {1.0, 257, 17, 302, 0.2 * std::sin(4.0) + 0.85},
      {4.0, 259, -8, -272, 0.2 * std::sin(7.0) + 0.85},
  };
  FreshScene();
  for (const Case& c : cases) {
    boardPhase = c.boardPhase - 0.003;
    MoveBoard();
    EXPECT_NEAR(boardPhase, c.boardPhase, 1e-12);
    EXPECT_EQ(boardAngleX, c.ax) << "phase " << c.boardPhase;
    EXPECT_EQ(boardAngleY, c.ay) << "phase " << c.boardPhase;
    EXPECT_EQ(boardAngleZ, c.az) << "phase " << c.boardPhase;
    EXPECT_NEAR(boardZoom, c.zoom, 1e-12) << "phase " << c.boardPhase;
  }
  // The cube's tumble, absolute each frame: 2 sin q, 2 sin(q + 2) and 2 cos q about x, y, z.
  for (const double q : {0.5, 1.0, 3.0}) {
    bouncePhase = q;
    PlaceBouncingCube();
    DrawBouncingCube();
    EXPECT_NEAR(cubeRenderer.cosX, std::cos(2 * std::sin(q)), 1e-10) << "phase " << q;
    EXPECT_NEAR(cubeRenderer.sinX, std::sin(2 * std::sin(q)), 1e-10) << "phase " << q;
    EXPECT_NEAR(cubeRenderer.cosY, std::cos(2 * std::sin(q + 2)), 1e-10) << "phase " << q;
    EXPECT_NEAR(cubeRenderer.sinY, std::sin(2 * std::sin(q + 2)), 1e-10) << "phase " << q;
    EXPECT_NEAR(cubeRenderer.cosZ, std::cos(2 * std::cos(q)), 1e-10) << "phase " << q;
    EXPECT_NEAR(cubeRenderer.sinZ, std::sin(2 * std::cos(q)), 1e-10) << "phase " << q;
  }
}

TEST_F(ChessboardTest, FlatBoardTilesAlternateInColourWithGapsBetween) {
  FreshScene();
  FlatBoard();
  modex::SetActivePage(partDisplayPage);
  DrawBoardTiles();
  EXPECT_EQ(squareBase, SQUARE_BASE_LIGHT);  // 42 toggles a frame
  const int page = DrawnPage();
  // Depth 0: colour base - 20. Tile (6, 6) covers x 65..101, y 5..41; tile (6, 5) starts at x 106.
  EXPECT_EQ(PagePixel(page, 83, 23), SQUARE_BASE_DARK - 20);
  EXPECT_EQ(PagePixel(page, 124, 23), SQUARE_BASE_LIGHT - 20);
  EXPECT_EQ(PagePixel(page, 83, 64), SQUARE_BASE_LIGHT - 20);  // tile (5, 6)
  EXPECT_EQ(PagePixel(page, 103, 23), 0);                      // the gap between columns
  EXPECT_EQ(PagePixel(page, 83, 43), 0);                       // the gap between rows
  EXPECT_EQ(PagePixel(page, 64, 23), 0);                       // left of the board
}

TEST_F(ChessboardTest, AlongTheMotionTheBoardStaysInFrontOfTheEyeAndWithinItsRanges) {
  RunAllFrames([](int) {
    ASSERT_GE(boardAngleX, 200);
    ASSERT_LE(boardAngleX, 260);
    ASSERT_GE(boardAngleY, -20);
    ASSERT_LE(boardAngleY, 20);
    ASSERT_GE(boardAngleZ, -360);
    ASSERT_LE(boardAngleZ, 360);
    ASSERT_GE(boardZoom, 0.65);
    ASSERT_LE(boardZoom, 1.05);
    for (int j = 1; j <= BOARD_TILES; ++j) {
      for (int i = 1; i <= BOARD_TILES; ++i) {
        for (int v = 1; v <= 4; ++v) ASSERT_LT(std::fabs(ProjectTileCorner(j, i, v).z), 210.0);
      }
    }
  });
}

// ---------------------------------------------------------------------------------------------
// Cube

TEST_F(ChessboardTest, OnAFlatBoardTheCubeSitsAtTheBounceHeightsItsPhaseGives) {
  FreshScene();
  FlatBoard();
  struct Case {
    long double phase;
    int16_t x, y;
    long double scale, distance;
  };
  const Case cases[] = {
      // Bottom of the bounce: centre (0, 90, 0), seen at row 90 + 60.
      {0.0L, 160, 150, 20, 20},
      // Top: depth 40, nearer the eye: 220 * 90 / 180 = 110 below the row offset, larger, nearer.
      {0.39269908169872415481L, 160, 170, 24, 12},
  };
  for (const Case& c : cases) {
    bouncePhase = c.phase;
    PlaceBouncingCube();
    EXPECT_EQ(bounceX, c.x) << "phase " << static_cast<double>(c.phase);
    EXPECT_EQ(bounceY, c.y) << "phase " << static_cast<double>(c.phase);
    EXPECT_EQ(static_cast<long double>(cubeRenderer.objectScale), c.scale);
    EXPECT_EQ(static_cast<long double>(cubeRenderer.viewDistance), c.distance);
  }
}

TEST_F(ChessboardTest, UnturnedCubeShowsOnlyFace2AsASquareRoundItsCentre) {
  DrawUnturnedCube(0, 100, 105);

  for (int i = 100; i <= 105; ++i) EXPECT_EQ(Marked(i), i != 102) << "entry " << i;
  // Face 2 at distance 20, scale 20: corners at 20 * 20 / 19 = 21.05 -> 21 pixels from the centre.
  const int page = DrawnPage();
  int left = 320, right = -1, top = 200, bottom = -1;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      const uint8_t c = PagePixel(page, x, y);
      if (c == 0) continue;
      ASSERT_EQ(c, 102) << x << "," << y;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  EXPECT_EQ(left, 160 - 21);
  EXPECT_EQ(right, 160 + 21);
  EXPECT_EQ(top, 150 - 21);
  EXPECT_EQ(bottom, 150 + 21);
  // Shade nz * -4 / (|nz| * 4 + 10) with nz = -8 (20 / 19)^2, lit as Round(shade * 58 + 2).
  const long double nz = -8.0L * (20.0L / 19.0L) * (20.0L / 19.0L);
  const long double shade = nz * -4 / (-nz * 4 + 10);
  EXPECT_NEAR(vga::DacEntry(102).blue, std::lround(shade * 58 + 2), 1);
}

TEST_F(ChessboardTest, FadeLevelDarkensTheFacesAndHidesNoFace) {
  struct Case {
    int16_t fade;
    bool written;
  };
  for (const Case c : {Case{0, true}, Case{30, true}, Case{63, false}}) {
    const int level = DrawUnturnedCube(c.fade, 102);
    EXPECT_EQ(!Marked(102), c.written) << "fade " << c.fade;
    if (c.written) {
      EXPECT_EQ(vga::DacEntry(102).blue, level - c.fade) << "fade " << c.fade;
    }
    EXPECT_EQ(PagePixel(DrawnPage(), bounceX, bounceY), 102) << "fade " << c.fade;
  }
}

TEST_F(ChessboardTest, AlongTheMotionTheViewDistanceStaysBetween2And38) {
  long double nearest = 1000, farthest = 0;
  RunAllFrames([&](int) {
    const long double d = cubeRenderer.viewDistance;
    nearest = std::min(nearest, d);
    farthest = std::max(farthest, d);
  });
  EXPECT_GT(nearest, 2.0L);
  EXPECT_LT(farthest, 38.0L);
}

// ---------------------------------------------------------------------------------------------
// Inset window

TEST_F(ChessboardTest, InsetSourceWandersOnWholeByteColumnsWithinItsRange) {
  RunAllFrames([](int) {
    const InsetSource s = InsetWindowSource();
    ASSERT_EQ(s.x % 4, 0);
    ASSERT_GE(s.x, 40);
    ASSERT_LE(s.x, 120);
    ASSERT_GE(s.y, -80);
    ASSERT_LE(s.y, 0);
  });
}

TEST_F(ChessboardTest, InsetCopiesItsSourceAndFramesItInColour20) {
  FreshScene();
  modex::SetActivePage(partDisplayPage);
  const int page = DrawnPage();
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) modex::PutPixel(x, y, static_cast<uint8_t>(x * 7 + y * 3 + 1));
  }
  // At q = pi / 2 the source is columns 40..140, rows 110..190: apart from the window.
  bouncePhase = 1.57079632679489661923L;
  ASSERT_EQ(InsetWindowSource().x, 40);
  ASSERT_EQ(InsetWindowSource().y, 0);
  DrawInsetWindow();
  for (int dy = 0; dy <= INSET_HEIGHT; ++dy) {
    for (int dx = 0; dx <= INSET_WIDTH; ++dx) {
      const bool frame = dx == 0 || dx == INSET_WIDTH || dy == 0 || dy == INSET_HEIGHT;
      const uint8_t expected =
          frame ? INSET_FRAME_COLOUR : static_cast<uint8_t>((40 + dx) * 7 + (110 + dy) * 3 + 1);
      ASSERT_EQ(PagePixel(page, INSET_X + dx, INSET_Y + dy), expected) << dx << "," << dy;
    }
  }
  // Outside the window nothing changed.
  EXPECT_EQ(PagePixel(page, 179, 50), static_cast<uint8_t>(179 * 7 + 50 * 3 + 1));
  EXPECT_EQ(PagePixel(page, 281, 131), static_cast<uint8_t>(281 * 7 + 131 * 3 + 1));
}

// ---------------------------------------------------------------------------------------------
// Credit letters

// Grey-ramp pixels (195..255) of the drawn page inside a rectangle.
int GreyPixels(int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) n += PagePixel(DrawnPage(), x, y) >= 195;
  }
  return n;
}

struct LineArea {
  int x1, y1, x2, y2;
};
// The letters are 24 pixels wide at scale 0.6; turned, their perspective keeps them within 4 more.
constexpr LineArea LINE_1_AREA = {0, 0, 170, 70};
constexpr LineArea LINE_2_AREA = {160, 130, 319, 199};

TEST_F(ChessboardTest, EachCreditLineShowsOnlyInsideItsWindowAndNeverBothInOneFrame) {
  int line1Frames = 0, line2Frames = 0;
  RunAllFrames([&](int frame) {
    const int32_t t = ElapsedTicks();
    const bool in1 = t > 60 && t<170, in2 = t> 260 && t < 380;
    ASSERT_EQ(creditLinesShown, (in1 ? 1 : 0) | (in2 ? 2 : 0)) << "frame " << frame;
    const int grey1 = GreyPixels(LINE_1_AREA.x1, LINE_1_AREA.y1, LINE_1_AREA.x2, LINE_1_AREA.y2);
    const int grey2 = GreyPixels(LINE_2_AREA.x1, LINE_2_AREA.y1, LINE_2_AREA.x2, LINE_2_AREA.y2);
    ASSERT_FALSE(grey1 > 0 && grey2 > 0) << "frame " << frame;
    if (!in1) {
      ASSERT_EQ(grey1, 0) << "frame " << frame;
    }
    if (!in2) {
      ASSERT_EQ(grey2, 0) << "frame " << frame;
    }
    line1Frames += grey1 > 0;
    line2Frames += grey2 > 0;
  });
  EXPECT_GT(line1Frames, 300);
  EXPECT_GT(line2Frames, 300);
}

TEST_F(ChessboardTest, InAWindowsFirstFrameEveryLetterIsEdgeOnInColour255AndInvisible) {
  struct Window {
    int bit;
    int slots;
    const int16_t* angle;
    LineArea area;
  };
  const Window windows[] = {{1, CREDIT_1_SLOTS, creditAngle1, LINE_1_AREA},
                            {2, CREDIT_2_SLOTS, creditAngle2, LINE_2_AREA}};
  FreshScene();
  for (const Window& w : windows) {
    do {
      std::fill(std::begin(creditColour), std::end(creditColour), int16_t{0});
      ASSERT_FALSE(parts::RunOneFrame(RunFrame));
    } while ((creditLinesShown & w.bit) == 0);
    for (int i = 1; i <= w.slots; ++i) {
      EXPECT_EQ(w.angle[i], CREDIT_EDGE_ON) << "slot " << i;
      EXPECT_EQ(creditColour[i], 255) << "slot " << i;
    }
    EXPECT_EQ(GreyPixels(w.area.x1, w.area.y1, w.area.x2, w.area.y2), 0);
  }
}

TEST_F(ChessboardTest, CountersTurnInOneAfterAnotherToFaceOnThenAllTurnOut) {
  struct Line {
    int slots;
    const int16_t* turn;
    CreditWindow window;
  };
  const Line lines[] = {{CREDIT_1_SLOTS, creditTurn1, CREDIT_1_WINDOW},
                        {CREDIT_2_SLOTS, creditTurn2, CREDIT_2_WINDOW}};
  std::vector<std::vector<int>> faceOnFrame(2, std::vector<int>(10, 0));
  std::vector<int16_t> settled[2];
  RunAllFrames([&](int frame) {
    const int32_t t = ElapsedTicks();
    for (int l = 0; l < 2; ++l) {
      const Line& line = lines[l];
      for (int i = 1; i <= line.slots; ++i) {
        if (faceOnFrame[l][i] == 0 && line.turn[i] <= 0) faceOnFrame[l][i] = frame;
      }
      if (settled[l].empty() && t >= line.window.turnInBefore) {
        settled[l].assign(line.turn + 1, line.turn + line.slots + 1);
      }
    }
  });
  for (int l = 0; l < 2; ++l) {
    const Line& line = lines[l];
    for (int i = 1; i <= line.slots; ++i) {
      // Stopped at 0 or just below; the later slots later.
      EXPECT_GE(settled[l][i - 1], -2) << "line " << l + 1 << " slot " << i;
      EXPECT_LE(settled[l][i - 1], 0) << "line " << l + 1 << " slot " << i;
      if (i > 1) {
        EXPECT_GT(faceOnFrame[l][i], faceOnFrame[l][i - 1]) << "line " << l + 1;
      }
      // Turned out again by the end of the window.
      EXPECT_GE(line.turn[i], CREDIT_EDGE_ON) << "line " << l + 1 << " slot " << i;
    }
  }
}

// The extent of the grey pixels of the drawn page inside a rectangle.
struct Extent {
  int left = 1000, top = 1000, right = -1, bottom = -1;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};
Extent GreyExtent(int x1, int y1, int x2, int y2) {
  Extent e;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (PagePixel(DrawnPage(), x, y) < 195) continue;
      e.left = std::min(e.left, x);
      e.right = std::max(e.right, x);
      e.top = std::min(e.top, y);
      e.bottom = std::max(e.bottom, y);
    }
  }
  return e;
}

TEST_F(ChessboardTest, TheFirstLineTurnsAboutTheVerticalAxisTheSecondAboutTheHorizontal) {
  // Letters that stand clear of their neighbours, at their places in the lines: a letter 24
  // pixels square (40 grid units at scale 0.6), a part-turned one narrowed or flattened.
  struct Letter {
    int line;  // 1 or 2
    int slot;
    int x, y;
    bool aboutVertical;
  };
  constexpr Letter letters[] = {{1, 4, 90, 20, true},
                                {1, 8, 150, 50, true},
                                {2, 1, 180, 150, false},
                                {2, 5, 300, 150, false}};
  constexpr int HALF = 12;
  // Looked for in a square round the letter's place with room for the perspective.
  constexpr int ROOM = HALF + 4;
  Extent faceOn[std::size(letters)], turned[std::size(letters)];
  bool seenFaceOn[std::size(letters)] = {}, seenTurned[std::size(letters)] = {};
  int slot3Pixels = 0;
  RunAllFrames([&](int) {
    for (std::size_t k = 0; k < std::size(letters); ++k) {
      const Letter& l = letters[k];
      if ((creditLinesShown & l.line) == 0) continue;
      const int16_t angle = l.line == 1 ? creditAngle1[l.slot] : creditAngle2[l.slot];
      const Extent e = GreyExtent(l.x - ROOM, l.y - ROOM, l.x + ROOM, l.y + ROOM);
      // Face-on: within two angle steps of 0. Turned: 60..75 degrees, on the way out.
      if (!seenFaceOn[k] && angle <= 0) {
        faceOn[k] = e;
        seenFaceOn[k] = true;
      }
      if (!seenTurned[k] && angle >= 120 && angle <= 150) {
        turned[k] = e;
        seenTurned[k] = true;
      }
    }
    // The second line's third slot has a counter but no letter: its place (240, 150) stays
    // clear of grey.
    if (creditLinesShown & 2)
      slot3Pixels += GreyPixels(240 - HALF, 150 - HALF, 240 + HALF, 150 + HALF);
  });
  for (std::size_t k = 0; k < std::size(letters); ++k) {
    const Letter& l = letters[k];
    SCOPED_TRACE("line " + std::to_string(l.line) + " slot " + std::to_string(l.slot));
    ASSERT_TRUE(seenFaceOn[k]);
    ASSERT_TRUE(seenTurned[k]);
    // Face-on: the full square, on its place.
    EXPECT_NEAR(faceOn[k].Width(), 2 * HALF, 2);
    EXPECT_NEAR(faceOn[k].Height(), 2 * HALF, 2);
    EXPECT_NEAR((faceOn[k].left + faceOn[k].right) / 2.0, l.x, 2);
    EXPECT_NEAR((faceOn[k].top + faceOn[k].bottom) / 2.0, l.y, 2);
    // Turned about the vertical axis a letter narrows and keeps (or, nearer the eye, gains)
    // height; about the horizontal axis it flattens and keeps its width.
    const int along = l.aboutVertical ? turned[k].Height() : turned[k].Width();
    const int across = l.aboutVertical ? turned[k].Width() : turned[k].Height();
    EXPECT_GE(along, 2 * HALF - 2);
    EXPECT_LE(across, 2 * HALF * 3 / 4);
  }
  EXPECT_EQ(slot3Pixels, 0);
}

// ---------------------------------------------------------------------------------------------
// Heap

TEST_F(ChessboardTest, SetUpTakesItsTwoBlocksInOrderAndEndsWithError203WithoutRoom) {
  const std::size_t before = pc::GetHeapLog().size();
  FreshScene();
  const auto& log = pc::GetHeapLog();
  ASSERT_EQ(log.size(), before + 2);
  EXPECT_TRUE(log[before].allocate);
  EXPECT_EQ(log[before].bytes, CHESS_POINTS_BYTES);
  EXPECT_TRUE(log[before + 1].allocate);
  EXPECT_EQ(log[before + 1].bytes, CHESS_EDGES_BYTES);
  ReleaseBlocks();

  Start({});
  pc::SetHeapLimit(CHESS_POINTS_BYTES + CHESS_EDGES_BYTES - 1);
  try {
    FreshScene();
    ADD_FAILURE() << "the set-up found room";
  } catch (const pc::ProgramExit& exit) {
    EXPECT_EQ(exit.code, 203);
  }
  pc::SetHeapLimit(0);
}

}  // namespace
