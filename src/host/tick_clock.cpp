#include "host/tick_clock.h"

#include <chrono>
#include <ctime>

namespace px {
namespace {

int64_t SteadyNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The time since the last local midnight, from the wall clock.
uint64_t LocalNanosecondsSinceMidnight() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return 0;
  const auto whole_second = std::chrono::system_clock::from_time_t(seconds);
  int64_t fraction =
      std::chrono::duration_cast<std::chrono::nanoseconds>(now - whole_second).count();
  if (fraction < 0 || fraction >= static_cast<int64_t>(kNanosecondsPerSecond)) fraction = 0;
  const uint64_t second_of_day =
      static_cast<uint64_t>(local.tm_hour) * 3600 + local.tm_min * 60 + local.tm_sec;
  // A leap second (tm_sec 60) must not run past the end of the day.
  const uint64_t since_midnight = second_of_day * kNanosecondsPerSecond + fraction;
  return since_midnight < kNanosecondsPerDay ? since_midnight : kNanosecondsPerDay - 1;
}

}  // namespace

uint64_t TicksInNanoseconds(uint64_t nanoseconds) {
  // 128 bits: nanoseconds times the timer rate outgrows 64 bits after about four hours.
  const unsigned __int128 cycles = static_cast<unsigned __int128>(nanoseconds) * kTimerInputHz;
  return static_cast<uint64_t>(
      cycles / (static_cast<unsigned __int128>(kTimerDivisor) * kNanosecondsPerSecond));
}

uint32_t TickCountAt(uint64_t since_midnight) {
  return static_cast<uint32_t>(TicksInNanoseconds(since_midnight) % kTicksPerDay);
}

uint64_t NanosecondsUntilNextTick(uint64_t since_midnight) {
  // The next tick starts at the first nanosecond t with t * rate >= (ticks + 1) * divisor * 1e9.
  const unsigned __int128 per_second =
      static_cast<unsigned __int128>(kTimerDivisor) * kNanosecondsPerSecond;
  const unsigned __int128 next_tick = TicksInNanoseconds(since_midnight) + 1;
  const unsigned __int128 start = (next_tick * per_second + kTimerInputHz - 1) / kTimerInputHz;
  return static_cast<uint64_t>(start - since_midnight);
}

TickClock::TickClock()
    : m_start_steady_ns(SteadyNanoseconds()),
      m_start_since_midnight(LocalNanosecondsSinceMidnight()) {}

uint64_t TickClock::SinceMidnight() const {
  const int64_t elapsed = SteadyNanoseconds() - m_start_steady_ns;
  return m_start_since_midnight + static_cast<uint64_t>(elapsed > 0 ? elapsed : 0);
}

TimeOfDay LocalTimeOfDay() {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return {};
  return {static_cast<uint8_t>(local.tm_hour), static_cast<uint8_t>(local.tm_min)};
}

}  // namespace px
