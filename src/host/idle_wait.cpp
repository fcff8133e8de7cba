#include "host/idle_wait.h"

#include <algorithm>

#include "host/tick_clock.h"

namespace px {

int IdleWaitMs(uint64_t since_midnight, std::optional<uint64_t> until_frame_ns) {
  uint64_t wait_ns = NanosecondsUntilNextTick(since_midnight);
  if (until_frame_ns) wait_ns = std::min(wait_ns, *until_frame_ns);
  const uint64_t ms = (wait_ns + 999'999) / 1'000'000;
  // A tick is about 55 ms, so this always fits; the bound keeps a broken clock from waiting long.
  return static_cast<int>(std::clamp<uint64_t>(ms, 1, 100));
}

}  // namespace px
