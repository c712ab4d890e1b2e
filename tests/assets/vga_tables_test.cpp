// SPDX-License-Identifier: MIT
// The VGA BIOS table assets are what tools/convert_vga_tables makes of tools/data, byte for byte,
// and what the model hands out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "modex/vga.h"
#include "test_support.h"

namespace {

using testing_support::ReadFile;
using testing_support::TempDir;

// Runs the converter through the shell into a temporary directory, then compares its two outputs
// with the committed files and with the bytes behind the model's pointers. The second test gives
// it a bad palette and expects a nonzero exit.
TEST(VgaAssets, ConverterStillMakesTheAssetsByteForByte) {
  TempDir dir;
  const std::string source = DEMO_SOURCE_DIR;
  const std::string command = std::string(DEMO_TOOLS_DIR) + "/convert_vga_tables " + source +
                              "/tools/data/vga-default-palette.txt " + source +
                              "/tools/data/vga-8x8-font.txt " + (dir / "palette.bin") + " " +
                              (dir / "font.bin");
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const auto palette = ReadFile(dir / "palette.bin");
  const auto font = ReadFile(dir / "font.bin");
  // 256 colours of 3 bytes and 256 characters of 8 rows. The fatal size checks also stop two empty
  // results from passing as equal.
  ASSERT_EQ(palette.size(), 768u);
  ASSERT_EQ(font.size(), 2048u);
  EXPECT_TRUE(palette == ReadFile(source + "/assets/vga_palette.bin"));
  EXPECT_TRUE(font == ReadFile(source + "/assets/vga_font8x8.bin"));
  // The embedded copies are the same bytes.
  ASSERT_NE(vga::DefaultPalette(), nullptr);
  ASSERT_NE(vga::Font8x8(), nullptr);
  // The pointers carry no length, so the sizes checked above are repeated here as the extent to
  // read.
  EXPECT_TRUE(std::vector<unsigned char>(vga::DefaultPalette(), vga::DefaultPalette() + 768) ==
              palette);
  EXPECT_TRUE(std::vector<unsigned char>(vga::Font8x8(), vga::Font8x8() + 2048) == font);
}

TEST(VgaAssets, ConverterRejectsAnIncompleteTable) {
  TempDir dir;
  // Only two of the 256 entries are present. The font argument is the real table, so the palette
  // is the one input that is incomplete.
  testing_support::WriteText(dir / "palette.txt", "# short\n0 0 0 0\n1 0 0 42\n");
  const std::string source = DEMO_SOURCE_DIR;
  const std::string command =
      std::string(DEMO_TOOLS_DIR) + "/convert_vga_tables " + (dir / "palette.txt") + " " + source +
      "/tools/data/vga-8x8-font.txt " + (dir / "p.bin") + " " + (dir / "f.bin") + " 2>/dev/null";
  EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
