// SPDX-License-Identifier: MIT
#include "platform/captures.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/files.h"
#include "platform/host.h"
#include "platform/recorder.h"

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
    char name[32];
    std::snprintf(name, sizeof name, "demo_%04d.", number);
    // With the system's own separator: the name is shown as it is to be found.
    const std::string stem = Utf8Name(std::filesystem::path(FOLDER) / name);
    // Any entry takes its number, a link too (dangling or not): a capture is never written
    // through a link.
    bool taken = false;
    for (const char* kind : KINDS) {
      const auto status = std::filesystem::symlink_status(FilePath(stem + kind), ec);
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

void CaptureScreenshot(const Picture& picture) {
  std::string error;
  const std::string path = NextCapturePath("png", error);
  if (path.empty()) {
    std::fprintf(stderr, "demo: no screenshot: %s\n", error.c_str());
  } else if (!WriteIndexedPng(path, picture)) {
    std::fprintf(stderr, "demo: no screenshot: cannot write %s\n", path.c_str());
  } else {
    std::fprintf(stderr, "demo: saved %s\n", path.c_str());
  }
}

void CaptureRecording::Toggle() {
  std::string error;
  if (recorder_) {
    if (RemoveRecorder(recorder_, error)) {
      std::fprintf(stderr, "demo: saved %s\n", path_.c_str());
    } else {
      std::fprintf(stderr, "demo: %s\n", error.c_str());
    }
    recorder_ = nullptr;
    return;
  }
  if (extension_ == "wav" && !SoundCardOpen()) {
    // A silent run (answered N) has nothing to record: no empty WAV file.
    std::fprintf(stderr, "demo: no sound to record: the demo runs silent (answer Y for music)\n");
    return;
  }
  path_ = NextCapturePath(extension_, error);
  std::unique_ptr<Recorder> recorder;
  if (!path_.empty()) {
    if (extension_ == "wav") {
      recorder = std::make_unique<WavWriter>(path_);
    } else {
      recorder = MakeVideoWriter(path_);
    }
  }
  Recorder* raw = recorder.get();
  if (recorder && AddRecorder(std::move(recorder), error)) {
    recorder_ = raw;
    std::fprintf(stderr, "demo: recording to %s\n", path_.c_str());
  } else {
    std::fprintf(stderr, "demo: no recording: %s\n", error.c_str());
  }
}

void CaptureRecording::RunFinished() {
  if (recorder_) std::fprintf(stderr, "demo: saved %s\n", path_.c_str());
  recorder_ = nullptr;
}

}  // namespace pc::detail
