// SPDX-License-Identifier: MIT
// The spinning solids part on the headless machine: the tick-driven timeline of both scenes, the
// end conditions, the palettes and colour waves, the two background ramps, the pages at the
// scene change, and the solids' transform, depth order and clipping.
#include "parts/spinning_solids/spinning_solids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "modex/modex.h"
#include "modex/vga.h"
#include "parts/frame_loop.h"
#include "platform/pc.h"
#include "program_fixture.h"
#include "toolkit3d/numbers.h"

namespace {

using namespace spinning_solids;

constexpr int BYTES_PER_ROW = SCREEN_WIDTH / 4;
constexpr int PAGE_BYTES = BYTES_PER_ROW * SCREEN_HEIGHT;  // 32000

uint8_t PagePixel(int page, int x, int y) {
  return vga::Plane(x % 4, static_cast<uint16_t>(page * PAGE_BYTES + y * BYTES_PER_ROW + x / 4));
}

// The page the frame that just ended drew on.
int DrawnPage() { return 1 - nextPage; }

uint32_t Elapsed() { return pc::BiosTicks() - sceneStartTick; }

// What a frame saw and left: the scene and ticks since its start when the frame began, the
// scene, origin and ticks after it.
struct Frame {
  int sceneBefore;
  uint32_t elapsedBefore;
  int scene;
  int centreY;
  uint32_t elapsedAfter;
};

class SpinningSolidsTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override { Start({}); }

  static void Start(pc::HostOptions options) {
    options.soundCard = false;
    StartProgram(options);
  }

  // Set-up, then frames until the part returns (or `limit`); `each` runs before every frame.
  template <typename Each>
  static std::vector<Frame> RunFrames(Each each, int limit = 100000) {
    SetUpPart();
    modex::ResetFlipStats();
    std::vector<Frame> frames;
    while (static_cast<int>(frames.size()) < limit) {
      each(static_cast<int>(frames.size()) + 1);
      Frame f{scene, Elapsed(), 0, 0, 0};
      const bool done = parts::RunOneFrame(RunFrame);
      f.scene = scene;
      f.centreY = centreY;
      f.elapsedAfter = Elapsed();
      frames.push_back(f);
      if (done) break;
    }
    return frames;
  }
  static std::vector<Frame> RunFrames(int limit = 100000) {
    return RunFrames([](int) {}, limit);
  }
};

// The first frame index (0-based) at which `test` holds, or -1.
template <typename Test>
int FirstFrame(const std::vector<Frame>& frames, Test test, int from = 0) {
  for (int k = from; k < static_cast<int>(frames.size()); ++k) {
    if (test(frames[k])) return k;
  }
  return -1;
}

// ---------------------------------------------------------------------------------------------
// Timeline

TEST_F(SpinningSolidsTest, BothScenesFollowTheTicksAndThePartLastsAbout568) {
  const uint32_t startTick = pc::BiosTicks();
  int maxDepth = -1000, minX = 1000, maxX = -1000;
  const auto frames = RunFrames([&](int) {
    for (int j = 1; j <= triangleCount; ++j) {
      for (int v = 1; v <= 3; ++v) {
        maxDepth = std::max<int>(maxDepth, screenZ[j][v]);
        minX = std::min<int>(minX, ORIGIN_X + screenX[j][v]);
        maxX = std::max<int>(maxX, ORIGIN_X + screenX[j][v]);
      }
    }
  });
  const uint32_t endTick = pc::BiosTicks();
  EXPECT_EQ(modex::FlipCount(), frames.size());

  // Scene 1: rises by 2 per frame from 300 to the middle, hovers, sinks from the first frame
  // that starts after tick 140, and gives way once it is back at 300 after tick 150.
  ASSERT_EQ(frames[0].centreY, 298);
  const int hover1 = FirstFrame(frames, [](const Frame& f) { return f.centreY == 100; });
  EXPECT_EQ(hover1, 99);  // 100 frames of rising, well inside the first 40 ticks
  EXPECT_LT(frames[hover1].elapsedAfter, 40u);
  const int sink1 = FirstFrame(
      frames, [](const Frame& f) { return f.centreY > 100; }, hover1);
  EXPECT_EQ(frames[sink1].elapsedBefore, 141u);
  EXPECT_EQ(frames[sink1 - 1].elapsedBefore, 140u);
  const int scene2 = FirstFrame(frames, [](const Frame& f) { return f.scene == 2; });
  ASSERT_GT(scene2, 0);
  // The 100th sinking step brings the solid back to 300 and the same frame's exit test passes:
  // that frame already draws scene 2.
  EXPECT_EQ(scene2 - sink1, 99);
  EXPECT_EQ(frames[scene2 - 1].centreY, 298);
  EXPECT_GT(frames[scene2].elapsedBefore, 150u);  // read against scene 1's start
  for (int k = hover1; k < sink1; ++k) ASSERT_EQ(frames[k].centreY, 100) << "frame " << k + 1;

  // Scene 2: rises from 300 to 132, hovers, sinks after tick 340 to 350, ends after tick 400.
  EXPECT_EQ(frames[scene2].centreY, 298);
  EXPECT_LE(frames[scene2].elapsedAfter, 1u);
  const int hover2 = FirstFrame(
      frames, [](const Frame& f) { return f.centreY == 132; }, scene2);
  EXPECT_EQ(hover2 - scene2, 83);
  const int sink2 = FirstFrame(
      frames, [](const Frame& f) { return f.centreY > 132; }, hover2);
  EXPECT_EQ(frames[sink2].elapsedBefore, 341u);
  EXPECT_EQ(frames[sink2 - 1].elapsedBefore, 340u);
  EXPECT_EQ(frames.back().centreY, 350);
  EXPECT_EQ(frames.back().scene, 2);
  EXPECT_EQ(frames.back().elapsedAfter, 401u);
  EXPECT_EQ(frames[frames.size() - 2].elapsedAfter, 400u);

  // About 168 ticks of scene 1 and 401 of scene 2.
  EXPECT_NEAR(static_cast<double>(endTick - startTick), 568.0, 2.0);
  // solidTime ran on across both scenes, one step a frame.
  EXPECT_NEAR(solidTime, 0.01 * static_cast<double>(frames.size()), 1e-9);
  // No vertex came near the eye.
  EXPECT_LT(maxDepth, 120);
  EXPECT_GT(maxDepth, 60);
  // The spans are not clipped sideways; the solids never reach the screen's sides.
  EXPECT_GE(minX, 0);
  EXPECT_LE(maxX, SCREEN_WIDTH - 1);
}

TEST_F(SpinningSolidsTest, SolidTimeStartsAtZeroWithTheProgramAndThePartNeverResetsIt) {
  EXPECT_EQ(solidTime, 0.0);
  solidTime = 5.0;
  SetUpPart();
  RunFrame();
  EXPECT_NEAR(solidTime, 5.01, 1e-12);
  ResetAtProgramStart();
  EXPECT_EQ(solidTime, 0.0);
}

TEST_F(SpinningSolidsTest, SceneOneEndsOnlyOnceTheSolidIsBackAtTheStartHeight) {
  // At the 200th frame, while hovering, the scene's start is moved back: the solid then sinks
  // long after tick 150. With 300 ticks gone scene 2 follows once the solid is back at 300; with
  // 390 gone the 400-tick end comes first and the part returns from scene 1.
  struct Case {
    uint32_t ticksGone;
    bool reachesScene2;
  };
  for (const Case c : {Case{300, true}, Case{390, false}}) {
    Start({});
    const auto frames = RunFrames([&](int frame) {
      if (frame == 200) sceneStartTick = pc::BiosTicks() - c.ticksGone;
    });
    const int scene2 = FirstFrame(frames, [](const Frame& f) { return f.scene == 2; });
    if (!c.reachesScene2) {
      EXPECT_EQ(scene2, -1);
      EXPECT_EQ(frames.back().elapsedAfter, 401u);
      EXPECT_GT(frames.back().centreY, 100);
      EXPECT_LT(frames.back().centreY, 300);
      continue;
    }
    ASSERT_GT(scene2, 0);
    EXPECT_EQ(scene2, 199 + 99);  // frame 200 sinks first; the 100th step is scene 2's frame
    for (int k = 199; k < scene2; ++k) {
      ASSERT_GT(frames[k].elapsedBefore, 150u);
      ASSERT_EQ(frames[k].scene, 1) << "frame " << k + 1;
    }
    EXPECT_EQ(frames[scene2 - 1].centreY, 298);
  }
}

TEST_F(SpinningSolidsTest, EscEndsThePartAtTheEndOfTheFrameThatSawIt) {
  struct Case {
    uint32_t escAfterFirstFlip;  // 0: held before the part's first retrace
    int scene;
  };
  for (const Case c : {Case{0, 1}, Case{300, 1}, Case{1200, 2}}) {
    pc::HostOptions options;
    options.holdEscFrom = 1 + c.escAfterFirstFlip;  // the part's first frame flips at retrace 1
    Start(options);
    const auto frames = RunFrames();
    EXPECT_EQ(modex::FirstFlipRetrace(), 1u);
    EXPECT_EQ(frames.size(), c.escAfterFirstFlip + 1) << "ESC at " << options.holdEscFrom;
    EXPECT_EQ(frames.back().scene, c.scene);
  }
  // A press and its release within one frame are not seen.
  pc::HostOptions options;
  options.input = {{40, 0x01}, {40, 0x81}};
  Start(options);
  EXPECT_GT(RunFrames().size(), 2000u);
}

// ---------------------------------------------------------------------------------------------
// Palettes and colour waves

struct Entry {
  int index, red, green, blue;
};

void ExpectEntries(const std::vector<Entry>& entries, const char* what) {
  for (const Entry& e : entries) {
    const vga::DacColour c = vga::DacEntry(e.index);
    EXPECT_EQ(c.red, e.red) << what << " entry " << e.index;
    EXPECT_EQ(c.green, e.green) << what << " entry " << e.index;
    EXPECT_EQ(c.blue, e.blue) << what << " entry " << e.index;
  }
}

TEST_F(SpinningSolidsTest, ScenePalettesAndTheModeSetColoursOfEntries33To35) {
  SetUpPart();
  const uint8_t* bios = vga::DefaultPalette();
  std::vector<Entry> scene1 = {{1, 30, 0, 0},   {8, 30, 0, 0},   {9, 0, 0, 30},   {16, 0, 0, 30},
                               {17, 0, 30, 0},  {18, 0, 30, 0},  {19, 30, 30, 0}, {21, 0, 30, 30},
                               {23, 30, 0, 30}, {24, 30, 0, 30}, {25, 0, 0, 30},  {27, 0, 0, 40},
                               {29, 0, 0, 50},  {31, 0, 0, 35},  {32, 0, 0, 35},  {36, 40, 0, 10},
                               {37, 30, 0, 10}, {38, 0, 30, 0},  {39, 0, 40, 0},  {40, 50, 50, 40}};
  for (int k = 33; k <= 35; ++k) {
    scene1.push_back({k, bios[3 * k], bios[3 * k + 1], bios[3 * k + 2]});
  }
  ExpectEntries(scene1, "scene 1");
  // The mode set's colours are not those of their neighbours.
  EXPECT_NE(vga::DacEntry(33).blue, 35);

  // Scene 1 stays unchanged in these entries for all its frames; then scene 2's palette.
  const auto frames = RunFrames([&](int) {
    if (scene == 1) ExpectEntries(scene1, "during scene 1");
  });
  ASSERT_EQ(frames.back().scene, 2);
  ExpectEntries(
      {{1, 20, 0, 0},   {4, 50, 0, 0},   {5, 0, 35, 0},   {8, 0, 50, 0},   {9, 0, 0, 27},
       {12, 0, 0, 36},  {13, 0, 26, 39}, {16, 0, 32, 48}, {17, 51, 51, 0}, {20, 60, 60, 0},
       {21, 42, 0, 42}, {24, 48, 0, 48}, {25, 0, 20, 0},  {28, 0, 50, 0},  {29, 35, 0, 0},
       {32, 50, 0, 0},  {33, 0, 27, 27}, {35, 0, 33, 33}, {36, 0, 36, 36}, {37, 0, 0, 39},
       {40, 0, 0, 48},  {41, 51, 0, 51}, {44, 60, 0, 60}, {45, 42, 42, 0}, {49, 50, 50, 0}},
      "scene 2");
}

TEST_F(SpinningSolidsTest, ColourWavesRewriteOnlyTheirEntriesEveryFrame) {
  SetUpPart();
  vga::DacColour before[256];
  for (int k = 0; k < 256; ++k) before[k] = vga::DacEntry(k);
  int changes[256] = {};
  vga::DacColour previous[256];
  std::copy(std::begin(before), std::end(before), std::begin(previous));
  for (int frame = 1; frame <= 400; ++frame) {
    RunFrame();
    for (int k = 0; k < 256; ++k) {
      const vga::DacColour c = vga::DacEntry(k);
      const bool waved = (k >= 50 && k <= 100) || (k >= 150 && k <= 210);
      if (!waved) {
        ASSERT_EQ(c.red, before[k].red) << "entry " << k << " frame " << frame;
        ASSERT_EQ(c.green, before[k].green) << "entry " << k;
        ASSERT_EQ(c.blue, before[k].blue) << "entry " << k;
        continue;
      }
      const int maxRed = 30, maxGreen = 20, maxBlue = k <= 100 ? 40 : 34;
      ASSERT_LE(c.red, maxRed) << "entry " << k;
      ASSERT_LE(c.green, maxGreen) << "entry " << k;
      ASSERT_LE(c.blue, maxBlue) << "entry " << k;
      if (c.red != previous[k].red || c.green != previous[k].green || c.blue != previous[k].blue) {
        ++changes[k];
      }
      previous[k] = c;
    }
  }
  for (int k : {50, 75, 100, 150, 180, 210}) EXPECT_GT(changes[k], 100) << "entry " << k;
}

TEST_F(SpinningSolidsTest, WaveLookupsPastTheFilledTableGiveTheMiddleValue) {
  SetUpPart();
  EXPECT_NEAR(waveTable[-120], std::sin(-12.0), 1e-15);
  EXPECT_NEAR(waveTable[2100], std::sin(210.0), 1e-13);
  EXPECT_NE(waveTable[2100], 0.0);
  for (int k = 2101; k <= 2220; ++k) ASSERT_EQ(waveTable[k], 0.0) << k;

  // Where the divisor p is smallest the odd wave's red lookups run past 2100 for the last
  // entries: those show the middle value 15, the others follow the sine.
  const long double t = 3.0L * (3.14159265358979323846L - 1.0L);
  solidTime = static_cast<double>(t);
  ApplyColourWaves();
  const int b = static_cast<int>(120 * toolkit::Sin(5 * toolkit::Cos(t / 2) + t));
  const double p = static_cast<double>(2 * toolkit::Cos(t / 3 + 1) + 3);
  int past = 0;
  for (int i = ODD_WAVE_FIRST; i <= ODD_WAVE_LAST; ++i) {
    const int index = b + static_cast<int>(10.0L * i / p);
    const int red = vga::DacEntry(i).red;
    if (index > WAVE_FILLED_LAST) {
      ++past;
      EXPECT_EQ(red, 15) << "entry " << i << " index " << index;
    } else {
      const int expected = static_cast<int>(15 * std::sin(index / 10.0) + 15);
      EXPECT_NEAR(red, expected, 1) << "entry " << i << " index " << index;
    }
  }
  EXPECT_GE(past, 5);
  EXPECT_LT(past, 61);
}

TEST_F(SpinningSolidsTest, EachWaveComponentTakesItsOwnOffsetAndDivisor) {
  // Even entries: red and green W[A + Trunc(10i / p)], blue W[A + Trunc(10i / q)]; odd entries:
  // red W[B + Trunc(10i / p)], green and blue W[B + Trunc(10i / q)]. Where the two divisors
  // give different colours, the entry must show the one of its own divisor.
  SetUpPart();
  struct Component {
    int first, last;
    bool odd;     // offset B (else A)
    int channel;  // 0 red, 1 green, 2 blue
    int amplitude;
    bool byP;  // divisor p (else q)
  };
  const Component components[] = {
      {50, 100, false, 0, 15, true}, {50, 100, false, 1, 10, true},  {50, 100, false, 2, 20, false},
      {150, 210, true, 0, 15, true}, {150, 210, true, 1, 10, false}, {150, 210, true, 2, 17, false},
  };
  int decided[std::size(components)] = {};
  for (const long double t : {0.37L, 2.9L, 7.25L, 13.6L}) {
    solidTime = static_cast<double>(t);
    ApplyColourWaves();
    const long double ts = solidTime;
    const int a = static_cast<int>(120 * toolkit::Cos(5 * toolkit::Sin(ts / 3) + ts));
    const int b = static_cast<int>(120 * toolkit::Sin(5 * toolkit::Cos(ts / 2) + ts));
    const double p = static_cast<double>(2 * toolkit::Cos(ts / 3 + 1) + 3);
    const double q = static_cast<double>(3 * toolkit::Cos(ts / 3) + 5);
    for (std::size_t k = 0; k < std::size(components); ++k) {
      const Component& c = components[k];
      for (int i = c.first; i <= c.last; ++i) {
        auto value = [&](double divisor) {
          const int index = (c.odd ? b : a) + static_cast<int>(10.0L * i / divisor);
          return static_cast<int>(c.amplitude * static_cast<long double>(waveTable[index]) +
                                  c.amplitude);
        };
        const int own = value(c.byP ? p : q), other = value(c.byP ? q : p);
        if (own == other) continue;
        const vga::DacColour dac = vga::DacEntry(i);
        const int shown = c.channel == 0 ? dac.red : c.channel == 1 ? dac.green : dac.blue;
        EXPECT_EQ(shown, own) << "entry " << i << " channel " << c.channel << " t " << (double)t;
        ++decided[k];
      }
    }
  }
  for (std::size_t k = 0; k < std::size(components); ++k) EXPECT_GT(decided[k], 20) << k;
}

// ---------------------------------------------------------------------------------------------
// Background ramps and pages

TEST_F(SpinningSolidsTest, OddRowsCarryTheFixedRampAndEvenRowsTheRowRamp) {
  SetUpPart();
  RunFrame();  // the solid is still below the screen
  struct Column {
    int x, colour;
  };
  // 150 + Trunc(x * 60 / 319).
  const Column ramp[] = {{1, 150}, {5, 150}, {6, 151}, {160, 180}, {318, 209}, {319, 210}};
  for (int page = 0; page < 2; ++page) {
    for (const Column& c : ramp) {
      for (int y : {3, 201, 399}) {
        EXPECT_EQ(PagePixel(page, c.x, y), c.colour) << "page " << page << " x " << c.x;
      }
    }
    EXPECT_EQ(PagePixel(page, 0, 201), 0);  // column 0 left alone
    EXPECT_EQ(PagePixel(page, 100, 1), 0);  // row 1 left alone
    EXPECT_EQ(PagePixel(page, 100, 0), 0);  // row 0 never drawn
  }
  // The drawn page's even rows: 50 + i div 4 on row 2i, the whole width.
  const int page = DrawnPage();
  for (auto [row, colour] : {std::pair{2, 50}, {6, 50}, {8, 51}, {200, 75}, {398, 99}}) {
    for (int x : {0, 1, 160, 319}) EXPECT_EQ(PagePixel(page, x, row), colour) << row << "," << x;
  }
}

TEST_F(SpinningSolidsTest, SceneTwoStartsDrawingPage0AndShowingPage1WhateverTheParity) {
  // The ordinary run, and one whose scene 1 is a frame longer (the solid nudged 2 half-rows
  // higher while it hovers).
  std::vector<int> parities;
  for (bool nudge : {false, true}) {
    Start({});
    bool checked = false;
    int scene1Frames = 0;
    SetUpPart();
    for (int frame = 1; frame <= 2000 && !checked; ++frame) {
      if (nudge && frame == 300) centreY = 98;
      // A marker on both pages shows which one the frame draws over.
      modex::SetActivePage(0);
      modex::PutPixel(10, 2, 7);
      modex::SetActivePage(1);
      modex::PutPixel(10, 2, 7);
      modex::SetActivePage(nextPage);
      const int sceneBefore = scene;
      RunFrame();
      if (scene == 1) ++scene1Frames;
      if (sceneBefore == 1 && scene == 2) {
        checked = true;
        EXPECT_EQ(modex::modeX.displayPage, 1) << "nudge " << nudge;
        EXPECT_EQ(vga::StartAddress(), PAGE_BYTES) << "nudge " << nudge;
        EXPECT_EQ(PagePixel(0, 10, 2), 50) << "page 0 drawn, nudge " << nudge;
        EXPECT_EQ(PagePixel(1, 10, 2), 7) << "page 1 kept, nudge " << nudge;
        EXPECT_EQ(modex::modeX.activePage, 1);
        // Scene 2 kept scene 1's fixed ramp on both pages.
        EXPECT_EQ(PagePixel(0, 160, 201), 180);
        EXPECT_EQ(PagePixel(1, 160, 201), 180);
      }
    }
    EXPECT_TRUE(checked);
    parities.push_back(scene1Frames % 2);
  }
  EXPECT_NE(parities[0], parities[1]);
}

// ---------------------------------------------------------------------------------------------
// Solids

// One model triangle as the only triangle of the solid.
void LoadTriangles(std::initializer_list<ModelTriangle> triangles) {
  triangleCount = 0;
  for (const ModelTriangle& t : triangles) solidModel[++triangleCount] = t;
}

void Pose(int16_t ax, int16_t ay, int16_t az, double sx = 1, double sy = 1, double sz = 1) {
  angleX = ax;
  angleY = ay;
  angleZ = az;
  scaleX = sx;
  scaleY = sy;
  scaleZ = sz;
}

TEST_F(SpinningSolidsTest, AnglesAndScalesFollowSolidTime) {
  // The values solidTime t gives, away from any rounding boundary. The angles are 360 cos(t + 2)
  // about x, 360 cos t about y and 360 sin t about z, truncated toward zero. Scene 1's axes pulse
  // about their middles: x 1.7 + 0.2 cos 13t, y 1.7 + 0.2 sin 12t, z 1.5 + 0.5 cos 15t; scene
  // 2's stay at 2.
  struct Case {
    int16_t scene;
    double t;
    int16_t ax, ay, az;
    double sx, sy, sz;
  };
  const Case cases[] = {
      // t = 0: 360 cos 2 = -149.8; cos 0 = 1 and sin 0 = 0 put x and z at their tops
      // (1.7 + 0.2, 1.5 + 0.5) and y at its middle.
      {1, 0.0, -149, 360, 0, 1.9, 1.7, 2.0},
      // t = 1: 360 cos 3 = -356.4, 360 cos 1 = 194.5, 360 sin 1 = 302.9; cos 13 = 0.907446781,
      // sin 12 = -0.536572918, cos 15 = -0.759687913.
      {1, 1.0, -356, 194, 302, 1.88148935629004, 1.59268541639991, 1.12015604357059},
      // t = 2.5: 360 cos 4.5 = -75.8, 360 cos 2.5 = -288.4, 360 sin 2.5 = 215.4; cos 32.5 =
      // 0.467731840, sin 30 = -0.988031624, cos 37.5 = 0.980242641.
      {1, 2.5, -75, -288, 215, 1.79354636804941, 1.50239367518143, 1.99012132040505},
      // Scene 2 at the same time: the same angles, every axis at 2.
      {2, 2.5, -75, -288, 215, 2.0, 2.0, 2.0},
  };
  SetUpPart();
  for (const Case& c : cases) {
    scene = c.scene;
    LoadSolidModel(c.scene);
    solidTime = c.t;
    DrawSolid();
    const std::string name = "scene " + std::to_string(c.scene) + " t " + std::to_string(c.t);
    EXPECT_EQ(angleX, c.ax) << name;
    EXPECT_EQ(angleY, c.ay) << name;
    EXPECT_EQ(angleZ, c.az) << name;
    EXPECT_NEAR(scaleX, c.sx, 1e-12) << name;
    EXPECT_NEAR(scaleY, c.sy, 1e-12) << name;
    EXPECT_NEAR(scaleZ, c.sz, 1e-12) << name;
  }
}

TEST_F(SpinningSolidsTest, VerticesTurnAboutYThenZThenXAndProjectFromTheEye) {
  SetUpPart();
  struct Case {
    int16_t ax, ay, az;
    double sx;
    ModelVertex v;
    int x, y, z;  // screen offsets and depth
  };
  const Case cases[] = {
      // Unturned: 200 x / (200 - z), truncated toward zero.
      {0, 0, 0, 1, {30, -30, 15}, 32, -32, 15},
      {0, 0, 0, 1, {-30, -30, -15}, -27, -27, -15},
      // A quarter turn about y: (x, z) -> (-z, x).
      {0, 180, 0, 1, {10, 20, 30}, -31, 21, 10},
      // About z: (x, y) -> (y, -x).
      {0, 0, 180, 1, {10, 20, 30}, 23, -11, 30},
      // About x: (y, z) -> (z, -y).
      {180, 0, 0, 1, {10, 20, 30}, 9, 27, -20},
      // Scales enter before the turn; the turn rounds ties to even (4.5 -> 4, 7.5 -> 8).
      {0, 0, 0, 1.5, {3, 0, 0}, 4, 0, 0},
      {0, 0, 0, 1.5, {5, 0, 0}, 8, 0, 0},
  };
  for (const Case& c : cases) {
    LoadTriangles({{{c.v, c.v, c.v}}});
    Pose(c.ax, c.ay, c.az, c.sx);
    TransformSolid();
    EXPECT_EQ(screenX[1][2], c.x) << c.ax << " " << c.ay << " " << c.az << " x " << c.v.x;
    EXPECT_EQ(screenY[1][2], c.y) << c.ax << " " << c.ay << " " << c.az << " x " << c.v.x;
    EXPECT_EQ(screenZ[1][2], c.z) << c.ax << " " << c.ay << " " << c.az << " x " << c.v.x;
  }
}

TEST_F(SpinningSolidsTest, EachTriangleTransformsAsItWouldAlone) {
  // Vertices shared between triangles give every triangle the values it gets on its own.
  SetUpPart();
  for (int16_t s : {int16_t{1}, int16_t{2}}) {
    for (double t : {0.3, 1.7, 4.2}) {
      scene = s;
      LoadSolidModel(s);
      solidTime = t;
      modex::SetActivePage(0);
      DrawSolid();
      int16_t whole[MAX_TRIANGLES + 1][3][3];
      const int count = triangleCount;
      for (int j = 1; j <= count; ++j) {
        for (int v = 1; v <= 3; ++v) {
          whole[j][v - 1][0] = screenX[j][v];
          whole[j][v - 1][1] = screenY[j][v];
          whole[j][v - 1][2] = screenZ[j][v];
        }
      }
      ModelTriangle model[MAX_TRIANGLES + 1];
      std::copy(std::begin(solidModel), std::end(solidModel), std::begin(model));
      for (int j = 1; j <= count; ++j) {
        LoadTriangles({model[j]});
        TransformSolid();  // same angles and scales
        for (int v = 1; v <= 3; ++v) {
          ASSERT_EQ(screenX[1][v], whole[j][v - 1][0]) << "scene " << s << " t " << t << " " << j;
          ASSERT_EQ(screenY[1][v], whole[j][v - 1][1]) << "scene " << s << " t " << t << " " << j;
          ASSERT_EQ(screenZ[1][v], whole[j][v - 1][2]) << "scene " << s << " t " << t << " " << j;
        }
      }
    }
  }
}

TEST_F(SpinningSolidsTest, SortByDepthOrdersKeysAndLeavesTiesWhereTheQuicksortPutsThem) {
  struct Case {
    std::vector<int16_t> keys;
    std::vector<int16_t> order;
  };
  const Case cases[] = {
      {{5, 5, 5}, {3, 2, 1}},
      {{2, 1, 2, 1}, {4, 2, 1, 3}},
      {{3, 1, 2}, {2, 3, 1}},
      {{7}, {1}},
  };
  for (const Case& c : cases) {
    const auto n = static_cast<int16_t>(c.keys.size());
    for (int j = 1; j <= n; ++j) {
      depthKey[j] = c.keys[j - 1];
      drawOrder[j] = static_cast<int16_t>(j);
    }
    SortByDepth(1, n);
    for (int k = 1; k <= n; ++k) {
      EXPECT_EQ(drawOrder[k], c.order[k - 1]) << "case of " << n << " keys, place " << k;
      EXPECT_EQ(depthKey[k], c.keys[drawOrder[k] - 1]);
    }
  }
  // A whole frame's worth: ascending keys, each triangle once.
  std::vector<int16_t> keys(SCENE_2_TRIANGLES);
  for (int j = 0; j < SCENE_2_TRIANGLES; ++j) keys[j] = static_cast<int16_t>((j * 37) % 23 - 11);
  for (int j = 1; j <= SCENE_2_TRIANGLES; ++j) {
    depthKey[j] = keys[j - 1];
    drawOrder[j] = static_cast<int16_t>(j);
  }
  SortByDepth(1, SCENE_2_TRIANGLES);
  std::vector<int16_t> seen;
  for (int k = 1; k <= SCENE_2_TRIANGLES; ++k) {
    if (k > 1) {
      EXPECT_LE(depthKey[k - 1], depthKey[k]);
    }
    EXPECT_EQ(depthKey[k], keys[drawOrder[k] - 1]);
    seen.push_back(drawOrder[k]);
  }
  std::sort(seen.begin(), seen.end());
  std::vector<int16_t> all(SCENE_2_TRIANGLES);
  std::iota(all.begin(), all.end(), int16_t{1});
  EXPECT_EQ(seen, all);
}

int CountColour(int page, uint8_t colour, int* minX = nullptr, int* maxX = nullptr) {
  int n = 0;
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < SCREEN_WIDTH; ++x) {
      if (PagePixel(page, x, y) != colour) continue;
      ++n;
      if (minX) *minX = std::min(*minX, x);
      if (maxX) *maxX = std::max(*maxX, x);
    }
  }
  return n;
}

TEST_F(SpinningSolidsTest, EveryTriangleIsFilledAndTheDepthOrderAloneDecidesWhatCovers) {
  SetUpPart();
  centreY = 100;
  // Triangle 1 near the eye, triangle 2 farther back and overlapping it; each in both windings
  // (seen from the front and from behind).
  const ModelTriangle nearFront{{{-20, -20, 10}, {20, -20, 10}, {0, 20, 10}}};
  const ModelTriangle nearBack{{{-20, -20, 10}, {0, 20, 10}, {20, -20, 10}}};
  const ModelTriangle farFront{{{-30, -10, -10}, {30, -10, -10}, {0, 30, -10}}};
  const ModelTriangle farBack{{{-30, -10, -10}, {0, 30, -10}, {30, -10, -10}}};
  std::vector<int> counts;
  for (auto [a, b] : {std::pair{nearFront, farFront}, {nearBack, farBack}, {nearFront, farBack}}) {
    modex::SetActivePage(0);
    modex::ClearPage(0);
    LoadTriangles({a, b});
    Pose(0, 0, 0);
    TransformSolid();
    DrawSortedSolid();
    EXPECT_EQ(drawOrder[1], 2);  // the far one first
    EXPECT_EQ(PagePixel(0, 160, 200), 1) << "the near triangle covers the middle";
    const int near = CountColour(0, 1), far = CountColour(0, 2);
    EXPECT_GT(near, 500);
    EXPECT_GT(far, 100);
    counts.push_back(near);
    counts.push_back(far);
    // Only even rows.
    for (int y = 1; y < SCREEN_HEIGHT; y += 2) {
      for (int x = 0; x < SCREEN_WIDTH; ++x) ASSERT_EQ(PagePixel(0, x, y), 0) << x << "," << y;
    }
  }
  EXPECT_EQ(counts[0], counts[2]);
  EXPECT_EQ(counts[1], counts[3]);
  EXPECT_EQ(counts[1], counts[5]);

  // Edge-on (the plane x = 0 seen along it): still drawn, as a one-pixel column.
  modex::ClearPage(0);
  LoadTriangles({{{{0, -20, -20}, {0, 20, -20}, {0, 0, 20}}}});
  TransformSolid();
  DrawSortedSolid();
  int minX = 1000, maxX = -1;
  EXPECT_GT(CountColour(0, 1, &minX, &maxX), 15);
  EXPECT_EQ(minX, 160);
  EXPECT_EQ(maxX, 160);
}

TEST_F(SpinningSolidsTest, SpansOffTheScreenAreDroppedAndNoOtherMemoryIsTouched) {
  SetUpPart();
  LoadSolidModel(1);
  solidTime = 1.0;
  struct Case {
    int16_t centreY;
    bool visible;
  };
  for (const Case c : {Case{300, false}, Case{230, true}, Case{-100, false}}) {
    // Page 1 and the memory past it hold a marker; the solid is drawn on a cleared page 0.
    modex::SetActivePage(1);
    modex::ClearPage(7);  // leaves the map mask on all four planes
    vga::FillMemory(2 * PAGE_BYTES, 7, vga::MEMORY_WINDOW - 2 * PAGE_BYTES);
    modex::SetActivePage(0);
    modex::ClearPage(0);
    centreY = c.centreY;
    DrawSolid();
    int solidPixels = 0;
    int lowestRow = -1;
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
      for (int x = 0; x < SCREEN_WIDTH; ++x) {
        if (PagePixel(0, x, y) != 0) {
          ++solidPixels;
          lowestRow = y;
        }
      }
    }
    EXPECT_EQ(solidPixels > 0, c.visible) << "centre " << c.centreY;
    if (c.visible) {
      EXPECT_EQ(lowestRow, 398) << "cut off at the bottom";
    }
    EXPECT_EQ(CountColour(1, 7), SCREEN_WIDTH * SCREEN_HEIGHT) << "centre " << c.centreY;
    for (uint32_t a = 2 * PAGE_BYTES; a < vga::MEMORY_WINDOW; ++a) {
      for (int plane = 0; plane < 4; ++plane) {
        ASSERT_EQ(vga::Plane(plane, static_cast<uint16_t>(a)), 7) << "centre " << c.centreY;
      }
    }
  }
}

TEST_F(SpinningSolidsTest, SolidsKeepToTheEvenRowsOverTheInterlacedBackground) {
  // Every 25th frame of the part: odd rows hold only the fixed ramp, even rows only their row
  // colour or triangle colours; the solids show while they hover.
  int hoverPixels[3] = {0, 0, 0};
  RunFrames([&](int frame) {
    if (frame % 25 != 1 || frame == 1) return;
    const int page = 1 - nextPage;  // drawn by the previous frame
    int solid = 0;
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
      for (int x = 0; x < SCREEN_WIDTH; ++x) {
        const uint8_t c = PagePixel(page, x, y);
        if (y % 2 == 1) {
          if (y == 1 || x == 0) {
            ASSERT_EQ(c, 0) << x << "," << y;
          } else {
            ASSERT_GE(c, ODD_RAMP_BASE) << x << "," << y;
            ASSERT_LE(c, ODD_RAMP_BASE + 60) << x << "," << y;
          }
        } else if (c >= 1 && c <= triangleCount) {
          ++solid;
        } else if (y == 0) {
          ASSERT_EQ(c, 0) << x << "," << y << " frame " << frame;
        } else {
          ASSERT_EQ(c, EVEN_RAMP_BASE + y / 8) << x << "," << y << " frame " << frame;
        }
      }
    }
    if (centreY == 100 || centreY == 132) hoverPixels[scene] = std::max(hoverPixels[scene], solid);
  });
  EXPECT_GT(hoverPixels[1], 5000);
  EXPECT_GT(hoverPixels[2], 5000);
}

}  // namespace
