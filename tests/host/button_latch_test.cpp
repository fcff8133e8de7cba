#include "host/button_latch.h"

#include <gtest/gtest.h>

namespace px {
namespace {

constexpr uint64_t kMs = 1'000'000;
constexpr uint64_t kStart = 5000 * kMs;

TEST(ButtonLatch, NeverPressedIsUp) {
  ButtonLatch latch;
  EXPECT_FALSE(latch.Sample(0));
  EXPECT_FALSE(latch.Sample(kStart));
}

TEST(ButtonLatch, TapBetweenSamplesIsSeenHeld) {
  ButtonLatch latch;
  latch.Press(kStart);
  latch.Release();
  // Both samples of one poll (held-left test, then right-click test) see it, and so does a
  // sample shortly after.
  EXPECT_TRUE(latch.Sample(kStart + 1 * kMs));
  EXPECT_TRUE(latch.Sample(kStart + 1 * kMs));
  EXPECT_TRUE(latch.Sample(kStart + 20 * kMs));
  EXPECT_FALSE(latch.Sample(kStart + ButtonLatch::kMinimumHoldNs));
}

TEST(ButtonLatch, TapSampledLateIsSeenOnce) {
  ButtonLatch latch;
  latch.Press(kStart);
  latch.Release();
  // The program was busy: the first sample comes long after the tap and still sees it.
  EXPECT_TRUE(latch.Sample(kStart + 500 * kMs));
  EXPECT_FALSE(latch.Sample(kStart + 500 * kMs));
}

TEST(ButtonLatch, HeldUntilReleased) {
  ButtonLatch latch;
  latch.Press(kStart);
  EXPECT_TRUE(latch.Sample(kStart));
  EXPECT_TRUE(latch.Sample(kStart + 1000 * kMs));
  latch.Release();
  EXPECT_FALSE(latch.Sample(kStart + 1000 * kMs));
  // A second press is latched afresh.
  latch.Press(kStart + 2000 * kMs);
  latch.Release();
  EXPECT_TRUE(latch.Sample(kStart + 2100 * kMs));
  EXPECT_FALSE(latch.Sample(kStart + 2100 * kMs));
}

}  // namespace
}  // namespace px
