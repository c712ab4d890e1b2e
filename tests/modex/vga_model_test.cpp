// SPDX-License-Identifier: MIT
// The VGA card model on its own: registers behind their ports, planes, latches, DAC, BIOS.
#include <array>
#include <random>
#include <vector>

#include "modex_test_support.h"

namespace {

using modex_test::CardTest;
using modex_test::MachineTest;

// Exercises the card model through its ports and memory calls, first piece by piece and then in
// bulk. The helpers pack a register index into the low byte and its value into the high byte of
// one 16-bit write, so a map mask of 05h goes out as 0502h. The early tests pin down planes,
// latches, DAC, fonts and flip-flop by known values. The later ones run each bulk operation and
// its single-byte equivalent from the same prepared card and require equal memory and latches, and
// in the last test equal registers too.
void SetMapMask(uint8_t mask) { vga::Out16(vga::PORT_SEQUENCER_INDEX, 0x02 | mask << 8); }
// Set bits take the written data, cleared bits the latches, so a plain write needs FFh here.
void SetBitMask(uint8_t mask) { vga::Out16(vga::PORT_GRAPHICS_INDEX, 0x08 | mask << 8); }
// Takes a plane number from 0 to 3, unlike the map mask, which has one bit per plane.
void SetReadMap(uint8_t plane) { vga::Out16(vga::PORT_GRAPHICS_INDEX, 0x04 | plane << 8); }
// Writes 06h to register 04h, which turns chain-4 off: from then on an offset names one byte in
// each plane, and the map mask decides which of them a write reaches.
void Unchain() { vga::Out16(vga::PORT_SEQUENCER_INDEX, 0x0604); }

TEST_F(CardTest, MapMaskSelectsThePlanesAWriteReaches) {
  vga::BiosSetMode(0x13);
  Unchain();
  struct Case {
    uint8_t mask;
    std::array<uint8_t, 4> planes;
  };
  const Case cases[] = {{0x0F, {7, 7, 7, 7}},
                        {0x05, {7, 0, 7, 0}},
                        {0x08, {0, 0, 0, 7}},
                        {0x00, {0, 0, 0, 0}},
                        {0xF2, {0, 7, 0, 0}}};  // bits 4-7 ignored
  // Each case gets an offset of its own that is still zero, so a 0 in the result means the plane
  // was not written.
  uint16_t offset = 100;
  for (const Case& c : cases) {
    SetMapMask(c.mask);
    vga::WriteMemory(offset, 7);
    for (int p = 0; p < 4; ++p) {
      EXPECT_EQ(vga::Plane(p, offset), c.planes[p]) << "mask " << int(c.mask) << " plane " << p;
    }
    ++offset;
  }
}

TEST_F(CardTest, ReadReturnsTheReadMapPlaneAndLoadsAllLatches) {
  vga::BiosSetMode(0x13);
  Unchain();
  for (int p = 0; p < 4; ++p) {
    SetMapMask(static_cast<uint8_t>(1 << p));
    // A different value in each plane, 10h to 13h, tells the planes apart on reading.
    vga::WriteMemory(500, static_cast<uint8_t>(0x10 + p));
  }
  for (uint8_t p = 0; p < 4; ++p) {
    SetReadMap(p);
    EXPECT_EQ(vga::ReadMemory(500), 0x10 + p);
  }
  // The last read returned plane 3 only, yet it must have loaded the latches of all four planes.
  for (int p = 0; p < 4; ++p) EXPECT_EQ(vga::Latch(p), 0x10 + p);
}

TEST_F(CardTest, BitMaskTakesTheClearedBitsFromTheLatches) {
  vga::BiosSetMode(0x13);
  Unchain();
  SetMapMask(0x0F);
  vga::WriteMemory(10, 0xA5);
  vga::WriteMemory(20, 0x00);
  vga::ReadMemory(10);  // latches := A5h in every plane
  SetBitMask(0x0F);
  vga::WriteMemory(20, 0x3C);  // high nibble from the latches, low nibble from the data
  // A from the latched A5h and C from the written 3Ch give ACh.
  for (int p = 0; p < 4; ++p) EXPECT_EQ(vga::Plane(p, 20), 0xAC);
  // Bit mask 0: a read followed by a write copies all four planes whatever the data.
  SetBitMask(0xFF);
  for (int p = 0; p < 4; ++p) {
    SetMapMask(static_cast<uint8_t>(1 << p));
    // The planes get 1, 4, 7 and 10, so a copy that spread one plane over all of them would fail.
    vga::WriteMemory(30, static_cast<uint8_t>(p * 3 + 1));
  }
  SetMapMask(0x0F);
  SetBitMask(0x00);
  // The read runs first, as the argument of the write, and loads the latches; the byte it returns
  // has no effect under bit mask 0.
  vga::WriteMemory(40, vga::ReadMemory(30));
  for (int p = 0; p < 4; ++p) EXPECT_EQ(vga::Plane(p, 40), p * 3 + 1);
}

TEST_F(CardTest, CrtcRegister11Bit7ProtectsRegisters0To7) {
  vga::BiosSetMode(0x13);  // leaves 11h = 8Eh: protected
  ASSERT_EQ(vga::CrtcRegister(0x11) & 0x80, 0x80);
  // The low byte is the index and the high byte the value: this tries to put 11h into register
  // 01h, which must keep its 4Fh.
  vga::Out16(vga::PORT_CRTC_INDEX, 0x1101);
  vga::Out16(vga::PORT_CRTC_INDEX, 0xFF07);
  vga::Out16(vga::PORT_CRTC_INDEX, 0x5509);  // 09h is not protected
  EXPECT_EQ(vga::CrtcRegister(0x01), 0x4F);
  EXPECT_EQ(vga::CrtcRegister(0x07), 0x1F | 0x10);  // only the line-compare bit gets through
  EXPECT_EQ(vga::CrtcRegister(0x09), 0x55);
  // Writing 0Eh clears bit 7 of register 11h, so the same write to 01h that was dropped above now
  // takes effect.
  vga::Out16(vga::PORT_CRTC_INDEX, 0x0E11);
  vga::Out16(vga::PORT_CRTC_INDEX, 0x1101);
  EXPECT_EQ(vga::CrtcRegister(0x01), 0x11);
  // Index/data reads give back what is there.
  vga::Out8(vga::PORT_CRTC_INDEX, 0x01);
  EXPECT_EQ(vga::In8(vga::PORT_CRTC_DATA), 0x11);
}

TEST_F(CardTest, DacKeepsSixBitsAndAdvancesAfterEachTriple) {
  // Starting at 254 makes the nine bytes fill entries 254, 255 and 0, which covers the wrap of the
  // index.
  vga::Out8(vga::PORT_DAC_WRITE_INDEX, 254);
  // Only the low six bits are kept: 64 becomes 0, 127 and 255 become 63, and 200 becomes 200 - 192
  // = 8.
  const uint8_t values[] = {1, 2, 3, 64, 127, 255, 63, 0, 200};
  for (uint8_t v : values) vga::Out8(vga::PORT_DAC_DATA, v);
  const vga::DacColour e254 = vga::DacEntry(254), e255 = vga::DacEntry(255), e0 = vga::DacEntry(0);
  EXPECT_EQ((std::array<int, 3>{e254.red, e254.green, e254.blue}), (std::array<int, 3>{1, 2, 3}));
  EXPECT_EQ((std::array<int, 3>{e255.red, e255.green, e255.blue}), (std::array<int, 3>{0, 63, 63}));
  EXPECT_EQ((std::array<int, 3>{e0.red, e0.green, e0.blue}), (std::array<int, 3>{63, 0, 8}));
  // Three triples move the index from 254 to 257, which wraps to 1.
  EXPECT_EQ(vga::DacWriteIndex(), 1);
  // Read back through 3C7h/3C9h.
  vga::Out8(vga::PORT_DAC_READ_INDEX, 255);
  EXPECT_EQ(vga::In8(vga::PORT_DAC_DATA), 0);
  EXPECT_EQ(vga::In8(vga::PORT_DAC_DATA), 63);
  EXPECT_EQ(vga::In8(vga::PORT_DAC_DATA), 63);
  // The fourth read shows that the read index also advances after three components and wraps from
  // 255 to 0.
  EXPECT_EQ(vga::In8(vga::PORT_DAC_DATA), 63);  // entry 0 red
}

TEST_F(CardTest, Mode13LoadsTheDefaultPaletteAndTextModeIsNoPicture) {
  // Every entry is set to 33 first, so the zeros expected below can only come from the mode set.
  for (int i = 0; i < 256; ++i) {
    vga::Out8(vga::PORT_DAC_WRITE_INDEX, static_cast<uint8_t>(i));
    for (int c = 0; c < 3; ++c) vga::Out8(vga::PORT_DAC_DATA, 33);
  }
  vga::BiosSetMode(0x13);
  EXPECT_TRUE(vga::GraphicsMode());
  struct Entry {
    int index, red, green, blue;
  };
  // A few entries of the BIOS default palette: the 16 EGA colours, the grey ramp, the end.
  const Entry entries[] = {{0, 0, 0, 0},  {1, 0, 0, 42},    {6, 42, 21, 0}, {15, 63, 63, 63},
                           {16, 0, 0, 0}, {31, 63, 63, 63}, {32, 0, 0, 63}, {255, 0, 0, 0}};
  for (const Entry& e : entries) {
    const vga::DacColour c = vga::DacEntry(e.index);
    EXPECT_EQ((std::array<int, 3>{c.red, c.green, c.blue}),
              (std::array<int, 3>{e.red, e.green, e.blue}))
        << "entry " << e.index;
  }
  vga::BiosSetMode(0x03);
  EXPECT_FALSE(vga::GraphicsMode());
  auto picture = std::make_unique<pc::Picture>();
  // Preset to true, so the scan-out has to clear the flag itself in text mode.
  picture->graphics = true;
  vga::ScanOut(*picture);
  EXPECT_FALSE(picture->graphics);
}

TEST_F(CardTest, BiosFontHalvesAreTheStandardGlyphs) {
  const uint8_t* low = vga::BiosGetFont(0x03);
  const uint8_t* high = vga::BiosGetFont(0x04);
  ASSERT_NE(low, nullptr);
  ASSERT_NE(high, nullptr);
  EXPECT_EQ(vga::BiosGetFont(0x02), nullptr);
  const uint8_t letterA[8] = {0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0x00};
  const uint8_t block[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};  // DBh
  const uint8_t shade[8] = {0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88};  // B0h
  // Eight bytes per glyph, one for each row. The first half starts at character 0, so A is found
  // at 8 * 65 = 520.
  EXPECT_EQ(std::vector<uint8_t>(low + 8 * 'A', low + 8 * 'A' + 8),
            std::vector<uint8_t>(letterA, letterA + 8));
  // The second half starts at character 128, hence the subtraction: DBh is glyph 91 of this table.
  EXPECT_EQ(std::vector<uint8_t>(high + 8 * (0xDB - 128), high + 8 * (0xDB - 128) + 8),
            std::vector<uint8_t>(block, block + 8));
  EXPECT_EQ(std::vector<uint8_t>(high + 8 * (0xB0 - 128), high + 8 * (0xB0 - 128) + 8),
            std::vector<uint8_t>(shade, shade + 8));
}

TEST_F(MachineTest, InputStatusReportsTheRetraceAndResetsTheAttributeFlipFlop) {
  pc::WaitRetraceStart();
  // Bit 3 of the input status is set during the vertical retrace and clear outside it.
  EXPECT_EQ(vga::In8(vga::PORT_INPUT_STATUS_1) & 0x08, 0x08);
  pc::WaitRetraceEnd();
  EXPECT_EQ(vga::In8(vga::PORT_INPUT_STATUS_1) & 0x08, 0x00);

  vga::BiosSetMode(0x13);
  vga::Out8(vga::PORT_ATTRIBUTE, 0x33);  // index; the flip-flop now expects data
  EXPECT_TRUE(vga::AttributeFlipFlopAtData());
  // Read for its side effect only. The attribute port takes index and data in turn, and this read
  // makes the next write an index whatever came before.
  vga::In8(vga::PORT_INPUT_STATUS_1);  // back to index
  EXPECT_FALSE(vga::AttributeFlipFlopAtData());
  vga::Out8(vga::PORT_ATTRIBUTE, 0x33);
  vga::Out8(vga::PORT_ATTRIBUTE, 0x04);
  EXPECT_EQ(vga::PelPanning(), 4);
  // After a data write the flip-flop is back at index by itself.
  vga::Out8(vga::PORT_ATTRIBUTE, 0x33);
  // No status read comes before this pair; it works only because the previous data write put the
  // flip-flop back at index.
  vga::Out8(vga::PORT_ATTRIBUTE, 0x06);
  EXPECT_EQ(vga::PelPanning(), 6);
}

TEST_F(CardTest, ChainFourAddressesPlaneByTheLowBitsAndReadsBackLinearly) {
  vga::BiosSetMode(0x13);
  // The step 997 leaves remainder 1 modulo 4, so successive addresses go through planes 0, 1, 2,
  // 3. For a = 997 the value is 997 % 251 = 244.
  for (uint32_t a = 0; a < 64000; a += 997) vga::WriteMemory(static_cast<uint16_t>(a), a % 251);
  for (uint32_t a = 0; a < 64000; a += 997) {
    ASSERT_EQ(vga::ReadMemory(static_cast<uint16_t>(a)), a % 251) << a;
    // The low two address bits choose the plane and are cleared in the offset: address 997 lies in
    // plane 1 at offset 996.
    EXPECT_EQ(vga::Plane(a & 3, static_cast<uint16_t>(a & ~3u)), a % 251) << a;
  }
}

// The string operations must do exactly what the byte-by-byte accesses do, whatever the map
// mask, bit mask, latches and overlap.
class StringOperationTest : public CardTest {
 protected:
  // Copies all four planes. The byte of plane p at offset a is at index 4 * a + p, the layout Load
  // expects.
  std::vector<uint8_t> Snapshot() { return {vga::Memory(), vga::Memory() + 4 * 65536}; }
  // Restores memory from a snapshot, one plane at a time. Chain-4 must be off, or the address bits
  // would pick the plane. The bit mask is opened first so that no latch bits get in, and both
  // masks stay changed, so Apply has to follow.
  void Load(const std::vector<uint8_t>& bytes) {
    SetBitMask(0xFF);
    for (int p = 0; p < 4; ++p) {
      SetMapMask(static_cast<uint8_t>(1 << p));
      for (uint32_t a = 0; a < 65536; ++a) {
        vga::WriteMemory(static_cast<uint16_t>(a), bytes[4 * a + p]);
      }
    }
  }
  // The registers to start an operation with, and the offset whose bytes fill the latches.
  struct Setup {
    uint8_t mapMask, bitMask, readMap;
    uint16_t latchFrom;
  };
  // Puts the card into a known state after Load. The read fills the latches from the memory just
  // restored, so both runs of a comparison start with the same ones. The fixed order of writes
  // also leaves the same index in the sequencer and graphics ports each time.
  void Apply(const Setup& s) {
    SetBitMask(0xFF);
    vga::ReadMemory(s.latchFrom);
    SetMapMask(s.mapMask);
    SetBitMask(s.bitMask);
    SetReadMap(s.readMap);
  }
};

TEST_F(StringOperationTest, FillAndCopyEqualTheirByteLoops) {
  vga::BiosSetMode(0x13);
  Unchain();
  // The fixed seed repeats the same bytes on each run, so a failure can be reproduced.
  std::mt19937 random(12345);
  std::vector<uint8_t> initial(4 * 65536);
  for (auto& b : initial) b = static_cast<uint8_t>(random());
  const uint8_t masks[] = {0x0F, 0x00, 0x0E};
  const uint8_t bitMasks[] = {0xFF, 0x00, 0x3C};
  struct Range {
    uint16_t destination, source;
    uint32_t count;
  };
  // Overlaps in both directions and wraps past 65535 are included. Copying from 1000 to 1002 reads
  // bytes it has just written and so repeats the first two; a fill of 100 from 65500 ends at
  // offset 63.
  const Range ranges[] = {{1000, 5000, 300},  {5000, 1000, 300}, {1002, 1000, 40},
                          {1000, 1002, 40},   {65500, 10, 100},  {20, 65530, 30},
                          {30000, 30000, 64}, {0, 32000, 32000}};
  for (uint8_t mask : masks) {
    for (uint8_t bitMask : bitMasks) {
      for (const Range& r : ranges) {
        // The read map is drawn once per case and shared by both runs, since it decides which byte
        // each read returns.
        const Setup setup{mask, bitMask, static_cast<uint8_t>(random() & 3), 777};
        SCOPED_TRACE(testing::Message()
                     << "mask " << int(mask) << " bit mask " << int(bitMask) << " dst "
                     << r.destination << " src " << r.source << " n " << r.count);
        Load(initial);
        Apply(setup);
        vga::FillMemory(r.destination, 0x5A, r.count);
        const std::vector<uint8_t> fast = Snapshot();
        const uint8_t fastLatch = vga::Latch(2);
        // Memory and latches are set up again, so that the byte loop does not start from the
        // result of the fast call.
        Load(initial);
        Apply(setup);
        for (uint32_t i = 0; i < r.count; ++i) {
          vga::WriteMemory(static_cast<uint16_t>(r.destination + i), 0x5A);
        }
        ASSERT_TRUE(Snapshot() == fast) << "fill";
        EXPECT_EQ(vga::Latch(2), fastLatch);

        Load(initial);
        Apply(setup);
        vga::CopyMemory(r.destination, r.source, r.count);
        const std::vector<uint8_t> fastCopy = Snapshot();
        const uint8_t fastCopyLatch = vga::Latch(1);
        Load(initial);
        Apply(setup);
        // Ascending order matters: with overlapping ranges a later read sees earlier writes, and
        // the bulk copy must match that.
        for (uint32_t i = 0; i < r.count; ++i) {
          vga::WriteMemory(static_cast<uint16_t>(r.destination + i),
                           vga::ReadMemory(static_cast<uint16_t>(r.source + i)));
        }
        ASSERT_TRUE(Snapshot() == fastCopy) << "copy";
        // Reading loads the latches, so after the copy they hold the last source byte of each
        // plane.
        EXPECT_EQ(vga::Latch(1), fastCopyLatch);
      }
    }
  }
}

// The span, the transparent rows and the addition leave memory, latches and registers as their
// steps do, in every card state: straight to the planes or through the general write.
TEST_F(StringOperationTest, SpanTransparentRowsAndAdditionEqualTheirSteps) {
  // Random bytes around both ends of the window (the cases stay there or wrap through it).
  std::mt19937 random(4242);
  std::vector<uint8_t> initial(4 * 65536, 0);
  for (uint32_t a = 0; a < 65536; ++a) {
    if (a >= 1024 && a < 64512) continue;
    for (int p = 0; p < 4; ++p) initial[4 * a + p] = static_cast<uint8_t>(random());
  }
  struct CardState {
    bool chain4;
    uint8_t mapMask, bitMask, readMap;
  };
  // Covers all planes, single planes, three planes and none, then bit masks that mix in the
  // latches, and finally chain-4, where the address takes part in choosing the plane.
  const CardState states[] = {{false, 0x0F, 0xFF, 0}, {false, 0x04, 0xFF, 2},
                              {false, 0x08, 0xFF, 1}, {false, 0x0B, 0xFF, 3},
                              {false, 0x00, 0xFF, 0}, {false, 0x04, 0x3C, 2},
                              {true, 0x0F, 0xFF, 1},  {true, 0x06, 0x81, 0}};
  // Chain-4 goes off before Load, which needs separate planes, and back on last. Offset 65000 lies
  // in the random part, so the latches get random bytes.
  auto prepare = [&](const CardState& s) {
    Unchain();
    Load(initial);
    Apply({s.mapMask, s.bitMask, s.readMap, 65000});
    if (s.chain4) vga::Out16(vga::PORT_SEQUENCER_INDEX, 0x0E04);
  };
  // Includes the selected sequencer and graphics indices, so an operation that leaves a different
  // index behind fails even when memory agrees.
  auto state = [this] {
    std::vector<int> registers = {
        vga::SequencerRegister(vga::SEQ_MAP_MASK), vga::In8(vga::PORT_SEQUENCER_INDEX),
        vga::In8(vga::PORT_GRAPHICS_INDEX), vga::ReadMap(), vga::BitMask()};
    for (int p = 0; p < 4; ++p) registers.push_back(vga::Latch(p));
    return std::make_pair(Snapshot(), registers);
  };

  struct SpanCase {
    uint16_t left;
    uint8_t leftMask;
    uint16_t right;
    uint8_t rightMask;
  };
  // Left and right are byte offsets, and the masks pick the pixels in the two end bytes. The list
  // has spans within one byte, spans without middle bytes, one that wraps past 65535 and one whose
  // right end lies before its left.
  const SpanCase spans[] = {{100, 0x0E, 110, 0x03}, {100, 0x0C, 100, 0x07},
                            {100, 0x0F, 101, 0x0F}, {200, 0x08, 900, 0x01},
                            {10, 0x05, 20, 0x0A},   {65530, 0x0F, 65535, 0x0F},
                            {65534, 0x0E, 3, 0x07}, {800, 0x0F, 700, 0x0F}};
  // Bitmap bytes with zeros among them; the rows read every stride-th one.
  std::vector<uint8_t> bitmap(400);
  for (auto& b : bitmap) b = random() % 3 == 0 ? 0 : static_cast<uint8_t>(random());
  struct RowCase {
    uint16_t offset;
    uint32_t stride, count;
  };
  // A stride of 4 over 90 pixels reads up to index 356, inside the 400 bitmap bytes. A count of 0
  // must change nothing.
  const RowCase rows[] = {{100, 4, 90}, {65520, 1, 40}, {300, 3, 1}, {500, 2, 0}};
  struct PixelCase {
    uint16_t row;
    uint32_t x, count;
  };
  const PixelCase pixelRows[] = {{100, 3, 37}, {64000, 5, 300}, {300, 0, 8}, {500, 2, 0}};
  struct AddCase {
    uint16_t offset;
    uint32_t count;
  };
  const AddCase additions[] = {{100, 40}, {65530, 12}, {300, 1}, {0, 0}};
  struct AddSpanCase {
    uint16_t row;
    uint32_t x1, x2;
  };
  // Includes spans shorter than four pixels, where some planes have no pixel, and a full row of
  // 320.
  const AddSpanCase addSpans[] = {{100, 3, 40}, {200, 6, 8},     {300, 5, 5},
                                  {400, 2, 3},  {64000, 0, 319}, {500, 4, 14}};

  for (const CardState& s : states) {
    SCOPED_TRACE(testing::Message() << "chain-4 " << s.chain4 << " map mask " << int(s.mapMask)
                                    << " bit mask " << int(s.bitMask));
    for (const SpanCase& c : spans) {
      SCOPED_TRACE(testing::Message() << "span " << c.left << ".." << c.right);
      prepare(s);
      vga::FillSpan(c.left, c.leftMask, c.right, c.rightMask, 0x5A);
      const auto fast = state();
      prepare(s);
      // With both ends in one byte, only planes in both masks are written: 0Ch and 07h leave 04h,
      // plane 2.
      if (c.left == c.right) {
        SetMapMask(c.leftMask & c.rightMask);
        vga::WriteMemory(c.left, 0x5A);
      } else {
        SetMapMask(c.leftMask);
        vga::WriteMemory(c.left, 0x5A);
        // The 16-bit cast makes the length wrap like the addresses. From 65534 to 3 it is 4:
        // offsets 65535, 0, 1 and 2. From 800 to 700 it is 65435, almost the whole window.
        const auto between = static_cast<uint16_t>(c.right - c.left - 1);
        if (between > 0) {
          SetMapMask(0x0F);
          vga::FillMemory(static_cast<uint16_t>(c.left + 1), 0x5A, between);
        }
        SetMapMask(c.rightMask);
        vga::WriteMemory(c.right, 0x5A);
      }
      ASSERT_TRUE(state() == fast);
    }
    for (const RowCase& c : rows) {
      SCOPED_TRACE(testing::Message() << "row at " << c.offset << " n " << c.count);
      prepare(s);
      vga::WriteMemoryTransparent(c.offset, bitmap.data(), c.stride, c.count);
      const auto fast = state();
      prepare(s);
      for (uint32_t k = 0; k < c.count; ++k) {
        const uint8_t v = bitmap[k * c.stride];
        // A zero byte is transparent: its address is passed over and keeps its old contents.
        if (v != 0) vga::WriteMemory(static_cast<uint16_t>(c.offset + k), v);
      }
      ASSERT_TRUE(state() == fast);
    }
    for (const PixelCase& c : pixelRows) {
      SCOPED_TRACE(testing::Message() << "pixels at " << c.row << " x " << c.x << " n " << c.count);
      prepare(s);
      vga::WritePixelsTransparent(c.row, c.x, bitmap.data(), c.count);
      const auto fast = state();
      prepare(s);
      // Saved before the loop because SetMapMask selects index 02h, while the chain-4 states
      // arrive here with index 04h.
      const uint8_t index = vga::In8(vga::PORT_SEQUENCER_INDEX);
      for (uint32_t k = 0; k < c.count; ++k) {
        if (bitmap[k] == 0) continue;
        // Pixel x lies in plane x & 3 at byte x / 4. Starting at x = 3, the first pixel goes to
        // plane 3 and the next to plane 0 one byte further on.
        SetMapMask(static_cast<uint8_t>(1u << ((c.x + k) & 3)));
        vga::WriteMemory(static_cast<uint16_t>(c.row + (c.x + k) / 4), bitmap[k]);
      }
      // The call leaves the map mask and the sequencer index as it found them.
      SetMapMask(s.mapMask);
      // Has to come after SetMapMask, which changes the index again.
      vga::Out8(vga::PORT_SEQUENCER_INDEX, index);
      ASSERT_TRUE(state() == fast);
    }
    for (const AddSpanCase& c : addSpans) {
      SCOPED_TRACE(testing::Message()
                   << "additive span at " << c.row << " x " << c.x1 << ".." << c.x2);
      prepare(s);
      vga::AddSpan(c.row, c.x1, c.x2, 0xC7);
      const auto fast = state();
      prepare(s);
      for (uint32_t plane = 0; plane < 4; ++plane) {
        // The first pixel from x1 on that lies in this plane. For x1 = 6 and plane 1 it is 6 + 3 =
        // 9, past x2 = 8, so that plane is skipped.
        const uint32_t first = c.x1 + (plane + 4 - c.x1 % 4) % 4;
        if (first > c.x2) continue;  // a plane without a pixel is not selected
        SetReadMap(static_cast<uint8_t>(plane));
        // Read map and map mask name the same plane, so each sum returns to the byte it came from.
        // The last plane used stays selected, and the call must leave it so.
        SetMapMask(static_cast<uint8_t>(1u << plane));
        for (uint32_t x = first; x <= c.x2; x += 4) {
          const auto a = static_cast<uint16_t>(c.row + x / 4);
          // The cast keeps the low eight bits, so the sum wraps: 50h + C7h = 117h is stored as
          // 17h.
          vga::WriteMemory(a, static_cast<uint8_t>(vga::ReadMemory(a) + 0xC7));
        }
      }
      ASSERT_TRUE(state() == fast);
    }
    for (const AddCase& c : additions) {
      SCOPED_TRACE(testing::Message() << "addition at " << c.offset << " n " << c.count);
      prepare(s);
      vga::AddMemory(c.offset, 0xC7, c.count);
      const auto fast = state();
      prepare(s);
      for (uint32_t k = 0; k < c.count; ++k) {
        const auto a = static_cast<uint16_t>(c.offset + k);
        // The read map and map mask of the state stay in force here, so the byte read from one
        // plane can go to several: with read map 0 and map mask 0Fh, the sum from plane 0 lands in
        // all four.
        vga::WriteMemory(a, static_cast<uint8_t>(vga::ReadMemory(a) + 0xC7));
      }
      ASSERT_TRUE(state() == fast);
    }
  }
}

}  // namespace
