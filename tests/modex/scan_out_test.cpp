// SPDX-License-Identifier: MIT
// The scan-out: visible size from the CRTC timing, start address, pel panning, row offset,
// line doubling and the DAC, in the unchained modes and in mode 13h.
#include <memory>

#include "modex_test_support.h"

namespace {

using modex_test::CardTest;
using modex_test::MachineTest;
using modex_test::PagePixel;
using modex_test::PokePixel;

uint8_t Pattern(int x, int y) { return static_cast<uint8_t>(x * 7 + y * 13 + (x >> 3)); }

void FillPattern(int page) {
  const int width = modex::modeX.bytesPerRow * 4;
  for (int y = 0; y < modex::modeX.virtualHeight; ++y) {
    for (int x = 0; x < width; ++x) PokePixel(page, x, y, Pattern(x, y));
  }
}

std::unique_ptr<pc::Picture> Scan() {
  auto picture = std::make_unique<pc::Picture>();
  vga::ScanOut(*picture);
  return picture;
}

struct WindowCase {
  int16_t mode, width, height, pages;
  int16_t page, x, y;
  int pictureWidth, pictureHeight;
};

TEST_F(MachineTest, ScanOutShowsTheWindowOfTheDisplayPage) {
  const WindowCase cases[] = {
      {0, 520, 208, 2, 1, 101, 5, 320, 200},  // 200-line mode, window and panning 1
      {0, 520, 208, 2, 0, 0, 0, 320, 200},
      {1, 336, 400, 1, 0, 7, 0, 320, 400},  // 400-line mode, panning 3
      {1, 320, 400, 2, 1, 0, 0, 320, 400},
      {2, 368, 220, 2, 1, 6, 20, 360, 200},  // 360 wide
      {4, 320, 250, 3, 2, 0, 10, 320, 240},  // 480-line timing, doubled
      {5, 328, 480, 1, 0, 2, 0, 320, 480},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "mode " << c.mode << " window " << c.page << " at " << c.x << "," << c.y);
    ASSERT_TRUE(modex::SetModeXEx(c.mode, c.width, c.height, c.pages));
    FillPattern(c.page);
    modex::SetWindow(c.page, c.x, c.y);
    const auto picture = Scan();
    ASSERT_TRUE(picture->graphics);
    ASSERT_EQ(picture->width, c.pictureWidth);
    ASSERT_EQ(picture->height, c.pictureHeight);
    int wrong = 0;
    for (int y = 0; y < picture->height; ++y) {
      for (int x = 0; x < picture->width; ++x) {
        if (picture->pixels[y * picture->width + x] != Pattern(c.x + x, c.y + y)) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(MachineTest, PanningAloneShiftsThePicture) {
  ASSERT_TRUE(modex::SetModeXEx(0, 320, 200, 2));
  FillPattern(0);
  FillPattern(1);
  modex::SetWindow(1, 0, 0);
  // Panning written directly, start address unchanged: the picture moves left by 2 pixels.
  vga::In8(vga::PORT_INPUT_STATUS_1);
  vga::Out8(vga::PORT_ATTRIBUTE, 0x33);
  vga::Out8(vga::PORT_ATTRIBUTE, 0x04);
  const auto picture = Scan();
  EXPECT_EQ(picture->pixels[0], Pattern(2, 0));
  EXPECT_EQ(picture->pixels[317], Pattern(319, 0));
  // Beyond the page row the next row's bytes follow, as on the card.
  EXPECT_EQ(picture->pixels[318], Pattern(0, 1));
  EXPECT_EQ(picture->pixels[5 * 320 + 10], Pattern(12, 5));
}

TEST_F(CardTest, ScanOutCarriesTheDac) {
  ASSERT_TRUE(modex::SetModeXEx(0, 320, 200, 2));
  modex::SetPaletteEntry(200, 10, 20, 30);
  modex::SetPaletteEntry(201, 70, 0, 0);
  const auto picture = Scan();
  EXPECT_EQ(picture->palette[200][0], 10);
  EXPECT_EQ(picture->palette[200][1], 20);
  EXPECT_EQ(picture->palette[200][2], 30);
  EXPECT_EQ(picture->palette[201][0], 6);
  EXPECT_EQ(picture->palette[1][2], 42);
}

TEST_F(CardTest, Mode13ScansOutLinearly) {
  vga::BiosSetMode(0x13);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x)
      vga::WriteMemory(static_cast<uint16_t>(y * 320 + x), Pattern(x, y));
  }
  const auto picture = Scan();
  ASSERT_TRUE(picture->graphics);
  ASSERT_EQ(picture->width, 320);
  ASSERT_EQ(picture->height, 200);
  int wrong = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) wrong += picture->pixels[y * 320 + x] != Pattern(x, y);
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(CardTest, StartAddressWrapsInsideTheWindow) {
  ASSERT_TRUE(modex::SetModeXEx(0, 320, 200, 4));
  FillPattern(3);  // 48000..63999
  modex::modeX.activePage = 0;
  for (int x = 0; x < 320; ++x) PokePixel(0, x, 0, static_cast<uint8_t>(x + 1));
  // Start at page 3 row 100: rows 100..199 of page 3, then 64000..65535 (zero), then page 0.
  vga::Out16(vga::PORT_CRTC_INDEX, static_cast<uint16_t>(0x0C | ((56000 >> 8) << 8)));
  vga::Out16(vga::PORT_CRTC_INDEX, static_cast<uint16_t>(0x0D | ((56000 & 0xFF) << 8)));
  const auto picture = Scan();
  EXPECT_EQ(picture->pixels[0], Pattern(0, 100));
  EXPECT_EQ(picture->pixels[99 * 320 + 319], Pattern(319, 199));
  EXPECT_EQ(picture->pixels[100 * 320], 0);
  // Row 119 of the picture starts 16 bytes (64 pixels) before the end of the window.
  EXPECT_EQ(picture->pixels[119 * 320 + 64], PagePixel(0, 0, 0));
  EXPECT_EQ(picture->pixels[119 * 320 + 64], 1);
}

}  // namespace
