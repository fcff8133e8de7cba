#pragma once
// A deadline counted in timer ticks that survives midnight: it remembers when it was set and how
// many ticks must pass, and counts the ticks elapsed modulo the day, as Timer::WaitTicks does.

#include <cstdint>

#include "host/host.h"

namespace px {

// Ticks from `from` to `to` on the BIOS clock, which goes back to 0 at midnight.
constexpr uint32_t ElapsedTicks(uint32_t from, uint32_t to) {
  if (to >= from) return to - from;
  // A count beyond the day's end (never produced by the clock) counts as one tick.
  return from < kTicksPerDay ? (kTicksPerDay - from) + to : 1;
}

struct TickDeadline {
  uint32_t start = 0;
  uint32_t ticks = 0;

  // "The tick count has passed start + ticks".
  constexpr bool PassedAt(uint32_t now) const { return ElapsedTicks(start, now) > ticks; }
};

}  // namespace px
