#include "host/idle_wait.h"

#include <gtest/gtest.h>

#include "host/tick_clock.h"

namespace px {
namespace {

constexpr uint64_t kMs = 1'000'000;

// A tick lasts 65536 / 1193182 s, about 54.93 ms.
TEST(IdleWaitMs, UntilTheTickChangesOrAHeldBackFrameIsDue) {
  const uint64_t second_tick = NanosecondsUntilNextTick(0);  // where tick 1 begins
  ASSERT_EQ(second_tick, 54'925'402u);
  struct Case {
    const char* what;
    uint64_t since_midnight;
    std::optional<uint64_t> until_frame_ns;
    int expected_ms;
  };
  const Case cases[] = {
      {"a whole tick ahead, rounded up", 0, std::nullopt, 55},
      {"half a tick ahead", second_tick / 2, std::nullopt, 28},
      {"a nanosecond before the tick", second_tick - 1, std::nullopt, 1},
      {"exactly at a tick: the next one", second_tick, std::nullopt, 55},
      {"a frame due sooner", 0, 5 * kMs + 1, 6},
      {"a frame due now", 0, 0, 1},
      {"a frame due after the tick", second_tick - 3 * kMs, 16 * kMs, 3},
      {"ten ms into tick 1000", 54'925'401'155ull + 10 * kMs, std::nullopt, 45},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IdleWaitMs(c.since_midnight, c.until_frame_ns), c.expected_ms) << c.what;
  }
}

// The wait never ends before the tick it waits for: the count read after it has moved on.
TEST(IdleWaitMs, EndsAtOrJustAfterTheTickChange) {
  for (uint64_t t = 0; t < 3 * NanosecondsUntilNextTick(0); t += 777'777) {
    const int ms = IdleWaitMs(t, std::nullopt);
    EXPECT_NE(TickCountAt(t + static_cast<uint64_t>(ms) * kMs), TickCountAt(t)) << t;
    EXPECT_EQ(TickCountAt(t + static_cast<uint64_t>(ms - 1) * kMs), TickCountAt(t)) << t;
  }
}

}  // namespace
}  // namespace px
