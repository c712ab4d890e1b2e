// SPDX-License-Identifier: MIT
// The video writer's loader: the writer (video_writer.cpp, FFmpeg behind it) is the shared object
// libdemo_video.so beside the executable, loaded only when a run records a video, so that
// FFmpeg's many libraries are not loaded at every start.
#include <dlfcn.h>
#include <unistd.h>

#include "platform/host.h"
#include "platform/recorder.h"
#include "platform/video_writer.h"

namespace pc {
namespace detail {

const char* const WITHOUT_A_WINDOW =
    "record it headless instead (printf 'y\\n2\\n5\\n1\\n' | build/demo --headless --video "
    "demo.mp4) or run it on a virtual display (xvfb-run -a build/demo)";
namespace {

constexpr const char* VIDEO_WRITER_LIBRARY = "libdemo_video.so";

}  // namespace

// The video writer from its shared object beside the executable (or on the library path). The
// object stays loaded until the process ends, so the writer's code outlives every writer.
std::unique_ptr<Recorder> MakeVideoWriter(const std::string& path) {
  std::string reason = "--video " + path + ": cannot load the video writer";
  void* library = nullptr;
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length > 0) {
    std::string beside(self, static_cast<std::size_t>(length));
    beside = beside.substr(0, beside.find_last_of('/') + 1) + VIDEO_WRITER_LIBRARY;
    library = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  if (!library) library = dlopen(VIDEO_WRITER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* why = dlerror();
    return std::make_unique<UnavailableRecorder>(reason + (why ? std::string(": ") + why : ""));
  }
  const auto make = reinterpret_cast<DemoNewVideoWriterFn>(dlsym(library, "DemoNewVideoWriter"));
  if (!make) return std::make_unique<UnavailableRecorder>(reason + ": no entry point");
  return std::unique_ptr<Recorder>(make(path.c_str()));
}

}  // namespace detail

std::string VideoPathRefusal(const std::string& path) { return detail::VideoWriter::Refusal(path); }

}  // namespace pc
