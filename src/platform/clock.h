// SPDX-License-Identifier: MIT
// The machine clocks a host runs on: the virtual clock (time moves only when the program waits,
// and then jumps there) and the wall clock (a monotonic clock, started at a given machine time so
// that a run can switch from one to the other). Both give the DOS time of day their way. Machine
// time is a count of dot-clock cycles (pc::DOT_CLOCK_HZ) since program start.
#pragma once

#include <cstdint>

#include "platform/pc.h"

namespace pc::detail {

class Clock {
 public:
  virtual ~Clock() = default;
  // Machine time in dot-clock cycles since program start.
  virtual int64_t Now() = 0;
  // Returns once machine time has reached t.
  virtual void SleepUntil(int64_t t) = 0;
  // The DOS time of day.
  virtual TimeOfDay LocalTime() = 0;
  // From now on Now() continues from `start` (a run that switches clocks).
  virtual void Restart(int64_t start) = 0;
};

// Moves only when waited on; the time of day is 00:00:00.00 plus the machine time, so a run is
// the same on every machine and every time.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(int64_t start = 0) : now_(start) {}
  int64_t Now() override { return now_; }
  void SleepUntil(int64_t t) override {
    if (t > now_) now_ = t;
  }
  TimeOfDay LocalTime() override;
  void Restart(int64_t start) override { now_ = start; }

 private:
  int64_t now_;
};

// The operating system's monotonic clock, reading `start` at the moment it is made (or
// restarted); the time of day is the local time. Sleeps end on time: the last stretch of a wait
// is spun.
class WallClock final : public Clock {
 public:
  explicit WallClock(int64_t start = 0) { Restart(start); }
  void Restart(int64_t start) override;
  int64_t Now() override;
  void SleepUntil(int64_t t) override;
  TimeOfDay LocalTime() override;

 private:
  int64_t originNanos_ = 0;  // the monotonic instant of machine time 0
};

// What the operating system gives the clocks (clock_posix.cpp, clock_win32.cpp):
// the local time of day, what the clocks that follow the wall (window, page) tell DOS;
TimeOfDay LocalTimeOfDay();
// a monotonic clock in nanoseconds and a sleep until one of its instants (which may end a little
// late: the wall clock spins the last stretch);
int64_t MonotonicNanos();
void SleepUntilMonotonic(int64_t nanos);
// sleeps of the calling thread that end on time, as far as the system allows (a thread that
// waits for every retrace).
void WakeOnTime();

// Conversions between dot-clock cycles and nanoseconds (25 175 000 / 10^9 = 1007 / 40000),
// rounding toward zero, and the whole units of a given rate in a span of dots (dots >= 0),
// rounding down.
int64_t DotsFromNanos(int64_t nanos);
int64_t NanosFromDots(int64_t dots);
int64_t UnitsIn(int64_t dots, int64_t unitsPerSecond);

}  // namespace pc::detail
