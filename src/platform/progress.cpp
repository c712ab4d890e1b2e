#include "platform/progress.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pc::detail {
namespace {

constexpr int64_t NANOS = 1000000000;
// The line appears once the run has gone on this long, and is rewritten this often.
constexpr int64_t SHOW_AFTER_NANOS = NANOS;
constexpr int64_t REDRAW_NANOS = NANOS / 8;
constexpr int BAR_WIDTH = 24;

int64_t Since(const timespec& start) {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec - start.tv_sec) * NANOS + (now.tv_nsec - start.tv_nsec);
}

}  // namespace

void Progress::Start(bool recording) {
  *this = Progress{};
  terminal_ = isatty(STDERR_FILENO) == 1;
  recording_ = recording;
}

void Progress::SeekBegins(uint32_t seekTo) {
  seeking_ = true;
  seekTo_ = seekTo;
}

std::string Progress::Line(bool seeking, char part, double machineTime, double speed,
                           uint32_t retrace, uint32_t seekTo) {
  const auto tenths = static_cast<long long>(std::floor(machineTime * 10.0));
  char text[160];
  int n = std::snprintf(text, sizeof text,
                        "%s: part %c, %lld:%02lld.%lld (retrace %u), %.0fx real time",
                        seeking ? "seeking" : "recording", part != 0 ? part : '-', tenths / 600,
                        tenths / 10 % 60, tenths % 10, retrace, speed);
  std::string line(text, n > 0 ? static_cast<std::size_t>(n) : 0);
  if (seeking && seekTo > 0) {
    const double done = std::fmin(1.0, static_cast<double>(retrace) / seekTo);
    const int filled = static_cast<int>(done * BAR_WIDTH);
    line += " [" + std::string(filled, '#') + std::string(BAR_WIDTH - filled, '.') + "] ";
    line += std::to_string(static_cast<int>(done * 100)) + "%";
  }
  return line;
}

void Progress::Retrace(uint32_t number, double machineTime) {
  if (!Active()) return;
  if (!started_) {
    started_ = true;
    clock_gettime(CLOCK_MONOTONIC, &startWall_);
  }
  if (!speedFrom_) {
    // The speed is that of what runs now: a seek, then the recording.
    speedFrom_ = true;
    clock_gettime(CLOCK_MONOTONIC, &speedWall_);
    speedMachine_ = machineTime;
  }
  const int64_t elapsed = Since(startWall_);
  if (elapsed < SHOW_AFTER_NANOS || elapsed - lastDrawNanos_ < REDRAW_NANOS) return;
  lastDrawNanos_ = elapsed;
  const int64_t speedNanos = std::max<int64_t>(Since(speedWall_), 1);
  const double speed = static_cast<double>((machineTime - speedMachine_) /
                                           (static_cast<double>(speedNanos) / NANOS));
  const std::string line = Line(seeking_, part_, machineTime, speed, number, seekTo_);
  std::fprintf(stderr, "\r%s\033[K", line.c_str());
  std::fflush(stderr);
  drawn_ = true;
}

void Progress::SeekEnded(uint32_t /*retrace*/) {
  seeking_ = false;
  speedFrom_ = false;
  if (!recording_) Clear();
}

void Progress::Clear() {
  if (!drawn_) return;
  std::fputs("\r\033[K", stderr);
  std::fflush(stderr);
  drawn_ = false;
}

void Progress::Finish() {
  if (drawn_) std::fputc('\n', stderr);
  drawn_ = false;
  terminal_ = false;
}

}  // namespace pc::detail
