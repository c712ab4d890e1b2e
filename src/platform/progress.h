// SPDX-License-Identifier: MIT
// The progress line: while a seek (--start-at) or a headless recording runs for longer than a
// second, one line on standard error, rewritten a few times a second, says where the run is: the
// part, the machine time out of the run's expected length, the speed against real time and the
// time left; a seek with a known end has a bar. At the end one line names the files written and
// their sizes. Nothing at all when standard error is not a terminal.
#pragma once

#include <time.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pc.h"

namespace pc::detail {

class Progress {
 public:
  // `recording`: a headless run that records something. The options say what ends the run
  // early (--hold-esc-from, the last --input byte) and whether it is left unattended (headless).
  void Start(bool recording, const HostOptions& options);
  // The run starts unseen until retrace `seekTo`, or until part `seekPart` begins.
  void SeekBegins(char seekPart, uint32_t seekTo);
  // The parts in running order with their usual lengths, for the expected end.
  void ExpectParts(const std::vector<PartLength>& parts) { parts_ = parts; }
  void PartBegins(char letter, uint32_t retrace);
  void Retrace(uint32_t number, double machineTime);
  // The seek is over at this retrace; a run that records nothing headless has no more to show.
  void SeekEnded(uint32_t retrace);
  // Something else is about to be written to the terminal: the line makes room.
  void Clear();
  // The run is over: the last state stays on its own line.
  void Finish();
  // Once the outputs are closed: if the line was shown for a recording, one more line names
  // the files (or folders) written, with their sizes.
  void SayWritten(const std::vector<std::string>& written);

  // What the line shows.
  struct State {
    bool seeking = false;
    char part = 0;
    double machineTime = 0;  // seconds
    double endTime = 0;      // the expected end in machine seconds; 0: not known
    double speed = 0;        // machine seconds per real second
    uint32_t retrace = 0;
    uint32_t seekTo = 0;  // a seek's end retrace, for the bar; 0: none
  };
  // The line for the given state (without terminal controls); for tests.
  static std::string Line(const State& state);
  // "music.wav (4.1 MB)", "frames (120 files, 3.4 MB)"; for tests.
  static std::string Written(const std::string& path);

  // The retrace the run (or, while seeking, the seek) is expected to end at; 0 when not known.
  uint32_t ExpectedEnd() const;

 private:
  bool Active() const { return terminal_ && (seeking_ || recording_); }
  // The retrace part `letter` is expected to begin at (0: not known).
  uint32_t ExpectedStart(char letter) const;

  bool terminal_ = false;
  bool recording_ = false;
  bool seeking_ = false;
  bool unattended_ = false;
  uint32_t holdEscFrom_ = 0;
  uint32_t lastInput_ = 0;
  char seekPart_ = 0;
  uint32_t seekTo_ = 0;
  std::vector<PartLength> parts_;
  char part_ = 0;
  uint32_t partStart_ = 0;
  bool started_ = false;
  timespec startWall_{};
  bool speedFrom_ = false;
  timespec speedWall_{};
  double speedMachine_ = 0;
  int64_t lastDrawNanos_ = 0;
  bool drawn_ = false;
  bool shown_ = false;  // the line was drawn at least once
};

}  // namespace pc::detail
