#include "screen/timer.h"

#include <gtest/gtest.h>

#include "support/fake_host.h"

namespace px {
namespace {

using test::FakeHost;

TEST(GetTicks, ReadsTheHostCount) {
  FakeHost host;
  host.SetTicks(123456);
  Timer timer(host);
  EXPECT_EQ(timer.GetTicks(), 123456u);
}

TEST(WaitTicks, ZeroReturnsAtOnce) {
  FakeHost host;
  host.SetTicks(500);
  Timer timer(host);
  timer.WaitTicks(0);
  EXPECT_EQ(host.tick_waits, 0);
  EXPECT_EQ(host.Ticks(), 500u);
}

TEST(WaitTicks, WaitsExactlyNTickChanges) {
  for (const uint32_t n : {1u, 4u, 5u, 10u}) {
    FakeHost host;
    host.SetTicks(1000);
    Timer timer(host);
    timer.WaitTicks(n);
    EXPECT_EQ(host.tick_waits, static_cast<int>(n)) << n;
    EXPECT_EQ(host.Ticks(), 1000 + n) << n;
  }
}

TEST(WaitTicks, SpuriousWakeUpsDoNotCount) {
  FakeHost host;
  host.SetTicks(70);
  host.SetSpuriousWakeEvery(2);
  Timer timer(host);
  timer.WaitTicks(5);
  EXPECT_EQ(host.Ticks(), 75u);
}

TEST(WaitTicks, EndsAcrossTheMidnightWrap) {
  // Waiting for t0 + n would never end here: the count goes back to 0 after the day's last tick.
  const struct {
    uint32_t start;
    uint32_t n;
    uint32_t end;
  } cases[] = {
      {kTicksPerDay - 1, 1, 0},
      {kTicksPerDay - 2, 5, 3},
      {kTicksPerDay - 10, 10, 0},
  };
  for (const auto& c : cases) {
    FakeHost host;
    host.SetTicks(c.start);
    Timer timer(host);
    timer.WaitTicks(c.n);
    EXPECT_EQ(host.Ticks(), c.end) << c.start << " + " << c.n;
    EXPECT_EQ(host.tick_waits, static_cast<int>(c.n));
  }
}

TEST(WaitTicks, CountsTicksWhenTheCountJumps) {
  // A host that moves the count by several ticks at once still ends the wait after about n.
  FakeHost host;
  host.SetTicks(kTicksPerDay - 4);
  host.SetTickStep(3);
  Timer timer(host);
  timer.WaitTicks(10);
  EXPECT_EQ(host.tick_waits, 4);  // 3 + 3 + 3 + 3 >= 10, the last step across midnight
  EXPECT_EQ(host.Ticks(), 8u);
}

}  // namespace
}  // namespace px
