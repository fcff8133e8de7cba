/*
 * Drives a mouse wrapper against a fake host and checks both sides: what the wrapper answers and
 * what reaches the host. Each test builds its own host and passes it to the mouse, then feeds in
 * driver state, button masks or raw positions, so no state carries over between tests. Pointer
 * visibility and right clicks depend on earlier calls, so they run as tables of steps with an
 * expected result after each one. Position, cursor shape and the left button are checked with
 * single calls.
 */
#include "screen/mouse.h"

#include <gtest/gtest.h>
#include <ostream>

#include <vector>

#include "support/fake_host.h"

namespace px {
namespace {

using test::FakeHost;

// The result is a failure flag: false with the driver the fake host starts with, true once that
// driver is taken away.
TEST(MouseReset, ReportsAMissingDriver) {
  FakeHost host;
  Mouse mouse(host);
  EXPECT_FALSE(mouse.MouseReset());
  host.SetDriverPresent(false);
  EXPECT_TRUE(mouse.MouseReset());
}

enum class Op { kShow, kHide, kReset };

struct VisibilityCase {
  const char* name;
  std::vector<Op> ops;
  std::vector<bool> visible_after;  // after each op
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const VisibilityCase& c, std::ostream* out) {
  *out << c.name;
}

class MouseCountingTest : public ::testing::TestWithParam<VisibilityCase> {};

TEST_P(MouseCountingTest, FollowsTheDriverCountingRule) {
  FakeHost host;
  Mouse mouse(host);
  const auto& c = GetParam();
  // The loop indexes both vectors with one counter, so unequal lengths must end the test here.
  ASSERT_EQ(c.ops.size(), c.visible_after.size());
  for (size_t i = 0; i < c.ops.size(); ++i) {
    switch (c.ops[i]) {
      case Op::kShow:
        mouse.MouseShow();
        break;
      case Op::kHide:
        mouse.MouseHide();
        break;
      case Op::kReset:
        mouse.MouseReset();
        break;
    }
    // The wrapper's own answer and the host's state are compared separately, so the two cannot
    // drift apart unnoticed.
    EXPECT_EQ(mouse.PointerVisible(), c.visible_after[i]) << "after op " << i;
    EXPECT_EQ(host.pointer_visible, c.visible_after[i]) << "host after op " << i;
  }
}

// The expected values fit a counter that starts at -1, shows the pointer at 0 and never rises
// above 0. NestedHides runs 0, -1, -2, -1, 0, so only the first and last steps are visible.
INSTANTIATE_TEST_SUITE_P(
    Sequences, MouseCountingTest,
    ::testing::Values(
        // Hidden from the start, as after a driver reset; one show makes it visible.
        VisibilityCase{"FirstShowShows", {Op::kShow}, {true}},
        VisibilityCase{"ResetHides", {Op::kShow, Op::kReset, Op::kShow}, {true, false, true}},
        // A show while visible has no effect, so one hide hides it again.
        VisibilityCase{"ExtraShowsDoNotStack",
                       {Op::kShow, Op::kShow, Op::kShow, Op::kHide},
                       {true, true, true, false}},
        // Nested hides need as many shows.
        VisibilityCase{"NestedHides",
                       {Op::kShow, Op::kHide, Op::kHide, Op::kShow, Op::kShow},
                       {true, false, false, false, true}},
        // Before the first show the pointer is one show away from visible, even after hides.
        VisibilityCase{
            "HidesBeforeFirstShow", {Op::kHide, Op::kShow, Op::kShow}, {false, false, true}}),
    [](const ::testing::TestParamInfo<VisibilityCase>& test) { return test.param.name; });

// Four calls cause two host calls: the second show and the second hide leave the visibility as it
// was.
TEST(MouseShow, TellsTheHostOnlyWhenVisibilityChanges) {
  FakeHost host;
  Mouse mouse(host);
  mouse.MouseShow();
  mouse.MouseShow();
  mouse.MouseHide();
  mouse.MouseHide();
  EXPECT_EQ(host.visibility_calls, 2);
  EXPECT_FALSE(host.pointer_visible);
}

// The host's x runs at twice the wrapper's scale, while y passes through unchanged: 100 goes out
// as 200, and a raw 639 comes back as 319.
TEST(MousePosition, HalvesAndDoublesTheDriverScale) {
  FakeHost host;
  Mouse mouse(host);
  mouse.MouseSetPos(100, 50);
  EXPECT_EQ(host.set_x640, 200);
  EXPECT_EQ(host.set_y, 50);
  EXPECT_EQ(mouse.MouseX(), 100);
  EXPECT_EQ(mouse.MouseY(), 50);

  host.SetRawPosition(639, 199);
  EXPECT_EQ(mouse.MouseX(), 319);  // truncated
  EXPECT_EQ(mouse.MouseY(), 199);
  host.SetRawPosition(1, 0);
  EXPECT_EQ(mouse.MouseX(), 0);
}

TEST(MouseSetCursor, InstallsTheShape) {
  FakeHost host;
  Mouse mouse(host);
  CursorShape shape{};
  shape.screen_mask.fill(0xFFFF);
  shape.cursor_mask[3] = 0x1234;
  mouse.MouseSetCursor(shape);
  EXPECT_EQ(host.shape.cursor_mask[3], 0x1234);
  EXPECT_EQ(host.shape.screen_mask[15], 0xFFFF);
}

// The mask must equal 1. Testing only the left bit would wrongly accept 3 and 5.
TEST(MouseLeftDown, IsTheLeftButtonAlone) {
  const struct {
    uint16_t mask;
    bool down;
  } cases[] = {{0, false}, {1, true}, {2, false}, {3, false}, {4, false}, {5, false}};
  for (const auto& c : cases) {
    FakeHost host;
    Mouse mouse(host);
    host.SetButtons(c.mask);
    EXPECT_EQ(mouse.MouseLeftDown(), c.down) << "mask " << c.mask;
  }
}

struct ClickCase {
  const char* name;
  std::vector<uint16_t> masks;  // one per sample
  std::vector<bool> reported;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const ClickCase& c, std::ostream* out) {
  *out << c.name;
}

class RightClickTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(RightClickTest, ReportsEachCompletedClickOnce) {
  FakeHost host;
  Mouse mouse(host);
  mouse.MouseInit();
  const auto& c = GetParam();
  ASSERT_EQ(c.masks.size(), c.reported.size());
  for (size_t i = 0; i < c.masks.size(); ++i) {
    // Each call takes one sample, so the mask has to be set before it.
    host.SetButtons(c.masks[i]);
    EXPECT_EQ(mouse.MouseRightClicked(), c.reported[i]) << "sample " << i;
  }
}

// A press counts only while the mask is exactly 2, and the first different sample after it reports
// the click once. In HeldThenReleased the fourth sample reports and the fifth does not.
INSTANTIATE_TEST_SUITE_P(
    Samples, RightClickTest,
    ::testing::Values(ClickCase{"NothingPressed", {0, 0}, {false, false}},
                      ClickCase{
                          "HeldThenReleased", {2, 2, 2, 0, 0}, {false, false, false, true, false}},
                      ClickCase{"TwoClicks", {2, 0, 2, 0}, {false, true, false, true}},
                      // Pressing the left button too ends the right press as if it was released.
                      ClickCase{"LeftJoinsRightPress", {2, 3, 3, 0}, {false, true, false, false}},
                      // Both pressed together is never a right click.
                      ClickCase{"BothTogether", {3, 3, 0}, {false, false, false}},
                      ClickCase{"LeftAlone", {1, 0}, {false, false}},
                      ClickCase{"MiddleWithRight", {6, 0}, {false, false}}),
    [](const ::testing::TestParamInfo<ClickCase>& test) { return test.param.name; });

TEST(MouseInit, ForgetsAPressInProgress) {
  FakeHost host;
  Mouse mouse(host);
  mouse.MouseInit();
  host.SetButtons(2);
  EXPECT_FALSE(mouse.MouseRightClicked());
  // Without this second call the samples 2 and 0 would report a click, as in TwoClicks.
  mouse.MouseInit();
  host.SetButtons(0);
  EXPECT_FALSE(mouse.MouseRightClicked());
}

}  // namespace
}  // namespace px
