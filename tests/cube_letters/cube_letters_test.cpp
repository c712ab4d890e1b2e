// SPDX-License-Identifier: MIT
// The cube letters part on the headless machine: the end by the tick counter and by ESC, the
// timeline of the nine letter cubes, their slides and colour modes, the texture strip with its
// ripple and its wavy edge.
#include "parts/cube_letters/cube_letters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "modex/modex.h"
#include "modex/vga.h"
#include "parts/frame_loop.h"
#include "parts/work_buffers.h"
#include "platform/pc.h"
#include "program_fixture.h"
#include "toolkit3d/numbers.h"

namespace {

using namespace cube_letters;

constexpr int BYTES_PER_ROW = SCREEN_WIDTH / 4;
constexpr int PAGE_BYTES = BYTES_PER_ROW * SCREEN_HEIGHT;

uint8_t PagePixel(int page, int x, int y) {
  return vga::Plane(x % 4, static_cast<uint16_t>(page * PAGE_BYTES + y * BYTES_PER_ROW + x / 4));
}

// The page the frame that just ended drew on.
int DrawnPage() { return 1 - drawPage; }

uint8_t Texture(int x, int y) { return parts::bitmapBuffer[y * TEXTURE_WIDTH + x]; }

bool SameColour(vga::DacColour a, vga::DacColour b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

class CubeLettersTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override { Start({}); }

  static void Start(pc::HostOptions options) {
    options.soundCard = false;
    StartProgram(options);
    TakeWorkBuffers();
  }

  // Runs frames until the part would leave its loop; returns elapsed ticks after each frame.
  static std::vector<int32_t> RunAllFrames(int limit = 5000) {
    std::vector<int32_t> elapsed;
    parts::RunFrames(RunFrame, [&elapsed, limit](int frame) {
      elapsed.push_back(ElapsedTicks());
      return frame < limit;
    });
    return elapsed;
  }
};

// ---------------------------------------------------------------------------------------------
// End of the part

TEST_F(CubeLettersTest, EndsInTheFirstFrameThat220TicksAfterTheLoopStarted) {
  SetUpScene();
  modex::ResetFlipStats();
  const std::vector<int32_t> elapsed = RunAllFrames();
  ASSERT_GE(elapsed.size(), 2u);
  EXPECT_GE(elapsed.back(), PART_TICKS);
  EXPECT_LT(elapsed[elapsed.size() - 2], PART_TICKS);
  EXPECT_EQ(modex::FlipCount(), elapsed.size());  // one flip a frame
  // 220 ticks of 1/18.2065 s at 70.086 frames a second.
  const double frames = PART_TICKS * (pc::TICK_DIVISOR / pc::PIT_HZ) / pc::RETRACE_PERIOD;
  EXPECT_NEAR(static_cast<double>(elapsed.size()), frames, 5.0);
}

TEST_F(CubeLettersTest, RunCubeLettersLeavesThePartsModeSet) {
  RunCubeLetters();
  EXPECT_GE(ElapsedTicks(), PART_TICKS);
  EXPECT_EQ(modex::modeX.bytesPerRow, 80);
  EXPECT_EQ(modex::modeX.virtualHeight, 200);
  EXPECT_EQ(modex::modeX.pageCount, 2);
  EXPECT_TRUE(vga::GraphicsMode());
}

TEST_F(CubeLettersTest, EscEndsThePartAtTheEndOfTheFrameThatSawIt) {
  for (uint32_t escAt : {1u, 2u, 100u, 500u}) {
    pc::HostOptions options;
    options.holdEscFrom = escAt;
    Start(options);
    SetUpScene();
    modex::ResetFlipStats();
    const auto frames = static_cast<uint32_t>(RunAllFrames().size());
    const uint32_t first = modex::FirstFlipRetrace();
    EXPECT_EQ(frames, escAt <= first ? 1u : escAt - first + 1) << "ESC from retrace " << escAt;
  }
}

TEST_F(CubeLettersTest, AnEscPressReleasedWithinTheFrameIsNotSeen) {
  pc::HostOptions options;
  options.input = {{40, 0x01}, {40, 0x81}};
  Start(options);
  SetUpScene();
  EXPECT_GE(RunAllFrames().back(), PART_TICKS);
}

// ---------------------------------------------------------------------------------------------
// Timeline of the letter cubes

TEST_F(CubeLettersTest, FirstFramesShowOnlyTheStripOnTheBackground) {
  SetUpScene();
  const vga::DacColour faceDefault[2] = {vga::DacEntry(1), vga::DacEntry(85)};
  int frames = 0;
  while (ElapsedTicks() <= TICK_STEP) {
    ASSERT_FALSE(parts::RunOneFrame(RunFrame));
    if (ElapsedTicks() > TICK_STEP) break;  // this frame's cube test was already past 20
    ++frames;
    const int page = DrawnPage();
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
      for (int x = 0; x < STRIP_X; ++x) {
        ASSERT_EQ(PagePixel(page, x, y), BACKGROUND_COLOUR) << x << "," << y << " frame " << frames;
      }
      // The strip's row: background up to the wavy edge (230..250), then the texture.
      int x = STRIP_X;
      while (x < SCREEN_WIDTH && PagePixel(page, x, y) == BACKGROUND_COLOUR) ++x;
      ASSERT_GT(x, STRIP_X) << "row " << y;
      ASSERT_LE(x, EDGE_CENTRE + EDGE_AMPLITUDE + 1) << "row " << y;
      for (; x < SCREEN_WIDTH; ++x) {
        ASSERT_EQ(PagePixel(page, x, y), Texture(x - STRIP_X, y)) << x << "," << y;
      }
    }
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
      ASSERT_EQ(letterSize[slot], slot <= 6 ? 200.0 : 0.0) << "slot " << slot;
    }
    ASSERT_TRUE(SameColour(vga::DacEntry(1), faceDefault[0]));
    ASSERT_TRUE(SameColour(vga::DacEntry(85), faceDefault[1]));
  }
  EXPECT_GT(frames, 70);  // about 20 ticks of frames
  // The frame after them draws slot 1.
  EXPECT_EQ(letterSize[1], 198.0);
  EXPECT_EQ(letterSize[2], 200.0);
}

TEST_F(CubeLettersTest, EachSlotJoinsInTheFirstFrameItsTimeHasPassed) {
  SetUpScene();
  std::array<int, SLOT_COUNT + 1> firstDrawn{};
  std::array<double, SLOT_COUNT + 1> start{};
  for (int slot = 1; slot <= SLOT_COUNT; ++slot) start[slot] = letterSize[slot];
  std::vector<int32_t> elapsed;
  // The last cube drawn in the frame: the renderer keeps its colour base and centre.
  int16_t lastBaseWhenEightJoined = -1, lastBaseBefore = -1;
  for (bool done = false; !done;) {
    done = parts::RunOneFrame(RunFrame);
    elapsed.push_back(ElapsedTicks());
    const int frame = static_cast<int>(elapsed.size());
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
      if (firstDrawn[slot] == 0 && letterSize[slot] != start[slot]) firstDrawn[slot] = frame;
    }
    if (firstDrawn[8] == frame) lastBaseWhenEightJoined = letterCubeRenderer.colourBase;
    if (firstDrawn[8] == 0 && firstDrawn[7] != 0) lastBaseBefore = letterCubeRenderer.colourBase;
  }
  for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
    const int32_t joinsAfter = std::min(slot, 8) * TICK_STEP;
    const int f = firstDrawn[slot];
    ASSERT_GT(f, 1) << "slot " << slot;
    EXPECT_GT(elapsed[f - 1], joinsAfter) << "slot " << slot;
    EXPECT_LE(elapsed[f - 2], joinsAfter) << "slot " << slot;
  }
  EXPECT_EQ(firstDrawn[8], firstDrawn[9]);
  // Slot 9 (D, faces 80..85) is drawn before slot 8 (I, faces 70..75), which comes last.
  EXPECT_EQ(lastBaseBefore, 60);
  EXPECT_EQ(lastBaseWhenEightJoined, 70);
  EXPECT_EQ(letterCubeRenderer.centreX, 260);
  // Where the slides stop: step 2 shrinks to 16, step 3 to 17, growing to 17.
  const double finalSize[SLOT_COUNT + 1] = {0, 16, 16, 16, 17, 16, 17, 17, 17, 17};
  for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
    EXPECT_EQ(letterSize[slot], finalSize[slot]) << "slot " << slot;
  }
}

TEST_F(CubeLettersTest, AtTheEndAllNineBoxesStandInARowEachWithItsLetter) {
  SetUpScene();
  RunAllFrames();
  const int page = DrawnPage();
  for (const LetterCubeRow& row : LETTER_CUBES) {
    // The box at size 16 or 17 swings within about 25 pixels of its centre.
    int face = 0, letter = 0;
    for (int y = row.y - 25; y <= row.y + 25; ++y) {
      for (int x = row.x - 25; x <= row.x + 25; ++x) {
        if (x < 0 || x >= SCREEN_WIDTH) continue;
        const int c = PagePixel(page, x, y);
        face += c >= row.faceBase && c < row.faceBase + 6;
        letter += c == row.letterColour;
      }
    }
    EXPECT_GT(face, 200) << row.letter;
    EXPECT_GT(letter, 60) << row.letter;
  }
}

// The row of slot `slot` in the table.
LetterCubeRow RowOfSlot(int slot) {
  for (const LetterCubeRow& row : LETTER_CUBES) {
    if (row.slot == slot) return row;
  }
  return {};
}

TEST_F(CubeLettersTest, SlidesStepTowardTheirTargetAndStop) {
  struct Case {
    int16_t slideType, step;
    double start;
    double firstDrawn;  // the size of the first drawing
    double passes;      // a size on the way
    double stop;
    int framesToStop;
  };
  const Case cases[] = {
      {SLIDE_SHRINK, 2, 200.0, 198.0, 18.0, 16.0, 92},
      {SLIDE_SHRINK, 3, 200.0, 197.0, 20.0, 17.0, 61},
      {SLIDE_GROW, 1, 0.0, 1.0, 16.0, 17.0, 17},
  };
  SetUpScene();
  for (const Case& c : cases) {
    LetterCubeRow row = RowOfSlot(1);
    row.slideType = c.slideType;
    row.step = c.step;
    letterSize[1] = c.start;
    std::vector<double> drawnWith;
    for (int frame = 1; frame <= 150; ++frame) {
      DrawLetterCube(row);
      drawnWith.push_back(static_cast<long double>(letterCubeRenderer.objectScale));
      ASSERT_EQ(drawnWith.back(), letterSize[1]);
    }
    const std::string name =
        "type " + std::to_string(c.slideType) + " step " + std::to_string(c.step);
    EXPECT_EQ(drawnWith.front(), c.firstDrawn) << name;
    EXPECT_NE(std::find(drawnWith.begin(), drawnWith.end(), c.passes), drawnWith.end()) << name;
    const auto stopAt = std::find(drawnWith.begin(), drawnWith.end(), c.stop);
    EXPECT_EQ(stopAt - drawnWith.begin() + 1, c.framesToStop) << name;
    EXPECT_TRUE(std::all_of(stopAt, drawnWith.end(), [&](double s) { return s == c.stop; }))
        << name;
  }
}

// ---------------------------------------------------------------------------------------------
// The box, its colour modes and the letter

TEST_F(CubeLettersTest, UnturnedBoxShowsOnlyFace2LitInTheColourMode) {
  // Face 2 (z = -0.5) projected at distance 14: a square of half-side p = 14 / 13.5 model units,
  // nz = -8 p^2, shade = 4 |nz| / (4 |nz| + 10), level = Round(58 shade + 2).
  const double p = 14.0 / 13.5;
  const double nz = 8 * p * p;
  const int level = static_cast<int>(std::lround(58 * (4 * nz / (4 * nz + 10)) + 2));
  const int half = level / 2;
  struct Case {
    int16_t mode;
    int red, green, blue;  // -1: the entry is not written
  };
  const Case cases[] = {
      {1, 0, 0, level},        {2, 0, half, level}, {3, 0, half, half + 10}, {4, 0, half + 4, half},
      {5, half + 10, half, 0}, {0, -1, -1, -1},     {6, -1, -1, -1},
  };
  SetUpScene();
  constexpr int16_t BASE = 40;
  letterCubeRenderer.objectScale = 17.0L;
  letterCubeRenderer.centreX = 100;
  letterCubeRenderer.centreY = 100;
  for (const Case& c : cases) {
    for (int f = 0; f < 6; ++f) modex::SetPaletteEntry(static_cast<int16_t>(BASE + f), 1, 2, 3);
    modex::SetActivePage(0);
    modex::ClearPage(0);
    drawPage = 0;
    DrawSpinningBox(BASE, c.mode, 0.0L, 0.0L, 0.0L);
    std::set<int> colours;
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
      for (int x = 0; x < SCREEN_WIDTH; ++x) colours.insert(PagePixel(0, x, y));
    }
    EXPECT_EQ(colours, (std::set<int>{0, BASE + 2})) << "mode " << c.mode;
    // The square: 100 +- Round(17 p) = 100 +- 18.
    EXPECT_EQ(PagePixel(0, 82, 82), BASE + 2);
    EXPECT_EQ(PagePixel(0, 118, 118), BASE + 2);
    EXPECT_EQ(PagePixel(0, 81, 100), 0);
    EXPECT_EQ(PagePixel(0, 100, 119), 0);
    for (int f = 0; f < 6; ++f) {
      const vga::DacColour dac = vga::DacEntry(BASE + f);
      const bool lit = f == 2 && c.red >= 0;
      EXPECT_EQ(dac.red, lit ? c.red : 1) << "mode " << c.mode << " face " << f;
      EXPECT_EQ(dac.green, lit ? c.green : 2) << "mode " << c.mode << " face " << f;
      EXPECT_EQ(dac.blue, lit ? c.blue : 3) << "mode " << c.mode << " face " << f;
    }
  }
}

// The pixels of `colour` on page 0, moved by dx.
std::set<std::pair<int, int>> PixelsOf(int colour, int dx = 0) {
  std::set<std::pair<int, int>> pixels;
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < SCREEN_WIDTH; ++x) {
      if (PagePixel(0, x, y) == colour) pixels.insert({x + dx, y});
    }
  }
  return pixels;
}

TEST_F(CubeLettersTest, SlotEightsLetterSitsTenPixelsLeftOfItsBox) {
  SetUpScene();
  sceneTime = 3.3L;  // turned a little on every axis
  LetterCubeRow row = RowOfSlot(8);
  ASSERT_EQ(row.letter, 'I');
  std::set<std::pair<int, int>> letter[2], box[2];
  const int16_t tableShift = row.shift;
  for (int shifted = 0; shifted < 2; ++shifted) {
    row.shift = shifted ? tableShift : 0;
    letterSize[8] = SIZE_TARGET;
    modex::SetActivePage(0);
    modex::ClearPage(0);
    drawPage = 0;
    DrawLetterCube(row);
    letter[shifted] = PixelsOf(row.letterColour, shifted ? 10 : 0);  // moved back by 10
    for (int f = 0; f < 6; ++f) {
      for (auto px : PixelsOf(row.faceBase + f)) box[shifted].insert(px);
    }
  }
  ASSERT_EQ(tableShift, 10);
  ASSERT_GT(letter[0].size(), 50u);
  EXPECT_EQ(letter[1], letter[0]);
  // The box stays centred on x 260; where the letter covered it differs.
  auto spanX = [](const std::set<std::pair<int, int>>& s) {
    int lo = 1000, hi = -1000;
    for (auto [x, y] : s) lo = std::min(lo, x), hi = std::max(hi, x);
    return std::pair{lo, hi};
  };
  EXPECT_EQ(spanX(box[0]), spanX(box[1]));
  EXPECT_NEAR((spanX(box[1]).first + spanX(box[1]).second) / 2.0, 260.0, 1.0);
}

TEST_F(CubeLettersTest, TheLetterTurnsWithItsBoxAboutEachAxis) {
  // One letter cube turned about one axis at a time, both ways. What the box shows says which
  // way it turned; the letter "I", a bar right of its centre, must have turned the same way.
  enum class Axis { kX, kY, kZ };
  constexpr int16_t CX = 100, CY = 100;
  LetterCubeRow row = RowOfSlot(8);
  ASSERT_EQ(row.letter, 'I');
  row.x = CX;
  row.y = CY;
  row.shift = 0;
  const int faceBase = row.faceBase;
  const int letterColour = row.letterColour;
  struct Picture {
    std::vector<std::pair<int, int>> letter;
    int face[6] = {};
    int topRow = SCREEN_HEIGHT;
    double topRowX = 0;  // the mean x of the topmost row of box and letter
  };
  auto draw = [&](Axis axis, double angle) {
    row.ampX = axis == Axis::kX ? angle : 0.0;
    row.ampY = axis == Axis::kY ? angle : 0.0;
    row.ampZ = axis == Axis::kZ ? angle : 0.0;
    row.phaseX = std::acos(0.0);  // sin(T + phaseX) = 1 at T = 0, like the cosines of Y and Z
    row.phaseY = row.phaseZ = 0.0;
    sceneTime = 0.0L;
    letterSize[row.slot] = 40.0;  // a grown cube: no slide
    modex::SetActivePage(0);
    modex::ClearPage(0);
    drawPage = 0;
    DrawLetterCube(row);
    Picture p;
    int topCount = 0;
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
      for (int x = 0; x < SCREEN_WIDTH; ++x) {
        const int c = PagePixel(0, x, y);
        const bool isLetter = c == letterColour, isFace = c >= faceBase && c < faceBase + 6;
        if (isLetter) p.letter.push_back({x, y});
        if (isFace) ++p.face[c - faceBase];
        if ((isLetter || isFace) && y <= p.topRow) {
          if (y < p.topRow) p.topRow = y, p.topRowX = 0, topCount = 0;
          p.topRowX += x, ++topCount;
        }
      }
    }
    p.topRowX /= std::max(topCount, 1);
    return p;
  };
  auto sign = [](double v) { return (v > 0) - (v < 0); };
  auto height = [](const std::vector<std::pair<int, int>>& px) {
    int lo = 1000, hi = -1;
    for (auto [x, y] : px) lo = std::min(lo, y), hi = std::max(hi, y);
    return hi - lo + 1;
  };
  // Mean width of the letter's first and last `n` rows.
  auto endWidths = [](const std::vector<std::pair<int, int>>& px, int n) {
    std::map<int, int> width;
    for (auto [x, y] : px) ++width[y];
    double top = 0, bottom = 0;
    auto it = width.begin();
    for (int i = 0; i < n; ++i, ++it) top += it->second;
    auto rit = width.rbegin();
    for (int i = 0; i < n; ++i, ++rit) bottom += rit->second;
    return std::pair{top / n, bottom / n};
  };
  SetUpScene();
  const int flatHeight = height(draw(Axis::kZ, 0.0).letter);
  for (Axis axis : {Axis::kX, Axis::kY, Axis::kZ}) {
    for (double angle : {0.5, -0.5}) {
      SCOPED_TRACE("axis " + std::to_string(static_cast<int>(axis)) + " angle " +
                   std::to_string(angle));
      const Picture p = draw(axis, angle);
      ASSERT_GT(p.letter.size(), 100u);
      int boxSense = 0, letterSense = 0;
      switch (axis) {
        case Axis::kX: {
          // The top face (y = -1) shows when the top comes nearer; nearer, the bar is wider.
          boxSense = sign(p.face[1] - p.face[3]);
          const auto [top, bottom] = endWidths(p.letter, 5);
          letterSense = sign(top - bottom);
          break;
        }
        case Axis::kY:
          // The right face (x = +1) shows when the right side comes nearer, and so does the bar.
          boxSense = sign(p.face[5] - p.face[0]);
          letterSense = sign(height(p.letter) - flatHeight);
          break;
        case Axis::kZ: {
          // In the screen's plane: the box's top corner moves left as the bar moves down.
          boxSense = sign(p.topRowX - CX);
          double meanY = 0;
          for (auto [x, y] : p.letter) meanY += y;
          letterSense = -sign(meanY / p.letter.size() - CY);
          break;
        }
      }
      EXPECT_NE(boxSense, 0);
      EXPECT_EQ(letterSense, boxSense);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The texture strip

TEST_F(CubeLettersTest, TextureFillsTheBitmapInTwoInterleavedPasses) {
  std::fill(parts::bitmapBuffer, parts::bitmapBuffer + TEXTURE_BYTES + 1, 0);
  SetUpScene();
  EXPECT_EQ(parts::bitmapBuffer[TEXTURE_BYTES], 0);  // the buffer's last byte is not the bitmap's
  for (int r = 0; r < TEXTURE_HEIGHT; ++r) {
    for (int c = 0; c < TEXTURE_WIDTH; ++c) {
      const int value =
          c % 2 ? TextureValue(100 + r, 101 + c) : TextureValue(r / 2, 1 + c / 2 + 45 * (r % 2));
      ASSERT_EQ(Texture(c, r), value) << "row " << r << " column " << c;
      ASSERT_GE(Texture(c, r), 131);  // never transparent
      ASSERT_LE(Texture(c, r), 249);
    }
  }
}

// Made ahead in the page's idle time, step by step, then finished by the set-up: the same bytes
// as the set-up making all of them, and no step makes more than a few values.
TEST_F(CubeLettersTest, TextureMadeAheadInStepsIsTheTextureMadeAtOnce) {
  SetUpScene();
  const std::vector<uint8_t> atOnce(parts::bitmapBuffer, parts::bitmapBuffer + TEXTURE_BYTES);
  for (const int stepsAhead : {1, 100, 1000}) {
    ResetTexture();
    int steps = 0;
    while (steps < stepsAhead && PrepareTextureStep()) ++steps;
    std::fill(parts::bitmapBuffer, parts::bitmapBuffer + TEXTURE_BYTES, 0);
    SetUpScene();
    EXPECT_TRUE(std::equal(atOnce.begin(), atOnce.end(), parts::bitmapBuffer))
        << stepsAhead << " steps ahead";
    // 18,000 values of the first pass and 9,000 of the second: hundreds of small steps.
    if (stepsAhead == 1000) {
      EXPECT_GT(steps, 200);
    }
  }
}

TEST_F(CubeLettersTest, RippleChangesEveryFrameWhileTheTextureStays) {
  SetUpScene();
  const std::vector<uint8_t> texture(parts::bitmapBuffer, parts::bitmapBuffer + TEXTURE_BYTES);
  // The entries beside the ripple keep the mode set's colours.
  const vga::DacColour before = vga::DacEntry(RIPPLE_FIRST - 1);
  const vga::DacColour after = vga::DacEntry(RIPPLE_FIRST + RIPPLE_COUNT);
  std::vector<int> previous;
  bool done = false;
  for (int frame = 1; !done; ++frame) {
    done = parts::RunOneFrame(RunFrame);
    std::vector<int> ripple;
    for (int e = RIPPLE_FIRST; e < RIPPLE_FIRST + RIPPLE_COUNT; ++e) {
      const vga::DacColour c = vga::DacEntry(e);
      ASSERT_EQ(c.red, 0) << "entry " << e;
      ASSERT_LE(c.blue, 24) << "entry " << e;
      ASSERT_EQ(c.green, c.blue / 2) << "entry " << e;
      ripple.push_back(c.blue);
    }
    ASSERT_GE(waveWidth, 2.0);
    ASSERT_LE(waveWidth, 32.0);
    if (frame > 1) {
      ASSERT_NE(ripple, previous) << "frame " << frame;
    }
    previous = ripple;
    ASSERT_TRUE(std::equal(texture.begin(), texture.end(), parts::bitmapBuffer)) << frame;
  }
  EXPECT_TRUE(SameColour(vga::DacEntry(RIPPLE_FIRST - 1), before));
  EXPECT_TRUE(SameColour(vga::DacEntry(RIPPLE_FIRST + RIPPLE_COUNT), after));
}

// Where row y's background band ends on the page the last frame drew.
int EdgeEnd(int y) {
  int x = STRIP_X;
  while (PagePixel(DrawnPage(), x + 1, y) == BACKGROUND_COLOUR) ++x;
  return x;
}

TEST_F(CubeLettersTest, TheWavyEdgeTravelsAndItsLowestIndexEndsTheBandAt240) {
  SetUpScene();
  // The edge index 2y - 200 + edgePhase reaches -360 only for y = 0 with the sine exactly -1.
  sceneTime = 3.0L * std::acos(-1.0L) / 2.0L;
  RunFrame();
  ASSERT_EQ(edgePhase, -160);
  EXPECT_EQ(EdgeEnd(0), EDGE_CENTRE);  // CosTable[-360] holds 0.0
  for (int y = 1; y <= 4; ++y) EXPECT_LT(EdgeEnd(y), EDGE_CENTRE - 8) << "row " << y;

  // Over the frames the edge stays within 230..250 and moves.
  std::set<std::vector<int>> shapes;
  for (int frame = 0; frame < 20; ++frame) {
    RunFrame();
    std::vector<int> shape;
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
      const int end = EdgeEnd(y);
      ASSERT_GE(end, STRIP_X);
      ASSERT_LE(end, EDGE_CENTRE + EDGE_AMPLITUDE);
      shape.push_back(end);
    }
    shapes.insert(shape);
  }
  EXPECT_GT(shapes.size(), 15u);
}

}  // namespace
