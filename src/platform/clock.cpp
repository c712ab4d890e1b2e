#include "platform/clock.h"

#include <cerrno>
#include <cmath>
#include <cstdint>

namespace pc::detail {
namespace {

constexpr int64_t NANOS = 1000000000;
// The last stretch of a wait is spun rather than slept, so that a retrace starts on time.
constexpr long double SPIN_SECONDS = 0.0003L;

int64_t Nanos(const timespec& t) { return static_cast<int64_t>(t.tv_sec) * NANOS + t.tv_nsec; }

}  // namespace

TimeOfDay VirtualClock::LocalTime() {
  const auto hundredths = static_cast<uint64_t>(std::floor(now_ * 100.0L));
  TimeOfDay t;
  t.hundredths = static_cast<uint8_t>(hundredths % 100);
  t.seconds = static_cast<uint8_t>(hundredths / 100 % 60);
  t.minutes = static_cast<uint8_t>(hundredths / 6000 % 60);
  t.hours = static_cast<uint8_t>(hundredths / 360000 % 24);
  return t;
}

void WallClock::Restart(long double start) {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  const int64_t origin = Nanos(now) - static_cast<int64_t>(std::llround(start * NANOS));
  origin_ = {static_cast<time_t>(origin / NANOS), static_cast<long>(origin % NANOS)};
}

long double WallClock::Now() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long double>(now.tv_sec - origin_.tv_sec) +
         static_cast<long double>(now.tv_nsec - origin_.tv_nsec) * 1e-9L;
}

void WallClock::SleepUntil(long double t) {
  const long double sleepTo = t - SPIN_SECONDS;
  if (Now() < sleepTo) {
    const int64_t until =
        Nanos(origin_) + static_cast<int64_t>(sleepTo * static_cast<long double>(NANOS));
    const timespec wake{static_cast<time_t>(until / NANOS), static_cast<long>(until % NANOS)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &wake, nullptr) == EINTR) {
    }
  }
  while (Now() < t) {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  }
}

TimeOfDay WallClock::LocalTime() {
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
