// SPDX-License-Identifier: MIT
// The Mode-X library: mode set, pages, window scrolling, retrace waits and the drawing
// primitives, all done by programming the VGA model.
#include "modex/modex.h"

#include <algorithm>
#include <cstdlib>

#include "modex/vga.h"
#include "platform/pc.h"

namespace modex {

// ---------------------------------------------------------------------------------------------
// Mode table

namespace {

// Turns mode, page and drawing calls into port and memory accesses on the VGA model. A successful
// SetModeXEx must come first: it fills modeX with the row length, page offsets and font pointers
// from which the other routines compute 16-bit addresses. Drawing goes to the page at
// modeX.activeBase, while ShowStart puts the display page plus window offset on screen, so a frame
// can be drawn on a hidden page and then flipped. The map mask stays as the last drawing call left
// it, so each routine sets it before writing. The latch copies set the bit mask to 0 and put it
// back to FFh before they return.
constexpr CrtcSetting H320[] = {{0x00, 0x5F}, {0x01, 0x4F}, {0x02, 0x50},
                                {0x03, 0x82}, {0x04, 0x54}, {0x05, 0x80}};
constexpr CrtcSetting H360[] = {{0x00, 0x6B}, {0x01, 0x59}, {0x02, 0x5A},
                                {0x03, 0x8E}, {0x04, 0x5E}, {0x05, 0x8A}};
// Registers 06h and 07h must stay ahead of 11h. The 11h value has bit 7 set, which write-protects
// registers 00h to 07h again, so later writes to them would be lost.
constexpr CrtcSetting V400[] = {{0x06, 0xBF}, {0x07, 0x1F}, {0x10, 0x9C}, {0x11, 0x8E},
                                {0x12, 0x8F}, {0x15, 0x96}, {0x16, 0xB9}};
constexpr CrtcSetting V480[] = {{0x06, 0x0D}, {0x07, 0x3E}, {0x10, 0xEA}, {0x11, 0x8C},
                                {0x12, 0xDF}, {0x15, 0xE7}, {0x16, 0x06}};
// The two scan lists differ only in register 09h: its low bits are 1 here, so each row is shown on
// two scan lines, and 0 in the other list. That is how the same vertical timing serves both 200
// and 400 rows.
constexpr CrtcSetting DOUBLE_SCAN[] = {{0x09, 0x41}, {0x14, 0x00}, {0x17, 0xE3}};
constexpr CrtcSetting SINGLE_SCAN[] = {{0x09, 0x40}, {0x14, 0x00}, {0x17, 0xE3}};

template <std::size_t N>
constexpr CrtcList List(const CrtcSetting (&settings)[N]) {
  return CrtcList{settings, static_cast<uint8_t>(N)};
}

}  // namespace

const CrtcList CRTC_H320 = List(H320);
const CrtcList CRTC_H360 = List(H360);
const CrtcList CRTC_V400 = List(V400);
const CrtcList CRTC_V480 = List(V480);
const CrtcList CRTC_DOUBLE_SCAN = List(DOUBLE_SCAN);
const CrtcList CRTC_SINGLE_SCAN = List(SINGLE_SCAN);

// The mode number is the index. The page limit applies at the visible size: 320 x 200 takes 80 *
// 200 = 16000 bytes per plane, so four pages make 64000 and fit in 65536. The maximum width and
// height are limits for each one alone; SetModeXEx also checks their product.
const ModeRecord ModeTable[MODE_COUNT] = {
    {0x63, 4, 320, 200, 1302, 816, {&CRTC_H320, &CRTC_V400, &CRTC_DOUBLE_SCAN}},
    {0x63, 2, 320, 400, 648, 816, {&CRTC_H320, &CRTC_V400, &CRTC_SINGLE_SCAN}},
    {0x67, 3, 360, 200, 1302, 728, {&CRTC_H360, &CRTC_V400, &CRTC_DOUBLE_SCAN}},
    {0x67, 1, 360, 400, 648, 816, {&CRTC_H360, &CRTC_V400, &CRTC_SINGLE_SCAN}},
    {0xE3, 3, 320, 240, 1088, 818, {&CRTC_H320, &CRTC_V480, &CRTC_DOUBLE_SCAN}},
    {0xE3, 1, 320, 480, 540, 818, {&CRTC_H320, &CRTC_V480, &CRTC_SINGLE_SCAN}},
    {0xE7, 3, 360, 240, 1092, 728, {&CRTC_H360, &CRTC_V480, &CRTC_DOUBLE_SCAN}},
    {0xE7, 1, 360, 480, 544, 728, {&CRTC_H360, &CRTC_V480, &CRTC_SINGLE_SCAN}},
};

// All zero until a mode is set. With pageCount 0 every page number is out of range, so the page
// and window calls do nothing.
ModeXState modeX{};

namespace {

constexpr uint8_t SEQUENCER_MEMORY_MODE_UNCHAINED = 0x06;  // chain-4 and odd/even off
constexpr uint8_t SEQUENCER_RESET_SYNCHRONOUS = 0x01;
constexpr uint8_t SEQUENCER_RESET_RUNNING = 0x03;
constexpr uint8_t CRTC_PROTECT_OFF = 0x7F;
constexpr uint8_t ALL_PLANES = 0x0F;
constexpr uint8_t ATTR_PEL_PANNING_INDEX = 0x33;  // register 13h with the palette source bit
// The number of addresses a 16-bit offset reaches, each holding one byte in each of four planes.
// It needs 32 bits, since 65536 itself does not fit in 16.
constexpr uint32_t VIDEO_WINDOW = 65536;

// The x and y of the last window position (GetWindowX/Y).
uint16_t windowX = 0;
uint16_t windowY = 0;

uint32_t flipCount = 0;
uint32_t firstFlipRetrace = 0;
uint32_t lastFlipRetrace = 0;

inline void SetSequencer(uint8_t index, uint8_t value) {
  // A 16-bit write sends the low byte to the index port and the high byte to the data port after
  // it, so index 2 with value 0Fh goes out as 0F02h.
  vga::Out16(vga::PORT_SEQUENCER_INDEX, static_cast<uint16_t>(index | value << 8));
}
inline void SetMapMask(uint8_t mask) { SetSequencer(vga::SEQ_MAP_MASK, mask); }
inline void SetGraphics(uint8_t index, uint8_t value) {
  vga::Out16(vga::PORT_GRAPHICS_INDEX, static_cast<uint16_t>(index | value << 8));
}
inline void SetCrtc(uint8_t index, uint8_t value) {
  vga::Out16(vga::PORT_CRTC_INDEX, static_cast<uint16_t>(index | value << 8));
}

// Byte address of pixel (x, y) of the active page; 16-bit wrap-around like the 8086 offset.
inline uint16_t PixelAddress(int16_t x, int16_t y) {
  // Four neighbouring pixels share an address and differ in plane. With 80 bytes per row, (5, 2)
  // is at base + 160 + 1, on plane 1. A negative y wraps to the rows before the base, but x is
  // shifted unsigned, so x = -1 gives column 16383 and not the column to the left.
  return static_cast<uint16_t>(modeX.activeBase + static_cast<uint16_t>(y) * modeX.bytesPerRow +
                               (static_cast<uint16_t>(x) >> 2));
}
inline uint16_t RowAddress(uint16_t base, int y) {
  return static_cast<uint16_t>(base + static_cast<uint16_t>(y) * modeX.bytesPerRow);
}

// The two halves of the retrace wait: while input status bit 3 is set, then until it is set.
// The host does the waiting; the last status read of each loop (which also resets the
// attribute flip-flop) is still made.
void WaitWhileRetrace() {
  pc::WaitRetraceEnd();
  vga::In8(vga::PORT_INPUT_STATUS_1);
}
void WaitUntilRetrace() {
  pc::WaitRetraceStart();
  vga::In8(vga::PORT_INPUT_STATUS_1);
}

void RecordFlip() {
  // Called after ShowStart has returned, so the number stored is that of the retrace at which the
  // new page appears.
  const uint32_t retrace = pc::RetraceCount();
  if (flipCount == 0) firstFlipRetrace = retrace;
  lastFlipRetrace = retrace;
  ++flipCount;
}

// Shows the display page from its offset plus the window offset, at the next retrace.
void ShowStart() {
  // The window offset is added for every page, so a scrolled position survives a page flip.
  const uint16_t start =
      static_cast<uint16_t>(modeX.pageOffset[modeX.displayPage] + modeX.windowOffset);
  // The VGA takes over the start address when a retrace begins. Leaving any current retrace first
  // gives both halves the display period to be written in, so that no half-changed address is
  // picked up. It also makes two flips in a row take two retraces.
  WaitWhileRetrace();
  SetCrtc(vga::CRTC_START_ADDRESS_LOW, static_cast<uint8_t>(start & 0xFF));
  SetCrtc(vga::CRTC_START_ADDRESS_HIGH, static_cast<uint8_t>(start >> 8));
  WaitUntilRetrace();
}

// The byte columns of x = first, first + 4, ... (`count` of them, fewer than 16384): the 16-bit
// x / 4 goes up by one each time except where x passes a multiple of 65536, so they make at most
// two runs of consecutive columns. Calls run(column, k, n) for the n columns from the k-th on.
template <typename Run>
void ForEachColumnRun(int first, int count, Run run) {
  if (count <= 0) return;
  const uint32_t u = static_cast<uint16_t>(first);
  // Counts the columns before x reaches 65536, rounded up. For first = -6, u is 65530 and (6 + 3)
  // / 4 = 2: x = -6 and -2 give columns 16382 and 16383, then the second run starts at x = 2,
  // column 0.
  const int before = std::min<int>(count, static_cast<int>((65536u - u + 3u) / 4u));
  run(static_cast<uint16_t>(u >> 2), 0, before);
  if (before < count) {
    run(static_cast<uint16_t>(static_cast<uint16_t>(first + 4 * before) >> 2), before,
        count - before);
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Screen and pages

bool SetModeXEx(int16_t mode, int16_t width, int16_t height, int16_t pages) {
  // Every check comes before the first port write, so a refused call leaves the screen and the
  // library state as they were.
  const uint16_t m = static_cast<uint16_t>(mode);
  if (m >= MODE_COUNT) return false;
  const ModeRecord& r = ModeTable[m];
  const uint16_t pageCount = static_cast<uint16_t>(pages);
  if (pageCount == 0 || pageCount > r.maxPages) return false;
  // The width is rounded down to a multiple of 8 because the CRTC offset register below counts in
  // units of 8 pixels. The limits are tested on the rounded value: 327 becomes 320 and passes in a
  // 320-wide mode, while 319 becomes 312 and fails.
  const uint16_t w = static_cast<uint16_t>(width) & 0xFFF8u;
  const uint16_t h = static_cast<uint16_t>(height);
  if (w < r.visibleWidth || w > r.maxWidth || h < r.visibleHeight || h > r.maxHeight) {
    return false;
  }
  // Bytes per plane, as four pixels share one address: 320 x 400 gives 32000, so two pages need
  // 64000.
  const uint32_t pageBytes = static_cast<uint32_t>(w / 4) * h;
  if (pageBytes * pageCount > VIDEO_WINDOW) return false;
  // A page must also fit the 16-bit page size: a single page of all 65536 bytes is refused.
  if (pageBytes > 0xFFFFu) return false;

  // The BIOS mode supplies a complete register set. The lists below replace just the registers
  // they name, so this has to come first.
  vga::BiosSetMode(vga::BIOS_MODE_320X200X256);
  SetSequencer(vga::SEQ_MEMORY_MODE, SEQUENCER_MEMORY_MODE_UNCHAINED);
  // The sequencer is held in reset while the miscellaneous output register changes, because that
  // register selects the pixel clock.
  SetSequencer(vga::SEQ_RESET, SEQUENCER_RESET_SYNCHRONOUS);
  vga::Out8(vga::PORT_MISC_OUTPUT, r.miscOutput);
  SetSequencer(vga::SEQ_RESET, SEQUENCER_RESET_RUNNING);

  // Bit 7 of this register protects CRTC registers 00h to 07h. It is cleared by read, mask and
  // write, or the horizontal timings that follow would be ignored.
  vga::Out8(vga::PORT_CRTC_INDEX, vga::CRTC_VERTICAL_RETRACE_END);
  const uint8_t retraceEnd = vga::In8(vga::PORT_CRTC_DATA);
  vga::Out8(vga::PORT_CRTC_DATA, retraceEnd & CRTC_PROTECT_OFF);
  for (const CrtcList* list : r.crtcLists) {
    for (uint8_t i = 0; i < list->count; ++i) {
      SetCrtc(list->settings[i].index, list->settings[i].value);
    }
  }

  modeX.displayPage = 0;
  modeX.activePage = 0;
  modeX.windowOffset = 0;
  modeX.activeBase = 0;
  modeX.maxWindowX = static_cast<uint16_t>(w - r.visibleWidth);
  modeX.maxWindowY = static_cast<uint16_t>(h - r.visibleHeight);
  modeX.bytesPerRow = static_cast<uint16_t>(w / 4);
  // This register counts in words where bytesPerRow counts bytes: a width of 320 gives 40 here and
  // 80 there.
  SetCrtc(vga::CRTC_OFFSET, static_cast<uint8_t>(w / 8));
  modeX.virtualHeight = h;
  modeX.pageSize = static_cast<uint16_t>(pageBytes);
  modeX.pageCount = pageCount;
  for (uint16_t k = 0; k < MAX_PAGES; ++k) {
    // The product cannot overflow for a valid page, as all pages together were checked to fit in
    // 65536 bytes.
    modeX.pageOffset[k] = k < pageCount ? static_cast<uint16_t>(k * modeX.pageSize) : 0;
  }
  windowX = windowY = 0;

  // With all planes enabled one fill clears the whole 64 KB window, including any bytes beyond the
  // last page.
  SetMapMask(ALL_PLANES);
  vga::FillMemory(0, 0, VIDEO_WINDOW);

  // DrawChar reads through these pointers without a check, so text needs a successful mode set
  // first.
  modeX.fontLow = vga::BiosGetFont(vga::BIOS_FONT_8X8_LOW);
  modeX.fontHigh = vga::BiosGetFont(vga::BIOS_FONT_8X8_HIGH);
  return true;
}

bool SetModeX(int16_t mode) {
  const uint16_t m = static_cast<uint16_t>(mode);
  if (m >= MODE_COUNT) return false;
  const ModeRecord& r = ModeTable[m];
  return SetModeXEx(mode, static_cast<int16_t>(r.visibleWidth),
                    static_cast<int16_t>(r.visibleHeight), r.maxPages);
}

void ClearPage(uint8_t colour) {
  // One byte written to all planes colours four pixels. The page size is even because the width is
  // a multiple of 8, so the rounding to whole words drops nothing.
  SetMapMask(ALL_PLANES);
  // Word stores: pageSize / 2 words of two bytes each.
  vga::FillMemory(modeX.activeBase, colour, (modeX.pageSize / 2u) * 2u);
}

void SetActivePage(int16_t page) {
  const uint16_t p = static_cast<uint16_t>(page);
  if (p >= modeX.pageCount) return;
  modeX.activePage = p;
  // Only the base for later drawing changes; the screen is untouched and there is no wait.
  modeX.activeBase = modeX.pageOffset[p];
}

uint16_t GetActivePage() { return modeX.activePage; }

void SetDisplayPage(int16_t page) {
  const uint16_t p = static_cast<uint16_t>(page);
  // A refused page returns at once, without the retrace wait that an accepted one brings.
  if (p >= modeX.pageCount) return;
  modeX.displayPage = p;
  ShowStart();
  RecordFlip();
}

uint16_t GetDisplayPage() { return modeX.displayPage; }

void SetWindow(int16_t page, int16_t x, int16_t y) {
  const uint16_t p = static_cast<uint16_t>(page);
  const uint16_t ux = static_cast<uint16_t>(x);
  const uint16_t uy = static_cast<uint16_t>(y);
  // The call is accepted or dropped as a whole; an x or y out of range is not clamped.
  if (p >= modeX.pageCount || uy > modeX.maxWindowY || ux > modeX.maxWindowX) return;
  // The start address moves in steps of four pixels and the panning register supplies the rest.
  // With 160 bytes per row, (10, 3) gives 480 + 2 = 482 and leaves 2 pixels, written below as 4.
  modeX.windowOffset = static_cast<uint16_t>(uy * modeX.bytesPerRow + ux / 4);
  modeX.displayPage = p;
  windowX = ux;
  windowY = uy;
  ShowStart();
  // This port takes index and data in turn. The status read that ends ShowStart has reset it to
  // expect an index, so these two writes must come straight after it.
  vga::Out8(vga::PORT_ATTRIBUTE, ATTR_PEL_PANNING_INDEX);
  // Panning counts in half pixels in 256-colour modes, hence the factor of 2.
  vga::Out8(vga::PORT_ATTRIBUTE, static_cast<uint8_t>(2 * (ux % 4)));
}

void WaitRetrace() {
  WaitWhileRetrace();
  WaitUntilRetrace();
}

void CopyPage(int16_t sourcePage, int16_t destinationPage) {
  const uint16_t source = static_cast<uint16_t>(sourcePage);
  const uint16_t destination = static_cast<uint16_t>(destinationPage);
  if (source >= modeX.pageCount || destination >= modeX.pageCount || source == destination) {
    return;
  }
  // With a bit mask of 0 the VGA writes its latches, which each read fills from all four planes,
  // so one byte copied moves four pixels. Ordinary drawing needs FFh, which is why it is restored
  // afterwards.
  SetGraphics(vga::GC_BIT_MASK, 0x00);
  SetMapMask(ALL_PLANES);
  vga::CopyMemory(modeX.pageOffset[destination], modeX.pageOffset[source], modeX.pageSize);
  SetGraphics(vga::GC_BIT_MASK, 0xFF);
}

uint16_t GetWindowX() { return windowX; }
uint16_t GetWindowY() { return windowY; }

uint32_t FlipCount() { return flipCount; }
uint32_t FirstFlipRetrace() { return firstFlipRetrace; }
uint32_t LastFlipRetrace() { return lastFlipRetrace; }
void ResetFlipStats() { flipCount = firstFlipRetrace = lastFlipRetrace = 0; }

void ResetModeX() {
  // Clears only the library's own records. No port is written, so the VGA keeps its mode.
  modeX = ModeXState{};
  windowX = windowY = 0;
  ResetFlipStats();
}

// ---------------------------------------------------------------------------------------------
// Pixels

void PutPixel(int16_t x, int16_t y, uint8_t colour) {
  SetMapMask(static_cast<uint8_t>(1u << (x & 3)));
  vga::WriteMemory(PixelAddress(x, y), colour);
}

void PutPixelClipped(int16_t x, int16_t y, uint8_t colour) {
  // The bounds are fixed numbers, whatever the current mode or virtual size. The cast makes
  // negative values large, so one comparison covers both ends.
  if (static_cast<uint16_t>(x) > 319 || static_cast<uint16_t>(y) > 399) return;
  PutPixel(x, y, colour);
}

uint8_t GetPixel(int16_t x, int16_t y) {
  // The read map takes a plane number, unlike the map mask, which has one bit per plane.
  SetGraphics(vga::GC_READ_MAP, static_cast<uint8_t>(x & 3));
  return vga::ReadMemory(PixelAddress(x, y));
}

// ---------------------------------------------------------------------------------------------
// Blocks and spans

void FillBlock(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour) {
  const int16_t xMin = std::min(x1, x2), xMax = std::max(x1, x2);
  const int16_t yMin = std::min(y1, y2), yMax = std::max(y1, y2);
  // Partial bytes at the sides are drawn as masked columns and the whole bytes between as row
  // fills. For x 5 to 14 the columns are 1 to 3: mask 0Eh on column 1, 07h on column 3 and a full
  // fill of column 2.
  const uint16_t leftColumn = static_cast<uint16_t>(xMin) >> 2;
  const uint16_t rightColumn = static_cast<uint16_t>(xMax) >> 2;
  const uint16_t top = RowAddress(modeX.activeBase, yMin);
  const int rows = yMax - yMin + 1;
  auto column = [&](uint16_t byteColumn, uint8_t mask) {
    SetMapMask(mask);
    uint16_t at = static_cast<uint16_t>(top + byteColumn);
    for (int r = 0; r < rows; ++r, at = static_cast<uint16_t>(at + modeX.bytesPerRow)) {
      vga::WriteMemory(at, colour);
    }
  };
  if (leftColumn == rightColumn) {
    // Both edges lie in one byte, so only planes in both masks are written: x 5 to 6 gives 0Eh &
    // 07h = 06h.
    column(leftColumn, LEFT_EDGE_MASK[xMin & 3] & RIGHT_EDGE_MASK[xMax & 3]);
    return;
  }
  uint16_t first = leftColumn, last = rightColumn;
  if ((xMin & 3) != 0) {
    column(leftColumn, LEFT_EDGE_MASK[xMin & 3]);
    ++first;
  }
  if ((xMax & 3) != 3) {
    column(rightColumn, RIGHT_EDGE_MASK[xMax & 3]);
    --last;
  }
  // Nothing is left when the two edge columns are neighbours: for x 5 to 10, first becomes 2 and
  // last becomes 1.
  if (first > last) return;
  SetMapMask(ALL_PLANES);
  uint16_t at = static_cast<uint16_t>(top + first);
  for (int r = 0; r < rows; ++r, at = static_cast<uint16_t>(at + modeX.bytesPerRow)) {
    vga::FillMemory(at, colour, static_cast<uint32_t>(last - first + 1));
  }
}

void FillRow(int16_t, int16_t y, int16_t, int16_t, uint8_t colour) {
  // The x arguments are ignored and 320 pixels are always drawn; they are there to match SpanFn.
  // The row is not range-checked.
  SpanAt(RowAddress(modeX.activeBase, y), 0, 319, colour);
}

void AddHLine200(int16_t x1, int16_t y, int16_t x2, int16_t, uint8_t colour) {
  if (static_cast<uint16_t>(y) > 199) return;
  if (!(x1 < x2)) std::swap(x1, x2);
  const uint16_t row = RowAddress(modeX.activeBase, y);
  // The single call is used when the span neither starts left of 0 nor runs past the end of the
  // window. The sum is taken in 32 bits so that an overrun shows instead of wrapping.
  if (x1 >= 0 && row + (static_cast<uint32_t>(x2) >> 2) < VIDEO_WINDOW) {
    vga::AddSpan(row, static_cast<uint32_t>(x1), static_cast<uint32_t>(x2), colour);
    return;
  }
  // Plane by plane: read map and map mask on the same plane, then read-add-write each pixel.
  for (int plane = 0; plane < 4; ++plane) {
    // The first x from x1 on that lies on this plane: for x1 = 5 and plane 2, (2 - 5) & 3 = 1
    // gives 6.
    int first = x1 + ((plane - x1) & 3);
    if (first > x2) continue;
    SetGraphics(vga::GC_READ_MAP, static_cast<uint8_t>(plane));
    SetMapMask(static_cast<uint8_t>(1u << plane));
    ForEachColumnRun(first, (x2 - first) / 4 + 1, [&](uint16_t column, int, int n) {
      vga::AddMemory(static_cast<uint16_t>(row + column), colour, static_cast<uint32_t>(n));
    });
  }
}

// ---------------------------------------------------------------------------------------------
// Lines

void DrawLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour) {
  if (x1 == x2) {
    const int16_t yMin = std::min(y1, y2), yMax = std::max(y1, y2);
    // A vertical line stays on one plane, so the mask is set once for all rows.
    SetMapMask(static_cast<uint8_t>(1u << (x1 & 3)));
    uint16_t at = PixelAddress(x1, yMin);
    for (int y = yMin; y <= yMax; ++y, at = static_cast<uint16_t>(at + modeX.bytesPerRow)) {
      vga::WriteMemory(at, colour);
    }
    return;
  }
  if (y1 == y2) {
    OrderedSpan(x1, y1, x2, colour);
    return;
  }
  // From the end point with the smaller y (unsigned), one row down per step in y.
  if (static_cast<uint16_t>(y1) > static_cast<uint16_t>(y2)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const int xStep = x2 > x1 ? 1 : -1;
  const uint16_t w = static_cast<uint16_t>(std::abs(x2 - x1));
  const uint16_t d = static_cast<uint16_t>(std::abs(y2 - y1));
  int16_t x = x1, y = y1;
  // Starting at one half makes the minor coordinate round to the nearest pixel rather than down.
  uint16_t accumulator = 0x8000;
  PutPixel(x, y, colour);
  if (w >= d) {
    // The factor is 65535 because w may equal d, and 65536 would not fit in 16 bits. From (0, 0)
    // to (4, 2) the slope is 32767; the sum passes FFFFh on steps 2 and 4, giving y = 0, 0, 1, 1,
    // 2.
    const uint16_t slope = static_cast<uint16_t>(static_cast<uint32_t>(d) * 65535u / w);
    for (uint16_t i = 0; i < w; ++i) {
      x = static_cast<int16_t>(x + xStep);
      const uint32_t sum = static_cast<uint32_t>(accumulator) + slope;
      accumulator = static_cast<uint16_t>(sum);
      if (sum > 0xFFFFu) ++y;
      PutPixel(x, y, colour);
    }
  } else {
    // Here w is smaller than d, so the full factor of 65536 still leaves a slope below 65536.
    const uint16_t slope = static_cast<uint16_t>(static_cast<uint32_t>(w) * 65536u / d);
    for (uint16_t i = 0; i < d; ++i) {
      const uint32_t sum = static_cast<uint32_t>(accumulator) + slope;
      accumulator = static_cast<uint16_t>(sum);
      if (sum > 0xFFFFu) x = static_cast<int16_t>(x + xStep);
      ++y;
      PutPixel(x, y, colour);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Palette

void SetPaletteEntry(int16_t index, int16_t red, int16_t green, int16_t blue) {
  // The DAC expects the index once and then exactly three bytes in the order red, green, blue.
  // There is no retrace wait here.
  vga::Out8(vga::PORT_DAC_WRITE_INDEX, static_cast<uint8_t>(index));
  vga::Out8(vga::PORT_DAC_DATA, static_cast<uint8_t>(red));
  vga::Out8(vga::PORT_DAC_DATA, static_cast<uint8_t>(green));
  vga::Out8(vga::PORT_DAC_DATA, static_cast<uint8_t>(blue));
}

// ---------------------------------------------------------------------------------------------
// Text and bitmaps

void DrawChar(uint8_t character, int16_t x, int16_t y, uint8_t colour) {
  const uint8_t* glyph =
      character < 128 ? modeX.fontLow + 8 * character : modeX.fontHigh + 8 * (character - 128);
  const unsigned shift = x & 3;
  // Eight pixels fill two bytes when x is a multiple of 4; otherwise the shift carries them into a
  // third.
  const int groups = shift == 0 ? 2 : 3;
  uint16_t at = PixelAddress(x, y);
  for (int r = 0; r < 8; ++r, at = static_cast<uint16_t>(at + modeX.bytesPerRow)) {
    // For a row of C0h at x = 3, the reversed nibble is 3 and the shift makes it 18h: mask 8 in
    // the first byte and mask 1 in the next, which are pixels 3 and 4.
    const uint8_t bits = glyph[r];
    // Pixel i of the row (bit 7 - i) in bit i, then moved to its plane position.
    const unsigned pixels = (NIBBLE_REVERSE[bits >> 4] | NIBBLE_REVERSE[bits & 0x0F] << 4) << shift;
    for (int g = 0; g < groups; ++g) {
      const uint8_t mask = static_cast<uint8_t>((pixels >> (4 * g)) & 0x0F);
      // Unset pixels are never written, so the background shows through.
      if (mask == 0) continue;
      SetMapMask(mask);
      vga::WriteMemory(static_cast<uint16_t>(at + g), colour);
    }
  }
}

void DrawString(const uint8_t* text, int16_t maxLength, int16_t x, int16_t y, uint8_t colour) {
  const uint16_t limit = static_cast<uint16_t>(maxLength);
  // The limit is tested before the byte is read, so text of exactly maxLength characters needs no
  // terminating zero. A limit of -1 counts as 65535.
  for (uint16_t k = 0; k != limit && text[k] != 0; ++k) {
    DrawChar(text[k], static_cast<int16_t>(x + 8 * k), y, colour);
  }
}

void DrawBitmapTransparent(const uint8_t* bitmap, int16_t x, int16_t y, int16_t width,
                           int16_t height) {
  if (width <= 0 || height <= 0) return;
  // On the page and without wrapping round the 64 KB window every pixel has a byte of its own,
  // so the order of the writes does not matter: row by row, all planes in one pass. The map mask
  // ends on the last pass's plane, as below.
  const uint32_t lastAddress = modeX.activeBase +
                               static_cast<uint32_t>(y + height - 1) * modeX.bytesPerRow +
                               static_cast<uint32_t>(x + width - 1) / 4;
  // A bitmap wider than a row would overlap its own next row, and then the order of writes would
  // matter. lastAddress means something only once x and y are known not to be negative.
  if (x >= 0 && y >= 0 && width <= 4 * modeX.bytesPerRow && lastAddress < VIDEO_WINDOW) {
    for (int j = 0; j < height; ++j) {
      vga::WritePixelsTransparent(PixelAddress(0, static_cast<int16_t>(y + j)),
                                  static_cast<uint32_t>(x), bitmap + j * width,
                                  static_cast<uint32_t>(width));
    }
    SetMapMask(static_cast<uint8_t>(1u << ((x + 3) & 3)));
    return;
  }
  // Plane by plane, row by row, each row's pixels of the plane in ascending x.
  for (int pass = 0; pass < 4; ++pass) {
    SetMapMask(static_cast<uint8_t>(1u << ((x + pass) & 3)));
    // The number of pixels in this pass, rounded up: for width 10, pass 1 has (10 - 1 + 3) / 4 =
    // 3, at offsets 1, 5 and 9.
    const int count = pass < width ? (width - pass + 3) / 4 : 0;
    for (int j = 0; j < height; ++j) {
      const uint8_t* row = bitmap + j * width + pass;
      const uint16_t rowBase = PixelAddress(0, static_cast<int16_t>(y + j));
      ForEachColumnRun(x + pass, count, [&](uint16_t column, int k, int n) {
        // Neighbouring bytes of one plane are four pixels apart in the bitmap, hence the source
        // step of 4 and the start at 4 * k.
        vga::WriteMemoryTransparent(static_cast<uint16_t>(rowBase + column), row + 4 * k, 4,
                                    static_cast<uint32_t>(n));
      });
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Block copies

bool CopyBlock(int16_t sourcePage, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
               int16_t destinationPage, int16_t destinationX, int16_t destinationY) {
  const uint16_t source = static_cast<uint16_t>(sourcePage);
  const uint16_t destination = static_cast<uint16_t>(destinationPage);
  if (source >= modeX.pageCount || destination >= modeX.pageCount) return false;
  // A latch copy keeps each pixel on its plane, so both x values must agree modulo 4: 5 can go to
  // 9 but not to 10.
  if ((x1 & 3) != (destinationX & 3)) return false;

  const uint16_t sourceBase = modeX.pageOffset[source];
  const uint16_t destinationBase = modeX.pageOffset[destination];
  const int leftColumn = static_cast<uint16_t>(x1) >> 2;
  const int rightColumn = static_cast<uint16_t>(x2) >> 2;
  const int destinationColumn = static_cast<uint16_t>(destinationX) >> 2;
  // The corners are not sorted as in FillBlock. With y2 above y1 the row count is not positive, so
  // nothing is copied, yet the result is true.
  const int rows = y2 - y1 + 1;
  auto sourceAt = [&](int row, int byteColumn) {
    return static_cast<uint16_t>(RowAddress(sourceBase, y1 + row) + byteColumn);
  };
  auto destinationAt = [&](int row, int byteColumn) {
    return static_cast<uint16_t>(RowAddress(destinationBase, destinationY + row) +
                                 destinationColumn + (byteColumn - leftColumn));
  };
  auto column = [&](int byteColumn, uint8_t mask) {
    SetMapMask(mask);
    for (int r = 0; r < rows; ++r) {
      // The read fills the latches and must come first. With the bit mask at 0 the value passed
      // has no effect; the map mask chooses which latched pixels are stored.
      vga::WriteMemory(destinationAt(r, byteColumn), vga::ReadMemory(sourceAt(r, byteColumn)));
    }
  };

  // Set only after the last early return, so that no path leaves with the bit mask still at 0.
  SetGraphics(vga::GC_BIT_MASK, 0x00);
  if (leftColumn == rightColumn) {
    column(leftColumn, LEFT_EDGE_MASK[x1 & 3] & RIGHT_EDGE_MASK[x2 & 3]);
  } else {
    int first = leftColumn, last = rightColumn;
    if ((x1 & 3) != 0) {
      column(leftColumn, LEFT_EDGE_MASK[x1 & 3]);
      ++first;
    }
    if ((x2 & 3) != 3) {
      column(rightColumn, RIGHT_EDGE_MASK[x2 & 3]);
      --last;
    }
    if (first <= last) {
      SetMapMask(ALL_PLANES);
      for (int r = 0; r < rows; ++r) {
        vga::CopyMemory(destinationAt(r, first), sourceAt(r, first),
                        static_cast<uint32_t>(last - first + 1));
      }
    }
  }
  SetGraphics(vga::GC_BIT_MASK, 0xFF);
  return true;
}

}  // namespace modex
