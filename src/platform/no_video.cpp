// SPDX-License-Identifier: MIT
// The video recorder in a build without FFmpeg (Windows): --video is refused as an option, with
// one line that says so, and the window's video hotkey reports the same.
#include "platform/host.h"
#include "platform/recorder.h"

namespace pc {
namespace {

std::string NoVideo(const std::string& path) {
  return "--video " + path +
         ": this build records no video; --dump-frames and --wav record the pictures and the "
         "sound";
}

}  // namespace

namespace detail {

const char* const WITHOUT_A_WINDOW =
    "record it headless instead ((echo y& echo 2& echo 5& echo 1) | demo.exe --headless --wav "
    "music.wav --dump-frames frames)";

std::unique_ptr<Recorder> MakeVideoWriter(const std::string& path) {
  return std::make_unique<UnavailableRecorder>(NoVideo(path));
}

}  // namespace detail

std::string VideoPathRefusal(const std::string& path) { return NoVideo(path); }

}  // namespace pc
