// SPDX-License-Identifier: MIT
// The logo and cubes part on the headless machine: frame count and timeline, the coloured lights,
// the front/behind switching, the end conditions (silent, music, ESC) and the pictures that the
// glyph and cube geometry fix.
#include "parts/logo_cubes/logo_cubes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "modex/modex.h"
#include "modex/vga.h"
#include "parts/music_link.h"
#include "platform/pc.h"
#include "program_fixture.h"
#include "toolkit3d/numbers.h"

namespace {

using namespace logo_cubes;

constexpr int BYTES_PER_ROW = VIRTUAL_WIDTH / 4;
constexpr int PAGE_BYTES = BYTES_PER_ROW * VIRTUAL_HEIGHT;

// Pixel (x, y) of page `page` of the 520 x 200 layout.
uint8_t PagePixel(int page, int x, int y) {
  return vga::Plane(x % 4, static_cast<uint16_t>(page * PAGE_BYTES + y * BYTES_PER_ROW + x / 4));
}

// The page the frame that just ended drew on (the active page before the frame's step 2).
int DrawnPage() { return 1 - partActivePage; }

class LogoCubesTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override { Start({}); }

  static void Start(pc::HostOptions options) {
    options.soundCard = false;
    StartProgram(options);
  }

  // Set-up, then frames until the part would leave its loop; returns the number of frames.
  static int RunAllFrames(int limit = 100000) { return RunPartFrames(SetUpScene, RunFrame, limit); }
};

// ---------------------------------------------------------------------------------------------
// Frames and timeline

TEST_F(LogoCubesTest, SilentRunDrawsExactly1251FramesOneFlipEach) {
  EXPECT_EQ(RunAllFrames(), 1251);
  EXPECT_EQ(modex::FlipCount(), 1251u);
  EXPECT_TRUE(partEnded);
  EXPECT_GT(static_cast<long double>(scenePhase), 50.0L);
}

TEST_F(LogoCubesTest, RunLogoCubesLeavesThePartsModeSet) {
  RunLogoCubes();
  EXPECT_TRUE(partEnded);
  EXPECT_EQ(modex::modeX.bytesPerRow, 130);
  EXPECT_EQ(modex::modeX.pageCount, 2);
  EXPECT_EQ(modex::modeX.windowOffset, 25);  // column 100 of the virtual screen
  EXPECT_TRUE(vga::GraphicsMode());
}

TEST_F(LogoCubesTest, TimelineSwitchesInTheirFrames) {
  struct Event {
    const char* name;
    bool (*happened)();
    int frame;
  };
  const Event events[] = {
      {"glyph2Slide", [] { return glyph2Slide; }, 135},
      {"glyph2Grow", [] { return glyph2Grow; }, 235},
      {"glyph3Grow", [] { return glyph3Grow; }, 268},
      {"glyph4Slide", [] { return glyph4Slide; }, 402},
      {"cube 1 visible", [] { return cubeVisible[1]; }, 502},
      {"cube 2 visible", [] { return cubeVisible[2]; }, 602},
      {"swing narrows", [] { return swingRange < 360; }, 668},
      {"swing settled", [] { return swingRange == 20; }, 668 + 169},
      {"glyph 1 risen", [] { return glyphOffsetY[1] == 101; }, 199},
      {"glyph 2 arrived", [] { return glyphOffsetX[2] == 220; }, 135 + 229},
      {"glyph 2 grown", [] { return glyphScale[2] <= 1.0; }, 235 + 19},
      {"glyph 3 grown", [] { return glyphScale[3] == 1.0; }, 268 + 197},
      {"glyph 4 arrived", [] { return glyphOffsetX[4] == 370; }, 402 + 122},
  };
  SetUpScene();
  std::vector<int> first(std::size(events), 0);
  for (int frame = 1; frame <= 1251; ++frame) {
    RunFrame();
    for (std::size_t e = 0; e < std::size(events); ++e) {
      if (first[e] == 0 && events[e].happened()) first[e] = frame;
    }
  }
  for (std::size_t e = 0; e < std::size(events); ++e) {
    EXPECT_EQ(first[e], events[e].frame) << events[e].name;
  }
  // They stay where they stopped.
  EXPECT_EQ(glyphOffsetX[2], 220);
  EXPECT_EQ(glyphOffsetX[4], 370);
  EXPECT_EQ(glyphOffsetY[1], 101);
  EXPECT_EQ(swingRange, 20);
  EXPECT_LT(glyphScale[2], 1.0);
  EXPECT_GT(glyphScale[2], 0.999);
}

// ---------------------------------------------------------------------------------------------
// Coloured lights, dimming, front and behind

TEST_F(LogoCubesTest, LightsFollowTheVisibleCubesAndGlyph4KeepsTheModeSetColour) {
  SetUpScene();
  int blueChanges = 0;
  int maxRed = 0, maxGreen = 0;
  vga::DacColour previous = vga::DacEntry(1);
  for (int frame = 1; frame <= 1251; ++frame) {
    RunFrame();
    for (int entry = 1; entry <= 3; ++entry) {
      const vga::DacColour c = vga::DacEntry(entry);
      if (!cubeVisible[1]) {
        ASSERT_EQ(c.red, 10) << "frame " << frame << " entry " << entry;
      }
      if (!cubeVisible[2]) {
        ASSERT_EQ(c.green, 10) << "frame " << frame << " entry " << entry;
      }
      ASSERT_GE(c.blue, 10) << "frame " << frame;
      ASSERT_LE(c.blue, 51) << "frame " << frame;
    }
    if (vga::DacEntry(1).blue != previous.blue) ++blueChanges;
    maxRed = std::max<int>(maxRed, vga::DacEntry(1).red);
    maxGreen = std::max<int>(maxGreen, vga::DacEntry(1).green);
    previous = vga::DacEntry(1);
    const vga::DacColour four = vga::DacEntry(GLYPH_4_COLOUR);
    ASSERT_EQ(four.red, 42) << "frame " << frame;
    ASSERT_EQ(four.green, 0);
    ASSERT_EQ(four.blue, 0);
  }
  EXPECT_GT(blueChanges, 300);  // the blue light moves with cube 0 all the time
  // Once their cubes show, red and green rise above the floor too.
  EXPECT_GT(maxRed, 30);
  EXPECT_GT(maxGreen, 30);
}

TEST_F(LogoCubesTest, CubesSwitchSidesOnlyBeyondTheirRowsAndDimBehindTheGlyphs) {
  SetUpScene();
  bool wasInFront[CUBE_COUNT] = {false, false, false};
  int framesInFront[CUBE_COUNT] = {0, 0, 0};
  int framesBehind[CUBE_COUNT] = {0, 0, 0};
  for (int frame = 1; frame <= 1251; ++frame) {
    RunFrame();
    for (int k = 0; k < CUBE_COUNT; ++k) {
      const int y = cubeY[k];
      if (y > 190) {
        ASSERT_FALSE(cubeInFront[k]) << "cube " << k << " frame " << frame;
      } else if (y < 70) {
        ASSERT_TRUE(cubeInFront[k]) << "cube " << k << " frame " << frame;
      } else {
        ASSERT_EQ(cubeInFront[k], wasInFront[k]) << "cube " << k << " frame " << frame;
      }
      ASSERT_GE(cubeDim[k], -1);
      ASSERT_LE(cubeDim[k], 30);
      wasInFront[k] = cubeInFront[k];
      (cubeInFront[k] ? framesInFront : framesBehind)[k]++;
    }
  }
  for (int k = 0; k < CUBE_COUNT; ++k) {
    EXPECT_GT(framesInFront[k], 100) << "cube " << k;
    EXPECT_GT(framesBehind[k], 100) << "cube " << k;
  }
}

// ---------------------------------------------------------------------------------------------
// End conditions

int fakeQueries = 0;
int fakeReachesTwoAt = 0;  // the query that first answers 2

uint16_t FakeSongPosition() {
  ++fakeQueries;
  if (fakeQueries >= fakeReachesTwoAt) return 2;
  return fakeQueries * 2 < fakeReachesTwoAt ? 0 : 1;
}

TEST_F(LogoCubesTest, WithMusicThePartEndsOnTheFirstFrameAtSongPosition2) {
  for (int reachesTwoAt : {1, 300, 2000}) {
    Start({});
    fakeQueries = 0;
    fakeReachesTwoAt = reachesTwoAt;
    parts::songPositionQuery = FakeSongPosition;
    EXPECT_EQ(RunAllFrames(), reachesTwoAt);
    EXPECT_EQ(fakeQueries, reachesTwoAt);  // once per frame
    EXPECT_EQ(songPosition, 2);
    EXPECT_FALSE(partEnded);  // the scene phase plays no part with music
  }
}

TEST_F(LogoCubesTest, WithMusicThatNeverReachesPosition2OnlyEscEnds) {
  pc::HostOptions options;
  options.holdEscFrom = 3000;
  Start(options);
  parts::songPositionQuery = [] { return uint16_t{1}; };
  const int frames = RunAllFrames();
  EXPECT_EQ(static_cast<uint32_t>(frames), 3000 - modex::FirstFlipRetrace() + 1);
  EXPECT_GT(frames, 1251);
}

TEST_F(LogoCubesTest, EscEndsThePartAtTheEndOfTheFrameThatSawIt) {
  for (uint32_t escAt : {1u, 3u, 50u, 700u}) {
    pc::HostOptions options;
    options.holdEscFrom = escAt;
    Start(options);
    const int frames = RunAllFrames();
    if (escAt <= modex::FirstFlipRetrace()) {
      EXPECT_EQ(frames, 1) << "ESC from retrace " << escAt;
    } else {
      EXPECT_EQ(static_cast<uint32_t>(frames), escAt - modex::FirstFlipRetrace() + 1)
          << "ESC from retrace " << escAt;
    }
  }
}

TEST_F(LogoCubesTest, AnEscPressAndReleaseWithinOneFrameIsNotSeen) {
  pc::HostOptions options;
  // ESC press, then its release before the frame ends: the port holds 81h at the frame's end.
  options.input = {{40, 0x01}, {40, 0x81}};
  Start(options);
  EXPECT_EQ(RunAllFrames(), 1251);
}

// ---------------------------------------------------------------------------------------------
// Pictures

TEST_F(LogoCubesTest, FirstFrameShowsFloorAndCube0AsASquareBehindTheGlyphs) {
  SetUpScene();
  modex::SetPaletteEntry(100, 1, 2, 3);  // a face that must stay unlit
  RunFrame();
  const int page = DrawnPage();
  ASSERT_EQ(page, 0);
  // Floor bands.
  EXPECT_EQ(PagePixel(page, 100, 169), 0);
  EXPECT_EQ(PagePixel(page, 100, 170), 252);
  EXPECT_EQ(PagePixel(page, 419, 175), 253);
  EXPECT_EQ(PagePixel(page, 200, 182), 254);
  EXPECT_EQ(PagePixel(page, 300, 190), 255);
  EXPECT_EQ(PagePixel(page, 419, 199), 255);
  EXPECT_EQ(PagePixel(page, 420, 199), 0);
  // Cube 0 unturned at (250, 170), size 20: face 2 only, a square of side 40, level 58 + 2.
  for (auto [x, y] : {std::pair{230, 150}, {270, 150}, {230, 190}, {270, 190}, {250, 170}}) {
    EXPECT_EQ(PagePixel(page, x, y), 102) << x << "," << y;
  }
  for (auto [x, y] : {std::pair{229, 160}, {271, 160}, {250, 149}}) {
    EXPECT_NE(PagePixel(page, x, y), 102) << x << "," << y;
  }
  EXPECT_EQ(PagePixel(page, 250, 191), 255);  // floor below the square
  const vga::DacColour face = vga::DacEntry(102);
  EXPECT_EQ(face.red, 0);
  EXPECT_EQ(face.green, 0);
  EXPECT_EQ(face.blue, 60);
  const vga::DacColour unlit = vga::DacEntry(100);
  EXPECT_EQ(unlit.red, 1);
  EXPECT_EQ(unlit.blue, 3);
  // Glyph 1 is still below the screen, glyph 3 a dot: nothing of colours 1..4 in the window.
  for (int y = 0; y < 200; ++y) {
    for (int x = 100; x <= 419; ++x) {
      const uint8_t c = PagePixel(page, x, y);
      ASSERT_TRUE(c < 1 || c > 4) << x << "," << y;
    }
  }
}

TEST_F(LogoCubesTest, WaitingGlyphsStayOutsideTheWindow) {
  SetUpScene();
  for (int frame = 1; frame <= 401; ++frame) {
    RunFrame();
    const int page = DrawnPage();
    for (int y = 0; y < 200; ++y) {
      for (int x = 100; x <= 419; ++x) {
        const uint8_t c = PagePixel(page, x, y);
        ASSERT_NE(c, GLYPH_4_COLOUR) << "frame " << frame << " at " << x << "," << y;
        if (frame < 135) {
          ASSERT_NE(c, 2) << "frame " << frame << " at " << x << "," << y;
        }
      }
    }
  }
}

// Draws glyph g alone, unturned, at divisor `scale` and origin (260, 100) on a cleared page.
void DrawGlyphAlone(int g, double scale) {
  ResetGlyphs();
  glyphScale[g] = scale;
  glyphOffsetX[g] = 260;
  glyphOffsetY[g] = 100;
  modex::SetActivePage(0);
  modex::ClearPage(0);
  DrawLogoGlyph(g);
}

int CountColour(int page, uint8_t colour) {
  int n = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < VIRTUAL_WIDTH; ++x) n += PagePixel(page, x, y) == colour;
  }
  return n;
}

TEST_F(LogoCubesTest, UnturnedGlyphsAreDrawnOnePixelPerUnitAtTheirOrigin) {
  SetUpScene();
  struct Probe {
    int glyph, x, y;
    uint8_t colour;
  };
  const Probe probes[] = {
      // W: both Vs solid at the sides and at their points, the notches in the background.
      {1, -28, -49, 1},
      {1, 48, -49, 1},
      {1, -10, 40, 1},
      {1, 30, 40, 1},
      {1, -10, -40, 0},
      {1, 30, -40, 0},
      {1, 10, 40, 0},
      // U: two strokes with flat tops, open between them from the top down to the flat top of
      // the pointed bottom; the bottom corners beside the point are empty.
      {2, -10, -50, 2},
      {2, -4, -50, 2},
      {2, 4, -50, 2},
      {2, 10, -50, 2},
      {2, 0, -50, 0},
      {2, -9, 0, 2},
      {2, 9, 0, 2},
      {2, 0, -20, 0},
      {2, 0, 20, 0},
      {2, 0, 29, 0},
      {2, -10, 30, 2},
      {2, 0, 30, 2},
      {2, 10, 30, 2},
      {2, 0, 48, 2},
      {2, -9, 45, 0},
      {2, 9, 45, 0},
      // X: the crossing and the four arms, open at the sides.
      {3, 0, 5, 3},
      {3, -37, -38, 3},
      {3, 37, -38, 3},
      {3, -37, 48, 3},
      {3, 37, 48, 3},
      {3, 0, -30, 0},
      {3, -35, 5, 0},
      // A: apex, legs, cross bar, open inside and below the bar.
      {4, 0, -48, 4},
      {4, -25, 45, 4},
      {4, 25, 45, 4},
      {4, 0, 15, 4},
      {4, 0, -5, 0},
      {4, 0, 40, 0},
  };
  for (const Probe& p : probes) {
    DrawGlyphAlone(p.glyph, 1.0);
    EXPECT_EQ(PagePixel(0, 260 + p.x, 100 + p.y), p.colour)
        << "glyph " << p.glyph << " at " << p.x << "," << p.y;
  }
  // Every glyph keeps within its extents.
  struct Extent {
    int left, right, top, bottom;
  };
  const Extent extents[GLYPH_COUNT + 1] = {
      {0, 0, 0, 0}, {-30, 50, -50, 50}, {-10, 10, -50, 50}, {-40, 40, -40, 50}, {-30, 30, -50, 50}};
  for (int g = 1; g <= GLYPH_COUNT; ++g) {
    DrawGlyphAlone(g, 1.0);
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < VIRTUAL_WIDTH; ++x) {
        if (PagePixel(0, x, y) == 0) continue;
        ASSERT_GE(x - 260, extents[g].left) << "glyph " << g;
        ASSERT_LE(x - 260, extents[g].right) << "glyph " << g;
        ASSERT_GE(y - 100, extents[g].top) << "glyph " << g;
        ASSERT_LE(y - 100, extents[g].bottom) << "glyph " << g;
      }
    }
  }
}

TEST_F(LogoCubesTest, AGlyphAtDivisor100CollapsesAndDrawsNothing) {
  SetUpScene();
  for (int g = 1; g <= GLYPH_COUNT; ++g) {
    DrawGlyphAlone(g, 100.0);
    EXPECT_EQ(CountColour(0, static_cast<uint8_t>(g)), 0) << "glyph " << g;
  }
  // At half size glyph 2 is still drawn, smaller.
  DrawGlyphAlone(2, 1.0);
  const int full = CountColour(0, 2);
  DrawGlyphAlone(2, 2.0);
  const int half = CountColour(0, 2);
  EXPECT_GT(half, full / 6);
  EXPECT_LT(half, full / 3);
}

TEST_F(LogoCubesTest, UnturnedCubesLightOnlyTheirFrontFaceInTheirOwnChannel) {
  SetUpScene();
  for (int k = 0; k < CUBE_COUNT; ++k) {
    for (int f = 0; f < 6; ++f)
      modex::SetPaletteEntry(static_cast<int16_t>(100 + 10 * k + f), 7, 7, 7);
  }
  modex::SetActivePage(0);
  for (int k = 0; k < CUBE_COUNT; ++k) {
    RotateCube(k, 0, 0, 0);  // the corners stay as they are
    for (const auto& v : cubeRenderer[k].vertices) {
      EXPECT_EQ(std::fabs(static_cast<long double>(v.x)), 1.0L);
      EXPECT_EQ(std::fabs(static_cast<long double>(v.y)), 1.0L);
      EXPECT_EQ(std::fabs(static_cast<long double>(v.z)), 1.0L);
    }
    modex::ClearPage(0);
    cubeX[k] = 200;
    cubeY[k] = 100;
    cubeSize[k] = 10;
    DrawCube(k);
    const auto colour = static_cast<uint8_t>(100 + 10 * k + 2);
    EXPECT_EQ(CountColour(0, colour), 21 * 21) << "cube " << k;
    EXPECT_EQ(PagePixel(0, 190, 90), colour);
    EXPECT_EQ(PagePixel(0, 210, 110), colour);
    const vga::DacColour lit = vga::DacEntry(colour);
    const int expected[3][3] = {{0, 0, 60}, {60, 0, 0}, {0, 60, 0}};
    EXPECT_EQ(lit.red, expected[k][0]) << "cube " << k;
    EXPECT_EQ(lit.green, expected[k][1]) << "cube " << k;
    EXPECT_EQ(lit.blue, expected[k][2]) << "cube " << k;
    for (int f : {0, 1, 3, 4, 5}) {
      EXPECT_EQ(vga::DacEntry(100 + 10 * k + f).red, 7) << "cube " << k << " face " << f;
    }
  }
}

TEST_F(LogoCubesTest, TurnedCubesShowUpToThreeFacesEachLitByItsAngle) {
  SetUpScene();
  modex::SetActivePage(0);
  RotateCube(0, 0.5L, 0.6L, 0.2L);
  modex::ClearPage(0);
  cubeX[0] = 200;
  cubeY[0] = 100;
  cubeSize[0] = 20;
  DrawCube(0);
  int faces = 0;
  double sumOfSquares = 0;
  for (int f = 0; f < 6; ++f) {
    if (CountColour(0, static_cast<uint8_t>(100 + f)) > 0) {
      ++faces;
      const double shade = (vga::DacEntry(100 + f).blue - f) / 58.0;
      sumOfSquares += shade * shade;
    }
  }
  EXPECT_EQ(faces, 3);
  // The shades are the cosines between the view direction and three perpendicular normals.
  EXPECT_NEAR(sumOfSquares, 1.0, 0.05);
}

}  // namespace
