// SPDX-License-Identifier: MIT
#include "platform/clock.h"

namespace pc::detail {
namespace {

constexpr int64_t NANOS = 1000000000;
// Dots per nanosecond as a fraction in lowest terms.
constexpr int64_t DOTS_PER_NANO_NUMERATOR = 1007;
constexpr int64_t DOTS_PER_NANO_DENOMINATOR = 40000;
static_assert(DOT_CLOCK_HZ * DOTS_PER_NANO_DENOMINATOR == NANOS * DOTS_PER_NANO_NUMERATOR);
// The last stretch of a wait is spun rather than slept, so that a retrace starts on time.
constexpr int64_t SPIN_NANOS = 300000;

// floor(a * b / c) for a >= 0 and b, c > 0, without overflow for b * c < 2^63.
int64_t MultiplyDivide(int64_t a, int64_t b, int64_t c) { return a / c * b + a % c * b / c; }

}  // namespace

int64_t DotsFromNanos(int64_t nanos) {
  if (nanos < 0) return -DotsFromNanos(-nanos);
  return MultiplyDivide(nanos, DOTS_PER_NANO_NUMERATOR, DOTS_PER_NANO_DENOMINATOR);
}

int64_t NanosFromDots(int64_t dots) {
  if (dots < 0) return -NanosFromDots(-dots);
  return MultiplyDivide(dots, DOTS_PER_NANO_DENOMINATOR, DOTS_PER_NANO_NUMERATOR);
}

int64_t UnitsIn(int64_t dots, int64_t unitsPerSecond) {
  return MultiplyDivide(dots, unitsPerSecond, DOT_CLOCK_HZ);
}

TimeOfDay VirtualClock::LocalTime() {
  const auto hundredths = static_cast<uint64_t>(UnitsIn(now_, 100));
  TimeOfDay t;
  t.hundredths = static_cast<uint8_t>(hundredths % 100);
  t.seconds = static_cast<uint8_t>(hundredths / 100 % 60);
  t.minutes = static_cast<uint8_t>(hundredths / 6000 % 60);
  t.hours = static_cast<uint8_t>(hundredths / 360000 % 24);
  return t;
}

void WallClock::Restart(int64_t start) { originNanos_ = MonotonicNanos() - NanosFromDots(start); }

int64_t WallClock::Now() { return DotsFromNanos(MonotonicNanos() - originNanos_); }

void WallClock::SleepUntil(int64_t t) {
  // The first nanosecond at which Now() reaches t.
  const int64_t until = originNanos_ + NanosFromDots(t) + 1;
  const int64_t sleepTo = until - SPIN_NANOS;
  if (MonotonicNanos() < sleepTo) SleepUntilMonotonic(sleepTo);
  while (Now() < t) {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  }
}

TimeOfDay WallClock::LocalTime() { return LocalTimeOfDay(); }

}  // namespace pc::detail
