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

// The SDL backend's key read keeps its fast pace while a click or a drag is going on.
TEST(ButtonLatch, ActiveWhileDownOrWhileAPressIsLatched) {
  ButtonLatch latch;
  EXPECT_FALSE(latch.Active(kStart));
  latch.Press(kStart);
  EXPECT_TRUE(latch.Active(kStart + 1000 * kMs));  // held
  latch.Release();
  // Released before any sample: the press waits to be seen, however late.
  EXPECT_TRUE(latch.Active(kStart + 2000 * kMs));
  EXPECT_TRUE(latch.Sample(kStart + 2000 * kMs));
  EXPECT_FALSE(latch.Active(kStart + 2000 * kMs));

  // A tap: active until it has been sampled and its minimum hold is over.
  latch.Press(kStart + 3000 * kMs);
  latch.Release();
  EXPECT_TRUE(latch.Sample(kStart + 3001 * kMs));
  EXPECT_TRUE(latch.Active(kStart + 3001 * kMs));
  EXPECT_FALSE(latch.Active(kStart + 3000 * kMs + ButtonLatch::kMinimumHoldNs));
}

}  // namespace
}  // namespace px
