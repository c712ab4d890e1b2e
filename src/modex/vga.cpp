// SPDX-License-Identifier: MIT
// The VGA card model: registers behind their ports, the planes and latches, the DAC, the video
// BIOS services the demo uses, and the scan-out that turns the card state into a picture.
#include "modex/vga.h"

#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The VGA BIOS tables, as data: the default 256-colour palette that a mode 13h set loads and the
// 8 x 8 character set that int 10h AX = 1130h returns (made by tools/convert_vga_tables).
#include "asset_vga_font8x8_bin.h"
#include "asset_vga_palette_bin.h"

namespace vga {

namespace detail {
Card card;
}  // namespace detail

namespace {

using detail::card;

constexpr int PALETTE_BYTES = 256 * 3;
constexpr int FONT_BYTES = 256 * 8;
constexpr uint32_t ALL_PLANES = 0xFFFFFFFFu;
constexpr uint8_t INPUT_STATUS_DISPLAY_DISABLED = 0x01;  // bit 0: also set during the retrace

uint8_t miscOutput;
uint8_t crtcIndex;
uint8_t crtc[CRTC_REGISTER_COUNT];
uint8_t attributeAddress;  // the last index write: index in bits 0-4, palette source in bit 5
uint8_t attributeIndex;    // its low 5 bits
bool attributeAtData;      // the 3C0h flip-flop: false = next write is an index
uint8_t attribute[ATTR_REGISTER_COUNT];

uint8_t dac[256][3];
uint8_t dacWriteIndex;
uint8_t dacWriteComponent;  // 0 red, 1 green, 2 blue
uint8_t dacPending[3];      // a colour is stored once its blue component arrives
uint8_t dacReadIndex;
uint8_t dacReadComponent;

// Standard register sets of the two BIOS modes the demo uses.
constexpr uint8_t MODE13_SEQUENCER[5] = {0x03, 0x01, 0x0F, 0x00, 0x0E};
constexpr uint8_t MODE13_CRTC[CRTC_REGISTER_COUNT] = {
    0x5F, 0x4F, 0x50, 0x82, 0x54, 0x80, 0xBF, 0x1F, 0x00, 0x41, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x9C, 0x8E, 0x8F, 0x28, 0x40, 0x96, 0xB9, 0xA3, 0xFF};
constexpr uint8_t MODE13_GRAPHICS[GC_REGISTER_COUNT] = {0x00, 0x00, 0x00, 0x00, 0x00,
                                                        0x40, 0x05, 0x0F, 0xFF};
constexpr uint8_t MODE13_ATTRIBUTE[ATTR_REGISTER_COUNT] = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,
    0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x41, 0x00, 0x0F, 0x00, 0x00};
constexpr uint8_t MODE13_MISC_OUTPUT = 0x63;

constexpr uint8_t MODE03_SEQUENCER[5] = {0x03, 0x00, 0x03, 0x00, 0x02};
constexpr uint8_t MODE03_CRTC[CRTC_REGISTER_COUNT] = {
    0x5F, 0x4F, 0x50, 0x82, 0x55, 0x81, 0xBF, 0x1F, 0x00, 0x4F, 0x0D, 0x0E, 0x00,
    0x00, 0x00, 0x00, 0x9C, 0x8E, 0x8F, 0x28, 0x1F, 0x96, 0xB9, 0xA3, 0xFF};
constexpr uint8_t MODE03_GRAPHICS[GC_REGISTER_COUNT] = {0x00, 0x00, 0x00, 0x00, 0x00,
                                                        0x10, 0x0E, 0x00, 0xFF};
constexpr uint8_t MODE03_ATTRIBUTE[ATTR_REGISTER_COUNT] = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07, 0x38, 0x39, 0x3A,
    0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x0C, 0x00, 0x0F, 0x08, 0x00};
constexpr uint8_t MODE03_MISC_OUTPUT = 0x67;

// Overflow register (07h) bits that are not write-protected by CRTC 11h bit 7: line compare bit 8.
constexpr uint8_t CRTC_OVERFLOW_UNPROTECTED = 0x10;
constexpr uint8_t CRTC_PROTECT = 0x80;
constexpr uint8_t CRTC_UNDERLINE_DOUBLEWORD = 0x40;

uint32_t ExpandPlaneMask(uint8_t mask) { return detail::PLANE_MASK_EXPANSION[mask & 0x0F]; }

void WriteSequencer(uint8_t index, uint8_t value) {
  if (index >= sizeof card.sequencer) return;
  card.sequencer[index] = value;
  if (index == SEQ_MAP_MASK) card.writeMask = ExpandPlaneMask(value);
  if (index == SEQ_MEMORY_MODE) card.chain4 = (value & SEQ_MEMORY_MODE_CHAIN4) != 0;
}

void WriteGraphics(uint8_t index, uint8_t value) {
  if (index >= GC_REGISTER_COUNT) return;
  card.graphics[index] = value;
  if (index == GC_READ_MAP) card.readMap = value & 3;
  if (index == GC_BIT_MASK) card.bitMask = value * 0x01010101u;
}

void WriteCrtc(uint8_t index, uint8_t value) {
  if (index >= CRTC_REGISTER_COUNT) return;
  if (index <= CRTC_OVERFLOW && (crtc[CRTC_VERTICAL_RETRACE_END] & CRTC_PROTECT)) {
    if (index != CRTC_OVERFLOW) return;
    crtc[index] = static_cast<uint8_t>((crtc[index] & ~CRTC_OVERFLOW_UNPROTECTED) |
                                       (value & CRTC_OVERFLOW_UNPROTECTED));
    return;
  }
  crtc[index] = value;
}

void WriteDac(uint8_t value) {
  dacPending[dacWriteComponent++] = value & 0x3F;
  if (dacWriteComponent == 3) {
    std::memcpy(dac[dacWriteIndex], dacPending, 3);
    ++dacWriteIndex;  // wraps from 255 to 0
    dacWriteComponent = 0;
  }
}

uint8_t ReadDac() {
  const uint8_t value = dac[dacReadIndex][dacReadComponent++];
  if (dacReadComponent == 3) {
    ++dacReadIndex;
    dacReadComponent = 0;
  }
  return value;
}

void LoadDefaultPalette() {
  static_assert(PALETTE_BYTES == 768);
  std::memcpy(dac, DefaultPalette(), PALETTE_BYTES);
}

// One byte of the general string copy: latches from the source, the read-map byte to the
// destination through map mask and bit mask.
inline void CopyByte(uint16_t destination, uint16_t source) {
  WriteMemory(destination, ReadMemory(source));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Chain-4 addressing: CPU address a is plane a mod 4 at plane address a with its low two bits
// cleared, as the card does in mode 13h.

namespace detail {

void WriteChained(uint16_t offset, uint8_t value) {
  const uint32_t plane = offset & 3u;
  const uint32_t mask = card.writeMask & (0xFFu << (8 * plane));
  uint8_t* at = card.memory + (ChainedPosition(offset) & ~3u);
  uint32_t data = value * 0x01010101u;
  data = (data & card.bitMask) | (card.latches & ~card.bitMask);
  uint32_t old;
  std::memcpy(&old, at, 4);
  old = (old & ~mask) | (data & mask);
  std::memcpy(at, &old, 4);
}

uint8_t ReadChained(uint16_t offset) {
  const uint8_t* at = card.memory + (ChainedPosition(offset) & ~3u);
  std::memcpy(&card.latches, at, 4);
  return at[offset & 3u];
}

void OutSlow(uint16_t port, uint8_t value) {
  switch (port) {
    case PORT_ATTRIBUTE:
      if (!attributeAtData) {
        attributeAddress = value & 0x3F;
        attributeIndex = value & 0x1F;
      } else if (attributeIndex < ATTR_REGISTER_COUNT) {
        attribute[attributeIndex] = value;
      }
      attributeAtData = !attributeAtData;
      break;
    case PORT_MISC_OUTPUT:
      miscOutput = value;
      break;
    case PORT_SEQUENCER_INDEX:
      card.sequencerIndex = value & 0x07;
      break;
    case PORT_SEQUENCER_DATA:
      WriteSequencer(card.sequencerIndex, value);
      break;
    case PORT_DAC_READ_INDEX:
      dacReadIndex = value;
      dacReadComponent = 0;
      break;
    case PORT_DAC_WRITE_INDEX:
      dacWriteIndex = value;
      dacWriteComponent = 0;
      break;
    case PORT_DAC_DATA:
      WriteDac(value);
      break;
    case PORT_GRAPHICS_INDEX:
      card.graphicsIndex = value & 0x0F;
      break;
    case PORT_GRAPHICS_DATA:
      WriteGraphics(card.graphicsIndex, value);
      break;
    case PORT_CRTC_INDEX:
      crtcIndex = value & 0x1F;
      break;
    case PORT_CRTC_DATA:
      WriteCrtc(crtcIndex, value);
      break;
    default:
      break;  // nothing answers
  }
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Set-up

void Reset() {
  std::memset(&card, 0, sizeof card);
  BiosSetMode(BIOS_MODE_TEXT_80X25);
  LoadDefaultPalette();
  dacWriteIndex = dacWriteComponent = dacReadIndex = dacReadComponent = 0;
}

// ---------------------------------------------------------------------------------------------
// Ports

uint8_t In8(uint16_t port) {
  switch (port) {
    case PORT_ATTRIBUTE:
      return attributeAddress;
    case PORT_ATTRIBUTE_READ:
      return attributeIndex < ATTR_REGISTER_COUNT ? attribute[attributeIndex] : 0xFF;
    case PORT_MISC_OUTPUT_READ:
      return miscOutput;
    case PORT_SEQUENCER_INDEX:
      return card.sequencerIndex;
    case PORT_SEQUENCER_DATA:
      return card.sequencerIndex < sizeof card.sequencer ? card.sequencer[card.sequencerIndex]
                                                         : 0xFF;
    case PORT_DAC_WRITE_INDEX:
      return dacWriteIndex;
    case PORT_DAC_DATA:
      return ReadDac();
    case PORT_GRAPHICS_INDEX:
      return card.graphicsIndex;
    case PORT_GRAPHICS_DATA:
      return card.graphicsIndex < GC_REGISTER_COUNT ? card.graphics[card.graphicsIndex] : 0xFF;
    case PORT_CRTC_INDEX:
      return crtcIndex;
    case PORT_CRTC_DATA:
      return crtcIndex < CRTC_REGISTER_COUNT ? crtc[crtcIndex] : 0xFF;
    case PORT_INPUT_STATUS_1:
      attributeAtData = false;
      return pc::InVerticalRetrace() ? static_cast<uint8_t>(INPUT_STATUS_VERTICAL_RETRACE |
                                                            INPUT_STATUS_DISPLAY_DISABLED)
                                     : 0;
    default:
      return 0xFF;
  }
}

// ---------------------------------------------------------------------------------------------
// String operations

void AddMemory(uint16_t offset, uint8_t value, uint32_t count) {
  if (count == 0) return;
  if (card.chain4 || offset + count > MEMORY_WINDOW || card.bitMask != ALL_PLANES) {
    for (uint32_t i = 0; i < count; ++i) {
      const auto address = static_cast<uint16_t>(offset + i);
      WriteMemory(address, static_cast<uint8_t>(ReadMemory(address) + value));
    }
    return;
  }
  // Every bit comes from the CPU, so the latches decide nothing; each address is read before it
  // is written and only once, so they end as the last address held before its write.
  uint8_t* at = card.memory + 4u * offset;
  std::memcpy(&card.latches, at + 4u * (count - 1), 4);
  const uint32_t keep = ~card.writeMask;
  for (uint32_t i = 0; i < count; ++i, at += 4) {
    const uint32_t data = static_cast<uint8_t>(at[card.readMap] + value) * 0x01010101u;
    uint32_t old;
    std::memcpy(&old, at, 4);
    old = (old & keep) | (data & card.writeMask);
    std::memcpy(at, &old, 4);
  }
}

void FillMemory(uint16_t offset, uint8_t value, uint32_t count) {
  if (count == 0) return;
  if (card.chain4 || offset + count > MEMORY_WINDOW) {
    for (uint32_t i = 0; i < count; ++i) {
      WriteMemory(static_cast<uint16_t>(offset + i), value);
    }
    return;
  }
  // Without reads in between, the latches and so the data written stay the same.
  uint8_t* at = card.memory + 4u * offset;
  uint32_t data = value * 0x01010101u;
  data = (data & card.bitMask) | (card.latches & ~card.bitMask);
  if (card.writeMask == ALL_PLANES && card.bitMask == ALL_PLANES) {
    std::memset(at, value, 4u * count);
    return;
  }
  const uint32_t keep = ~card.writeMask;
  const uint32_t put = data & card.writeMask;
  for (uint32_t i = 0; i < count; ++i, at += 4) {
    uint32_t old;
    std::memcpy(&old, at, 4);
    old = (old & keep) | put;
    std::memcpy(at, &old, 4);
  }
}

void CopyMemory(uint16_t destination, uint16_t source, uint32_t count) {
  if (count == 0) return;
  const bool wraps = source + count > MEMORY_WINDOW || destination + count > MEMORY_WINDOW;
  // Ascending byte by byte, a destination just above the source repeats what was written.
  const bool overlapsAhead = destination > source && destination < source + count;
  if (card.chain4 || wraps || overlapsAhead || card.bitMask != 0) {
    for (uint32_t i = 0; i < count; ++i) {
      CopyByte(static_cast<uint16_t>(destination + i), static_cast<uint16_t>(source + i));
    }
    return;
  }
  // Latch copy: every written bit comes from the latches, that is from the source byte.
  uint8_t* to = card.memory + 4u * destination;
  const uint8_t* from = card.memory + 4u * source;
  if (card.writeMask == ALL_PLANES) {
    std::memmove(to, from, 4u * count);
  } else {
    const uint32_t mask = card.writeMask;
    for (uint32_t i = 0; i < count; ++i, to += 4, from += 4) {
      uint32_t d, s;
      std::memcpy(&d, to, 4);
      std::memcpy(&s, from, 4);
      d = (d & ~mask) | (s & mask);
      std::memcpy(to, &d, 4);
    }
  }
  std::memcpy(&card.latches, card.memory + 4u * ((source + count - 1) & 0xFFFFu), 4);
}

namespace detail {

// The span's steps one by one: whatever the card state, this is what they do.
void FillSpanSlow(uint16_t left, uint8_t leftMask, uint16_t right, uint8_t rightMask,
                  uint8_t value) {
  const auto mapMask = [](uint8_t mask) {
    Out16(PORT_SEQUENCER_INDEX, static_cast<uint16_t>(SEQ_MAP_MASK | mask << 8));
  };
  if (left == right) {
    mapMask(leftMask & rightMask);
    WriteMemory(left, value);
    return;
  }
  mapMask(leftMask);
  WriteMemory(left, value);
  const auto between = static_cast<uint16_t>(right - left - 1);
  if (between > 0) {
    mapMask(0x0F);
    FillMemory(static_cast<uint16_t>(left + 1), value, between);
  }
  mapMask(rightMask);
  WriteMemory(right, value);
}

}  // namespace detail

void WriteMemoryTransparent(uint16_t offset, const uint8_t* values, uint32_t stride,
                            uint32_t count) {
  if (!detail::DirectWrites()) {
    for (uint32_t k = 0; k < count; ++k, values += stride) {
      if (*values != 0) WriteMemory(static_cast<uint16_t>(offset + k), *values);
    }
    return;
  }
  // Straight to the planes: one byte per write when the map mask selects a single plane.
  const uint32_t planes = card.writeMask;
  if (planes == 0) return;
  int plane = -1;
  for (int p = 0; p < 4; ++p) {
    if (planes == 0xFFu << (8 * p)) plane = p;
  }
  uint8_t* memory = card.memory;
  for (uint32_t k = 0; k < count; ++k, values += stride) {
    const uint8_t v = *values;
    if (v == 0) continue;
    const uint32_t at = 4u * ((offset + k) & 0xFFFFu);
    if (plane >= 0) {
      memory[at + plane] = v;
    } else {
      detail::StorePlanes(memory + at, planes, v * 0x01010101u);
    }
  }
}

void WritePixelsTransparent(uint16_t row, uint32_t x, const uint8_t* values, uint32_t count) {
  if (!detail::DirectWrites()) {
    const uint32_t writeMask = card.writeMask;
    for (uint32_t k = 0; k < count; ++k) {
      if (values[k] == 0) continue;
      card.writeMask = detail::PLANE_MASK_EXPANSION[1u << ((x + k) & 3)];
      WriteMemory(static_cast<uint16_t>(row + ((x + k) >> 2)), values[k]);
    }
    card.writeMask = writeMask;
    return;
  }
  // Pixel x + k of the row is byte 4 * row + x + k of the interleaved planes: the row is one run
  // of bytes, copied eight at a time where the values are not 0.
  uint8_t* at = card.memory + 4u * row + x;
  constexpr uint64_t LOW7 = UINT64_C(0x7F7F7F7F7F7F7F7F);
  uint32_t k = 0;
#if defined(__SSE2__)
  // Sixteen at a time: the old byte where the value is 0, else the value.
  const __m128i zero = _mm_setzero_si128();
  for (; k + 16 <= count; k += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(values + k));
    const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + k));
    const __m128i keep = _mm_cmpeq_epi8(v, zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at + k),
                     _mm_or_si128(_mm_and_si128(keep, old), _mm_andnot_si128(keep, v)));
  }
#endif
  for (; k + 8 <= count; k += 8) {
    uint64_t v, old;
    std::memcpy(&v, values + k, 8);
    std::memcpy(&old, at + k, 8);
    // Top bit of each byte: set where the value is not 0; then the whole byte.
    const uint64_t nonZero = (((v & LOW7) + LOW7) | v) & ~LOW7;
    const uint64_t take = (nonZero >> 7) * 0xFF;
    old = (v & take) | (old & ~take);
    std::memcpy(at + k, &old, 8);
  }
  for (; k < count; ++k) {
    if (values[k] != 0) at[k] = values[k];
  }
}

void AddSpan(uint16_t row, uint32_t x1, uint32_t x2, uint8_t value) {
  const auto selectPlane = [](uint32_t plane) {
    Out16(PORT_GRAPHICS_INDEX, static_cast<uint16_t>(GC_READ_MAP | plane << 8));
    Out16(PORT_SEQUENCER_INDEX, static_cast<uint16_t>(SEQ_MAP_MASK | (1u << plane) << 8));
  };
  uint32_t lastPlane = 0;
  for (uint32_t plane = 0; plane < 4; ++plane) {
    if (x1 + ((plane - x1) & 3) <= x2) lastPlane = plane;
  }
  if (!detail::DirectWrites()) {
    for (uint32_t plane = 0; plane < 4; ++plane) {
      const uint32_t first = x1 + ((plane - x1) & 3);
      if (first > x2) continue;
      selectPlane(plane);
      AddMemory(static_cast<uint16_t>(row + first / 4), value, (x2 - first) / 4 + 1);
    }
    return;
  }
  // Each pixel is read and written once, and in the interleaved planes the pixels x1..x2 are one
  // run of bytes: add to all of them, eight at a time.
  uint8_t* at = card.memory + 4u * row;
  constexpr uint64_t LOW7 = UINT64_C(0x7F7F7F7F7F7F7F7F);
  const uint64_t add = value * UINT64_C(0x0101010101010101);
  uint32_t x = x1;
  for (; x + 8 <= x2 + 1; x += 8) {
    uint64_t bytes;
    std::memcpy(&bytes, at + x, 8);
    bytes = ((bytes & LOW7) + (add & LOW7)) ^ ((bytes ^ add) & ~LOW7);
    std::memcpy(at + x, &bytes, 8);
  }
  for (; x <= x2; ++x) at[x] = static_cast<uint8_t>(at[x] + value);
  // The last read was of the last plane's last pixel: its byte then still lacked the value, the
  // other planes' bytes were as they are now (added where they lie in the span, else untouched).
  const uint32_t lastX = x2 - ((x2 - lastPlane) & 3);
  uint8_t latches[4];
  std::memcpy(latches, at + (lastX & ~3u), 4);
  latches[lastPlane] = static_cast<uint8_t>(latches[lastPlane] - value);
  std::memcpy(&card.latches, latches, 4);
  selectPlane(lastPlane);
}

// ---------------------------------------------------------------------------------------------
// Video BIOS

void BiosSetMode(uint8_t mode) {
  const bool graphicsMode = mode == BIOS_MODE_320X200X256;
  miscOutput = graphicsMode ? MODE13_MISC_OUTPUT : MODE03_MISC_OUTPUT;
  const uint8_t* sequencer = graphicsMode ? MODE13_SEQUENCER : MODE03_SEQUENCER;
  for (std::size_t i = 0; i < sizeof card.sequencer; ++i)
    WriteSequencer(static_cast<uint8_t>(i), sequencer[i]);
  std::memcpy(crtc, graphicsMode ? MODE13_CRTC : MODE03_CRTC, sizeof crtc);
  const uint8_t* graphicsSet = graphicsMode ? MODE13_GRAPHICS : MODE03_GRAPHICS;
  for (uint8_t i = 0; i < GC_REGISTER_COUNT; ++i) WriteGraphics(i, graphicsSet[i]);
  std::memcpy(attribute, graphicsMode ? MODE13_ATTRIBUTE : MODE03_ATTRIBUTE, sizeof attribute);
  attributeAtData = false;
  attributeAddress = ATTR_PALETTE_ADDRESS_SOURCE;
  attributeIndex = 0;
  card.sequencerIndex = 0;
  card.graphicsIndex = 0;
  crtcIndex = 0;
  card.latches = 0;
  std::memset(card.memory, 0, sizeof card.memory);
  // Mode 13h loads the default 256-colour palette; the text mode leaves the DAC as it is.
  if (graphicsMode) LoadDefaultPalette();
  pc::SetScanOut(ScanOut);
}

const uint8_t* BiosGetFont(uint8_t bh) {
  if (bh == BIOS_FONT_8X8_LOW) return Font8x8();
  if (bh == BIOS_FONT_8X8_HIGH) return Font8x8() + 128 * 8;
  return nullptr;
}

static_assert(asset_vga_palette_bin_bytes == PALETTE_BYTES, "the VGA BIOS palette: 256 x 3 bytes");
static_assert(asset_vga_font8x8_bin_bytes == FONT_BYTES, "the VGA BIOS 8x8 font: 256 x 8 bytes");

const uint8_t* DefaultPalette() { return asset_vga_palette_bin; }

const uint8_t* Font8x8() { return asset_vga_font8x8_bin; }

// ---------------------------------------------------------------------------------------------
// Direct access

uint8_t Plane(int plane, uint16_t offset) { return card.memory[4u * offset + (plane & 3)]; }
const uint8_t* Memory() { return card.memory; }
uint8_t SequencerRegister(int index) {
  return index >= 0 && index < static_cast<int>(sizeof card.sequencer) ? card.sequencer[index]
                                                                       : 0xFF;
}
uint8_t CrtcRegister(int index) {
  return index >= 0 && index < CRTC_REGISTER_COUNT ? crtc[index] : 0xFF;
}
uint8_t GraphicsRegister(int index) {
  return index >= 0 && index < GC_REGISTER_COUNT ? card.graphics[index] : 0xFF;
}
uint8_t AttributeRegister(int index) {
  return index >= 0 && index < ATTR_REGISTER_COUNT ? attribute[index] : 0xFF;
}
uint8_t MiscOutput() { return miscOutput; }
uint8_t MapMask() { return card.sequencer[SEQ_MAP_MASK]; }
uint8_t ReadMap() { return card.readMap; }
uint8_t BitMask() { return card.graphics[GC_BIT_MASK]; }
uint8_t Latch(int plane) { return static_cast<uint8_t>(card.latches >> (8 * (plane & 3))); }
DacColour DacEntry(int index) {
  const uint8_t* c = dac[index & 0xFF];
  return DacColour{c[0], c[1], c[2]};
}
uint8_t DacWriteIndex() { return dacWriteIndex; }
uint16_t StartAddress() {
  return static_cast<uint16_t>((crtc[CRTC_START_ADDRESS_HIGH] << 8) | crtc[CRTC_START_ADDRESS_LOW]);
}
uint8_t PelPanning() { return attribute[ATTR_PEL_PANNING] & 0x0F; }
bool GraphicsMode() { return (card.graphics[GC_MISCELLANEOUS] & 0x01) != 0; }
bool AttributeFlipFlopAtData() { return attributeAtData; }

// ---------------------------------------------------------------------------------------------
// Scan-out

void ScanOut(pc::Picture& picture) {
  std::memcpy(picture.palette, dac, sizeof picture.palette);
  if (!GraphicsMode()) {
    picture.graphics = false;
    picture.width = picture.height = 0;
    return;
  }
  // Horizontal display end + 1 character clocks of 4 pixels each in the 256-colour modes.
  const int width = std::min((crtc[CRTC_HORIZONTAL_DISPLAY_END] + 1) * 4, pc::MAX_PICTURE_WIDTH);
  // Vertical display end: 10 bits, bits 8 and 9 in the overflow register (bits 1 and 6).
  const uint8_t overflow = crtc[CRTC_OVERFLOW];
  const int displayEnd =
      crtc[CRTC_VERTICAL_DISPLAY_END] | ((overflow >> 1) & 1) << 8 | ((overflow >> 6) & 1) << 9;
  const uint8_t maxScanLine = crtc[CRTC_MAX_SCAN_LINE];
  int linesPerRow = (maxScanLine & 0x1F) + 1;
  if (maxScanLine & 0x80) linesPerRow *= 2;  // double scanning
  const int height = std::min((displayEnd + 1) / linesPerRow, pc::MAX_PICTURE_HEIGHT);
  picture.graphics = true;
  picture.width = width;
  picture.height = height;

  const uint32_t start = StartAddress();
  // 256-colour mode: the panning value is twice the pixel shift.
  const uint32_t shift = (attribute[ATTR_PEL_PANNING] & 0x07) >> 1;
  const uint8_t* memory = card.memory;
  uint8_t* out = picture.pixels;

  if (card.chain4) {
    // Mode 13h: doubleword addressing, so a row is 8 x offset pixels and pixel a of the linear
    // picture lies at chain-4 CPU address a.
    const bool doubleword = (crtc[CRTC_UNDERLINE_LOCATION] & CRTC_UNDERLINE_DOUBLEWORD) != 0;
    const uint32_t rowBytes = crtc[CRTC_OFFSET] * (doubleword ? 8u : 2u);
    const uint32_t base = doubleword ? start * 4u : start;
    for (int y = 0; y < height; ++y, out += width) {
      const uint32_t row = base + static_cast<uint32_t>(y) * rowBytes + shift;
      for (int x = 0; x < width; ++x) {
        out[x] = memory[detail::ChainedPosition(static_cast<uint16_t>(row + x))];
      }
    }
    return;
  }

  // Unchained: byte address a, plane p is pixel 4a + p of the row starting at a, which in the
  // interleaved memory is just position 4a + p.
  constexpr uint32_t MEMORY_BYTES = 4 * MEMORY_WINDOW;
  const uint32_t rowBytes = crtc[CRTC_OFFSET] * 2u;
  for (int y = 0; y < height; ++y, out += width) {
    const uint32_t address = (start + static_cast<uint32_t>(y) * rowBytes) & 0xFFFFu;
    const uint32_t position = 4u * address + shift;
    const uint32_t first = std::min<uint32_t>(width, MEMORY_BYTES - position);
    std::memcpy(out, memory + position, first);
    if (first < static_cast<uint32_t>(width)) std::memcpy(out + first, memory, width - first);
  }
}

}  // namespace vga
