#include "toolkit/spinner.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fonts/text_drawing.h"
#include "screen/primitives.h"
#include "toolkit/buttons.h"
#include "toolkit/records.h"
#include "toolkit/ui_drawing.h"
#include "toolkit/ui_strings.h"
#include "toolkit/window_loop.h"
#include "toolkit_rig.h"

namespace px {
namespace {

constexpr uint8_t kBack = 99;

// The window at (20, 20) holds one spinner at (60, 30), 40 wide: on the screen its field starts
// at (80, 50), the decrease button at column 100 and the increase button at column 110.
constexpr ScreenPoint kIncrease{115, 54};
constexpr ScreenPoint kDecrease{105, 54};
constexpr ScreenPoint kNumber{90, 54};
constexpr ScreenPoint kElsewhere{40, 70};  // in the window, off the spinner

struct SpinnerRun {
  int32_t value = 0;
  int calls = 0;
  uint16_t result = 0;
  bool hidden_in_callbacks = true;
};

// Runs the window with the script queued by `script`, then Esc with the pointer off the
// spinner.
SpinnerRun RunSpinnerWindow(int32_t start, uint16_t min, uint16_t max,
                            const std::function<void(HeadlessHost&)>& script) {
  test::ToolkitRig rig;
  SpinnerRun run;
  run.value = start;
  uint16_t x = 20;
  uint16_t y = 20;
  Window window;
  InitWindow(" Spin", x, y, 200, 60, 1, NoDraw, window);
  AddSpinner(
      1, 0, 60, 30, 40, min, max, "Red:", run.value,
      [&] {
        ++run.calls;
        run.hidden_in_callbacks = run.hidden_in_callbacks && !rig.mouse.PointerVisible();
      },
      window);
  script(rig.host);
  rig.host.MoveMouse(kElsewhere);
  rig.host.KeyNamed("Esc");
  run.result = RunWindow(rig.tk, window);
  EXPECT_TRUE(rig.host.ScriptDone());
  return run;
}

TEST(Spinner, DrawsLabelFieldValueAndArrowButtons) {
  test::ToolkitRig rig;
  rig.vga.Memory().fill(kBack);
  DrawSpinner(rig.tk, 80, 50, 40, "Red:", -17);

  test::ToolkitRig ref;
  ref.vga.Memory().fill(kBack);
  // The label ends one pixel before the field: 4 characters of 6 pixels and 1.
  DrawText(ref.vga, ref.fonts, ref.tk.UiFont, 55, 50, ref.tk.TextColour, "Red:");
  SunkenBox(ref.tk, 79, 48, 120, 60);
  Bar(ref.vga, 80, 49, 120, 59, ref.tk.LightColour);
  DrawText(ref.vga, ref.fonts, ref.tk.UiFont, 81, 50, ref.tk.TextColour, "-17");
  DrawButtonUp(ref.tk, 100, 49, 10, "\x1f");
  DrawButtonUp(ref.tk, 110, 49, 10, "\x1e");
  EXPECT_EQ(rig.vga.Memory(), ref.vga.Memory());
}

struct ClickCase {
  const char* name;
  int32_t start;
  uint16_t min, max;
  ScreenPoint at;
  int32_t value;
  int calls;
};

TEST(Spinner, OneClickTable) {
  const ClickCase cases[] = {
      {"increase", 5, 0, 63, kIncrease, 6, 1},
      {"decrease", 5, 0, 63, kDecrease, 4, 1},
      {"increase at max keeps it, still calls", 63, 0, 63, kIncrease, 63, 1},
      {"decrease at min keeps it, still calls", 0, 0, 63, kDecrease, 0, 1},
      {"the number itself does nothing", 5, 0, 63, kNumber, 5, 0},
      {"below min: decrease refused", -5, 0, 10, kDecrease, -5, 1},
      {"below min: increase works", -5, 0, 10, kIncrease, -4, 1},
      {"above max: decrease works", 70, 0, 63, kDecrease, 69, 1},
      {"max compared without sign", 40000, 0, 65535, kIncrease, 40001, 1},
      {"at the unsigned max", 65535, 0, 65535, kIncrease, 65535, 1},
      // Hit edges: the increase button's columns are 111..119, the decrease button's 101..109,
      // the live rows 51..58 (the slot reaches row 59, where the spinner ends at once).
      {"increase, left edge in", 5, 0, 63, {111, 54}, 6, 1},
      {"between the buttons", 5, 0, 63, {110, 54}, 5, 0},
      {"increase, right edge in", 5, 0, 63, {119, 54}, 6, 1},
      {"decrease, left edge in", 5, 0, 63, {101, 54}, 4, 1},
      {"decrease, left edge out", 5, 0, 63, {100, 54}, 5, 0},
      {"top row in", 5, 0, 63, {115, 51}, 6, 1},
      {"bottom live row in", 5, 0, 63, {115, 58}, 6, 1},
      {"slot's last row out", 5, 0, 63, {115, 59}, 5, 0},
  };
  for (const ClickCase& c : cases) {
    const SpinnerRun run =
        RunSpinnerWindow(c.start, c.min, c.max, [&](HeadlessHost& host) { host.ClickAt(c.at); });
    EXPECT_EQ(run.value, c.value) << c.name;
    EXPECT_EQ(run.calls, c.calls) << c.name;
    EXPECT_TRUE(run.hidden_in_callbacks) << c.name;
    EXPECT_EQ(run.result, kResultStay) << c.name;
  }
}

// An arrow steps once per click, however long the button rests on it; held past the repeat
// delay (8 ticks after the first step) it steps once a tick.
TEST(Spinner, ArrowStepsOncePerPressAndRepeatsOnlyAfterTheDelay) {
  struct HoldCase {
    const char* name;
    int32_t start;
    uint16_t min, max;
    ScreenPoint at;
    int ticks;
    int32_t value;
  };
  const HoldCase cases[] = {
      {"up, 1 tick", 0, 0, 63, kIncrease, 1, 1},
      {"up, 2 ticks", 0, 0, 63, kIncrease, 2, 1},
      {"up, 3 ticks", 0, 0, 63, kIncrease, 3, 1},
      {"up, 5 ticks", 0, 0, 63, kIncrease, 5, 1},
      {"up, 9 ticks: the delay just over", 0, 0, 63, kIncrease, 9, 1},
      {"up, 12 ticks", 0, 0, 63, kIncrease, 12, 3},
      {"up, 30 ticks", 0, 0, 63, kIncrease, 30, 21},
      {"down from 5 to min 1 and stays", 5, 1, 63, kDecrease, 30, 1},
      {"up into the max", 60, 0, 63, kIncrease, 30, 63},
  };
  for (const HoldCase& c : cases) {
    const SpinnerRun run = RunSpinnerWindow(c.start, c.min, c.max, [&](HeadlessHost& host) {
      host.MoveMouse(c.at);
      host.HoldButton(MouseButton::kLeft, c.ticks);
    });
    EXPECT_EQ(run.value, c.value) << c.name;
    // Every step calls the change procedure, at the limit too.
    if (c.min == 0 && c.start == 0) {
      EXPECT_EQ(run.calls, c.value) << c.name;
    }
  }
}

// Three separate clicks step three times, each held as a hand holds a click.
TEST(Spinner, ThreeClicksStepThree) {
  for (const int ticks : {1, 2, 3, 5}) {
    const SpinnerRun run = RunSpinnerWindow(10, 0, 63, [&](HeadlessHost& host) {
      host.MoveMouse(kIncrease);
      for (int i = 0; i < 3; ++i) {
        host.HoldButton(MouseButton::kLeft, ticks);
        host.IdleTicks(1);
      }
    });
    EXPECT_EQ(run.value, 13) << ticks << " ticks";
    EXPECT_EQ(run.calls, 3) << ticks << " ticks";
  }
}

TEST(Spinner, EscOverTheSpinnerClosesTheWindow) {
  test::ToolkitRig rig;
  int32_t value = 3;
  uint16_t x = 20;
  uint16_t y = 20;
  Window window;
  InitWindow(" Spin", x, y, 200, 60, 1, NoDraw, window);
  AddSpinner(1, 0, 60, 30, 40, 0, 9, "Red:", value, NoAction, window);
  rig.host.ClickAt(kIncrease);
  rig.host.Click(MouseButton::kRight);
  EXPECT_EQ(RunWindow(rig.tk, window), kResultStay);
  EXPECT_TRUE(rig.host.ScriptDone());
  EXPECT_EQ(value, 4);
}

TEST(Spinner, LeavingEndsItAtTheNextClickWhichTheWindowTakesToo) {
  test::ToolkitRig rig;
  int32_t value = 3;
  int presses = 0;
  uint16_t x = 20;
  uint16_t y = 20;
  Window window;
  InitWindow(" Spin", x, y, 200, 60, 2, NoDraw, window);
  AddSpinner(1, 0, 60, 30, 40, 0, 9, "Red:", value, NoAction, window);
  AddButton(
      2, 0, 10, 40, 40, "Go", [&] { return ++presses, kResultStay; }, window);
  rig.host.ClickAt(kIncrease);
  // A click on the button, lasting a tick as a real one does.
  rig.host.MoveMouse(45, 65);
  rig.host.HoldButton(MouseButton::kLeft, 1);
  rig.host.Idle(20);
  rig.host.Snapshot();
  rig.host.KeyNamed("Esc");
  EXPECT_EQ(RunWindow(rig.tk, window), kResultStay);
  EXPECT_EQ(value, 4);
  EXPECT_EQ(presses, 1);
  // After the redraw the spinner shows the new value with both buttons raised again.
  test::ToolkitRig ref;
  ref.vga.Memory() = rig.host.Snapshots().at(0).screen;
  DrawSpinner(ref.tk, 80, 50, 40, "Red:", 4);
  EXPECT_EQ(rig.host.Snapshots().at(0).screen, ref.vga.Memory());
}

}  // namespace
}  // namespace px
