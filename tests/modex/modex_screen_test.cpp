// SPDX-License-Identifier: MIT
// Mode set, pages, window, retrace waits and page copies, checked on the card's registers and
// planes.
#include <cstring>
#include <vector>

#include "modex_test_support.h"

namespace {

using modex_test::CardTest;
using modex_test::MachineTest;
using modex_test::PagePixel;
using modex_test::PokePixel;

// Drives the mode-set, page, window, retrace and copy calls and compares what they leave in the
// library's state with what reached the card's registers and planes. Most tests set a mode first,
// because page offsets, row length and window limits all come from it. StateFields flattens the
// state into integers, font pointers included, so that two snapshots compare with a single ==.
// Tests that wait for a retrace run on the machine fixture, the others on the bare card.
std::vector<uintptr_t> StateFields() {
  const modex::ModeXState& s = modex::modeX;
  return {s.bytesPerRow,
          s.virtualHeight,
          s.pageCount,
          s.pageOffset[0],
          s.pageOffset[1],
          s.pageOffset[2],
          s.pageOffset[3],
          s.pageSize,
          s.displayPage,
          s.activePage,
          s.activeBase,
          s.windowOffset,
          s.maxWindowX,
          s.maxWindowY,
          reinterpret_cast<uintptr_t>(s.fontLow),
          reinterpret_cast<uintptr_t>(s.fontHigh)};
}

// One mode set: the four arguments, then the state and register values it must produce. crtcOffset
// is half of bytesPerRow, and maxWindowX is the virtual width less the visible one: 520 pixels
// give 130 bytes, offset 65 and 520 - 320 = 200.
struct ModeCase {
  int16_t mode, width, height, pages;
  uint16_t bytesPerRow, pageSize, maxWindowX, maxWindowY;
  uint16_t pageOffset[4];
  uint8_t crtcOffset, misc, crtc01, crtc09, crtc12;
};

TEST_F(CardTest, SetModeXExSetsStateAndRegisters) {
  // A width that is no multiple of 8 is rounded down, so 327 gives the same 80-byte rows as 320.
  // Page offsets are multiples of the page size: 130 * 200 = 26000.
  const ModeCase cases[] = {
      {0, 520, 200, 2, 130, 26000, 200, 0, {0, 26000, 0, 0}, 65, 0x63, 0x4F, 0x41, 0x8F},
      {1, 320, 400, 2, 80, 32000, 0, 0, {0, 32000, 0, 0}, 40, 0x63, 0x4F, 0x40, 0x8F},
      {0, 327, 200, 2, 80, 16000, 0, 0, {0, 16000, 0, 0}, 40, 0x63, 0x4F, 0x41, 0x8F},
      {0, 320, 200, 4, 80, 16000, 0, 0, {0, 16000, 32000, 48000}, 40, 0x63, 0x4F, 0x41, 0x8F},
      {2, 360, 200, 3, 90, 18000, 0, 0, {0, 18000, 36000, 0}, 45, 0x67, 0x59, 0x41, 0x8F},
      {5, 336, 480, 1, 84, 40320, 16, 0, {0, 0, 0, 0}, 42, 0xE3, 0x4F, 0x40, 0xDF},
      {6, 360, 240, 3, 90, 21600, 0, 0, {0, 21600, 43200, 0}, 45, 0xE7, 0x59, 0x41, 0xDF},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "mode " << c.mode << " " << c.width << "x" << c.height << " pages " << c.pages);
    // Leave traces of a previous part: a drawn page, a scrolled window, a changed palette.
    vga::BiosSetMode(0x13);
    // Chain-4 goes off first, so the fill below puts 77h at every offset of all four planes and
    // the check for zeros at the end means something.
    vga::Out16(vga::PORT_SEQUENCER_INDEX, 0x0604);
    vga::FillMemory(0, 0x77, 65536);
    // Written straight into the state, since SetActivePage ignores a page the current mode lacks:
    // after the one-page 336x480 case it would refuse page 1.
    modex::modeX.activePage = 1;
    modex::modeX.windowOffset = 99;
    modex::SetPaletteEntry(1, 5, 5, 5);

    ASSERT_TRUE(modex::SetModeXEx(c.mode, c.width, c.height, c.pages));
    const modex::ModeXState& s = modex::modeX;
    EXPECT_EQ(s.bytesPerRow, c.bytesPerRow);
    EXPECT_EQ(s.virtualHeight, c.height);
    EXPECT_EQ(s.pageCount, c.pages);
    EXPECT_EQ(s.pageSize, c.pageSize);
    // Only the offsets of existing pages are compared; the remaining table entries are fillers.
    for (int k = 0; k < c.pages; ++k) EXPECT_EQ(s.pageOffset[k], c.pageOffset[k]) << k;
    EXPECT_EQ(s.maxWindowX, c.maxWindowX);
    EXPECT_EQ(s.maxWindowY, c.maxWindowY);
    EXPECT_EQ(s.displayPage, 0);
    EXPECT_EQ(s.activePage, 0);
    EXPECT_EQ(s.activeBase, 0);
    EXPECT_EQ(s.windowOffset, 0);
    EXPECT_EQ(s.fontLow, vga::BiosGetFont(3));
    EXPECT_EQ(s.fontHigh, vga::BiosGetFont(4));
    EXPECT_EQ(modex::GetWindowX(), 0);
    EXPECT_EQ(modex::GetWindowY(), 0);

    EXPECT_EQ(vga::SequencerRegister(0x04), 0x06);
    // Both reset bits set means that the sequencer runs again after the clock change.
    EXPECT_EQ(vga::SequencerRegister(0x00), 0x03);
    EXPECT_EQ(vga::MapMask(), 0x0F);
    EXPECT_EQ(vga::MiscOutput(), c.misc);
    EXPECT_EQ(vga::CrtcRegister(0x13), c.crtcOffset);
    EXPECT_EQ(vga::CrtcRegister(0x01), c.crtc01);  // written although 13h left 0-7 protected
    EXPECT_EQ(vga::CrtcRegister(0x09), c.crtc09);
    EXPECT_EQ(vga::CrtcRegister(0x12), c.crtc12);
    // 14h = 00h and 17h = E3h together select byte addressing, which the unchained planes need for
    // a row to be bytesPerRow consecutive addresses.
    EXPECT_EQ(vga::CrtcRegister(0x14), 0x00);
    EXPECT_EQ(vga::CrtcRegister(0x17), 0xE3);
    EXPECT_EQ(vga::StartAddress(), 0);
    EXPECT_EQ(vga::PelPanning(), 0);
    const vga::DacColour one = vga::DacEntry(1);
    EXPECT_EQ(one.blue, 42) << "default palette";
    // One flag for all 262144 bytes keeps a failure to a single message.
    bool allZero = true;
    for (uint32_t i = 0; i < 4 * 65536; ++i) allZero = allZero && vga::Memory()[i] == 0;
    EXPECT_TRUE(allZero);
  }
}

TEST_F(CardTest, CrtcListsAreWrittenInFull) {
  ASSERT_TRUE(modex::SetModeXEx(7, 360, 480, 1));
  // Register and value pairs. 11h ends at 8Ch, with bit 7 set, so the timing registers 00h-07h are
  // write-protected again once the list is done.
  const uint8_t expected[][2] = {{0x00, 0x6B}, {0x01, 0x59}, {0x02, 0x5A}, {0x03, 0x8E},
                                 {0x04, 0x5E}, {0x05, 0x8A}, {0x06, 0x0D}, {0x07, 0x3E},
                                 {0x10, 0xEA}, {0x11, 0x8C}, {0x12, 0xDF}, {0x15, 0xE7},
                                 {0x16, 0x06}, {0x09, 0x40}, {0x14, 0x00}, {0x17, 0xE3}};
  for (const auto& e : expected) EXPECT_EQ(vga::CrtcRegister(e[0]), e[1]) << int(e[0]);
}

TEST_F(CardTest, RefusedModeSetsChangeNothing) {
  // The starting point differs from a fresh mode set in page, pixels, palette and row length, so
  // even a partly executed refusal would show.
  ASSERT_TRUE(modex::SetModeXEx(0, 520, 200, 2));
  modex::SetActivePage(1);
  modex::PutPixel(3, 4, 9);
  modex::SetPaletteEntry(7, 1, 2, 3);
  const std::vector<uintptr_t> before = StateFields();
  const std::vector<uint8_t> memory(vga::Memory(), vga::Memory() + 4 * 65536);
  struct Refusal {
    int16_t mode, width, height, pages;
  };
  // Memory is counted in bytes per plane: 640x400 needs 160 * 400 = 64000 for one page, so two do
  // not fit in 65536. Height has a limit of its own, as 320x817 would take only 80 * 817 = 65360
  // bytes.
  const Refusal refusals[] = {
      {0, 320, 200, 5},                     // more pages than the mode has
      {8, 320, 200, 1},                     // no such mode
      {-1, 320, 200, 1},                    // negative = too large
      {1, 640, 400, 2},                     // 128000 bytes
      {0, 320, 200, 0},  {0, 319, 200, 1},  // 312 after rounding down
      {0, 1310, 200, 1},                    // 1304 > 1302
      {0, 320, 199, 1},  {0, 320, 817, 1}, {0, 320, -200, 1}, {0, 1296, 200, 2},  // 64800 x 2
      {0, 512, 512, 1},  // one page of all 65536 bytes: does not fit a 16-bit page size
  };
  for (const Refusal& r : refusals) {
    EXPECT_FALSE(modex::SetModeXEx(r.mode, r.width, r.height, r.pages))
        << r.mode << " " << r.width << "x" << r.height << " " << r.pages;
  }
  EXPECT_FALSE(modex::SetModeX(8));
  // Compared once after all the refusals, so none of them may leave a trace for the next.
  EXPECT_EQ(StateFields(), before);
  EXPECT_TRUE(memory == std::vector<uint8_t>(vga::Memory(), vga::Memory() + 4 * 65536));
  // Still half of 130, the row length of the 520-wide screen set at the start.
  EXPECT_EQ(vga::CrtcRegister(0x13), 65);
  EXPECT_EQ(vga::DacEntry(7).blue, 3);
  // The largest fitting layouts are accepted: exactly 65536 bytes over two pages.
  EXPECT_TRUE(modex::SetModeXEx(0, 512, 256, 2));
  // 512 / 4 * 256 = 32768 bytes per page, so page 1 starts exactly halfway.
  EXPECT_EQ(modex::modeX.pageOffset[1], 32768);
  // 1296 is the largest multiple of 8 within the 1302 limit; one page takes 324 * 200 = 64800
  // bytes.
  EXPECT_TRUE(modex::SetModeXEx(0, 1296, 200, 1));
}

TEST_F(CardTest, SetModeXUsesTheVisibleSizeAndAllPages) {
  for (int16_t mode = 0; mode < 8; ++mode) {
    const modex::ModeRecord& r = modex::ModeTable[mode];
    ASSERT_TRUE(modex::SetModeX(mode)) << mode;
    // Four pixels share one address, one in each plane, hence the factor 4.
    EXPECT_EQ(modex::modeX.bytesPerRow * 4, r.visibleWidth);
    EXPECT_EQ(modex::modeX.virtualHeight, r.visibleHeight);
    EXPECT_EQ(modex::modeX.pageCount, r.maxPages);
  }
}

TEST_F(CardTest, ActivePageAndIgnoredCalls) {
  ASSERT_TRUE(modex::SetModeXEx(0, 520, 200, 2));
  modex::SetActivePage(1);
  EXPECT_EQ(modex::GetActivePage(), 1);
  // activeBase must move together with activePage, because drawing adds it to each pixel address.
  EXPECT_EQ(modex::modeX.activeBase, 26000);
  // With two pages, 2 is the first number past the end. An ignored call keeps both the page and
  // its base.
  modex::SetActivePage(2);
  modex::SetActivePage(-1);
  EXPECT_EQ(modex::GetActivePage(), 1);
  EXPECT_EQ(modex::modeX.activeBase, 26000);
  // Drawing goes to the active page.
  modex::PutPixel(0, 0, 5);
  EXPECT_EQ(vga::Plane(0, 26000), 5);
  EXPECT_EQ(vga::Plane(0, 0), 0);
}

TEST_F(CardTest, ClearPageFillsOnlyTheActivePage) {
  ASSERT_TRUE(modex::SetModeXEx(0, 520, 200, 2));
  modex::SetActivePage(1);
  modex::ClearPage(0x3A);
  // Page 1 covers offsets 26000 to 51999. The first and last byte and their neighbours outside
  // catch a fill that is one byte off at either end.
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(vga::Plane(p, 25999), 0);
    EXPECT_EQ(vga::Plane(p, 26000), 0x3A);
    EXPECT_EQ(vga::Plane(p, 51999), 0x3A);
    EXPECT_EQ(vga::Plane(p, 52000), 0);
  }
  EXPECT_EQ(vga::MapMask(), 0x0F);
}

TEST_F(CardTest, CopyPageIsALatchCopyOfAllFourPlanes) {
  ASSERT_TRUE(modex::SetModeXEx(0, 320, 200, 3));
  // The odd step of 7 makes x & 3 run through 0, 3, 2, 1, so the dots land in all four planes. The
  // + 1 gives pixel (0, 0) the value 1, which is checked again below.
  for (int x = 0; x < 320; x += 7) {
    for (int y = 0; y < 200; y += 5) PokePixel(2, x, y, static_cast<uint8_t>(x + y + 1));
  }
  modex::CopyPage(2, 0);
  for (int x = 0; x < 320; ++x) {
    for (int y = 0; y < 200; ++y)
      ASSERT_EQ(PagePixel(0, x, y), PagePixel(2, x, y)) << x << "," << y;
  }
  // Page 2 has a dot at (7, 5), so a copy that also reached page 1 would show here.
  EXPECT_EQ(PagePixel(1, 7, 5), 0);
  // Back at FFh after the latch copy; with any other mask, later writes would mix in latch bits.
  EXPECT_EQ(vga::BitMask(), 0xFF);
  // Ignored: the same page, a page beyond the count.
  PokePixel(1, 0, 0, 9);
  modex::CopyPage(1, 1);
  modex::CopyPage(1, 3);
  modex::CopyPage(-1, 0);
  EXPECT_EQ(PagePixel(0, 0, 0), 1);
  EXPECT_EQ(PagePixel(1, 0, 0), 9);
}

TEST_F(MachineTest, SetWindowAndSetDisplayPageProgramStartAndPanning) {
  ASSERT_TRUE(modex::SetModeXEx(0, 520, 200, 2));
  modex::ResetFlipStats();
  modex::SetWindow(1, 100, 0);
  // The offset counts bytes, not pixels: 100 / 4 = 25. Added to the page base of 26000 it gives
  // the start address 26025.
  EXPECT_EQ(modex::modeX.windowOffset, 25);
  EXPECT_EQ(modex::modeX.displayPage, 1);
  EXPECT_EQ(vga::StartAddress(), 26025);
  EXPECT_EQ(vga::PelPanning(), 0);
  EXPECT_EQ(modex::GetWindowX(), 100);
  EXPECT_TRUE(pc::InVerticalRetrace()) << "returns at the start of a retrace";

  // 103 = 25 * 4 + 3: the byte offset stays at 25 and the 3 left over go to the panning register,
  // which counts half pixels here, hence 6.
  modex::SetWindow(1, 103, 0);
  EXPECT_EQ(vga::StartAddress(), 26025);
  EXPECT_EQ(vga::PelPanning(), 6);

  // A page change keeps the window: only the base drops from 26000 to 0, leaving 25.
  modex::SetDisplayPage(0);
  EXPECT_EQ(modex::GetDisplayPage(), 0);
  EXPECT_EQ(vga::StartAddress(), 25);
  EXPECT_EQ(vga::PelPanning(), 6);
  EXPECT_EQ(modex::modeX.windowOffset, 25);

  // Ignored calls: no register changes, no flip.
  modex::SetWindow(0, 201, 0);
  // The page is exactly as high as the visible 200 lines, so row 0 is the only valid window row.
  modex::SetWindow(0, 0, 1);
  modex::SetWindow(2, 0, 0);
  modex::SetWindow(0, -1, 0);
  modex::SetDisplayPage(2);
  modex::SetDisplayPage(-1);
  EXPECT_EQ(vga::StartAddress(), 25);
  EXPECT_EQ(modex::GetWindowX(), 103);

  // Only SetDisplayPage flips; the two window moves do not count.
  EXPECT_EQ(modex::FlipCount(), 1u);
  // The two window moves used up retraces 1 and 2, so the flip falls on the third. The ignored
  // calls must return without waiting, or the total below would be higher.
  EXPECT_EQ(modex::FirstFlipRetrace(), 3u);
  EXPECT_EQ(modex::LastFlipRetrace(), 3u);
  EXPECT_EQ(pc::RetraceCount(), 3u);
}

TEST_F(MachineTest, WaitRetraceReturnsAtTheNextRetraceWithoutFlipping) {
  ASSERT_TRUE(modex::SetModeXEx(1, 320, 400, 2));
  modex::ResetFlipStats();
  modex::WaitRetrace();
  // This call starts inside the retrace the first one returned in and must still wait for the
  // next, or the count would stay at 1.
  modex::WaitRetrace();
  EXPECT_EQ(pc::RetraceCount(), 2u);
  EXPECT_TRUE(pc::InVerticalRetrace());
  EXPECT_EQ(modex::FlipCount(), 0u);
  modex::SetDisplayPage(1);
  // Page 1 begins after 80 * 400 bytes.
  EXPECT_EQ(vga::StartAddress(), 32000);
  EXPECT_EQ(modex::FirstFlipRetrace(), 3u);
}

}  // namespace
