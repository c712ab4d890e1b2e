// SPDX-License-Identifier: MIT
// The drawing primitives, checked pixel by pixel on the planes.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "modex_test_support.h"

namespace {

using modex_test::CardTest;
using modex_test::ChangedPixels;
using modex_test::PagePixel;
using modex_test::PixelList;
using modex_test::PokePixel;
using modex_test::Rectangle;

// Fixture for the 200-line tests: two pages of 320 x 200, so a row is 80 bytes on each of the four
// planes and page 1 starts 16000 bytes after page 0.
class DrawTest : public CardTest {
 protected:
  void SetUp() override {
    CardTest::SetUp();
    // A failed ASSERT here makes googletest skip the test body, so no test draws on a card that
    // refused the mode.
    ASSERT_TRUE(modex::SetModeXEx(0, 320, 200, 2));
  }
};

// The same start with 400 lines. Rows 200 to 399 lie on the page here, which lets a test tell a
// primitive's own y limit from the end of the page.
class Draw400Test : public CardTest {
 protected:
  void SetUp() override {
    CardTest::SetUp();
    ASSERT_TRUE(modex::SetModeXEx(1, 320, 400, 2));
  }
};

TEST_F(DrawTest, PutPixelAndGetPixel) {
  // Drawing goes to the active page, so the pixel must show on page 1 while page 0 stays empty.
  modex::SetActivePage(1);
  modex::PutPixel(6, 3, 44);
  EXPECT_EQ(ChangedPixels(1), (PixelList{{6, 3}}));
  EXPECT_EQ(PagePixel(1, 6, 3), 44);
  EXPECT_EQ(modex::GetPixel(6, 3), 44);
  EXPECT_EQ(modex::GetPixel(7, 3), 0);
  // GetPixel selects the plane of its pixel and leaves it selected: the last call read x = 7, and
  // 7 & 3 = 3.
  EXPECT_EQ(vga::ReadMap(), 3);
  EXPECT_TRUE(ChangedPixels(0).empty());
}

TEST_F(Draw400Test, PutPixelClippedUsesFixedBounds) {
  struct Case {
    int16_t x, y;
    bool drawn;
  };
  // Both corners of the 320 x 400 area are drawn, while the first coordinate beyond each of its
  // four edges draws nothing.
  const Case cases[] = {{0, 0, true},    {319, 399, true}, {320, 0, false}, {-1, 0, false},
                        {0, 400, false}, {0, -1, false},   {100, 200, true}};
  for (const Case& c : cases) {
    modex::ClearPage(0);
    modex::PutPixelClipped(c.x, c.y, 8);
    const PixelList expected = c.drawn ? PixelList{{c.x, c.y}} : PixelList{};
    EXPECT_EQ(ChangedPixels(0), expected) << c.x << "," << c.y;
  }
}

TEST_F(DrawTest, FillBlockCoversTheRectangleInAnyCornerOrder) {
  struct Case {
    int16_t x1, y1, x2, y2;
  };
  // One byte column holds four pixels, so the x ranges vary how a row starts and ends: 5..6 stays
  // inside one column, 4..7 is exactly one, 3..4 straddles two with no whole column, and 1..318
  // has a partial column at both ends.
  const Case cases[] = {{10, 20, 5, 10}, {5, 5, 6, 5},   {4, 0, 7, 3}, {1, 1, 2, 1}, {3, 2, 4, 2},
                        {0, 0, 319, 0},  {1, 7, 318, 9}, {9, 9, 9, 9}, {0, 5, 3, 5}, {8, 0, 12, 1}};
  for (const Case& c : cases) {
    modex::ClearPage(0);
    modex::FillBlock(c.x1, c.y1, c.x2, c.y2, 12);
    // The expected rectangle is built from the smaller and larger coordinates, because 10,20 to
    // 5,10 must fill the same pixels as 5,10 to 10,20.
    EXPECT_EQ(ChangedPixels(0), Rectangle(std::min(c.x1, c.x2), std::min(c.y1, c.y2),
                                          std::max(c.x1, c.x2), std::max(c.y1, c.y2)))
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST_F(Draw400Test, SpansOrderTheirEndsAndTestY) {
  struct Case {
    modex::SpanFn span;
    int16_t x1, y, x2;
    PixelList expected;
  };
  // HLine200 must draw nothing at y = 200 even though this mode has that row, and HLine400 accepts
  // rows up to 399. FillRow fills 0..319 whatever its ends are: 100..100 still gives the full row.
  const Case cases[] = {
      {modex::HLine200, 10, 5, 3, Rectangle(3, 5, 10, 5)},
      {modex::HLine200, 0, 200, 50, {}},
      {modex::HLine200, 0, -1, 50, {}},
      {modex::HLine200, 0, 199, 50, Rectangle(0, 199, 50, 199)},
      {modex::HLine200, 5, 0, 6, Rectangle(5, 0, 6, 0)},
      {modex::HLine200, 7, 0, 7, Rectangle(7, 0, 7, 0)},
      {modex::HLine200, 3, 0, 4, Rectangle(3, 0, 4, 0)},
      {modex::HLine200, 319, 1, 0, Rectangle(0, 1, 319, 1)},
      {modex::HLine400, 1, 399, 318, Rectangle(1, 399, 318, 399)},
      {modex::HLine400, 1, 400, 318, {}},
      {modex::HLine400, 1, -3, 318, {}},
      {modex::FillRow, 1, 10, 319, Rectangle(0, 10, 319, 10)},
      {modex::FillRow, 100, 399, 100, Rectangle(0, 399, 319, 399)},
  };
  for (const Case& c : cases) {
    modex::ClearPage(0);
    // The three functions share one signature, so they run through the same pointer. The expected
    // pixels do not depend on the fourth argument, here 123.
    c.span(c.x1, c.y, c.x2, 123, 9);
    EXPECT_EQ(ChangedPixels(0), c.expected) << c.x1 << " " << c.y << " " << c.x2;
  }
}

TEST_F(CardTest, FillRowCoversExactlyThe320VisiblePixels) {
  // With a 520-pixel layout a row is 130 bytes. A fill that followed the row length would run on
  // to x = 519 instead of stopping at 319.
  ASSERT_TRUE(modex::SetModeXEx(0, 520, 200, 2));
  modex::FillRow(1, 10, 319, 0, 4);
  EXPECT_EQ(ChangedPixels(0), Rectangle(0, 10, 319, 10));
}

TEST_F(DrawTest, AddHLine200AddsModulo256) {
  const uint8_t before[] = {250, 3, 0, 100, 246, 7};  // x 2..7 of row 9
  for (int i = 0; i < 6; ++i) PokePixel(0, 2 + i, 9, before[i]);
  // The neighbours at x = 1 and x = 8 share their byte columns with the ends of the span, so an
  // add that spilled over a partial column would change them.
  PokePixel(0, 1, 9, 1);
  PokePixel(0, 8, 9, 1);
  // The ends are given in reverse, 7 to 2. Sums keep their low eight bits: 250 + 10 = 260 becomes
  // 4, and 246 + 10 = 256 becomes 0.
  modex::AddHLine200(7, 9, 2, 0, 10);
  const int after[] = {4, 13, 10, 110, 0, 17};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(PagePixel(0, 2 + i, 9), after[i]) << 2 + i;
  EXPECT_EQ(PagePixel(0, 1, 9), 1);
  EXPECT_EQ(PagePixel(0, 8, 9), 1);
  EXPECT_EQ(ChangedPixels(0).size(), 7u);  // x 1..8 except x 6, which wrapped to 0
  modex::AddHLine200(0, 200, 10, 0, 10);
  modex::AddHLine200(0, -1, 10, 0, 10);
  EXPECT_EQ(PagePixel(0, 3, 9), 13);
}

// Each pixel of an additive span is one read then one write of its byte with its plane in the
// read map and the map mask: the whole card (planes and latches) ends as that sequence leaves it,
// also for spans reaching left of column 0, where x taken unsigned sends the pixels far away.
TEST_F(DrawTest, AddHLine200IsAReadThenAWriteOfEachPixel) {
  struct Span {
    int16_t x1, y, x2;
    uint8_t colour;
  };
  // These spans cover a full row, a single pixel, reversed ends, a start left of column 0, a span
  // wholly left of it, and one running past x = 319. The last is not clipped: x = 320 is column
  // 80, the first byte of the next row.
  const Span spans[] = {{0, 0, 319, 7}, {5, 10, 5, 200},  {301, 199, 3, 1},
                        {-3, 20, 6, 9}, {-40, 30, -2, 5}, {100, 40, 500, 3}};
  for (const Span& span : spans) {
    ASSERT_TRUE(modex::SetModeXEx(0, 320, 200, 2));
    modex::SetActivePage(1);
    // i / 4 walks the 64 KB of offsets in steps of one or two bytes, leaving uneven values behind,
    // so both a misplaced add and a wrong latch load can be noticed.
    for (int i = 0; i < 4 * 65536; i += 7) {
      vga::WriteMemory(static_cast<uint16_t>(i / 4), static_cast<uint8_t>(i * 13));
    }
    std::vector<uint8_t> expected(vga::Memory(), vga::Memory() + 4 * 65536);
    uint32_t expectedLatches = 0;
    const int16_t lo = std::min(span.x1, span.x2), hi = std::max(span.x1, span.x2);
    const uint16_t row = static_cast<uint16_t>(16000 + span.y * 80);
    // Plane is the outer loop because the order decides the final latches: they come from the last
    // pixel read, which lies on the highest plane the span touches.
    for (int plane = 0; plane < 4; ++plane) {
      for (int x = lo; x <= hi; ++x) {
        if ((x & 3) != plane) continue;
        // Worked for x = -3, y = 20: the plane is -3 & 3 = 1, the column is 65533 >> 2 = 16383,
        // and the offset is 17600 + 16383 = 33983.
        const uint16_t at = static_cast<uint16_t>(row + (static_cast<uint16_t>(x) >> 2));
        uint8_t& pixel = expected[4u * at + plane];
        // A read loads the latches from the four planes at once. The copy must come before the
        // add, since the latches hold the bytes as they were before the write.
        std::memcpy(&expectedLatches, &expected[4u * at], 4);
        pixel = static_cast<uint8_t>(pixel + span.colour);
      }
    }
    modex::AddHLine200(span.x1, span.y, span.x2, 0, span.colour);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), vga::Memory()))
        << span.x1 << ".." << span.x2 << " row " << span.y;
    uint32_t latches = 0;
    // Packs plane p into bits 8p and up, the layout that the memcpy into expectedLatches gives on
    // a little-endian host.
    for (int p = 0; p < 4; ++p) latches |= static_cast<uint32_t>(vga::Latch(p)) << (8 * p);
    EXPECT_EQ(latches, expectedLatches) << span.x1 << ".." << span.x2 << " row " << span.y;
  }
}

TEST_F(DrawTest, DrawLineStepsExactly) {
  struct Case {
    int16_t x1, y1, x2, y2;
    PixelList pixels;  // in row order as ChangedPixels lists them
  };
  // The lists fit a 16-bit fraction that starts at half, 32768. For 3 x 1 the step is 65535 / 3 =
  // 21845: the first sum, 54613, stays on the row, and the second, 76458, passes 65536 and moves
  // to the next one, so x = 2 is on row 1.
  const Case cases[] = {
      {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
      {0, 1, 3, 0, {{2, 0}, {3, 0}, {0, 1}, {1, 1}}},
      {0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
      {5, 5, 5, 5, {{5, 5}}},
      {0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
      // x-major slope uses D x 65535: the middle pixel of 2 x 1 stays on the first row.
      {0, 0, 2, 1, {{0, 0}, {1, 0}, {2, 1}}},
      // y-major slope uses W x 65536: the first step already carries.
      {0, 0, 1, 2, {{0, 0}, {1, 1}, {1, 2}}},
      {3, 2, 0, 5, {{3, 2}, {2, 3}, {1, 4}, {0, 5}}},
      {7, 9, 7, 6, {{7, 6}, {7, 7}, {7, 8}, {7, 9}}},
      {9, 4, 2, 4, Rectangle(2, 4, 9, 4)},
  };
  for (const Case& c : cases) {
    modex::ClearPage(0);
    modex::DrawLine(c.x1, c.y1, c.x2, c.y2, 3);
    EXPECT_EQ(ChangedPixels(0), c.pixels) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST_F(DrawTest, DrawLineReachesTheOtherEndWithOnePixelPerStep) {
  const int16_t ends[][2] = {{319, 0}, {319, 199}, {0, 199},  {0, 0},     {200, 1},
                             {1, 198}, {250, 60},  {37, 199}, {160, 100}, {300, 187}};
  // Pairing the list with itself covers both directions of a line, and also start equal to end,
  // where max(0, 0) + 1 asks for a single pixel.
  for (const auto& start : ends) {
    for (const auto& end : ends) {
      modex::ClearPage(0);
      modex::DrawLine(start[0], start[1], end[0], end[1], 1);
      const PixelList pixels = ChangedPixels(0);
      const int w = std::abs(end[0] - start[0]), d = std::abs(end[1] - start[1]);
      // The longer axis advances one pixel per step and the shorter one never adds a pixel of its
      // own: (200,1) to (1,198) has w = 199 and d = 197, so 200 pixels.
      EXPECT_EQ(static_cast<int>(pixels.size()), std::max(w, d) + 1);
      EXPECT_EQ(PagePixel(0, start[0], start[1]), 1);
      EXPECT_EQ(PagePixel(0, end[0], end[1]), 1);
    }
  }
}

TEST_F(DrawTest, SetPaletteEntryKeepsSixBits) {
  // Components are reduced modulo 64, not clamped: 64 becomes 0, 65 becomes 1, 127 becomes 63 and
  // 300 becomes 44.
  modex::SetPaletteEntry(80, 64, 64, 64);
  modex::SetPaletteEntry(81, 65, 127, 300);
  const vga::DacColour black = vga::DacEntry(80), other = vga::DacEntry(81);
  EXPECT_EQ(black.red + black.green + black.blue, 0);
  EXPECT_EQ(other.red, 1);
  EXPECT_EQ(other.green, 63);
  EXPECT_EQ(other.blue, 300 % 64);
  // The entry after the last one written must still hold its default, so a call changes no more
  // than its own three components.
  EXPECT_EQ(vga::DacEntry(82).red, vga::DefaultPalette()[3 * 82]);
}

// The glyph of `character` at (x, y) as the pixels it sets.
PixelList GlyphPixels(uint8_t character, int x, int y) {
  // The BIOS gives the 8 x 8 font in two halves of 128 characters, eight bytes per character. 0xB0
  // is 176, so its rows start at 8 * 48 = 384 in the second half.
  const uint8_t* glyph = character < 128 ? vga::BiosGetFont(3) + 8 * character
                                         : vga::BiosGetFont(4) + 8 * (character - 128);
  PixelList list;
  for (int r = 0; r < 8; ++r) {
    for (int b = 7; b >= 0; --b) {
      // Bit 7 is the leftmost pixel of a row, hence x + 7 - b.
      if (glyph[r] & (1 << b)) list.emplace_back(x + 7 - b, y + r);
    }
  }
  return list;
}

// Puts pixels in the order ChangedPixels reports, by row and then by x. A string needs this,
// because its pixels are gathered character by character and the lists are compared element by
// element.
PixelList Sorted(PixelList list) {
  std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second < b.second : a.first < b.first;
  });
  return list;
}

TEST_F(DrawTest, DrawCharSetsTheGlyphBitsAtEveryAlignment) {
  const uint8_t characters[] = {'A', 'g', 0xDB, 0xB0, 0x01, '@'};
  for (uint8_t ch : characters) {
    // Four neighbouring x values put the glyph's left edge on each plane once. At x = 20 the eight
    // pixels fill two byte columns; at the other three they spread over three.
    for (int16_t x = 20; x < 24; ++x) {
      modex::ClearPage(0);
      modex::DrawChar(ch, x, 30, 5);
      EXPECT_EQ(ChangedPixels(0), Sorted(GlyphPixels(ch, x, 30))) << int(ch) << " at " << x;
    }
  }
}

TEST_F(DrawTest, DrawCharLeavesClearBitsAlone) {
  modex::ClearPage(2);
  modex::DrawChar(0xB0, 41, 10, 5);  // the light shade: half the bits set
  PixelList set = Sorted(GlyphPixels(0xB0, 41, 10));
  // The second argument is the background: pixels that differ from 2 are listed, so a clear bit
  // drawn as 0 would show up as an extra pixel.
  EXPECT_EQ(ChangedPixels(0, 2), set);
  for (const auto& [x, y] : set) EXPECT_EQ(PagePixel(0, x, y), 5);
}

TEST_F(DrawTest, DrawStringStopsAtMaxLengthOrAZeroByte) {
  const uint8_t text[] = {'H', 'i', '!', 0, 'X'};
  struct Case {
    int16_t maxLength;
    int characters;
  };
  // Length 5 ends at the zero byte after three characters and never reaches the X. Length -1 sets
  // no limit, so the zero byte alone ends the string there too.
  const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {5, 3}, {-1, 3}};
  for (const Case& c : cases) {
    modex::ClearPage(0);
    modex::DrawString(text, c.maxLength, 13, 50, 7);
    PixelList expected;
    for (int k = 0; k < c.characters; ++k) {
      const PixelList glyph = GlyphPixels(text[k], 13 + 8 * k, 50);
      expected.insert(expected.end(), glyph.begin(), glyph.end());
    }
    EXPECT_EQ(ChangedPixels(0), Sorted(expected)) << "maxLength " << c.maxLength;
  }
}

TEST_F(DrawTest, DrawBitmapTransparentSkipsZeroBytes) {
  const uint8_t small[] = {5, 0, 7};
  // A background of 1 separates a skipped byte from a drawn zero: x = 3 has to keep its 1.
  modex::ClearPage(1);
  modex::DrawBitmapTransparent(small, 2, 0, 3, 1);
  EXPECT_EQ(PagePixel(0, 2, 0), 5);
  EXPECT_EQ(PagePixel(0, 3, 0), 1);
  EXPECT_EQ(PagePixel(0, 4, 0), 7);
  EXPECT_EQ(ChangedPixels(0, 1), (PixelList{{2, 0}, {4, 0}}));

  // 6 x 3 at (7, 11): every byte lands on its own pixel, whatever the plane.
  const uint8_t bitmap[] = {1, 2, 3, 0, 4, 5,  //
                            0, 6, 0, 7, 0, 8,  //
                            9, 0, 0, 0, 0, 10};
  modex::ClearPage(0);
  modex::DrawBitmapTransparent(bitmap, 7, 11, 6, 3);
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 6; ++i) EXPECT_EQ(PagePixel(0, 7 + i, 11 + j), bitmap[6 * j + i]);
  }
  // The bitmap has ten non-zero bytes, so a count of ten rules out stray pixels outside the
  // rectangle as well.
  EXPECT_EQ(ChangedPixels(0).size(), 10u);
}

// Off the left edge a pixel's column is its 16-bit x / 4 (x = -1 is column 16383): the library
// draws a bitmap or an additive span there pixel for pixel as the per-pixel accesses do.
TEST_F(DrawTest, BitmapAndAdditiveSpanOffTheLeftEdgeReachTheWrappedColumns) {
  // The offset is cut to 16 bits just as the card addresses memory. On page 0, (-1, 30) gives 30 *
  // 80 + 16383 = 18783.
  auto address = [](int x, int y) {
    return static_cast<uint16_t>(modex::modeX.activeBase +
                                 static_cast<uint16_t>(y) * modex::modeX.bytesPerRow +
                                 (static_cast<uint16_t>(x) >> 2));
  };
  // Captures the planes together with the latches, map mask and read map, so the library must also
  // leave the card's registers as the plain accesses do.
  auto snapshot = [] {
    std::vector<uint8_t> bytes(vga::Memory(), vga::Memory() + 4 * 65536);
    for (int p = 0; p < 4; ++p) bytes.push_back(vga::Latch(p));
    bytes.push_back(vga::MapMask());
    bytes.push_back(vga::ReadMap());
    return bytes;
  };
  std::vector<uint8_t> bitmap(11 * 4);
  // A zero in each fifth byte makes the skipping of transparent pixels part of the comparison.
  for (size_t i = 0; i < bitmap.size(); ++i) bitmap[i] = i % 5 == 0 ? 0 : static_cast<uint8_t>(i);
  const int xs[] = {-9, -6, -1, 0, 3};
  for (int x : xs) {
    SCOPED_TRACE(testing::Message() << "x " << x);
    ASSERT_TRUE(modex::SetModeXEx(0, 320, 200, 2));  // the whole window cleared
    modex::DrawBitmapTransparent(bitmap.data(), static_cast<int16_t>(x), 20, 11, 4);
    modex::AddHLine200(static_cast<int16_t>(x), 30, static_cast<int16_t>(x + 13), 0, 100);
    const std::vector<uint8_t> drawn = snapshot();

    // Setting the mode again gives the reference drawing the same starting state. Without it the
    // additive span would add to the pixels already drawn.
    ASSERT_TRUE(modex::SetModeXEx(0, 320, 200, 2));
    // Reference for the bitmap: a pass takes every fourth bitmap column, which all fall on one
    // plane, so the map mask is set once per pass. For x = -9, pass 0 selects plane -9 & 3 = 3.
    for (int pass = 0; pass < 4; ++pass) {
      vga::Out16(vga::PORT_SEQUENCER_INDEX,
                 static_cast<uint16_t>(0x02 | 1 << ((x + pass) & 3) << 8));
      for (int j = 0; j < 4; ++j) {
        for (int i = pass; i < 11; i += 4) {
          const uint8_t v = bitmap[11 * j + i];
          if (v != 0) vga::WriteMemory(address(x + i, 20 + j), v);
        }
      }
    }
    for (int plane = 0; plane < 4; ++plane) {
      // The first x of the span that lies on this plane: for x = -9 and plane 0, (0 + 9) & 3 = 1
      // gives -8.
      const int first = x + ((plane - x) & 3);
      // Read map and map mask must name the same plane, or the sum would be written to a different
      // pixel than the one read.
      vga::Out16(vga::PORT_GRAPHICS_INDEX, static_cast<uint16_t>(0x04 | plane << 8));
      vga::Out16(vga::PORT_SEQUENCER_INDEX, static_cast<uint16_t>(0x02 | 1 << plane << 8));
      for (int px = first; px <= x + 13; px += 4) {
        const uint16_t a = address(px, 30);
        vga::WriteMemory(a, static_cast<uint8_t>(vga::ReadMemory(a) + 100));
      }
    }
    ASSERT_TRUE(snapshot() == drawn);
    // The wrapped columns lie at the far end of the window, not on the row.
    if (x < 0) {
      EXPECT_EQ(vga::Plane(3, address(-1, 30)), 100);
    }
  }
}

class CopyBlockTest : public DrawTest {
 protected:
  // Page 0 gets a pattern, page 1 a background of 255 (a value the pattern does not have).
  void SetUp() override {
    DrawTest::SetUp();
    for (int y = 0; y < 8; ++y) {
      // Values run from 1 to 1 + 23 + 210 = 234, and rows are 30 apart with 24 columns used, so no
      // value occurs twice and a copied byte identifies its source pixel.
      for (int x = 0; x < 24; ++x) PokePixel(0, x, y, static_cast<uint8_t>(1 + x + 30 * y));
    }
    // ClearPage works on the active page, so page 1 is made active for the fill and page 0 is
    // restored afterwards.
    modex::SetActivePage(1);
    modex::ClearPage(255);
    modex::SetActivePage(0);
  }
};

TEST_F(CopyBlockTest, RefusesMisalignedColumnsAndBadPages) {
  // Source and destination must have the same x & 3; here 1 and 2 differ. The next two calls are
  // aligned, 1 and 5, so it is the page number that gets them refused: 2 as source with two pages,
  // and -1 as destination.
  EXPECT_FALSE(modex::CopyBlock(0, 1, 0, 9, 3, 1, 2, 0));
  EXPECT_FALSE(modex::CopyBlock(2, 1, 0, 9, 3, 1, 5, 0));
  EXPECT_FALSE(modex::CopyBlock(0, 1, 0, 9, 3, -1, 5, 0));
  EXPECT_TRUE(ChangedPixels(1, 255).empty());
}

TEST_F(CopyBlockTest, CopiesTheRectangleToItsNewCorner) {
  struct Case {
    int16_t x1, y1, x2, y2, dx, dy;
  };
  // In these cases dx equals x1 modulo 4, as CopyBlock requires. Widths range from one pixel to
  // several whole columns, with and without partial columns at the ends.
  const Case cases[] = {{1, 0, 9, 3, 5, 0},  {0, 0, 3, 0, 8, 7},  {2, 1, 2, 6, 10, 0},
                        {1, 2, 2, 2, 17, 5}, {4, 0, 19, 7, 0, 0}, {3, 1, 12, 4, 7, 3},
                        {5, 0, 6, 1, 1, 10}};
  for (const Case& c : cases) {
    modex::SetActivePage(1);
    modex::ClearPage(255);
    ASSERT_TRUE(modex::CopyBlock(0, c.x1, c.y1, c.x2, c.y2, 1, c.dx, c.dy));
    PixelList expected = Rectangle(c.dx, c.dy, c.dx + c.x2 - c.x1, c.dy + c.y2 - c.y1);
    EXPECT_EQ(ChangedPixels(1, 255), expected) << c.x1 << ".." << c.x2 << " -> " << c.dx;
    for (const auto& [x, y] : expected) {
      // Maps a destination pixel back to its source. In the last case (2, 11) comes from (6, 1),
      // whose value is 1 + 6 + 30 = 37.
      EXPECT_EQ(PagePixel(1, x, y), PagePixel(0, x - c.dx + c.x1, y - c.dy + c.y1));
    }
    // The bit mask must be back at FFh after a copy; with other values, later writes would take
    // some of their bits from the latches.
    EXPECT_EQ(vga::BitMask(), 0xFF);
  }
}

TEST_F(CopyBlockTest, OverlappingCopiesFollowTheColumnOrder) {
  // Whole columns, one column to the right on the same page: each byte is read after the one
  // before was written, so the first column repeats.
  ASSERT_TRUE(modex::CopyBlock(0, 0, 0, 11, 0, 0, 4, 0));
  const int wholeColumns[] = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4};
  for (int x = 0; x < 16; ++x) EXPECT_EQ(PagePixel(0, x, 0), wholeColumns[x]) << x;

  // Edge columns: the left one first, then the right one reads what the left one wrote.
  ASSERT_TRUE(modex::CopyBlock(0, 1, 1, 6, 1, 0, 5, 1));
  // Row 1 starts as 31 + x. The left edge copies x 1..3 to 5..7 as 32, 33, 34; the right edge then
  // reads x 4..6 as 35, 32, 33 and writes them to 8..10. x = 11 is outside the block and keeps 42.
  const int edges[] = {31, 32, 33, 34, 35, 32, 33, 34, 35, 32, 33, 42};
  for (int x = 0; x < 12; ++x) EXPECT_EQ(PagePixel(0, x, 1), edges[x]) << x;
}

}  // namespace
