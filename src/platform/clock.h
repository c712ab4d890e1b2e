// The machine clocks a host runs on: the virtual clock (time moves only when the program waits,
// and then jumps there) and the wall clock (a monotonic clock, started at a given machine time so
// that a run can switch from one to the other). Both give the DOS time of day their way.
#pragma once

#include <time.h>

#include "platform/pc.h"

namespace pc::detail {

class Clock {
 public:
  virtual ~Clock() = default;
  // Machine time in seconds since program start.
  virtual long double Now() = 0;
  // Returns once machine time has reached t.
  virtual void SleepUntil(long double t) = 0;
  // The DOS time of day.
  virtual TimeOfDay LocalTime() = 0;
  // From now on Now() continues from `start` (a run that switches clocks).
  virtual void Restart(long double start) = 0;
};

// Moves only when waited on; the time of day is 00:00:00.00 plus the machine time, so a run is
// the same on every machine and every time.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(long double start = 0.0L) : now_(start) {}
  long double Now() override { return now_; }
  void SleepUntil(long double t) override {
    if (t > now_) now_ = t;
  }
  TimeOfDay LocalTime() override;
  void Restart(long double start) override { now_ = start; }

 private:
  long double now_;
};

// CLOCK_MONOTONIC, reading `start` at the moment it is made (or restarted); the time of day is
// the local time. Sleeps end on time: the last stretch of a wait is spun.
class WallClock final : public Clock {
 public:
  explicit WallClock(long double start = 0.0L) { Restart(start); }
  void Restart(long double start) override;
  long double Now() override;
  void SleepUntil(long double t) override;
  TimeOfDay LocalTime() override;

 private:
  timespec origin_{};  // the monotonic instant of machine time 0
};

}  // namespace pc::detail
