// SPDX-License-Identifier: MIT
// Makes the VGA BIOS table assets from their text form:
//   assets/vga_palette.bin   768 bytes: the default 256-colour palette, red green blue per entry
//                            (6-bit DAC values), entry 0 first
//   assets/vga_font8x8.bin  2048 bytes: the 8 x 8 character set, 8 rows per character (top row
//                            first, bit 7 the leftmost pixel), character 00h first
//
// Usage: convert_vga_tables PALETTE_TXT FONT_TXT PALETTE_BIN FONT_BIN
// The text files (tools/data/) have '#' comment lines and one entry a line:
//   palette: "index red green blue" in decimal; font: "code row0 .. row7" in hex.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool Fail(const std::string& message) {
  std::cerr << "convert_vga_tables: " << message << "\n";
  return false;
}

// Reads the data lines of a table: every line that is not empty and not a '#' comment.
bool ReadLines(const char* path, std::vector<std::string>& lines) {
  std::ifstream in(path);
  if (!in) return Fail(std::string("cannot read ") + path);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    lines.push_back(line);
  }
  return true;
}

bool ConvertPalette(const char* path, std::vector<unsigned char>& out) {
  std::vector<std::string> lines;
  if (!ReadLines(path, lines)) return false;
  out.assign(768, 0);
  std::vector<bool> seen(256, false);
  for (const std::string& line : lines) {
    std::istringstream fields(line);
    int index, red, green, blue;
    if (!(fields >> index >> red >> green >> blue)) return Fail("bad palette line: " + line);
    if (index < 0 || index > 255 || seen[index]) return Fail("bad palette index: " + line);
    for (int v : {red, green, blue}) {
      if (v < 0 || v > 63) return Fail("palette value out of 0..63: " + line);
    }
    seen[index] = true;
    out[3 * index] = static_cast<unsigned char>(red);
    out[3 * index + 1] = static_cast<unsigned char>(green);
    out[3 * index + 2] = static_cast<unsigned char>(blue);
  }
  for (int i = 0; i < 256; ++i) {
    if (!seen[i]) return Fail("palette entry missing: " + std::to_string(i));
  }
  return true;
}

bool ConvertFont(const char* path, std::vector<unsigned char>& out) {
  std::vector<std::string> lines;
  if (!ReadLines(path, lines)) return false;
  out.assign(2048, 0);
  std::vector<bool> seen(256, false);
  for (const std::string& line : lines) {
    std::istringstream fields(line);
    unsigned code;
    if (!(fields >> std::hex >> code) || code > 255 || seen[code]) {
      return Fail("bad font line: " + line);
    }
    for (int row = 0; row < 8; ++row) {
      unsigned bits;
      if (!(fields >> std::hex >> bits) || bits > 255) return Fail("bad font row: " + line);
      out[8 * code + row] = static_cast<unsigned char>(bits);
    }
    seen[code] = true;
  }
  for (int i = 0; i < 256; ++i) {
    if (!seen[i]) return Fail("font character missing: " + std::to_string(i));
  }
  return true;
}

bool Write(const char* path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) return Fail(std::string("cannot write ") + path);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: convert_vga_tables PALETTE_TXT FONT_TXT PALETTE_BIN FONT_BIN\n";
    return 2;
  }
  std::vector<unsigned char> palette, font;
  if (!ConvertPalette(argv[1], palette) || !ConvertFont(argv[2], font)) return 1;
  if (!Write(argv[3], palette) || !Write(argv[4], font)) return 1;
  return 0;
}
