#include "platform/captures.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace pc::detail {
namespace {

constexpr const char* FOLDER = "captures";
// What the hotkeys write: a screenshot, a sound recording, a video.
constexpr const char* KINDS[] = {"png", "wav", "mkv"};
constexpr int MAX_NUMBER = 9999;

}  // namespace

std::string NextCapturePath(const std::string& extension, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(FOLDER, ec);
  if (ec) {
    error = std::string("cannot make the folder ") + FOLDER + ": " + ec.message();
    return "";
  }
  for (int number = 1; number <= MAX_NUMBER; ++number) {
    char stem[32];
    std::snprintf(stem, sizeof stem, "%s/demo_%04d.", FOLDER, number);
    // Any entry takes its number, a link too (dangling or not): a capture is never written
    // through a link.
    bool taken = false;
    for (const char* kind : KINDS) {
      const auto status = std::filesystem::symlink_status(stem + std::string(kind), ec);
      taken = taken || status.type() != std::filesystem::file_type::not_found;
    }
    if (taken) continue;
    // Made now, new and empty: the capture then writes a file of its own, never one that a
    // link put in its place meanwhile.
    const std::string path = stem + extension;
    std::FILE* file = std::fopen(path.c_str(), "wbx");
    if (!file && errno == EEXIST) continue;
    if (!file) {
      error = "cannot make " + path + ": " + std::strerror(errno);
      return "";
    }
    std::fclose(file);
    return path;
  }
  error = std::string("the folder ") + FOLDER + " has no free capture number left";
  return "";
}

}  // namespace pc::detail
