// SPDX-License-Identifier: MIT
// The greetings on the headless machine: the greetings line, the set-up palette, the frame count
// and timeline of one whole run, ESC, the dot windows and the star field, the additive pyramid.
#include "parts/greetings/greetings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <random>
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

using namespace greetings;

constexpr int BYTES_PER_ROW = 80;
constexpr int PAGE_BYTES = 16000;

// In the model's interleaved memory an unchained 320 x 200 page is one run of 64000 bytes, row
// by row, pixel (x, y) at 320 y + x.
const uint8_t* PageStart(int page) { return vga::Memory() + 4 * PAGE_BYTES * page; }

uint8_t PagePixel(int page, int x, int y) {
  EXPECT_EQ(
      PageStart(page)[y * 4 * BYTES_PER_ROW + x],
      vga::Plane(x % 4, static_cast<uint16_t>(page * PAGE_BYTES + y * BYTES_PER_ROW + x / 4)));
  return PageStart(page)[y * 4 * BYTES_PER_ROW + x];
}

std::vector<uint8_t> PageBytes(int page) {
  return {PageStart(page), PageStart(page) + SCREEN_WIDTH * SCREEN_HEIGHT};
}

// Pixels of a picture (row by row, 320 wide) whose colour lies in lo..hi, within columns x0..x1.
int CountColours(const std::vector<uint8_t>& pixels, int lo, int hi, int x0 = 0,
                 int x1 = SCREEN_WIDTH - 1) {
  int count = 0;
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const int v = pixels[y * SCREEN_WIDTH + x];
      if (v >= lo && v <= hi) ++count;
    }
  }
  return count;
}
int CountColours(int page, int lo, int hi) { return CountColours(PageBytes(page), lo, hi); }

// The page the frame that just ended drew on.
int DrawnPage() { return 1 - drawPage; }

// Colour classes that only one element of the scene can give.
constexpr int LETTER_LO = 18, LETTER_HI = 40;  // Trunc(spin / 6) + 29 with |spin| <= 70
constexpr int WINDOW_LO = 200, WINDOW_HI = 205;
constexpr int PYRAMID_ONLY_LO = 1, PYRAMID_ONLY_HI = 7;  // no dot or letter is darker than 8

// Pixels of the pyramid's colours: its faces' sums 1..8 and 210..218 (a star may have one too).
int CountPyramidColours(const std::vector<uint8_t>& pixels) {
  return CountColours(pixels, 1, 8) + CountColours(pixels, 210, 218);
}

class GreetingsTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override { Start({}); }

  static void Start(pc::HostOptions options) {
    options.soundCard = false;
    StartProgram(options);
    TakeWorkBuffers();
    // What an earlier part might have left: dots near the origin.
    for (int i = 0; i < parts::POINT_COUNT; ++i) {
      parts::pointX[i] = static_cast<int16_t>(i % 7 - 3);
      parts::pointY[i] = static_cast<int16_t>(i % 5 - 2);
      parts::pointZ[i] = static_cast<int16_t>(i % 3 - 1);
    }
    toolkit::randSeed = 0x2468ACE0u;
  }

  // A mode set and the part's placement for a single call of DrawPointRange.
  static void PrepareDots(uint8_t background) {
    ASSERT_TRUE(modex::SetModeXEx(SCREEN_MODE, SCREEN_WIDTH, SCREEN_HEIGHT, PAGE_COUNT));
    drawPage = 0;
    modex::ClearPage(background);
    angleX = angleY = angleZ = 0;
    centreX = 160;
    centreY = 100;
    pointScale = 1.0;
  }
};

// ---------------------------------------------------------------------------------------------
// The greetings line

TEST(GreetText, HoldsTheGreeterSevenNamesAndTheClosingWordsInTheirSlots) {
  const std::string text(greetText);
  ASSERT_EQ(text.size(), 109u);
  EXPECT_EQ(text.substr(0, 15), "WUXA GREETS    ");
  const std::string closing = "AND ALL WHO IS ON VELMORA     ";
  EXPECT_EQ(text.substr(109 - closing.size()), closing);

  const std::size_t lengths[] = {5, 5, 7, 7, 5, 3, 11};
  std::size_t at = 15;
  int withSpace = 0;
  for (std::size_t length : lengths) {
    const std::string name = text.substr(at, length);
    EXPECT_NE(name.front(), ' ') << name;
    EXPECT_NE(name.back(), ' ') << name;
    if (name.find(' ') != std::string::npos) ++withSpace;
    EXPECT_EQ(text.substr(at + length, 3), "   ") << name;
    at += length + 3;
  }
  EXPECT_EQ(at, 109 - closing.size());
  EXPECT_EQ(withSpace, 2);
  // Every character is a blank or a letter the vector letters can draw.
  for (char c : text) EXPECT_TRUE(c == ' ' || (c >= 'A' && c <= 'Y')) << "'" << c << "'";
}

// ---------------------------------------------------------------------------------------------
// Set-up

TEST_F(GreetingsTest, SetUpWritesThePaletteInOrderAndLeavesTheRestAsTheModeSetDid) {
  ASSERT_TRUE(modex::SetModeXEx(SCREEN_MODE, SCREEN_WIDTH, SCREEN_HEIGHT, PAGE_COUNT));
  std::array<vga::DacColour, 256> modeSet{};
  for (int i = 0; i < 256; ++i) modeSet[i] = vga::DacEntry(i);

  SetUpGreetings();
  struct Entry {
    int index, red, green, blue;
  };
  const Entry expected[] = {
      {200, 0, 0, 20},  {201, 10, 5, 5},   {202, 5, 15, 10},  {203, 10, 0, 10}, {204, 10, 20, 30},
      {205, 10, 10, 0}, {1, 0, 60, 0},     {2, 0, 0, 60},     {3, 60, 0, 60},   {4, 4, 4, 4},
      {5, 40, 40, 40},  {6, 40, 60, 40},   {7, 40, 40, 60},   {8, 60, 40, 60},  {9, 9, 9, 9},
      {40, 40, 40, 40}, {41, 1, 0, 20},    {80, 40, 0, 20},   {81, 1, 1, 0},    {130, 50, 50, 0},
      {141, 0, 0, 1},   {142, 1, 1, 2},    {199, 29, 29, 59}, {210, 60, 0, 0},  {211, 60, 60, 0},
      {212, 0, 60, 60}, {213, 60, 60, 60}, {215, 60, 60, 60},
  };
  for (const Entry& e : expected) {
    const vga::DacColour c = vga::DacEntry(e.index);
    EXPECT_EQ(c.red, e.red) << "entry " << e.index;
    EXPECT_EQ(c.green, e.green) << "entry " << e.index;
    EXPECT_EQ(c.blue, e.blue) << "entry " << e.index;
  }
  std::vector<int> untouched = {0, 206, 207, 208, 209, 214};
  for (int i = 131; i <= 140; ++i) untouched.push_back(i);
  for (int i = 216; i <= 255; ++i) untouched.push_back(i);
  for (int i : untouched) {
    const vga::DacColour c = vga::DacEntry(i);
    EXPECT_EQ(c.red, modeSet[i].red) << "entry " << i;
    EXPECT_EQ(c.green, modeSet[i].green) << "entry " << i;
    EXPECT_EQ(c.blue, modeSet[i].blue) << "entry " << i;
  }
  EXPECT_EQ(greetPhase, 0);
  EXPECT_EQ(cubeShiftX, -70);
  EXPECT_EQ(pyramidY, 250);
  EXPECT_EQ(scrollPos, 0);
  EXPECT_EQ(modex::modeX.pageCount, 2);
  EXPECT_EQ(windowCube.lightZ, -4);
  EXPECT_EQ(windowCube.lightLength, 4);
}

// The generator after n more draws, by the closed form of its recurrence.
uint32_t AdvanceSeed(uint32_t seed, int n) {
  for (int i = 0; i < n; ++i) seed = seed * 134775813u + 1u;
  return seed;
}

TEST_F(GreetingsTest, DotSetsContinueTheRandomSequenceAndLayTheWordFlat) {
  const uint32_t seeds[] = {0u, 0x2468ACE0u};
  std::vector<int16_t> cloudOf[2];
  for (int s = 0; s < 2; ++s) {
    Start({});
    toolkit::randSeed = seeds[s];
    SetUpGreetings();
    // 201 cloud dots and 201 stars, three draws each, and no reseeding.
    EXPECT_EQ(toolkit::randSeed, AdvanceSeed(seeds[s], 3 * 201 + 3 * 201));
    cloudOf[s].assign(parts::pointX, parts::pointX + 201);
    for (int i = CLOUD_FIRST; i <= CLOUD_LAST; ++i) {
      for (const int16_t* axis : {parts::pointX, parts::pointY, parts::pointZ}) {
        ASSERT_GE(axis[i], -50);
        ASSERT_LE(axis[i], 49);
      }
    }
    for (int i = STARS_FIRST; i <= STARS_LAST; ++i) {
      for (const int16_t* axis : {parts::pointX, parts::pointY, parts::pointZ}) {
        ASSERT_GE(axis[i], -100);
        ASSERT_LE(axis[i], 99);
      }
    }
  }
  EXPECT_NE(cloudOf[0], cloudOf[1]);
  // With seed 0 the first draw of Random(100) is 0 (the seed becomes 1): dot 0 starts at -50.
  EXPECT_EQ(cloudOf[0][0], -50);

  // The rings: dot 201 is ring 1, dot 1: x = Round(10 cos 1 cos 1 + 20 cos(1 / 2.3)) = 21.
  EXPECT_EQ(parts::pointX[201], 21);
  EXPECT_EQ(parts::pointZ[201], 13);  // Round(15 sin 1) = Round(12.62)
  for (int i = RINGS_FIRST; i <= RINGS_LAST; ++i) {
    ASSERT_LE(std::abs(parts::pointX[i]), 30);
    ASSERT_LE(std::abs(parts::pointY[i]), 30);
    ASSERT_LE(std::abs(parts::pointZ[i]), 15);
  }

  // The title word: one dot per lit cell, from 402 on, in the plane x = 1; after it zeros. Dot
  // 401 keeps x = 0 when cell (1, 1) is lit.
  int lit = 0;
  for (int x = 1; x <= TITLE_COLUMNS; ++x) {
    for (int y = 1; y <= TITLE_ROWS; ++y) lit += titleWordMask[x][y] ? 1 : 0;
  }
  // The 8 x 8 font lights 203 cells in the top seven rows of "VELMORA" (V 26, E 30, L 24, M 37,
  // O 26, R 32, A 28), so the word runs on past 600 into 601..604, still inside its call.
  EXPECT_EQ(lit, 203);
  const int lastWordDot = WORD_FIRST + lit;
  EXPECT_LE(lastWordDot, WORD_CALL_LAST);  // every word dot is drawn by the word's call
  EXPECT_EQ(parts::pointX[WORD_FIRST], titleWordMask[1][1] ? 0 : 1);
  EXPECT_EQ(parts::pointY[WORD_FIRST], 0);  // cleared before the word is laid out
  EXPECT_EQ(parts::pointZ[WORD_FIRST], 0);
  for (int k = WORD_FIRST + 1; k <= lastWordDot; ++k) {
    ASSERT_EQ(parts::pointX[k], 1) << k;
    ASSERT_EQ((parts::pointY[k] % 2 + 2) % 2, 1) << k;  // 2 (x - 24) + 1 is odd
    ASSERT_GE(parts::pointZ[k], 0);
    ASSERT_LE(parts::pointZ[k], 12);
    ASSERT_EQ(parts::pointZ[k] % 2, 0);
  }
  for (int k = lastWordDot + 1; k <= WORD_LAST; ++k) {
    ASSERT_EQ(parts::pointX[k], 0) << k;
    ASSERT_EQ(parts::pointY[k], 0) << k;
    ASSERT_EQ(parts::pointZ[k], 0) << k;
  }
  // The dots after the word up to 609 keep what was there before.
  for (int k = std::max(601, lastWordDot + 1); k <= 609; ++k) {
    EXPECT_EQ(parts::pointX[k], k % 7 - 3) << k;
  }
  // The word "VELMORA" in the 8 x 8 font: column 1 is the V's left stroke, lit at the top.
  EXPECT_TRUE(titleWordMask[1][1]);
  EXPECT_FALSE(titleWordMask[TITLE_COLUMNS][1]);
}

// ---------------------------------------------------------------------------------------------
// One whole run

struct FrameRecord {
  int16_t scrollPosBefore, scrollPosAfter;
  int16_t cubeShiftX, greetPhase, pyramidY;
  int letters, lettersRight, lettersLeft;  // letter-coloured pixels; columns 250.., ..30
  int windows, pyramidOnly, pyramid;
  int16_t centreX;         // the cube's in phase 0, the stars' 160 in phase 1
  long double cubeCorner;  // x of the cube's first projected corner
};

class GreetingsRunTest : public GreetingsTest {
 protected:
  static void SetUpTestSuite() {
    Start({});
    SetUpGreetings();
    modex::ResetFlipStats();
    records.assign(1, FrameRecord{});  // frames are numbered from 1
    bool ended = false;
    while (!ended && records.size() <= 3000) {
      FrameRecord r{};
      r.scrollPosBefore = scrollPos;
      ended = parts::RunOneFrame(RunFrame);
      const std::vector<uint8_t> page = PageBytes(DrawnPage());
      r.scrollPosAfter = scrollPos;
      r.cubeShiftX = cubeShiftX;
      r.greetPhase = greetPhase;
      r.pyramidY = pyramidY;
      r.letters = CountColours(page, LETTER_LO, LETTER_HI);
      r.lettersRight = CountColours(page, LETTER_LO, LETTER_HI, 250, 319);
      r.lettersLeft = CountColours(page, LETTER_LO, LETTER_HI, 0, 30);
      r.windows = CountColours(page, WINDOW_LO, WINDOW_HI);
      r.pyramidOnly = CountColours(page, PYRAMID_ONLY_LO, PYRAMID_ONLY_HI);
      r.pyramid = CountPyramidColours(page);
      r.centreX = centreX;
      r.cubeCorner = windowCube.screen[0].x;
      records.push_back(r);
    }
    flips = modex::FlipCount();
    pc::StopHost(0);
  }
  static int Frames() { return static_cast<int>(records.size()) - 1; }

  static std::vector<FrameRecord> records;
  static uint32_t flips;
};
std::vector<FrameRecord> GreetingsRunTest::records;
uint32_t GreetingsRunTest::flips = 0;

TEST_F(GreetingsRunTest, Runs1750FramesOneFlipEach) {
  EXPECT_EQ(Frames(), 1750);
  EXPECT_EQ(flips, 1750u);
  EXPECT_EQ(records[1750].scrollPosAfter, 5250);
  for (int n = 1; n <= Frames(); ++n) ASSERT_EQ(records[n].scrollPosAfter, 3 * n) << n;
}

TEST_F(GreetingsRunTest, CubeDriftsInStaysAndDriftsBackOnTheScrollPastItsTurn) {
  ASSERT_EQ(Frames(), 1750);
  struct Fact {
    int frame;
    int scrollPosBefore, cubeShiftX, greetPhase;
  };
  const Fact facts[] = {
      {1, 0, -68, 0},      {114, 339, 158, 0},  {115, 342, 160, 0}, {116, 345, 160, 0},
      {867, 2598, 160, 0}, {868, 2601, 158, 0}, {946, 2835, 2, 0},  {947, 2838, 0, 1},
      {948, 2841, 0, 1},   {1750, 5247, 0, 1},
  };
  for (const Fact& f : facts) {
    EXPECT_EQ(records[f.frame].scrollPosBefore, f.scrollPosBefore) << "frame " << f.frame;
    EXPECT_EQ(records[f.frame].cubeShiftX, f.cubeShiftX) << "frame " << f.frame;
    EXPECT_EQ(records[f.frame].greetPhase, f.greetPhase) << "frame " << f.frame;
  }
  // The shift never equals the turning point's neighbours in between.
  for (int n = 116; n <= 867; ++n) ASSERT_EQ(records[n].cubeShiftX, 160) << n;
}

TEST_F(GreetingsRunTest, CubeIsDrawnInThePhaseChangeFrameAndThePyramidFromTheNext) {
  ASSERT_EQ(Frames(), 1750);
  for (int n = 1; n <= 947; ++n) {
    ASSERT_EQ(records[n].pyramidOnly, 0) << "frame " << n;
    ASSERT_EQ(records[n].pyramidY, 250) << "frame " << n;
  }
  // Frame 947 still turns and places the cube (by then off the left edge); frame 948 does not.
  EXPECT_NE(records[947].cubeCorner, records[946].cubeCorner);
  EXPECT_LT(records[947].centreX, 0);
  for (int n = 948; n <= 1750; ++n) {
    ASSERT_EQ(records[n].cubeCorner, records[947].cubeCorner) << "frame " << n;
    ASSERT_EQ(records[n].centreX, 160) << "frame " << n;
  }
  EXPECT_GT(records[948].pyramid, 0);  // its tip peeks up from below the screen
}

TEST_F(GreetingsRunTest, PyramidRisesOneRowAFrameAndStopsAt100) {
  ASSERT_EQ(Frames(), 1750);
  for (int n = 948; n <= 1097; ++n) ASSERT_EQ(records[n].pyramidY, 250 - (n - 947)) << n;
  for (int n = 1097; n <= 1750; ++n) ASSERT_EQ(records[n].pyramidY, 100) << n;
  for (int n = 1100; n <= 1750; n += 50) EXPECT_GT(records[n].pyramid, 500) << n;
}

TEST_F(GreetingsRunTest, FirstLetterEntersInFrame24AndTheLastLeavesAfterFrame1648) {
  ASSERT_EQ(Frames(), 1750);
  // Before frame 24 nothing of the line is drawn; no cloud dot comes near the right edge then.
  for (int n = 1; n <= 23; ++n) ASSERT_EQ(records[n].lettersRight, 0) << "frame " << n;
  EXPECT_GT(records[24].lettersRight, 0);
  // Letter 104, the last, is last drawn at x = -8 in frame 1648; the last five are blanks.
  EXPECT_GT(records[1648].lettersLeft, 0);
  for (int n = 1649; n <= 1750; ++n) ASSERT_EQ(records[n].letters, 0) << "frame " << n;
  // In between the line is always on screen.
  for (int n = 24; n <= 1648; ++n) ASSERT_GT(records[n].letters, 0) << "frame " << n;
}

// ---------------------------------------------------------------------------------------------
// ESC

TEST_F(GreetingsTest, EscHeldAtTheStartEndsThePartAfterTheFirstFrame) {
  pc::DeliverKeyboardByte(pc::SCAN_ESC);
  modex::ResetFlipStats();
  RunGreetings();
  EXPECT_EQ(modex::FlipCount(), 1u);
  EXPECT_EQ(scrollPos, 3);
}

TEST_F(GreetingsTest, EscPressedLaterEndsThePartAtTheEndOfThatFrame) {
  for (uint32_t escAt : {10u, 500u}) {
    pc::HostOptions options;
    options.holdEscFrom = escAt;
    Start(options);
    modex::ResetFlipStats();
    RunGreetings();
    // The frame whose flip waited for retrace escAt sees ESC at its end.
    EXPECT_EQ(modex::LastFlipRetrace(), escAt);
    EXPECT_EQ(static_cast<uint32_t>(scrollPos), 3 * modex::FlipCount());
  }
}

// ---------------------------------------------------------------------------------------------
// Dot windows and stars

TEST_F(GreetingsTest, EachModeDrawsOnlyOnItsOwnTwoWindowColours) {
  const int lit[4][2] = {{0, 0}, {200, 205}, {201, 203}, {204, 202}};
  const int backgrounds[] = {0, 200, 201, 202, 203, 204, 205, 1, 180, 255};
  for (int16_t mode = MODE_STARS; mode <= MODE_WORD; ++mode) {
    for (int background : backgrounds) {
      PrepareDots(static_cast<uint8_t>(background));
      // A small cloud spread over the screen: dots at (10 a, 10 b, 0).
      for (int i = 0; i < 100; ++i) {
        parts::pointX[i] = static_cast<int16_t>(10 * (i % 10 - 5));
        parts::pointY[i] = static_cast<int16_t>(10 * (i / 10 - 5));
        parts::pointZ[i] = 0;
      }
      DrawPointRange(0, 99, 100, mode);
      const bool opens = background == lit[mode][0] || background == lit[mode][1];
      const int changed = SCREEN_WIDTH * SCREEN_HEIGHT - CountColours(0, background, background);
      EXPECT_EQ(changed, opens ? 100 : 0) << "mode " << mode << " background " << background;
      EXPECT_EQ(IsWindowColour(static_cast<uint8_t>(background), mode), opens);
    }
  }
}

TEST_F(GreetingsTest, CloudDotsShowOnlyThroughTheirOwnFacesOfTheCube) {
  SetUpGreetings();
  // The part's own dot sets, seen through the cube in many turns: every pixel a cloud changes
  // lies on one of its own two faces of the cube drawn just before.
  int drawnDots[4] = {0, 0, 0, 0};
  for (int turn = 0; turn < 24; ++turn) {
    modex::ClearPage(0);
    centreX = static_cast<int16_t>(100 + 5 * turn);
    centreY = 100;
    angleX = static_cast<int16_t>(30 * turn - 360);
    angleY = static_cast<int16_t>(-15 * turn);
    angleZ = static_cast<int16_t>(360 - 29 * turn);
    DrawWindowCube(0.3L * turn, 0.7L * turn + 0.2L, 1.1L * turn - 0.4L, 36);
    const std::vector<uint8_t> cube = PageBytes(0);
    pointScale = 1.2;
    const struct {
      int first, last;
      int16_t mode;
    } calls[] = {{CLOUD_FIRST, CLOUD_LAST, MODE_CLOUD},
                 {RINGS_FIRST, RINGS_LAST, MODE_RINGS},
                 {WORD_FIRST, WORD_CALL_LAST, MODE_WORD}};
    for (const auto& call : calls) {
      const std::vector<uint8_t> before = PageBytes(0);
      DrawPointRange(static_cast<int16_t>(call.first), static_cast<int16_t>(call.last), 0,
                     call.mode);
      const std::vector<uint8_t> after = PageBytes(0);
      for (std::size_t p = 0; p < after.size(); ++p) {
        if (after[p] == before[p]) continue;
        ASSERT_TRUE(IsWindowColour(cube[p], call.mode))
            << "turn " << turn << " mode " << call.mode << " pixel " << p << " on "
            << static_cast<int>(cube[p]);
        ++drawnDots[call.mode];
      }
    }
  }
  // Each cloud is seen through its windows in some of the turns.
  for (int16_t mode = MODE_CLOUD; mode <= MODE_WORD; ++mode) {
    EXPECT_GT(drawnDots[mode], 50) << "mode " << mode;
  }
}

TEST_F(GreetingsTest, WhereTwoStarsMeetOnOnePixelOnlyTheFirstIsDrawn) {
  // Both project onto the centre; their depths give colours 180 - 10 and 180 + 10.
  const int16_t depths[2][2] = {{-40, 40}, {40, -40}};
  for (const auto& order : depths) {
    PrepareDots(0);
    for (int k = 0; k < 2; ++k) {
      parts::pointX[611 + k] = 0;
      parts::pointY[611 + k] = 0;
      parts::pointZ[611 + k] = order[k];
    }
    DrawPointRange(611, 612, 180, MODE_STARS);
    EXPECT_EQ(PagePixel(0, 160, 100), 180 + order[0] / 4);
    EXPECT_EQ(CountColours(0, 1, 255), 1);
  }
}

TEST_F(GreetingsTest, DotsProjectTowardTheEyeAndShadeByTheFloorOfDepthOverFour) {
  struct Case {
    int16_t x, y, z;
    double scale;
    int sx, sy, colour;
  };
  const Case cases[] = {
      {10, 0, 0, 1.0, 170, 100, 180},  // -220 * 10 / -220 = 10
      {0, -20, 0, 2.0, 160, 60, 180},
      {0, 0, -1, 1.0, 160, 100, 179},  // floor(-1 / 4) = -1
      {0, 0, 7, 1.0, 160, 100, 181},
      {50, 0, 110, 1.0, 260, 100, 207},  // nearer: -11000 / -110 = 100
      {-50, 0, -220, 1.0, 135, 100, 125},
  };
  for (const Case& c : cases) {
    PrepareDots(0);
    pointScale = c.scale;
    parts::pointX[700] = c.x;
    parts::pointY[700] = c.y;
    parts::pointZ[700] = c.z;
    DrawPointRange(700, 700, 180, MODE_STARS);
    EXPECT_EQ(PagePixel(0, c.sx, c.sy), c.colour) << c.x << "," << c.y << "," << c.z;
    EXPECT_EQ(CountColours(0, 1, 255), 1);
  }
}

// Quarter turns (index 180: sine 1, cosine about 1.8e-9) about y, then z, then x, worked by hand:
// about y (x, z) -> (-z, x), about z (x, y) -> (y, -x), about x (y, z) -> (z, -y); turned the
// other way round the same dots land elsewhere.
TEST_F(GreetingsTest, DotsTurnAboutYThenZThenX) {
  struct Case {
    int16_t angleX, angleY, angleZ;
    int16_t x, y, z;
    int sx, sy, colour;
  };
  const Case cases[] = {
      {0, 180, 0, 10, 0, 30, 128, 100, 182},       // (-30, 0, 10): 160 - 6600 / 210
      {0, 0, 180, 10, 20, 0, 180, 90, 180},        // (20, -10, 0)
      {180, 0, 0, 0, 20, 8, 160, 107, 175},        // (0, 8, -20): 100 + 1760 / 240
      {0, 180, 180, 10, 20, 30, 180, 131, 182},    // y: (-30, 20, 10), z: (20, 30, 10)
      {180, 180, 180, 10, 20, 30, 177, 108, 172},  // then x: (20, 10, -30)
      {0, -180, 0, 10, 0, 30, 188, 100, 177},      // (30, 0, -10): 160 + 6600 / 230
  };
  for (const Case& c : cases) {
    PrepareDots(0);
    angleX = c.angleX;
    angleY = c.angleY;
    angleZ = c.angleZ;
    parts::pointX[650] = c.x;
    parts::pointY[650] = c.y;
    parts::pointZ[650] = c.z;
    DrawPointRange(650, 650, 180, MODE_STARS);
    EXPECT_EQ(PagePixel(0, c.sx, c.sy), c.colour)
        << "angles " << c.angleX << "," << c.angleY << "," << c.angleZ;
    EXPECT_EQ(CountColours(0, 1, 255), 1);
  }
}

// The quick turn in doubles must give the extended turn's pixel whenever it claims to be sure,
// and be sure nearly always: over random dots (small ones like the part's, and any 16-bit ones),
// angles, scales and centres, and over the angles whose sines and cosines are 0 or 1, where
// products land exactly on halves.
TEST_F(GreetingsTest, QuickDotTurnAgreesWithTheExtendedOneWheneverItIsSure) {
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> angle(-359, 360), small(-120, 120), any(-32768, 32767);
  std::uniform_int_distribution<int> centre(-200, 500);
  std::uniform_real_distribution<double> scale(0.3, 2.8);
  const int special[] = {0, 180, 360, -180, 90, -90};
  int sure = 0, tried = 0;
  for (int n = 0; n < 200000; ++n) {
    const bool exactAngles = n % 10 == 0;
    const auto pick = [&] { return exactAngles ? special[random() % 6] : angle(random); };
    const int ax = pick(), ay = pick(), az = pick();
    const DotTurn turn = {toolkit::CosTable[ax],
                          toolkit::SinTable[ax],
                          toolkit::CosTable[ay],
                          toolkit::SinTable[ay],
                          toolkit::CosTable[az],
                          toolkit::SinTable[az],
                          n % 7 == 0 ? 1.0 : scale(random),
                          static_cast<int16_t>(centre(random)),
                          static_cast<int16_t>(centre(random))};
    const bool large = n % 10 == 5;
    const auto coordinate = [&] {
      return static_cast<int16_t>(large ? any(random) : small(random));
    };
    const int16_t x = coordinate(), y = coordinate(), z = coordinate();
    DotPixel quick{};
    ++tried;
    if (!ProjectDotQuickly(x, y, z, turn, quick)) continue;
    ++sure;
    const DotPixel exact = ProjectDot(x, y, z, turn);
    ASSERT_EQ(quick.sx, exact.sx) << x << "," << y << "," << z << " angles " << ax << "," << ay
                                  << "," << az << " scale " << turn.scale;
    ASSERT_EQ(quick.sy, exact.sy) << x << "," << y << "," << z;
    ASSERT_EQ(quick.z3, exact.z3) << x << "," << y << "," << z;
  }
  EXPECT_GT(sure, tried * 8 / 10);
}

TEST_F(GreetingsTest, QuickDotTurnIsSureOfNearlyAllOfThePartsDots) {
  SetUpGreetings();
  int sure = 0, tried = 0;
  for (int n = 1; n <= 900; n += 7) {
    const long double t = n * 0.01L;
    angleX = static_cast<int16_t>(toolkit::Trunc(360 * toolkit::Cos(t)));
    angleY = static_cast<int16_t>(toolkit::Trunc(360 * toolkit::Sin(t)));
    angleZ = angleX;
    pointScale = 0.4L * toolkit::Cos(2 * t) + 0.8L;
    const DotTurn turn = MakeDotTurn();
    for (int i = 0; i <= STARS_LAST; ++i) {
      DotPixel p{};
      ++tried;
      if (ProjectDotQuickly(parts::pointX[i], parts::pointY[i], parts::pointZ[i], turn, p)) {
        ++sure;
      }
    }
  }
  EXPECT_GT(sure, tried * 99 / 100) << sure << " of " << tried;
}

TEST_F(GreetingsTest, DotsOffThePageAreNeverDrawn) {
  const int16_t places[][2] = {{-161, 0}, {160, 0}, {0, -101}, {0, 100}, {400, 400}};
  for (const auto& place : places) {
    PrepareDots(0);
    parts::pointX[5] = place[0];
    parts::pointY[5] = place[1];
    parts::pointZ[5] = 0;
    DrawPointRange(5, 5, 180, MODE_STARS);
    // Nothing on the page, nothing on the other page either.
    EXPECT_EQ(CountColours(0, 1, 255), 0) << place[0] << "," << place[1];
    EXPECT_EQ(CountColours(1, 1, 255), 0) << place[0] << "," << place[1];
  }
  // The same dot one pixel inside lands on the edge.
  PrepareDots(0);
  parts::pointX[5] = 159;
  parts::pointY[5] = 99;
  parts::pointZ[5] = 0;
  DrawPointRange(5, 5, 180, MODE_STARS);
  EXPECT_EQ(PagePixel(0, 319, 199), 180);
}

TEST_F(GreetingsTest, DotsGoToTheDrawPageWhateverTheActivePage) {
  PrepareDots(0);
  drawPage = 1;
  modex::SetActivePage(1);
  parts::pointX[0] = parts::pointY[0] = parts::pointZ[0] = 0;
  DrawPointRange(0, 0, 180, MODE_STARS);
  EXPECT_EQ(PagePixel(1, 160, 100), 180);
  EXPECT_EQ(PagePixel(0, 160, 100), 0);
}

TEST_F(GreetingsTest, TheFirstStarBelongsToTheTitleWordsCall) {
  // Every dot far off the page but one, at the origin: the stars' call draws it at the screen
  // centre only if it is not dot 610.
  const struct {
    int dot;
    int centreColour;
  } cases[] = {{610, 0}, {611, 180}};
  for (const auto& c : cases) {
    Start({});
    SetUpGreetings();
    for (int i = 0; i <= STARS_LAST; ++i) {
      parts::pointX[i] = 3000;
      parts::pointY[i] = 3000;
      parts::pointZ[i] = 0;
    }
    parts::pointX[c.dot] = parts::pointY[c.dot] = parts::pointZ[c.dot] = 0;
    RunFrame();  // frame 1: no letter yet, the cube far to the left
    EXPECT_EQ(PagePixel(DrawnPage(), 160, 100), c.centreColour) << "dot " << c.dot;
  }
}

// ---------------------------------------------------------------------------------------------
// The pyramid

TEST_F(GreetingsTest, PyramidTrianglesInAnyOrderGiveTheSamePicture) {
  ASSERT_TRUE(modex::SetModeXEx(SCREEN_MODE, SCREEN_WIDTH, SCREEN_HEIGHT, PAGE_COUNT));
  BuildPyramid();
  drawPage = 0;
  int covered = 0;
  for (double time : {9.48, 11.0, 12.34, 15.0, 17.5}) {
    greetTime = time;
    pyramidY = 100;
    ProjectPyramid();
    std::array<int, 4> order = {1, 2, 3, 4};
    std::vector<uint8_t> first;
    do {
      modex::ClearPage(0);
      modex::FillBlock(0, 0, 319, 20, 250);  // some background to add to
      for (int j : order) FillPyramidTriangle(j);
      const std::vector<uint8_t> picture = PageBytes(0);
      if (first.empty()) {
        first = picture;
        covered += static_cast<int>(std::count_if(picture.begin(), picture.end(),
                                                  [](uint8_t v) { return v != 0 && v != 250; }));
      } else {
        ASSERT_EQ(picture, first) << "t " << time;
      }
    } while (std::next_permutation(order.begin(), order.end()));
  }
  EXPECT_GT(covered, 5000);
}

TEST_F(GreetingsTest, PyramidFacesAddTheirColoursAndOverlapsShowTheSums) {
  ASSERT_TRUE(modex::SetModeXEx(SCREEN_MODE, SCREEN_WIDTH, SCREEN_HEIGHT, PAGE_COUNT));
  BuildPyramid();
  drawPage = 0;
  std::array<int, 256> seen{};
  for (double time = 11.0; time < 17.5; time += 0.37) {
    greetTime = time;
    pyramidY = 100;
    modex::ClearPage(0);
    DrawPyramid();
    for (uint8_t v : PageBytes(0)) ++seen[v];
  }
  // Every pixel is a sum of distinct faces' colours.
  const int faces[4] = {210, 1, 2, 5};
  std::array<bool, 256> sums{};
  for (int mask = 0; mask < 16; ++mask) {
    int sum = 0;
    for (int j = 0; j < 4; ++j) sum += (mask >> j & 1) ? faces[j] : 0;
    sums[sum % 256] = true;
  }
  for (int v = 0; v < 256; ++v) {
    if (seen[v] > 0) {
      EXPECT_TRUE(sums[v]) << "colour " << v << " seen " << seen[v] << " times";
    }
  }
  // Single faces and the pairs each of them overlaps with are seen.
  for (int v : {210, 1, 2, 5, 211, 212, 3, 215, 6, 7}) EXPECT_GT(seen[v], 0) << "colour " << v;
}

TEST_F(GreetingsTest, PyramidFirstDrawnLowWithItsBottomBelowTheScreen) {
  ASSERT_TRUE(modex::SetModeXEx(SCREEN_MODE, SCREEN_WIDTH, SCREEN_HEIGHT, PAGE_COUNT));
  BuildPyramid();
  drawPage = 0;
  greetTime = 9.48;  // frame 948, the first of the pyramid
  pyramidY = 250;
  modex::ClearPage(0);
  DrawPyramid();
  EXPECT_EQ(pyramidY, 249);
  EXPECT_EQ(pyramidOriginY, 248);  // 249 + Trunc(20 sin 9.48), the sine about -0.055
  // Only the tip shows, at the bottom of the page.
  for (int y = 0; y < 180; ++y) {
    for (int x = 0; x < SCREEN_WIDTH; ++x) ASSERT_EQ(PagePixel(0, x, y), 0) << x << "," << y;
  }
  EXPECT_GT(CountColours(0, 1, 255), 0);
}

}  // namespace
