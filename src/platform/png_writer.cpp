// Indexed PNG pictures of the scanned-out screen, written with libpng.
#include <png.h>

#include <cstdio>

#include "platform/host.h"

namespace pc::detail {

// Saves a scanned-out screen as an 8-bit palette PNG, with the row data passed to libpng
// unchanged. DumpPicture lets graphics-mode pictures through, asks WantDump whether the retrace is
// selected, and builds the file name for the writer.
bool WriteIndexedPng(const std::string& path, const Picture& picture) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // A libpng error in the calls below jumps back here with a nonzero value, so this branch also
  // cleans up after a failed write. The null tests come first because png_jmpbuf needs a valid
  // png.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color palette[256];
  for (int i = 0; i < 256; ++i) {
    // 6-bit DAC values widened to 8 bits so that 63 becomes 255.
    auto widen = [](uint8_t v) { return static_cast<png_byte>((v << 2) | (v >> 4)); };
    palette[i] = {widen(picture.palette[i][0]), widen(picture.palette[i][1]), widen(picture.palette[i][2])};
  }
  png_set_PLTE(png, info, palette, 256);
  png_write_info(png, info);
  for (int y = 0; y < picture.height; ++y) {
    png_write_row(png, const_cast<png_bytep>(picture.pixels + y * picture.width));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes the last buffered bytes, so a full disk may show up only here.
  return std::fclose(file) == 0;
}

bool WantDump(const HostOptions& options, uint32_t number) {
  if (options.dumpDir.empty()) return false;
  if (options.dumpAt.empty()) return true;
  for (const auto& [first, last] : options.dumpAt) {
    // Both ends of a range count: 10 to 12 selects three retraces.
    if (number >= first && number <= last) return true;
  }
  return false;
}

void DumpPicture(const HostOptions& options, uint32_t number, const Picture& picture) {
  if (!picture.graphics || !WantDump(options, number)) return;
  char name[32];
  // Retrace 42 gives "/000042.png".
  std::snprintf(name, sizeof name, "/%06u.png", number);
  WriteIndexedPng(options.dumpDir + name, picture);
}

}  // namespace pc::detail
