// SPDX-License-Identifier: MIT
// The clocks' operating-system side on Windows: the performance counter, a high-resolution
// waitable timer for the sleeps (where the system has one; else the timer at the finest period
// the system clock is set to), and the local time.
#include <windows.h>

#include "platform/clock.h"

namespace pc::detail {
namespace {

constexpr int64_t NANOS = 1000000000;
// Waitable timers count in units of 100 ns.
constexpr int64_t NANOS_PER_TIMER_UNIT = 100;

int64_t CounterFrequency() {
  static const int64_t frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<int64_t>(f.QuadPart);
  }();
  return frequency;
}

// One timer per sleeping thread, made on its first sleep and kept until the process ends.
HANDLE ThreadTimer() {
  thread_local HANDLE timer = [] {
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
    constexpr DWORD CREATE_WAITABLE_TIMER_HIGH_RESOLUTION = 0x00000002;
#endif
    HANDLE made = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                         TIMER_ALL_ACCESS);
    if (!made) made = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    return made;
  }();
  return timer;
}

}  // namespace

int64_t MonotonicNanos() {
  LARGE_INTEGER count;
  QueryPerformanceCounter(&count);
  const int64_t c = count.QuadPart;
  const int64_t f = CounterFrequency();
  return c / f * NANOS + c % f * NANOS / f;
}

void SleepUntilMonotonic(int64_t nanos) {
  const int64_t left = nanos - MonotonicNanos();
  if (left <= 0) return;
  const HANDLE timer = ThreadTimer();
  LARGE_INTEGER due;
  due.QuadPart = -(left / NANOS_PER_TIMER_UNIT);  // negative: relative to now
  if (timer && SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE)) {
    WaitForSingleObject(timer, INFINITE);
  } else {
    Sleep(static_cast<DWORD>(left / 1000000));
  }
}

void WakeOnTime() {
  // The system clock's period at 1 ms instead of 15.6 ms, for the timers that are not of high
  // resolution; the system resets it when the process ends.
  timeBeginPeriod(1);
}

TimeOfDay LocalTimeOfDay() {
  SYSTEMTIME local;
  GetLocalTime(&local);
  TimeOfDay t;
  t.hours = static_cast<uint8_t>(local.wHour);
  t.minutes = static_cast<uint8_t>(local.wMinute);
  t.seconds = static_cast<uint8_t>(local.wSecond < 59 ? local.wSecond : 59);
  t.hundredths = static_cast<uint8_t>(local.wMilliseconds / 10);
  return t;
}

}  // namespace pc::detail
