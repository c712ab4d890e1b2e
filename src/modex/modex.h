// SPDX-License-Identifier: MIT
// The Mode-X graphics library: unchained 256-colour VGA with a virtual screen, pages, window
// scrolling, retrace waits, pixels, spans, lines, blocks, palette entries, 8 x 8 text,
// transparent bitmaps and latch copies. Everything goes through the VGA model (vga.h).
//
// Arguments are 16-bit integers; page numbers and bounds are compared unsigned, so a negative
// value counts as too large. Invalid calls are ignored silently; only SetModeXEx, SetModeX and
// CopyBlock report (false).
#pragma once

#include <cstdint>
#include <utility>

#include "modex/vga.h"

namespace modex {

// ---------------------------------------------------------------------------------------------
// Modes

struct CrtcSetting {
  uint8_t index;
  uint8_t value;
};
struct CrtcList {
  const CrtcSetting* settings;
  uint8_t count;
};

extern const CrtcList CRTC_H320;
extern const CrtcList CRTC_H360;
extern const CrtcList CRTC_V400;
extern const CrtcList CRTC_V480;
extern const CrtcList CRTC_DOUBLE_SCAN;
extern const CrtcList CRTC_SINGLE_SCAN;

struct ModeRecord {
  uint8_t miscOutput;
  uint8_t maxPages;
  uint16_t visibleWidth;   // also the smallest virtual width
  uint16_t visibleHeight;  // also the smallest virtual height
  uint16_t maxWidth;
  uint16_t maxHeight;
  const CrtcList* crtcLists[3];  // written in this order
};

inline constexpr int MODE_COUNT = 8;
extern const ModeRecord ModeTable[MODE_COUNT];

inline constexpr int MAX_PAGES = 4;

// The library state; meaningful after a successful SetModeXEx.
struct ModeXState {
  uint16_t bytesPerRow;    // virtual width / 4
  uint16_t virtualHeight;  // rows
  uint16_t pageCount;      // 1 to 4
  uint16_t pageOffset[MAX_PAGES];
  uint16_t pageSize;  // bytes per page and plane
  uint16_t displayPage;
  uint16_t activePage;
  uint16_t activeBase;    // offset in segment A000h of the active page
  uint16_t windowOffset;  // y * bytesPerRow + x / 4 of the last window position
  uint16_t maxWindowX;
  uint16_t maxWindowY;
  const uint8_t* fontLow;   // BIOS 8 x 8 font, characters 00h-7Fh
  const uint8_t* fontHigh;  // characters 80h-FFh
};
extern ModeXState modeX;

// ---------------------------------------------------------------------------------------------
// Screen and pages

bool SetModeXEx(int16_t mode, int16_t width, int16_t height, int16_t pages);
bool SetModeX(int16_t mode);
void ClearPage(uint8_t colour);
void SetActivePage(int16_t page);
uint16_t GetActivePage();
void SetDisplayPage(int16_t page);  // returns at the start of a vertical retrace
uint16_t GetDisplayPage();
void SetWindow(int16_t page, int16_t x, int16_t y);  // returns at the start of a retrace
void WaitRetrace();
void CopyPage(int16_t sourcePage, int16_t destinationPage);
// The x and y of the last accepted SetWindow; 0 after a mode set.
uint16_t GetWindowX();
uint16_t GetWindowY();

// Frame bookkeeping: every accepted SetDisplayPage is one display-page flip. Moving the window
// (SetWindow) is scrolling, not a flip, and is not counted.
uint32_t FlipCount();
uint32_t FirstFlipRetrace();  // pc::RetraceCount() at the first flip since ResetFlipStats; 0: none
uint32_t LastFlipRetrace();   // ... at the latest flip; 0: none
void ResetFlipStats();
// Program start: no mode set yet (the state all zero), window at 0,0, no flips.
void ResetModeX();

// ---------------------------------------------------------------------------------------------
// Drawing into the active page

inline constexpr uint8_t LEFT_EDGE_MASK[4] = {0x0F, 0x0E, 0x0C, 0x08};
inline constexpr uint8_t RIGHT_EDGE_MASK[4] = {0x01, 0x03, 0x07, 0x0F};
inline constexpr uint8_t NIBBLE_REVERSE[16] = {0, 8, 4, 12, 2, 10, 6, 14,
                                               1, 9, 5, 13, 3, 11, 7, 15};

// A horizontal-span operation; DrawLine and every span routine have this form.
using SpanFn = void (*)(int16_t x1, int16_t y, int16_t x2, int16_t y2, uint8_t colour);

void PutPixel(int16_t x, int16_t y, uint8_t colour);
void PutPixelClipped(int16_t x, int16_t y, uint8_t colour);  // 0..319 x 0..399 only
uint8_t GetPixel(int16_t x, int16_t y);
void FillBlock(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour);
void DrawLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour);
// x1..x2 (x1 <= x2) on the row starting at byte address `row`: the left edge byte, the whole
// bytes between and the right edge byte, or the one byte they share. The fillers draw a span per
// row, so this and the two span routines below are inline.
inline void SpanAt(uint16_t row, int16_t x1, int16_t x2, uint8_t colour) {
  const auto left = static_cast<uint16_t>(row + (static_cast<uint16_t>(x1) >> 2));
  const auto right = static_cast<uint16_t>(row + (static_cast<uint16_t>(x2) >> 2));
  vga::FillSpan(left, LEFT_EDGE_MASK[x1 & 3], right, RIGHT_EDGE_MASK[x2 & 3], colour);
}
// x1..x2 in either order on row y of the active page (16-bit address arithmetic).
inline void OrderedSpan(int16_t x1, int16_t y, int16_t x2, uint8_t colour) {
  if (!(x1 < x2)) std::swap(x1, x2);
  SpanAt(static_cast<uint16_t>(modeX.activeBase + static_cast<uint16_t>(y) * modeX.bytesPerRow), x1,
         x2, colour);
}
// Spans: x1..x2 on row y (x2 may come first); y2 is not used.
inline void HLine200(int16_t x1, int16_t y, int16_t x2, int16_t, uint8_t colour) {  // y <= 199
  if (static_cast<uint16_t>(y) > 199) return;
  OrderedSpan(x1, y, x2, colour);
}
inline void HLine400(int16_t x1, int16_t y, int16_t x2, int16_t, uint8_t colour) {  // y <= 399
  if (static_cast<uint16_t>(y) > 399) return;
  OrderedSpan(x1, y, x2, colour);
}
void FillRow(int16_t x1, int16_t y, int16_t x2, int16_t y2, uint8_t colour);      // x 0..319
void AddHLine200(int16_t x1, int16_t y, int16_t x2, int16_t y2, uint8_t colour);  // += colour
// DAC entry `index` := red, green, blue (the low 6 bits of each show).
void SetPaletteEntry(int16_t index, int16_t red, int16_t green, int16_t blue);
void DrawChar(uint8_t character, int16_t x, int16_t y, uint8_t colour);
// Characters of text at x, x + 8, ... until maxLength characters or a zero byte.
void DrawString(const uint8_t* text, int16_t maxLength, int16_t x, int16_t y, uint8_t colour);
// width x height bytes, row after row; 0 is transparent.
void DrawBitmapTransparent(const uint8_t* bitmap, int16_t x, int16_t y, int16_t width,
                           int16_t height);
bool CopyBlock(int16_t sourcePage, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
               int16_t destinationPage, int16_t destinationX, int16_t destinationY);

}  // namespace modex
