#pragma once
// The BIOS timer tick count as a pure function of time: the PC timer chip runs at 1193182 Hz and
// the BIOS counts one tick every 65536 of its cycles (about 18.2 a second), from midnight, going
// back to 0 when the count reaches kTicksPerDay.

#include <cstdint>

#include "host/host.h"

namespace px {

inline constexpr uint64_t kTimerInputHz = 1193182;
inline constexpr uint64_t kTimerDivisor = 65536;
inline constexpr uint64_t kNanosecondsPerSecond = 1000000000;
inline constexpr uint64_t kNanosecondsPerDay = 86400 * kNanosecondsPerSecond;

// Whole ticks in a span of time.
uint64_t TicksInNanoseconds(uint64_t nanoseconds);

// The tick count at `since_midnight` nanoseconds after midnight of the day the clock started
// (later days run on past kNanosecondsPerDay); it wraps to 0 at kTicksPerDay.
uint32_t TickCountAt(uint64_t since_midnight);

// How long until the tick count next changes, from `since_midnight`; always at least 1.
uint64_t NanosecondsUntilNextTick(uint64_t since_midnight);

// A clock that reads local time once, at its start, and then runs on a monotonic clock, so that
// changes of the system time never make the count jump.
class TickClock {
 public:
  TickClock();
  // Nanoseconds since the midnight before the clock started.
  uint64_t SinceMidnight() const;
  uint32_t Ticks() const { return TickCountAt(SinceMidnight()); }

 private:
  int64_t m_start_steady_ns;  // the monotonic clock's reading at the start
  uint64_t m_start_since_midnight;
};

// The local hour and minute now.
TimeOfDay LocalTimeOfDay();

}  // namespace px
