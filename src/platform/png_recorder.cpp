// The picture dumper: indexed PNG pictures of the scanned-out screen, written with libpng.
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/recorder.h"

namespace pc::detail {

bool WriteIndexedPng(const std::string& path, const pc::Picture& picture) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    const int saved = errno != 0 ? errno : EIO;
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    errno = saved;
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
               static_cast<png_uint_32>(picture.height), 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[256];
  for (int i = 0; i < 256; ++i) {
    palette[i] = {WidenDac(picture.palette[i][0]), WidenDac(picture.palette[i][1]),
                  WidenDac(picture.palette[i][2])};
  }
  png_set_PLTE(png, info, palette, 256);
  png_write_info(png, info);
  for (int y = 0; y < picture.height; ++y) {
    png_write_row(png, const_cast<png_bytep>(picture.pixels + y * picture.width));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  const bool flushed = std::fflush(file) == 0;
  const int saved = errno;
  const bool closed = std::fclose(file) == 0;
  if (!flushed) errno = saved;
  return flushed && closed;
}

bool PngDumper::Open(std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (!fs::is_directory(dir_)) {
    error = "cannot make the frame folder " + dir_ + ": " +
            (ec ? ec.message() : std::string("not a folder"));
    return false;
  }
  if (::access(dir_.c_str(), W_OK | X_OK) != 0) {
    error = "cannot write in the frame folder " + dir_ + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

bool PngDumper::WantsPicture(uint32_t number) const { return InRanges(at_, number); }

bool PngDumper::Picture(uint32_t number, const pc::Picture& picture, std::string& error) {
  if (!picture.graphics) return true;
  char name[32];
  std::snprintf(name, sizeof name, "/%06u.png", number);
  const std::string path = dir_ + name;
  errno = 0;
  if (WriteIndexedPng(path, picture)) return true;
  error = "cannot write the picture " + path + ": " + std::strerror(errno != 0 ? errno : EIO);
  return false;
}

}  // namespace pc::detail
