// SPDX-License-Identifier: MIT
// The morphing dots scene on the headless machine: frame count and timeline, the builds and
// their windows, the angle settling of the last stage, ESC, the set-up (title mask, first cloud,
// seed, palette), the letter scroller and determinism.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "morphing_dots_test_support.h"
#include "parts/frame_loop.h"

namespace morphing_dots_test {
namespace {

constexpr int STAGE_FRAMES = 251;
constexpr int BUILD_ADDITION = 175;  // the build falls on the 175th clock step of a stage
constexpr int LAST_STAGE_START = 2008;

// The first frame of stage s (2..9); stage 1 starts with frame 1.
constexpr int StageStart(int s) { return STAGE_FRAMES * (s - 1); }

// A cheap fingerprint of the three target arrays.
uint64_t TargetFingerprint() {
  uint64_t h = 1469598103934665603ull;
  for (const int16_t* a : {parts::targetX, parts::targetY, parts::targetZ}) {
    for (int i = 0; i < DOT_COUNT; ++i) h = (h ^ static_cast<uint16_t>(a[i])) * 1099511628211ull;
  }
  return h;
}

// ---------------------------------------------------------------------------------------------
// Frames and timeline

TEST_F(MorphingDotsTest, RunsExactly2759FramesOneFlipEachAndEndsInTheLastStage) {
  SetUpScene();
  const uint32_t seedAfterSetUp = toolkit::randSeed;
  EXPECT_EQ(RunAllFrames(), 2759);
  // The frames draw no random numbers: a later part goes on from the set-up's last draw.
  EXPECT_EQ(toolkit::randSeed, seedAfterSetUp);
  EXPECT_EQ(modex::FlipCount(), 2759u);
  EXPECT_EQ(stage, 9);
  EXPECT_GT(stageTime, 30.0);
  EXPECT_EQ(scrollCounter, 2759);
}

TEST_F(MorphingDotsTest, StagesBeginEvery251FramesAndEachBuildsItsShapeOnce) {
  std::set<int> expectedBuilds;
  for (int s = 1; s <= 8; ++s) expectedBuilds.insert(StageStart(s) + BUILD_ADDITION);
  expectedBuilds.insert(LAST_STAGE_START + 376);
  expectedBuilds.insert(LAST_STAGE_START + 626);

  SetUpScene();
  std::set<int> builds;
  std::vector<int> windowFrames[STAGE_COUNT + 1];
  uint64_t before = TargetFingerprint();
  bool ended = false;
  for (int frame = 1; frame <= 2759; ++frame) {
    const bool builtBefore = shapeBuilt;
    const int16_t stageBefore = stage;
    ASSERT_FALSE(ended) << "the part ended before frame " << frame;
    ended = parts::RunOneFrame(RunFrame);
    const int expectedStage = std::min(9, frame / STAGE_FRAMES + 1);
    ASSERT_EQ(stage, expectedStage) << "frame " << frame;
    if (stage != stageBefore) {
      EXPECT_EQ(nextShape, stage + 1) << "frame " << frame;
      EXPECT_FALSE(shapeBuilt) << "frame " << frame;  // a new stage has built nothing yet
    }
    if (stageTime > 7.0 && stageTime < 7.05) windowFrames[stage].push_back(frame);
    const uint64_t after = TargetFingerprint();
    if (after != before) builds.insert(frame);
    // A build sets shapeBuilt; within a stage it stays set.
    if (stage == stageBefore && builtBefore) {
      EXPECT_TRUE(shapeBuilt) << "frame " << frame;
    }
    before = after;
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(builds, expectedBuilds);
  // The window (7.0, 7.05) holds the 175th and 176th step of every stage; only the first built.
  for (int s = 1; s <= 9; ++s) {
    const int start = s == 1 ? 0 : StageStart(s);
    EXPECT_EQ(windowFrames[s],
              (std::vector<int>{start + BUILD_ADDITION, start + BUILD_ADDITION + 1}))
        << "stage " << s;
  }
}

// A title word's build clears its half to the origin, from where each dot steps one unit per axis
// a frame: one frame later every coordinate of the half is +-1, two frames later none is (a
// second clear in the next frame would put them back at +-1).
TEST_F(MorphingDotsTest, EachTitleWordClearsItsHalfExactlyOnce) {
  struct Clear {
    int frame;
    int first, last;
  };
  const Clear clears[] = {{StageStart(8) + BUILD_ADDITION, SECOND_HALF_FIRST, LAST_DOT},
                          {LAST_STAGE_START + 376, SECOND_HALF_FIRST, LAST_DOT},
                          {LAST_STAGE_START + 626, 0, FIRST_HALF_LAST}};
  SetUpScene();
  int frame = 0;
  for (const Clear& c : clears) {
    while (frame < c.frame) {
      RunFrame();
      ++frame;
    }
    for (const int16_t* a : {parts::pointX, parts::pointY, parts::pointZ}) {
      for (int i = c.first; i <= c.last; ++i) ASSERT_EQ(std::abs(a[i]), 1) << frame << " " << i;
    }
    RunFrame();
    ++frame;
    for (const int16_t* a : {parts::pointX, parts::pointY, parts::pointZ}) {
      for (int i = c.first; i <= c.last; ++i) ASSERT_NE(std::abs(a[i]), 1) << frame << " " << i;
    }
  }
}

// Stage 9 moves the angles two units a frame toward -150 and 20: an odd angle stops one unit
// off, because the two tests in a row cancel. The centre comes back to x = 160 only from the
// right; y stays.
TEST_F(MorphingDotsTest, LastStageSettlesTheAnglesAndTheCentre) {
  struct Case {
    int16_t angleX, angleY, centreX;
    int16_t settledX, settledY, settledCentreX;
  };
  const Case cases[] = {{11, 21, 250, -149, 21, 160},
                        {10, 20, 250, -150, 20, 160},
                        {-301, -41, 100, -149, 21, 100},
                        {-300, 300, 161, -150, 20, 160},
                        {-150, 19, 160, -150, 21, 160}};
  for (const Case& c : cases) {
    SetUpScene();
    stage = 9;
    stageTime = 0.0;
    angleX = c.angleX;
    angleY = c.angleY;
    centreX = c.centreX;
    centreY = 123;
    for (int frame = 0; frame < 260; ++frame) {
      const int16_t x = angleX, y = angleY;
      RunFrame();
      EXPECT_LE(std::abs(angleX - x), 2);
      EXPECT_LE(std::abs(angleY - y), 2);
    }
    EXPECT_EQ(angleX, c.settledX) << c.angleX;
    EXPECT_EQ(angleY, c.settledY) << c.angleY;
    EXPECT_EQ(centreX, c.settledCentreX) << c.centreX;
    EXPECT_EQ(centreY, 123);
    EXPECT_EQ(stage, 9);
  }
}

// ---------------------------------------------------------------------------------------------
// ESC

TEST_F(MorphingDotsTest, EscHeldFromTheStartEndsTheFirstFrameWithTheBlankPageOnShow) {
  pc::HostOptions options;
  options.holdEscFrom = 1;
  Start(options);
  EXPECT_EQ(RunAllFrames(), 1);
  EXPECT_EQ(modex::FlipCount(), 1u);
  // Page 1, still blank from the mode set, is the one on display.
  EXPECT_EQ(vga::StartAddress(), PAGE_BYTES);
  for (uint8_t v : PagePixels(1)) ASSERT_EQ(v, 0);
  // The frame was drawn on page 0, which is made the active page for the next frame.
  EXPECT_EQ(PagePixel(0, 50, 100), PANEL_COLOUR);
  EXPECT_EQ(drawPage, 1);
}

TEST_F(MorphingDotsTest, EscEndsThePartAtTheEndOfTheFrameThatSawIt) {
  for (uint32_t retrace : {2u, 300u, 2758u}) {
    pc::HostOptions options;
    options.holdEscFrom = retrace;
    Start(options);
    // Frame k flips at retrace k on a machine started with the part.
    EXPECT_EQ(RunAllFrames(), static_cast<int>(retrace));
  }
}

// ---------------------------------------------------------------------------------------------
// Set-up

TEST_F(MorphingDotsTest, TitleMaskHoldsTheTitlesGlyphBitsWithoutTheirLastRow) {
  SetUpScene();
  const uint8_t* font = vga::Font8x8();
  const std::string title = TITLE;
  for (int c = 0; c <= TITLE_MASK_COLUMNS; ++c) {
    for (int r = 0; r <= TITLE_MASK_ROWS; ++r) {
      bool lit = false;
      const int character = (c - 1) / 8;  // drawn from column 1, 8 columns a character
      if (c >= 1 && r >= 1 && character < static_cast<int>(title.size())) {
        const uint8_t bits = font[8 * static_cast<uint8_t>(title[character]) + (r - 1)];
        lit = (bits >> (7 - (c - 1) % 8)) & 1;
      }
      EXPECT_EQ(titleMask[c][r], lit) << "column " << c << " row " << r;
    }
  }
}

TEST_F(MorphingDotsTest, SetUpStartsEveryDotOnItsTargetInTheRandomCloud) {
  SetUpScene();
  const DotSet dots = Dots();
  EXPECT_EQ(dots.px, dots.tx);
  EXPECT_EQ(dots.py, dots.ty);
  EXPECT_EQ(dots.pz, dots.tz);
  for (int i = 0; i < DOT_COUNT; ++i) {
    ASSERT_TRUE(dots.tx[i] >= -70 && dots.tx[i] < 70) << i;
    ASSERT_TRUE(dots.ty[i] >= -60 && dots.ty[i] < 60) << i;
    ASSERT_TRUE(dots.tz[i] >= -70 && dots.tz[i] < 70) << i;
  }
  EXPECT_FALSE(shapeBuilt);
  EXPECT_EQ(stage, 1);
  EXPECT_EQ(nextShape, 2);
  EXPECT_EQ(modex::modeX.pageCount, 2);
  EXPECT_EQ(modex::modeX.bytesPerRow, BYTES_PER_ROW);
}

// Randomize from the time of day, then three draws for each of the 2001 dots and no other.
TEST_F(MorphingDotsTest, SeedComesFromTheTimeOfDayAndTheCloudTakes6003Draws) {
  for (int wait : {0, 137}) {
    Start({});
    for (int k = 0; k < wait; ++k) modex::WaitRetrace();
    const pc::TimeOfDay t = pc::GetTimeOfDay();
    uint32_t seed = (static_cast<uint32_t>(t.seconds) * 256u + t.hundredths) * 65536u +
                    (static_cast<uint32_t>(t.hours) * 256u + t.minutes);
    SetUpScene();
    for (int k = 0; k < 3 * DOT_COUNT; ++k) seed = seed * 134775813u + 1u;
    EXPECT_EQ(toolkit::randSeed, seed) << "after " << wait << " retraces";
  }
}

TEST_F(MorphingDotsTest, PaletteHasTheTwoRampsAndLeavesEntry128AsTheModeSetLeftIt) {
  SetUpScene();
  const uint8_t* bios = vga::DefaultPalette();
  for (int i = 0; i < 256; ++i) {
    const vga::DacColour c = vga::DacEntry(i);
    int r = 0, g = 0, b = 0;
    if (i == 0) {
      r = 0, g = 5, b = 10;
    } else if (i < 128) {
      r = g = i / 2, b = 20;
    } else if (i == 128) {
      r = bios[3 * i], g = bios[3 * i + 1], b = bios[3 * i + 2];
    } else {
      r = 0, g = (i - 129) / 2, b = 20;
    }
    EXPECT_EQ(c.red, r) << i;
    EXPECT_EQ(c.green, g) << i;
    EXPECT_EQ(c.blue, b) << i;
  }
}

// ---------------------------------------------------------------------------------------------
// Letter scroller

// The letter pixels (colours 30..70 on the cleared page) of one scroller call.
struct LetterPixels {
  int count = 0, top = 1000, bottom = -1, left = 1000, right = -1;
};
LetterPixels DrawScrollerOnClearPage(int16_t counterBefore) {
  modex::ClearPage(0);
  scrollCounter = counterBefore;
  DrawScroller();
  LetterPixels p;
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < SCREEN_WIDTH; ++x) {
      const uint8_t v = PagePixel(drawPage, x, y);
      if (v == 0) continue;
      EXPECT_TRUE(v >= 30 && v <= 70) << int(v) << " at " << x << "," << y;
      ++p.count;
      p.top = std::min(p.top, y), p.bottom = std::max(p.bottom, y);
      p.left = std::min(p.left, x), p.right = std::max(p.right, x);
    }
  }
  return p;
}

TEST_F(MorphingDotsTest, FirstLetterEntersAtTheBottomInFrame121AndTheLastLeavesAt2110) {
  SetUpScene();
  sceneTime = 121 * 0.04;
  EXPECT_EQ(DrawScrollerOnClearPage(119).count, 0);  // the I at y = 210
  const LetterPixels entering = DrawScrollerOnClearPage(120);
  EXPECT_EQ(scrollCounter, 121);
  EXPECT_GT(entering.count, 0);
  EXPECT_EQ(entering.bottom, SCREEN_HEIGHT - 1);
  EXPECT_GT(entering.top, 190);  // only the top of the letter, centred at y = 209
  EXPECT_GT(entering.left, 25);
  EXPECT_LT(entering.right, 75);

  const LetterPixels leaving = DrawScrollerOnClearPage(2108);  // the last E at y = -9
  EXPECT_GT(leaving.count, 0);
  EXPECT_EQ(leaving.top, 0);
  EXPECT_LT(leaving.bottom, 10);
  EXPECT_EQ(DrawScrollerOnClearPage(2109).count, 0);
}

// Letter i sits 30 pixels below letter i - 1; the spaces keep their slots. With the counter at
// 280 the I of slot 12 is at y = 50, the space of 13 at 80 and the L of 14 at 110.
TEST_F(MorphingDotsTest, ScrollerLettersKeepTheirSlotsAcrossSpaces) {
  SetUpScene();
  DrawScrollerOnClearPage(279);
  auto rowLit = [](int y) {
    for (int x = 0; x < SCREEN_WIDTH; ++x) {
      if (PagePixel(drawPage, x, y) != 0) return true;
    }
    return false;
  };
  for (int y : {50, 110, 140}) EXPECT_TRUE(rowLit(y)) << y;  // I, L, I (slots 12, 14, 15)
  for (int y : {80, 20}) EXPECT_FALSE(rowLit(y)) << y;       // the space, the leading blanks
}

// ---------------------------------------------------------------------------------------------
// Determinism

TEST_F(MorphingDotsTest, SameStartTimeGivesTheSamePicturesAndDots) {
  auto run = [](int wait) {
    Start({});
    for (int k = 0; k < wait; ++k) modex::WaitRetrace();
    SetUpScene();
    for (int frame = 0; frame < 260; ++frame) RunFrame();
    return std::make_pair(PagePixels(1 - drawPage), Dots());
  };
  const auto first = run(40);
  EXPECT_EQ(run(40), first);
  EXPECT_NE(run(41).second, first.second);  // another hundredth, another cloud
}

}  // namespace
}  // namespace morphing_dots_test
