// SPDX-License-Identifier: MIT
// The VGA card of the modelled PC: four 64 KB planes with their latches, the sequencer, the
// miscellaneous output, the CRT controller, the attribute controller's pel panning, the graphics
// controller's read map and bit mask, the DAC, input status 1 and the video BIOS (int 10h).
//
// The Mode-X library and the parts program it the way they would program the real card: port
// writes and reads (Out8/Out16/In8) and byte accesses to the 64 KB window at segment A000h
// (ReadMemory/WriteMemory). At every retrace the host asks ScanOut for the picture the card shows.
//
// Start-up: vga::Reset() puts the card into its power-on state (text mode 3, memory cleared) and
// registers vga::ScanOut with pc::SetScanOut. The program calls it once before the first mode set;
// tests call it at their start. BiosSetMode registers the scan-out as well, so a mode set always
// leads to pictures.
//
// Memory layout of the model: the four planes are stored interleaved, byte address a of plane p at
// Memory()[4 * a + p]. An unchained row of pixels is then one contiguous run of bytes, which keeps
// the scan-out and the four-plane writes cheap. Use Plane() to read a plane byte in tests.
//
// Modelled as far as the demo programs the card: writes go as in write mode 0 without set/reset,
// rotation or logical function; the DAC pel mask, the 16-colour attribute palette and screen
// blanking through the attribute palette-address-source bit are not modelled.
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/pc.h"

namespace vga {

// ---------------------------------------------------------------------------------------------
// Ports

inline constexpr uint16_t PORT_ATTRIBUTE = 0x3C0;       // index / data, alternating
inline constexpr uint16_t PORT_ATTRIBUTE_READ = 0x3C1;  // data read
inline constexpr uint16_t PORT_MISC_OUTPUT = 0x3C2;     // write
inline constexpr uint16_t PORT_SEQUENCER_INDEX = 0x3C4;
inline constexpr uint16_t PORT_SEQUENCER_DATA = 0x3C5;
inline constexpr uint16_t PORT_DAC_READ_INDEX = 0x3C7;
inline constexpr uint16_t PORT_DAC_WRITE_INDEX = 0x3C8;
inline constexpr uint16_t PORT_DAC_DATA = 0x3C9;
inline constexpr uint16_t PORT_MISC_OUTPUT_READ = 0x3CC;
inline constexpr uint16_t PORT_GRAPHICS_INDEX = 0x3CE;
inline constexpr uint16_t PORT_GRAPHICS_DATA = 0x3CF;
inline constexpr uint16_t PORT_CRTC_INDEX = 0x3D4;
inline constexpr uint16_t PORT_CRTC_DATA = 0x3D5;
inline constexpr uint16_t PORT_INPUT_STATUS_1 = 0x3DA;  // read; also resets the 3C0h flip-flop

// Sequencer registers
inline constexpr uint8_t SEQ_RESET = 0x00;
inline constexpr uint8_t SEQ_CLOCKING_MODE = 0x01;
inline constexpr uint8_t SEQ_MAP_MASK = 0x02;
inline constexpr uint8_t SEQ_CHARACTER_MAP = 0x03;
inline constexpr uint8_t SEQ_MEMORY_MODE = 0x04;
inline constexpr uint8_t SEQ_MEMORY_MODE_CHAIN4 = 0x08;  // bit 3 of the memory mode

// CRT controller registers
inline constexpr uint8_t CRTC_HORIZONTAL_TOTAL = 0x00;
inline constexpr uint8_t CRTC_HORIZONTAL_DISPLAY_END = 0x01;
inline constexpr uint8_t CRTC_OVERFLOW = 0x07;
inline constexpr uint8_t CRTC_MAX_SCAN_LINE = 0x09;
inline constexpr uint8_t CRTC_START_ADDRESS_HIGH = 0x0C;
inline constexpr uint8_t CRTC_START_ADDRESS_LOW = 0x0D;
inline constexpr uint8_t CRTC_VERTICAL_RETRACE_END = 0x11;  // bit 7: protect 00h-07h
inline constexpr uint8_t CRTC_VERTICAL_DISPLAY_END = 0x12;
inline constexpr uint8_t CRTC_OFFSET = 0x13;
inline constexpr uint8_t CRTC_UNDERLINE_LOCATION = 0x14;
inline constexpr uint8_t CRTC_MODE_CONTROL = 0x17;
inline constexpr int CRTC_REGISTER_COUNT = 0x19;

// Graphics controller registers
inline constexpr uint8_t GC_READ_MAP = 0x04;
inline constexpr uint8_t GC_MISCELLANEOUS = 0x06;  // bit 0: graphics (1) or text (0)
inline constexpr uint8_t GC_BIT_MASK = 0x08;
inline constexpr int GC_REGISTER_COUNT = 0x09;

// Attribute controller registers
inline constexpr uint8_t ATTR_MODE_CONTROL = 0x10;
inline constexpr uint8_t ATTR_PEL_PANNING = 0x13;
inline constexpr uint8_t ATTR_PALETTE_ADDRESS_SOURCE = 0x20;  // bit 5 of an index write
inline constexpr int ATTR_REGISTER_COUNT = 0x15;

inline constexpr uint8_t INPUT_STATUS_VERTICAL_RETRACE = 0x08;  // bit 3 of 3DAh

inline constexpr uint32_t MEMORY_WINDOW = 65536;  // bytes per plane, the A000h window

// BIOS video modes
inline constexpr uint8_t BIOS_MODE_TEXT_80X25 = 0x03;
inline constexpr uint8_t BIOS_MODE_320X200X256 = 0x13;
// Int 10h AX = 1130h font selectors (BH)
inline constexpr uint8_t BIOS_FONT_8X8_LOW = 0x03;   // characters 00h-7Fh
inline constexpr uint8_t BIOS_FONT_8X8_HIGH = 0x04;  // characters 80h-FFh

// ---------------------------------------------------------------------------------------------
// Card state. Lives in vga.cpp; it is declared here only so that the byte accesses and the
// map-mask write, which the drawing code does per pixel, can be inlined. Code outside vga.h/.cpp
// uses the functions below, never these fields.

namespace detail {

struct Card {
  alignas(64) uint8_t memory[4 * MEMORY_WINDOW];  // byte address a, plane p at 4 * a + p
  uint32_t latches;                               // the four latches, plane p in byte p
  uint32_t writeMask;  // map mask expanded: FFh in byte p for each enabled plane
  uint32_t bitMask;    // graphics bit mask repeated in all four bytes
  uint8_t readMap;     // graphics read map select, 0-3
  bool chain4;         // sequencer memory mode bit 3
  uint8_t sequencerIndex;
  uint8_t sequencer[5];
  uint8_t graphicsIndex;
  uint8_t graphics[GC_REGISTER_COUNT];
};
extern Card card;

// Map mask bits 0-3 expanded to one byte per plane.
inline constexpr uint32_t PLANE_MASK_EXPANSION[16] = {
    0x00000000, 0x000000FF, 0x0000FF00, 0x0000FFFF, 0x00FF0000, 0x00FF00FF, 0x00FFFF00, 0x00FFFFFF,
    0xFF000000, 0xFF0000FF, 0xFF00FF00, 0xFF00FFFF, 0xFFFF0000, 0xFFFF00FF, 0xFFFFFF00, 0xFFFFFFFF};

// Byte position of CPU address `offset` in card.memory for plane 0 (chain-4: the plane too).
inline uint32_t ChainedPosition(uint16_t offset) {
  return (static_cast<uint32_t>(offset & ~3u) << 2) | (offset & 3u);
}

void WriteChained(uint16_t offset, uint8_t value);
uint8_t ReadChained(uint16_t offset);
void OutSlow(uint16_t port, uint8_t value);
void FillSpanSlow(uint16_t left, uint8_t leftMask, uint16_t right, uint8_t rightMask,
                  uint8_t value);

// Writes go straight to the planes: unchained, and the bit mask takes every bit from the CPU, so
// the latches play no part.
inline bool DirectWrites() { return !card.chain4 && card.bitMask == 0xFFFFFFFFu; }

// The map mask as an Out16 to the sequencer leaves it: index at the map mask, register, planes.
inline void LoadMapMask(uint8_t mask) {
  card.sequencerIndex = SEQ_MAP_MASK;
  card.sequencer[SEQ_MAP_MASK] = mask;
  card.writeMask = PLANE_MASK_EXPANSION[mask & 0x0F];
}

// One direct write of the four bytes `data` at `at`, in the planes of `planes` only.
inline void StorePlanes(uint8_t* at, uint32_t planes, uint32_t data) {
  uint32_t old;
  std::memcpy(&old, at, 4);
  old = (old & ~planes) | (data & planes);
  std::memcpy(at, &old, 4);
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Set-up

// Power-on state: text mode 3, all planes zero, the default palette in the DAC, the attribute
// flip-flop at index. Registers vga::ScanOut with pc::SetScanOut.
void Reset();

// ---------------------------------------------------------------------------------------------
// Port I/O

// One byte to a port. Index ports latch the index; data ports write the indexed register.
inline void Out8(uint16_t port, uint8_t value) {
  using detail::card;
  // The sequencer index and the map mask are written per pixel by the drawing code.
  if (port == PORT_SEQUENCER_INDEX) {
    card.sequencerIndex = value & 0x07;
    return;
  }
  if (port == PORT_SEQUENCER_DATA && card.sequencerIndex == SEQ_MAP_MASK) {
    card.sequencer[SEQ_MAP_MASK] = value;
    card.writeMask = detail::PLANE_MASK_EXPANSION[value & 0x0F];
    return;
  }
  // The read map (per pixel read) and the bit mask (per latch copy) likewise.
  if (port == PORT_GRAPHICS_INDEX) {
    card.graphicsIndex = value & 0x0F;
    return;
  }
  if (port == PORT_GRAPHICS_DATA && card.graphicsIndex == GC_READ_MAP) {
    card.graphics[GC_READ_MAP] = value;
    card.readMap = value & 3;
    return;
  }
  if (port == PORT_GRAPHICS_DATA && card.graphicsIndex == GC_BIT_MASK) {
    card.graphics[GC_BIT_MASK] = value;
    card.bitMask = value * 0x01010101u;
    return;
  }
  detail::OutSlow(port, value);
}

// A 16-bit write: the low byte to `port`, the high byte to `port + 1` (index, then data).
inline void Out16(uint16_t port, uint16_t value) {
  Out8(port, static_cast<uint8_t>(value & 0xFF));
  Out8(static_cast<uint16_t>(port + 1), static_cast<uint8_t>(value >> 8));
}

uint8_t In8(uint16_t port);

// ---------------------------------------------------------------------------------------------
// Video memory at A000h:0000h-FFFFh

// Loads the four latches from byte address `offset` and returns the read-map plane's byte.
inline uint8_t ReadMemory(uint16_t offset) {
  using detail::card;
  if (card.chain4) return detail::ReadChained(offset);
  const uint8_t* at = card.memory + 4u * offset;
  std::memcpy(&card.latches, at, 4);
  return at[card.readMap];
}

// Writes `value` to byte address `offset` of every plane in the map mask; where the bit mask has
// a 0 the bit comes from that plane's latch instead.
inline void WriteMemory(uint16_t offset, uint8_t value) {
  using detail::card;
  if (card.chain4) {
    detail::WriteChained(offset, value);
    return;
  }
  uint8_t* at = card.memory + 4u * offset;
  uint32_t data = value * 0x01010101u;
  data = (data & card.bitMask) | (card.latches & ~card.bitMask);
  uint32_t old;
  std::memcpy(&old, at, 4);
  old = (old & ~card.writeMask) | (data & card.writeMask);
  std::memcpy(at, &old, 4);
}

// String operations on video memory, as `rep stosb` and `rep movsb` do them: `count` bytes from
// the given addresses upward, wrapping inside the 64 KB window. FillMemory is exactly `count`
// WriteMemory calls; CopyMemory is, for each byte in ascending order, a ReadMemory of the source
// then a WriteMemory of the value read to the destination (with bit mask 00h: a latch copy).
void FillMemory(uint16_t offset, uint8_t value, uint32_t count);
// For each of `count` byte addresses from `offset` upward: a ReadMemory, then a WriteMemory of the
// byte read plus `value` (mod 256), the read-modify-write of an additive span.
void AddMemory(uint16_t offset, uint8_t value, uint32_t count);
void CopyMemory(uint16_t destination, uint16_t source, uint32_t count);

// The Mode-X span as one call, with the effect on memory and registers of its steps: map mask
// leftMask (an Out16 to the sequencer) and WriteMemory(left, value); if the 16-bit count
// right - left - 1 is not 0, map mask 0Fh and FillMemory(left + 1, value, that count); map mask
// rightMask and WriteMemory(right, value). With left == right: map mask leftMask & rightMask and
// the one write. Spans are drawn per row, so the common case is inline.
inline void FillSpan(uint16_t left, uint8_t leftMask, uint16_t right, uint8_t rightMask,
                     uint8_t value) {
  using detail::card;
  if (!detail::DirectWrites() || right < left) {
    detail::FillSpanSlow(left, leftMask, right, rightMask, value);
    return;
  }
  const uint32_t data = value * 0x01010101u;
  if (left == right) {
    detail::LoadMapMask(leftMask & rightMask);
    detail::StorePlanes(card.memory + 4u * left, card.writeMask, data);
    return;
  }
  uint8_t* at = card.memory + 4u * left;
  detail::StorePlanes(at, detail::PLANE_MASK_EXPANSION[leftMask & 0x0F], data);
  std::memset(at + 4, value, 4u * (right - left - 1u));
  detail::LoadMapMask(rightMask);
  detail::StorePlanes(card.memory + 4u * right, card.writeMask, data);
}

// For k = 0 .. count - 1 in order: WriteMemory(offset + k, values[k * stride]) (16-bit address)
// where that value is not 0. One row of one plane of a transparent bitmap.
void WriteMemoryTransparent(uint16_t offset, const uint8_t* values, uint32_t stride,
                            uint32_t count);
// Unchained pixels x .. x + count - 1 of the row at byte address `row`: for each k in order
// where values[k] is not 0, WriteMemory(row + (x + k) / 4, values[k]) with the map mask on plane
// (x + k) mod 4 alone. The map mask register itself is left as it was. The caller keeps
// row + (x + count - 1) / 4 below 65536. A whole row of a transparent bitmap in one pass.
void WritePixelsTransparent(uint16_t row, uint32_t x, const uint8_t* values, uint32_t count);
// The additive span plane by plane, with the effect of its steps: for each plane p = 0..3 that
// has a pixel x (x1 <= x <= x2, x mod 4 = p), read map p and map mask 1 << p (Out16 to the
// graphics controller, then to the sequencer), then AddMemory over that plane's pixels, at byte
// addresses row + x / 4 in ascending x. The caller keeps x1 <= x2 and row + x2 / 4 below 65536.
void AddSpan(uint16_t row, uint32_t x1, uint32_t x2, uint8_t value);

// ---------------------------------------------------------------------------------------------
// Video BIOS (int 10h)

// AH = 00h: 03h = 80 x 25 text mode, 13h = 320 x 200 256 colours (chain-4, loads the default
// palette). Clears video memory. Other modes are taken as 03h.
void BiosSetMode(uint8_t mode);
// AX = 1130h with BH = 03h (characters 00h-7Fh) or 04h (80h-FFh): the 8 x 8 font, 8 bytes per
// character, top row first, bit 7 the leftmost pixel. Other BH values: nullptr.
const uint8_t* BiosGetFont(uint8_t bh);

// ---------------------------------------------------------------------------------------------
// Direct read access for tests and tools (no side effects, latches untouched)

uint8_t Plane(int plane, uint16_t offset);
const uint8_t* Memory();  // 4 x 65536 bytes, interleaved as described above
uint8_t SequencerRegister(int index);
uint8_t CrtcRegister(int index);
uint8_t GraphicsRegister(int index);
uint8_t AttributeRegister(int index);
uint8_t MiscOutput();
uint8_t MapMask();
uint8_t ReadMap();
uint8_t BitMask();
uint8_t Latch(int plane);
struct DacColour {
  uint8_t red, green, blue;  // 6 bits each
};
DacColour DacEntry(int index);
uint8_t DacWriteIndex();
uint16_t StartAddress();         // CRTC 0Ch/0Dh
uint8_t PelPanning();            // attribute register 13h, low 4 bits
bool GraphicsMode();             // false in text mode
bool AttributeFlipFlopAtData();  // true when the next 3C0h write is data

// Default palette (768 bytes, 6-bit values) and the 8 x 8 font (2048 bytes) of the BIOS.
const uint8_t* DefaultPalette();
const uint8_t* Font8x8();

// ---------------------------------------------------------------------------------------------
// Scan-out: the picture the card shows now, through the DAC (registered with pc::SetScanOut).
void ScanOut(pc::Picture& picture);

}  // namespace vga
