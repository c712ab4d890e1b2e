// SPDX-License-Identifier: MIT
// The clocks' operating-system side on Linux and other POSIX systems.
#include <time.h>
#if defined(__linux__)
#include <sys/prctl.h>
#endif

#include <cerrno>

#include "platform/clock.h"

namespace pc::detail {
namespace {

constexpr int64_t NANOS = 1000000000;

}  // namespace

int64_t MonotonicNanos() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * NANOS + now.tv_nsec;
}

void SleepUntilMonotonic(int64_t nanos) {
  const timespec wake{static_cast<time_t>(nanos / NANOS), static_cast<long>(nanos % NANOS)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &wake, nullptr) == EINTR) {
  }
}

void WakeOnTime() {
#if defined(__linux__)
  // The kernel's default slack of 50 us would make every wake-up late by that much.
  prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
#endif
}

TimeOfDay LocalTimeOfDay() {
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  TimeOfDay t;
  t.hours = static_cast<uint8_t>(local.tm_hour);
  t.minutes = static_cast<uint8_t>(local.tm_min);
  t.seconds = static_cast<uint8_t>(local.tm_sec < 59 ? local.tm_sec : 59);  // no leap second in DOS
  t.hundredths = static_cast<uint8_t>(now.tv_nsec / 10000000L);
  return t;
}

}  // namespace pc::detail
