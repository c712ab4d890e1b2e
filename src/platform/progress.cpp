// SPDX-License-Identifier: MIT
#include "platform/progress.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/host.h"

namespace pc::detail {
namespace {

// Keeps a status line on standard error up to date during a seek or a recording, then names the
// outputs. Start resets all state, so the seek and the expected parts must be given after it.
// Retrace drives the display: it limits redraws by the monotonic clock, takes the estimate from
// ExpectedEnd and has Line format the text. Clear and Finish act on a line still on screen, while
// SayWritten depends on one having been shown at all.
constexpr int64_t NANOS = 1000000000;
// The line appears once the run has gone on this long, and is rewritten this often.
constexpr int64_t SHOW_AFTER_NANOS = NANOS;
constexpr int64_t REDRAW_NANOS = NANOS / 8;
constexpr int BAR_WIDTH = 24;

int64_t Since(const timespec& start) {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  // The nanosecond difference may be negative and still sums correctly: 1.9 s to 2.1 s is
  // 1000000000 - 800000000 = 200000000.
  return static_cast<int64_t>(now.tv_sec - start.tv_sec) * NANOS + (now.tv_nsec - start.tv_nsec);
}

// "2:54.9": minutes, seconds and tenths (rounded down).
std::string MinutesSeconds(double seconds) {
  // Rounding down once, before the split, keeps the fields consistent: 174.96 s is 1749 tenths,
  // shown as 2:54.9.
  const auto tenths = static_cast<long long>(std::floor(seconds * 10.0));
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld.%lld", tenths / 600, tenths / 10 % 60, tenths % 10);
  return text;
}

std::string Size(uintmax_t bytes) {
  char text[32];
  if (bytes >= 1000000) {
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / 1e6);
  } else if (bytes >= 1000) {
    std::snprintf(text, sizeof text, "%.1f kB", static_cast<double>(bytes) / 1e3);
  } else {
    std::snprintf(text, sizeof text, "%llu bytes", static_cast<unsigned long long>(bytes));
  }
  return text;
}

double RetraceSeconds(uint32_t retrace) {
  return static_cast<double>(retrace) * RETRACE_DOTS / DOT_CLOCK_HZ;
}

}  // namespace

void Progress::Start(bool recording, const HostOptions& options) {
  *this = Progress{};
  terminal_ = isatty(STDERR_FILENO) == 1;
  recording_ = recording;
  unattended_ = options.headless;
  holdEscFrom_ = options.holdEscFrom;
  // The latest key byte counts, whatever the order of the input list.
  for (const auto& [retrace, byte] : options.input) lastInput_ = std::max(lastInput_, retrace);
}

void Progress::SeekBegins(char seekPart, uint32_t seekTo) {
  seeking_ = true;
  seekPart_ = seekPart;
  seekTo_ = seekTo;
}

void Progress::PartBegins(char letter, uint32_t retrace) {
  part_ = letter;
  partStart_ = retrace;
}

// Adds usual lengths to the current part's actual start. If B began at 1000 and B and C last 300
// and 200, D is expected at 1500. A part listed before the current one gives 0.
uint32_t Progress::ExpectedStart(char letter) const {
  if (part_ == 0 || parts_.empty()) return 0;
  uint32_t start = partStart_;
  bool counting = false;
  for (const PartLength& part : parts_) {
    if (part.letter == part_) counting = true;
    if (part.letter == letter) return counting ? start : 0;
    if (counting) start += part.retraces;
  }
  return 0;
}

uint32_t Progress::ExpectedEnd() const {
  // A seek to a retrace number takes precedence over one to a part.
  if (seeking_) return seekTo_ != 0 ? seekTo_ : ExpectedStart(seekPart_);
  // ESC held from a retrace ends the part on screen there, and the end part after one frame.
  if (holdEscFrom_ != 0) return holdEscFrom_ + 1;
  if (!unattended_ || parts_.empty()) return 0;
  // Unattended, the end part is left once it has shown for UNATTENDED_END_SECONDS, and not
  // before the last scripted key byte.
  const uint32_t endPartBegins = ExpectedStart(parts_.back().letter);
  if (endPartBegins == 0) return 0;
  const int64_t deadline =
      static_cast<int64_t>(endPartBegins) * RETRACE_DOTS + UNATTENDED_END_SECONDS * DOT_CLOCK_HZ;
  // Rounds up, so a retrace only partly needed to reach the deadline counts whole.
  const auto end = static_cast<uint32_t>((deadline + RETRACE_DOTS - 1) / RETRACE_DOTS);
  return std::max(end, lastInput_ + 1);
}

std::string Progress::Line(const State& s) {
  std::string line = std::string(s.seeking ? "seeking" : "recording") + ": part " +
                     (s.part != 0 ? s.part : '-') + ", " + MinutesSeconds(s.machineTime);
  if (s.endTime > 0) line += " of " + MinutesSeconds(s.endTime);
  char text[96];
  std::snprintf(text, sizeof text, " (retrace %u), %.0fx real time", s.retrace, s.speed);
  line += text;
  if (s.endTime > 0 && s.speed > 0) {
    // A run past its estimate shows 0 s left, not a negative time. With 60 machine seconds to go
    // at 20x, 3 s are left.
    const double left = std::max(0.0, s.endTime - s.machineTime) / s.speed;
    std::snprintf(text, sizeof text, ", %.0f s left", std::ceil(left));
    line += text;
  }
  if (s.seeking && s.seekTo > 0) {
    // Capped at 1 so that the count of dots below cannot go negative. Retrace 300 of 400 gives 18
    // marks, 6 dots and 75%.
    const double done = std::fmin(1.0, static_cast<double>(s.retrace) / s.seekTo);
    const int filled = static_cast<int>(done * BAR_WIDTH);
    line += " [" + std::string(filled, '#') + std::string(BAR_WIDTH - filled, '.') + "] ";
    line += std::to_string(static_cast<int>(done * 100)) + "%";
  }
  return line;
}

std::string Progress::Written(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    uintmax_t files = 0, bytes = 0;
    for (const auto& entry : fs::directory_iterator(path, ec)) {
      // Only regular files directly in the folder count; subfolders are not entered.
      if (!entry.is_regular_file(ec)) continue;
      ++files;
      bytes += entry.file_size(ec);
    }
    return path + " (" + std::to_string(files) + (files == 1 ? " file, " : " files, ") +
           Size(bytes) + ")";
  }
  const uintmax_t bytes = fs::file_size(path, ec);
  // If the size cannot be read, the path stands alone.
  return ec ? path : path + " (" + Size(bytes) + ")";
}

void Progress::Retrace(uint32_t number, double machineTime) {
  if (!Active()) return;
  if (!started_) {
    started_ = true;
    // The delay before the first draw runs from the first active retrace, not from Start.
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
  // At least 1 ns, so the speed never divides by zero.
  const int64_t speedNanos = std::max<int64_t>(Since(speedWall_), 1);
  State state;
  state.seeking = seeking_;
  state.part = part_;
  state.machineTime = machineTime;
  const uint32_t end = ExpectedEnd();
  state.endTime = end != 0 ? RetraceSeconds(end) : 0;
  state.speed = (machineTime - speedMachine_) / (static_cast<double>(speedNanos) / NANOS);
  state.retrace = number;
  state.seekTo = seeking_ ? seekTo_ : 0;
  const std::string line = Line(state);
  // Returns to the line start and erases what a longer earlier text left behind; without a newline
  // the next draw lands on the same row.
  std::fprintf(stderr, "\r%s\033[K", line.c_str());
  std::fflush(stderr);
  drawn_ = true;
  shown_ = true;
}

void Progress::SeekEnded(uint32_t /*retrace*/) {
  seeking_ = false;
  speedFrom_ = false;
  // A recording goes on redrawing the line; otherwise Retrace stops drawing and the seek's last
  // state would linger.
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
  std::fflush(stderr);
  drawn_ = false;
  // Makes Active false, so later Retrace calls draw nothing until the next Start.
  terminal_ = false;
}

void Progress::SayWritten(const std::vector<std::string>& written) {
  // Relies on shown_, which Finish and Clear leave set, unlike drawn_.
  if (!shown_ || !recording_ || written.empty()) return;
  std::string line = "demo: wrote ";
  for (std::size_t i = 0; i < written.size(); ++i)
    line += (i == 0 ? "" : ", ") + Written(written[i]);
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
  shown_ = false;
}

}  // namespace pc::detail
