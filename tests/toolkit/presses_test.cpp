// One click, one action: the window loop and the toolkit's controls driven with presses of the
// lengths a hand makes (1 to 12 ticks) and with a long hold, over a table of controls. Every
// press up to 5 ticks acts exactly once, a press carried into a window it opened does nothing
// there, and only the repeating controls repeat, and only after their delay.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/groups.h"
#include "toolkit/message_box.h"
#include "toolkit/ui_strings.h"
#include "toolkit/window_loop.h"
#include "toolkit_rig.h"

namespace px {
namespace {

constexpr int kClickTicks[] = {1, 2, 3, 5, 12};
constexpr int kLongHold = 30;

// An outer window at (20, 20) and an inner one it opens at the same place, so that the inner
// window's button lies exactly under the outer's "Open" button.
struct Windows {
  test::ToolkitRig rig;
  uint16_t ox = 20, oy = 20, ix = 20, iy = 20;
  Window outer;
  Window inner;
  int opened = 0;      // the outer "Open" button
  int inner_acts = 0;  // the inner button under it
  int plain = 0;       // an outer button that acts once per press
  int repeating = 0;   // an outer button that repeats while held
  std::string name = "old";
  uint8_t check = 1;
  Group group;

  Windows() {
    InitWindow(" Outer", ox, oy, 200, 120, 6, NoDraw, outer);
    AddButton(
        1, 0, 10, 20, 40, "Open",
        [this] {
          ++opened;
          return RunWindow(rig.tk, inner);
        },
        outer);
    AddButton(
        2, 0, 60, 20, 40, "Plain",
        [this] {
          ++plain;
          return kResultStay;
        },
        outer);
    AddButton(
        3, 0, 110, 20, 20, "+",
        [this] {
          ++repeating;
          return kResultStay;
        },
        outer);
    SetRepeats(3, outer);
    AddTextField(4, 0, 10, 50, 100, "Name:", name, outer);
    InitGroup("", 10, 70, 80, 20, 1, group);
    AddGroupItem(1, 6, 5, "Tick", check, group);
    AddArea(
        5, 10, 70, 80, 20,
        [this](uint16_t mode, uint16_t wx, uint16_t wy) {
          return CheckGroupArea(rig.tk, mode, wx, wy, group);
        },
        outer);
    InitWindow(" Inner", ix, iy, 120, 60, 1, NoDraw, inner);
    AddButton(
        1, 0, 10, 20, 40, "Under",
        [this] {
          ++inner_acts;
          return kResultStay;
        },
        inner);
  }
  // Ends both windows with Esc (two when the inner one may be open) and runs the outer.
  uint16_t Run(int escapes = 1) {
    rig.host.MoveMouse(150, 110);
    for (int i = 0; i < escapes; ++i) rig.host.KeyNamed("Esc");
    const uint16_t r = RunWindow(rig.tk, outer);
    EXPECT_TRUE(rig.host.ScriptDone());
    return r;
  }
  void Press(ScreenPoint at, int ticks) {
    rig.host.MoveMouse(at);
    rig.host.HoldButton(MouseButton::kLeft, ticks);
  }
};

constexpr ScreenPoint kOpen{50, 45};
constexpr ScreenPoint kPlain{100, 45};
constexpr ScreenPoint kRepeating{140, 45};
constexpr ScreenPoint kField{60, 75};
constexpr ScreenPoint kCheck{40, 99};

TEST(Presses, APressThatOpensAWindowDoesNothingInIt) {
  for (const int ticks : {1, 2, 3, 5, 12, kLongHold}) {
    Windows w;
    w.Press(kOpen, ticks);
    w.Run(2);
    EXPECT_EQ(w.opened, 1) << ticks << " ticks";
    EXPECT_EQ(w.inner_acts, 0) << ticks << " ticks";
  }
}

TEST(Presses, ASecondPressActsInTheOpenedWindow) {
  Windows w;
  w.Press(kOpen, 5);
  w.Press(kOpen, 5);  // now on the inner window's button
  w.Run(2);
  EXPECT_EQ(w.opened, 1);
  EXPECT_EQ(w.inner_acts, 1);
}

// The press that closes an inner window is used up there: the outer window's button under the
// close box does not act on it.
TEST(Presses, ThePressThatClosesAWindowDoesNothingUnderIt) {
  for (const int ticks : kClickTicks) {
    Windows w;
    // The inner window at (29, 37) has its close box (29 + 106, 37 + 3), 10 x 10, over "+".
    w.ix = 29;
    w.iy = 37;
    w.Press(kOpen, 1);
    w.rig.host.MoveMouse(kRepeating);
    w.rig.host.Call([&] { EXPECT_NE(w.inner.Background, nullptr); });
    w.rig.host.HoldButton(MouseButton::kLeft, ticks);
    w.rig.host.Call([&] { EXPECT_EQ(w.inner.Background, nullptr); });
    w.Run();
    EXPECT_EQ(w.repeating, 0) << ticks << " ticks";
  }
}

TEST(Presses, EachControlActsOncePerPressUpToAnyUsualLength) {
  for (const int ticks : kClickTicks) {
    Windows w;
    w.Press(kPlain, ticks);
    w.Press(kCheck, ticks);
    w.Run();
    EXPECT_EQ(w.plain, 1) << ticks << " ticks";
    EXPECT_EQ(w.check, 0) << ticks << " ticks";
  }
  for (const int ticks : {1, 2, 3, 5}) {
    Windows w;
    w.Press(kRepeating, ticks);
    w.Run();
    EXPECT_EQ(w.repeating, 1) << ticks << " ticks";
  }
}

TEST(Presses, HeldLongOnlyTheRepeatingButtonRepeatsAfterItsDelay) {
  Windows w;
  w.Press(kPlain, kLongHold);
  w.Press(kCheck, kLongHold);
  w.rig.host.MoveMouse(kRepeating);
  w.rig.host.PressButton(MouseButton::kLeft);
  w.rig.host.IdleTicks(6);
  w.rig.host.Call([&] { EXPECT_EQ(w.repeating, 1) << "nothing more within the delay"; });
  w.rig.host.IdleTicks(kLongHold - 6);
  w.rig.host.ReleaseButton(MouseButton::kLeft);
  w.Run();
  EXPECT_EQ(w.plain, 1);
  EXPECT_EQ(w.check, 0);
  // Once at the press, then after the delay at every round of the loop, which waits a tick for
  // the pressed look (the headless clock also moves with the round's polls).
  EXPECT_GE(w.repeating, 10);
  EXPECT_LE(w.repeating, kLongHold - 7);
}

TEST(Presses, ThreeClicksActThreeTimes) {
  for (const int ticks : {1, 2, 3, 5}) {
    Windows w;
    for (int i = 0; i < 3; ++i) w.Press(kRepeating, ticks);
    for (int i = 0; i < 3; ++i) w.Press(kCheck, ticks);
    w.Run();
    EXPECT_EQ(w.repeating, 3) << ticks << " ticks";
    EXPECT_EQ(w.check, 0) << ticks << " ticks";  // toggled three times
  }
}

// A text field keeps editing while its own press is held; the next press ends it with the text
// kept and is acted on by the window: typing a name, then clicking a button, does both.
TEST(Presses, TypingInAFieldThenClickingAButtonActsOnce) {
  for (const int ticks : {1, 2, 3, 5, 12, kLongHold}) {
    Windows w;
    w.Press(kField, ticks);
    w.rig.host.Text("er");
    w.Press(kPlain, ticks);
    w.Run();
    EXPECT_EQ(w.name, "older") << ticks << " ticks";
    EXPECT_EQ(w.plain, 1) << ticks << " ticks";
  }
}

TEST(Presses, AFieldHeldLongStillEdits) {
  Windows w;
  w.rig.host.MoveMouse(kField);
  w.rig.host.PressButton(MouseButton::kLeft);
  w.rig.host.IdleTicks(10);
  w.rig.host.Text("x");
  w.rig.host.ReleaseButton(MouseButton::kLeft);
  w.rig.host.KeyNamed("Enter");
  w.Run();
  EXPECT_EQ(w.name, "oldx");
}

// A message opened by a click is not dismissed by that click, however long it is held; the
// next click dismisses it, and does nothing in the window under it.
TEST(Presses, AMessageIsDismissedOnlyByALaterClick) {
  for (const int ticks : {1, 5, 12, kLongHold}) {
    test::ToolkitRig rig;
    uint16_t x = 20;
    uint16_t y = 20;
    Window window;
    int acts = 0;
    uint32_t after_first = 0;
    uint32_t dismissed = 0;
    InitWindow(" Note", x, y, 280, 160, 1, NoDraw, window);
    // A button under the middle of the screen, where the message stands.
    AddButton(
        1, 0, 100, 75, 80, "Tell",
        [&] {
          ++acts;
          MessageBox(rig.tk, "Error", "Something");
          dismissed = rig.host.TickCount();
          return kResultStay;
        },
        window);
    rig.host.MoveMouse(160, 100);
    rig.host.HoldButton(MouseButton::kLeft, ticks);
    rig.host.IdleTicks(12);
    rig.host.Call([&] { after_first = rig.host.TickCount(); });
    rig.host.HoldButton(MouseButton::kLeft, ticks);  // dismisses, and nothing else
    rig.host.MoveMouse(30, 150);
    rig.host.KeyNamed("Esc");
    EXPECT_EQ(RunWindow(rig.tk, window), kResultStay);
    EXPECT_TRUE(rig.host.ScriptDone()) << ticks << " ticks";
    EXPECT_GE(dismissed, after_first) << ticks << " ticks";
    EXPECT_EQ(acts, 1) << ticks << " ticks";
  }
}

}  // namespace
}  // namespace px
