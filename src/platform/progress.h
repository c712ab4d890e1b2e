// The progress line: while a seek (--start-at) or a headless recording runs for longer than a
// second, one line on standard error, rewritten a few times a second, says where the run is: the
// part, the machine time, the speed against real time and, when the end is known (a seek to a
// retrace), a bar. Nothing at all when standard error is not a terminal.
#pragma once

#include <time.h>

#include <cstdint>
#include <string>

namespace pc::detail {

class Progress {
 public:
  // `recording`: a headless run that records something.
  void Start(bool recording);
  // The run starts unseen; `seekTo`: the retrace the seek ends at (0 when it ends at a part).
  void SeekBegins(uint32_t seekTo);
  void PartBegins(char letter) { part_ = letter; }
  void Retrace(uint32_t number, double machineTime);
  // The seek is over at this retrace; a run that records nothing headless has no more to show.
  void SeekEnded(uint32_t retrace);
  // Something else is about to be written to the terminal: the line makes room.
  void Clear();
  // The run is over: the last state stays on its own line.
  void Finish();

  // The line for the given state (without terminal controls); for tests.
  static std::string Line(bool seeking, char part, double machineTime, double speed,
                          uint32_t retrace, uint32_t seekTo);

 private:
  bool Active() const { return terminal_ && (seeking_ || recording_); }

  bool terminal_ = false;
  bool recording_ = false;
  bool seeking_ = false;
  uint32_t seekTo_ = 0;
  char part_ = 0;
  bool started_ = false;
  timespec startWall_{};
  bool speedFrom_ = false;
  timespec speedWall_{};
  double speedMachine_ = 0;
  int64_t lastDrawNanos_ = 0;
  bool drawn_ = false;
};

}  // namespace pc::detail
