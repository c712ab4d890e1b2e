// SPDX-License-Identifier: MIT
// The picture dumper: indexed PNG pictures of the scanned-out screen, written with libpng.
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/files.h"
#include "platform/recorder.h"
#include "platform/replaced_files.h"

namespace pc::detail {

namespace {

// Writes the picture into a new file; false with errno set on failure.
bool WritePng(std::FILE* file, const pc::Picture& picture) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports an error by jumping back to this setjmp, so the branch serves a failed set-up
  // and a failure in any png call below. errno is kept across the clean-up, which may change it,
  // and EIO stands in when libpng failed without setting it.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    const int saved = errno != 0 ? errno : EIO;
    png_destroy_write_struct(&png, &info);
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
  // Flushing here brings out a write error still hidden in the buffer, while errno can be read by
  // the caller.
  return std::fflush(file) == 0;
}

}  // namespace

bool WriteIndexedPng(const std::string& path, const pc::Picture& picture) {
  // Written beside its place and then renamed into it: whatever had the name (a link planted
  // there, another output's file) is replaced, never written through, and a write that fails (a
  // full disk) leaves no partial picture behind.
  const std::string part = pc::detail::PartialName(path);
  RemoveFile(part);  // left by a run that was killed
  // The "x" mode refuses a name that exists, which is why the leftover had to be removed first.
  std::FILE* file = OpenFile(part, "wbx");
  if (!file) return false;
  errno = 0;
  bool written = WritePng(file, picture);
  int saved = errno;
  // fclose stands first so that the file is closed even when writing failed; a failed close also
  // counts as a failed write.
  written = std::fclose(file) == 0 && written;
  if (written && RenameReplacing(part, path)) return true;
  // The reason from the write wins; a failed close or rename is looked up only when the write left
  // none. It is set again after RemoveFile, which may overwrite errno.
  if (saved == 0) saved = errno != 0 ? errno : EIO;
  RemoveFile(part);
  errno = saved;
  return false;
}

bool PngDumper::Open(std::string& error) {
  namespace fs = std::filesystem;
  std::error_code made, looked;
  fs::create_directories(FilePath(dir_), made);
  // The folder's presence decides, not the result of creating it, so one that already exists is
  // accepted.
  if (!fs::is_directory(FilePath(dir_), looked)) {
    const std::error_code& why = made ? made : looked;
    error = "cannot make the frame folder " + dir_ + ": " +
            (why ? why.message() : std::string("not a folder"));
    return false;
  }
  if (!FolderWritable(dir_)) {
    error = "cannot write in the frame folder " + dir_ + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

bool PngDumper::WantsPicture(uint32_t number) const { return InRanges(at_, number); }

// Looks for the file among the folder's present entries, counting only names that Picture would
// form for a wanted retrace.
bool PngDumper::WouldReplace(const FileIdentity& file) const {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (fs::directory_iterator it(FilePath(dir_), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = Utf8Name(it->path().filename());
    constexpr std::size_t EXTENSION = 4;  // ".png"
    // Six digits is the least that %06u prints and ten the most a 32-bit number needs, so stoull
    // below cannot overflow.
    if (name.size() < 6 + EXTENSION || name.size() > 10 + EXTENSION ||
        name.compare(name.size() - EXTENSION, EXTENSION, ".png") != 0) {
      continue;
    }
    const std::string digits = name.substr(0, name.size() - EXTENSION);
    if (digits.find_first_not_of("0123456789") != std::string::npos) continue;
    const unsigned long long number = std::stoull(digits);
    if (number == 0 || number > UINT32_MAX) continue;
    char expected[16];
    std::snprintf(expected, sizeof expected, "%06llu", number);
    // Formatting the number again rejects needless padding: 0000012 reads as 12, which Picture
    // would name 000012, so that file is not one it replaces.
    if (digits != expected || !WantsPicture(static_cast<uint32_t>(number))) continue;
    if (IdentityOfName(Utf8Name(it->path())) == file) return true;
  }
  return false;
}

bool PngDumper::Picture(uint32_t number, const pc::Picture& picture, std::string& error) {
  // Text mode counts as success without a file; since names carry the retrace number, the sequence
  // simply has a gap there.
  if (!picture.graphics) return true;
  char name[32];
  std::snprintf(name, sizeof name, "%06u.png", number);
  const std::string path = Utf8Name(FilePath(dir_) / name);
  errno = 0;
  if (WriteIndexedPng(path, picture)) return true;
  error = "cannot write the picture " + path + ": " + std::strerror(errno != 0 ? errno : EIO);
  return false;
}

std::unique_ptr<Recorder> MakePngDumper(const std::string& dir, const RetraceRanges& at) {
  return std::make_unique<PngDumper>(dir, at);
}

}  // namespace pc::detail
