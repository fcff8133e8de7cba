#include "toolkit/events.h"

#include <gtest/gtest.h>

#include "support/fake_host.h"

namespace px {
namespace {

using test::FakeHost;
using test::FakeHostStalled;

constexpr uint16_t kLeft = 1;
constexpr uint16_t kRight = 2;
constexpr uint16_t kBoth = 3;

class EventsTest : public ::testing::Test {
 protected:
  EventsTest() { mouse.MouseInit(); }

  FakeHost host;
  Keyboard keyboard{host};
  Mouse mouse{host};
  Events events{keyboard, mouse};
};

TEST_F(EventsTest, NothingGivesNoKey) {
  EXPECT_EQ(events.GetEvent(), NoKey);
}

TEST_F(EventsTest, HeldLeftButtonIsEnterOnEveryCall) {
  host.SetButtons(kLeft);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(events.GetEvent(), KeyEnter) << i;
  host.SetButtons(0);
  EXPECT_EQ(events.GetEvent(), NoKey);
}

TEST_F(EventsTest, OneRightClickIsOneEscAfterTheRelease) {
  host.SetButtons(kRight);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(events.GetEvent(), NoKey) << "held " << i;
  host.SetButtons(0);
  EXPECT_EQ(events.GetEvent(), KeyEsc);
  EXPECT_EQ(events.GetEvent(), NoKey);
  EXPECT_EQ(events.GetEvent(), NoKey);
}

TEST_F(EventsTest, BothButtonsAreNeitherEnterNorEsc) {
  host.SetButtons(kBoth);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(events.GetEvent(), NoKey);
  host.SetButtons(0);
  EXPECT_EQ(events.GetEvent(), NoKey);
}

TEST_F(EventsTest, AWaitingKeyWinsAndTheMouseIsNotSampled) {
  host.SetButtons(kLeft);
  host.QueueKeyBytes({'a', 0, 59});
  EXPECT_EQ(events.GetEvent(), 'a');
  EXPECT_EQ(events.GetEvent(), KeyF1);
  EXPECT_EQ(host.mouse_reads, 0);
  EXPECT_EQ(events.GetEvent(), KeyEnter);
  EXPECT_GT(host.mouse_reads, 0);
}

TEST_F(EventsTest, RightClickCompletedWhileAKeyWaitsIsReportedAfterIt) {
  host.SetButtons(kRight);
  EXPECT_EQ(events.GetEvent(), NoKey);  // the press is seen
  host.SetButtons(0);
  host.QueueKeyBytes({'k'});
  EXPECT_EQ(events.GetEvent(), 'k');
  EXPECT_EQ(events.GetEvent(), KeyEsc);
}

TEST_F(EventsTest, RightPressUnseenWhileKeysAreReadIsLost) {
  // Press and release both happen while keys are read: the right button is never sampled.
  host.QueueKeyBytes({'1', '2'});
  host.SetButtons(kRight);
  EXPECT_EQ(events.GetEvent(), '1');
  EXPECT_EQ(events.GetEvent(), '2');
  host.SetButtons(0);
  EXPECT_EQ(events.GetEvent(), NoKey);
}

TEST_F(EventsTest, RightClickDuringHeldLeftButtonIsNotSeen) {
  host.SetButtons(kLeft);
  EXPECT_EQ(events.GetEvent(), KeyEnter);
  host.SetButtons(kLeft | kRight);
  EXPECT_EQ(events.GetEvent(), NoKey);  // both held: not the left alone, right not alone
  host.SetButtons(kLeft);
  EXPECT_EQ(events.GetEvent(), KeyEnter);
  host.SetButtons(0);
  EXPECT_EQ(events.GetEvent(), NoKey);
}

TEST_F(EventsTest, EachPressOfTheLeftButtonHasItsOwnNumberForAllItsEvents) {
  EXPECT_EQ(events.GetEvent(), NoKey);
  EXPECT_EQ(events.LeftPress(), 0u);
  host.SetButtons(kLeft);
  EXPECT_EQ(events.GetEvent(), KeyEnter);
  EXPECT_EQ(events.LeftPress(), 1u);
  EXPECT_EQ(events.GetEvent(), KeyEnter);
  EXPECT_EQ(events.LeftPress(), 1u);
  // A key read while the button stays down is no event of the press, and does not end it.
  host.QueueKeyBytes({13});
  EXPECT_EQ(events.GetEvent(), KeyEnter);
  EXPECT_EQ(events.LeftPress(), 0u);
  EXPECT_EQ(events.GetEvent(), KeyEnter);
  EXPECT_EQ(events.LeftPress(), 1u);
  // Both buttons down is not the left alone: that sample ends the press.
  host.SetButtons(kBoth);
  EXPECT_EQ(events.GetEvent(), NoKey);
  EXPECT_EQ(events.LeftPress(), 0u);
  host.SetButtons(kLeft);
  EXPECT_EQ(events.GetEvent(), KeyEnter);
  EXPECT_EQ(events.LeftPress(), 2u);
  host.SetButtons(0);
  EXPECT_EQ(events.GetEvent(), NoKey);
  host.SetButtons(kLeft);
  EXPECT_EQ(events.WaitEvent(), KeyEnter);
  EXPECT_EQ(events.LeftPress(), 3u);
}

TEST_F(EventsTest, WaitEventPollsUntilSomethingComes) {
  host.QueueKeyBytes({-1, -1, -1, 0, 45});
  EXPECT_EQ(events.WaitEvent(), KeyAltX);
  EXPECT_EQ(host.key_reads, 5);
}

TEST_F(EventsTest, WaitEventReturnsTheHeldButton) {
  host.QueueButtons({0, 0, kLeft});
  EXPECT_EQ(events.WaitEvent(), KeyEnter);
}

TEST_F(EventsTest, WaitClickDropsOtherKeys) {
  host.QueueKeyBytes({'a', -1, 0, 59, 3, 13, 'z'});
  EXPECT_EQ(events.WaitClick(), KeyEnter);
  EXPECT_EQ(host.KeyBytesLeft(), 1u);  // the key after Enter is left for the caller
  EXPECT_EQ(keyboard.PollKey(), 'z');
}

TEST_F(EventsTest, WaitClickTakesARightClick) {
  host.QueueKeyBytes({'q'});
  host.QueueButtons({0, kRight, kRight, 0});
  EXPECT_EQ(events.WaitClick(), KeyEsc);
}

TEST_F(EventsTest, WaitClickKeepsWaitingThroughOtherEvents) {
  // The fake host gives up after a long idle stretch; nothing but Enter or Esc may end the wait.
  host.QueueKeyBytes({'x', 0, 72});
  EXPECT_THROW(events.WaitClick(), FakeHostStalled);
}

}  // namespace
}  // namespace px
