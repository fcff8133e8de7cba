#include "host/tick_clock.h"

#include <gtest/gtest.h>

namespace px {
namespace {

constexpr uint64_t kSecond = kNanosecondsPerSecond;

TEST(TicksInNanoseconds, TimerRateOf1193182Over65536) {
  struct Case {
    uint64_t nanoseconds;
    uint64_t ticks;
  };
  for (const Case& c : {Case{0, 0}, Case{54'925'401, 0}, Case{54'925'402, 1}, Case{kSecond, 18},
                        Case{10 * kSecond, 182}, Case{3600 * kSecond, 65543},
                        // Past four hours the product of nanoseconds and rate outgrows 64 bits.
                        Case{5 * 3600 * kSecond, 327717}, Case{86400 * kSecond, 1573042},
                        Case{100 * 86400 * kSecond, 157304267}}) {
    EXPECT_EQ(TicksInNanoseconds(c.nanoseconds), c.ticks) << c.nanoseconds;
  }
}

TEST(TickCountAt, WrapsToZeroAtTheDaysCount) {
  // The BIOS day is kTicksPerDay ticks, a little shorter than 86400 seconds.
  EXPECT_EQ(TickCountAt(86399 * kSecond), TicksInNanoseconds(86399 * kSecond));
  // Step from tick to tick up to the wrap.
  uint64_t t = 86399 * kSecond;
  uint32_t count = TickCountAt(t);
  int steps = 0;
  while (count != 0 && steps < 100) {
    const uint64_t next = t + NanosecondsUntilNextTick(t);
    const uint32_t next_count = TickCountAt(next);
    ASSERT_EQ(TickCountAt(next - 1), count);  // the change happens exactly at `next`
    if (next_count != 0) {
      ASSERT_EQ(next_count, count + 1);
    } else {
      EXPECT_EQ(count, kTicksPerDay - 1);
    }
    t = next;
    count = next_count;
    ++steps;
  }
  ASSERT_EQ(count, 0u);
  // The wrap comes about 0.15 s before 24:00:00 by the wall clock.
  EXPECT_GT(t, 86399 * kSecond + 8 * kSecond / 10);
  EXPECT_LT(t, 86400 * kSecond);
  // The next day counts on from 0.
  EXPECT_EQ(TickCountAt(t + 10 * kSecond), 182u);
}

TEST(NanosecondsUntilNextTick, AlwaysMovesForwardToTheNextTick) {
  EXPECT_EQ(NanosecondsUntilNextTick(0), 54'925'402u);
  EXPECT_EQ(NanosecondsUntilNextTick(54'925'401), 1u);
  EXPECT_EQ(NanosecondsUntilNextTick(54'925'402), 54'925'401u);
  for (uint64_t t : {uint64_t{1}, 12345 * kSecond + 999, 86400 * kSecond * 3 + 17}) {
    const uint64_t wait = NanosecondsUntilNextTick(t);
    ASSERT_GE(wait, 1u);
    EXPECT_EQ(TicksInNanoseconds(t + wait), TicksInNanoseconds(t) + 1);
    EXPECT_EQ(TicksInNanoseconds(t + wait - 1), TicksInNanoseconds(t));
  }
}

TEST(TickClock, CountsWithinTheDay) {
  const TickClock clock;
  const uint32_t first = clock.Ticks();
  EXPECT_LT(first, kTicksPerDay);
  EXPECT_LT(clock.SinceMidnight(), kNanosecondsPerDay + kSecond);
}

}  // namespace
}  // namespace px
