/*
 * Checks how check and radio groups draw themselves and how clicks change the caller's flag bytes,
 * where 0 means ticked or chosen. The drawing tests call an area procedure directly and compare
 * the whole video memory with a second rig, on which the same picture is built from primitives.
 * The click tests go through RunGroupWindow, which queues pointer and key steps on the headless
 * host and then lets a real window loop play them. The group writes into the flags of the returned
 * GroupRun, so a test reads the outcome there after the loop has ended.
 */
#include "toolkit/groups.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "fonts/text_drawing.h"
#include "screen/primitives.h"
#include "toolkit/records.h"
#include "toolkit/ui_drawing.h"
#include "toolkit/ui_strings.h"
#include "toolkit/window_loop.h"
#include "toolkit_rig.h"

namespace px {
namespace {

// Both screens of a comparison start filled with this value, so a pixel painted on only one of
// them, even outside the frame, makes the memories differ.
constexpr uint8_t kBack = 99;

// A window at (20, 20) with one group area at (10, 20), 110 x 57: the group's frame starts at
// (30, 40) on the screen, and item i sits at (36, 35 + 10 i), its box or mark first, then its
// text 15 (check) or 8 (radio) pixels to the right.
enum class Kind { kCheck, kRadio };

// What one window run leaves behind; the flags hold the start values first and are changed in
// place by the clicks.
struct GroupRun {
  std::array<uint8_t, 5> flags{};
  uint16_t result = 0;
  // Set only when RunGroupWindow adds its own Esc; otherwise it stays false and says nothing about
  // the window.
  bool still_open_after_script = false;
};

// With end_with_esc false the script must close the window itself, since no further input is
// queued after it.
GroupRun RunGroupWindow(Kind kind, std::array<uint8_t, 5> flags,
                        const std::function<void(HeadlessHost&)>& script,
                        bool end_with_esc = true) {
  test::ToolkitRig rig;
  GroupRun run;
  run.flags = flags;
  Group group;
  InitGroup("Colour mark", 10, 20, 110, 57, 5, group);
  const char* texts[] = {"Editor", "Magnify", "Replace", "Text editor", "Palette editor"};
  for (uint16_t i = 1; i <= 5; ++i) {
    // Items count from 1 and flags from 0. The group keeps hold of the flag itself, not its value,
    // so run has to outlive the window loop. Item 5 gets offset 45, which is row 20 + 20 + 45 = 85
    // on the screen.
    AddGroupItem(i, 6, static_cast<uint16_t>(5 + 10 * (i - 1)), texts[i - 1], run.flags[i - 1],
                 group);
  }
  uint16_t x = 20;
  uint16_t y = 20;
  Window window;
  InitWindow(" Options", x, y, 200, 100, 1, NoDraw, window);
  // These are the same four numbers as in InitGroup; change both together, or the window's area
  // and the group's frame no longer match.
  AddArea(
      1, 10, 20, 110, 57,
      [&](uint16_t mode, uint16_t wx, uint16_t wy) {
        return kind == Kind::kCheck ? CheckGroupArea(rig.tk, mode, wx, wy, group)
                                    : RadioGroupArea(rig.tk, mode, wx, wy, group);
      },
      window);
  // This only queues steps; they are played while RunWindow polls the host, so it has to come
  // first.
  script(rig.host);
  if (end_with_esc) {
    // Queued ahead of the Esc, so it sees the window as the script left it. An open window has a
    // saved background, a closed one has none.
    rig.host.Call([&] { run.still_open_after_script = window.Background != nullptr; });
    rig.host.MoveMouse(150, 100);  // off the group
    rig.host.KeyNamed("Esc");
  }
  run.result = RunWindow(rig.tk, window);
  EXPECT_TRUE(rig.host.ScriptDone());
  return run;
}

TEST(CheckGroup, DrawsEtchedFrameTitleBoxesMarksAndTexts) {
  test::ToolkitRig rig;
  rig.vga.Memory().fill(kBack);
  std::array<uint8_t, 2> flags{0, 1};
  Group group;
  InitGroup("Mark", 10, 20, 110, 30, 2, group);
  AddGroupItem(1, 6, 5, "Editor", flags[0], group);
  AddGroupItem(2, 6, 15, "Magnify", flags[1], group);
  EXPECT_EQ(CheckGroupArea(rig.tk, kAreaDraw, 20, 20, group), kResultStay);
  // Window origin plus the group's offset: 20 + 10 and 20 + 20.
  EXPECT_EQ(group.X, 30);
  EXPECT_EQ(group.Y, 40);

  test::ToolkitRig ref;
  auto& r = ref.tk;
  ref.vga.Memory().fill(kBack);
  SunkenBox(r, 30, 40, 140, 70);
  RaisedBox(r, 31, 41, 139, 69);
  // The patch behind the title covers the frame's top edge, so it is painted after both boxes.
  // Four characters of 6 pixels plus 10 put its right end at column 64.
  Bar(ref.vga, 38, 36, 30 + 4 * 6 + 10, 44, r.FaceColour);
  DrawText(ref.vga, ref.fonts, r.UiFont, 40, 36, r.TextColour, "Mark");
  SunkenBox(r, 36, 45, 44, 52);
  Bar(ref.vga, 37, 46, 43, 51, r.LightColour);
  DrawText(ref.vga, ref.fonts, r.UiFont, 38, 44, r.ShadowColour, "\x04");  // ticked: flag 0
  DrawText(ref.vga, ref.fonts, r.UiFont, 51, 45, r.TextColour, "Editor");
  SunkenBox(r, 36, 55, 44, 62);
  Bar(ref.vga, 37, 56, 43, 61, r.LightColour);
  DrawText(ref.vga, ref.fonts, r.UiFont, 51, 55, r.TextColour, "Magnify");
  EXPECT_EQ(rig.vga.Memory(), ref.vga.Memory());
}

TEST(RadioGroup, DrawsRoundMarksAndTheChosenDot) {
  test::ToolkitRig rig;
  rig.vga.Memory().fill(kBack);
  std::array<uint8_t, 2> flags{1, 0};
  Group group;
  InitGroup("", 0, 0, 100, 17, 2, group);
  AddGroupItem(1, 6, 5, "BMP", flags[0], group);
  AddGroupItem(2, 40, 5, "VGA", flags[1], group);
  RadioGroupArea(rig.tk, kAreaDraw, 100, 100, group);

  test::ToolkitRig ref;
  auto& r = ref.tk;
  ref.vga.Memory().fill(kBack);
  // No title: no patch over the frame's top edge.
  SunkenBox(r, 100, 100, 200, 117);
  RaisedBox(r, 101, 101, 199, 116);
  // The light bar fills the columns in which the dot's glyph starts, so the dot has to be drawn
  // after this loop.
  for (int ix : {106, 140}) {
    DrawText(ref.vga, ref.fonts, r.UiFont, static_cast<int16_t>(ix), 105, r.ShadowColour, "\x01");
    DrawText(ref.vga, ref.fonts, r.UiFont, static_cast<int16_t>(ix + 1), 105, r.LightColour,
             "\x02");
    Bar(ref.vga, static_cast<int16_t>(ix + 1), 106, static_cast<int16_t>(ix + 4), 111,
        r.LightColour);
  }
  DrawText(ref.vga, ref.fonts, r.UiFont, 141, 105, r.ShadowColour, "\x03");
  DrawText(ref.vga, ref.fonts, r.UiFont, 114, 106, r.TextColour, "BMP");
  DrawText(ref.vga, ref.fonts, r.UiFont, 148, 106, r.TextColour, "VGA");
  EXPECT_EQ(rig.vga.Memory(), ref.vga.Memory());
}

TEST(Groups, OtherModesOnlyPlaceTheGroupAndGiveZero) {
  test::ToolkitRig rig;
  rig.vga.Memory().fill(kBack);
  uint8_t flag = 0;
  Group group;
  InitGroup("T", 5, 6, 50, 20, 1, group);
  AddGroupItem(1, 2, 2, "a", flag, group);
  const auto before = rig.vga.Memory();
  EXPECT_EQ(CheckGroupArea(rig.tk, 2, 100, 50, group), 0);
  EXPECT_EQ(RadioGroupArea(rig.tk, 7, 10, 10, group), 0);
  // The place comes from the latest call alone: 10 + 5 and 10 + 6. The first call's origin (100,
  // 50) must not add up with it.
  EXPECT_EQ(group.X, 15);
  EXPECT_EQ(group.Y, 16);
  EXPECT_EQ(rig.vga.Memory(), before);
}

TEST(Groups, ACountAboveTenAndUnfilledItemsAreSkipped) {
  test::ToolkitRig rig;
  std::array<uint8_t, 10> flags{};
  Group group;
  InitGroup("Many", 0, 0, 300, 150, 10, group);
  // Fills slots 1, 3, 5, 7 and 9 and leaves the even ones as InitGroup made them.
  for (uint16_t i = 1; i <= 10; i += 2) {
    AddGroupItem(i, 4, static_cast<uint16_t>(4 + 12 * i), "item", flags[i - 1], group);
  }
  group.Count = 500;  // a caller's mistake: only the ten slots exist
  CheckGroupArea(rig.tk, kAreaDraw, 0, 0, group);
  // The unfilled items 2, 4, ... draw no box: the white inside of item 1's box is there, and
  // item 2's place keeps the frame's face colour.
  EXPECT_EQ(rig.Pixel(4 + 1, 4 + 12 + 1), rig.tk.LightColour);
  // Item 2 would have stood at row 4 + 12 * 2 = 28, so this is where the inside of its box would
  // begin.
  EXPECT_EQ(rig.Pixel(4 + 1, 4 + 24 + 1), rig.tk.FaceColour);
}

// One click on a fresh window: start holds the flags before it, at is a screen position, and the
// second flags member is what must be left afterwards.
struct ClickCase {
  const char* name;
  Kind kind;
  std::array<uint8_t, 5> start;
  ScreenPoint at;
  std::array<uint8_t, 5> flags;
};

TEST(Groups, ClickTable) {
  // Item 1 "Editor" (6 characters) at (36, 45): a check item is hit over columns 37..86 (6 * 6
  // + 15 = 51 wide), a radio item over 37..79 (+ 8), rows 46..52 (CharH 8).
  const ClickCase cases[] = {
      {"check: tick", Kind::kCheck, {1, 1, 0, 1, 0}, {40, 49}, {0, 1, 0, 1, 0}},
      {"check: untick", Kind::kCheck, {0, 1, 0, 1, 0}, {40, 49}, {1, 1, 0, 1, 0}},
      {"check: on the text", Kind::kCheck, {1, 1, 1, 1, 1}, {70, 49}, {0, 1, 1, 1, 1}},
      {"check: last column in", Kind::kCheck, {1, 1, 1, 1, 1}, {86, 49}, {0, 1, 1, 1, 1}},
      {"check: right of the text", Kind::kCheck, {1, 1, 1, 1, 1}, {87, 49}, {1, 1, 1, 1, 1}},
      {"check: first column in", Kind::kCheck, {1, 1, 1, 1, 1}, {37, 49}, {0, 1, 1, 1, 1}},
      {"check: box's left edge out", Kind::kCheck, {1, 1, 1, 1, 1}, {36, 49}, {1, 1, 1, 1, 1}},
      {"check: top row out", Kind::kCheck, {1, 1, 1, 1, 1}, {40, 45}, {1, 1, 1, 1, 1}},
      {"check: top row in", Kind::kCheck, {1, 1, 1, 1, 1}, {40, 46}, {0, 1, 1, 1, 1}},
      {"check: bottom row in", Kind::kCheck, {1, 1, 1, 1, 1}, {40, 52}, {0, 1, 1, 1, 1}},
      {"check: bottom row out", Kind::kCheck, {1, 1, 1, 1, 1}, {40, 53}, {1, 1, 1, 1, 1}},
      {"check: item 5", Kind::kCheck, {1, 1, 1, 1, 1}, {40, 89}, {1, 1, 1, 1, 0}},
      {"radio: first of five", Kind::kRadio, {1, 1, 0, 1, 1}, {40, 49}, {0, 1, 1, 1, 1}},
      {"radio: the chosen one again", Kind::kRadio, {1, 1, 0, 1, 1}, {40, 69}, {1, 1, 0, 1, 1}},
      {"radio: none chosen before", Kind::kRadio, {1, 2, 3, 4, 5}, {40, 59}, {1, 0, 1, 1, 1}},
      {"radio: last column in", Kind::kRadio, {1, 1, 0, 1, 1}, {79, 49}, {0, 1, 1, 1, 1}},
      {"radio: right of the text", Kind::kRadio, {1, 1, 0, 1, 1}, {80, 49}, {1, 1, 0, 1, 1}},
  };
  // Start values other than 0 and 1 matter too: from {1, 2, 3, 4, 5} a click on radio item 2 gives
  // {1, 0, 1, 1, 1}, so the others are rewritten to 1 and not just left nonzero.
  for (const ClickCase& c : cases) {
    const GroupRun run =
        RunGroupWindow(c.kind, c.start, [&](HeadlessHost& host) { host.ClickAt(c.at); });
    EXPECT_EQ(run.flags, c.flags) << c.name;
    EXPECT_EQ(run.result, kResultStay) << c.name;
  }
}

TEST(Groups, HeldOnACheckItemItTogglesOnce) {
  // A repeated toggle would flip the flag back, and an odd number of flips would look like a
  // single one; two lengths make that harder to miss.
  for (const int ticks : {12, 30}) {
    const GroupRun run = RunGroupWindow(Kind::kCheck, {1, 1, 1, 1, 1}, [&](HeadlessHost& host) {
      host.MoveMouse(40, 49);
      host.HoldButton(MouseButton::kLeft, ticks);
      // The second press lands on item 2 (rows 56..62), which shows that the release made the
      // group ready for a new toggle.
      host.MoveMouse(40, 59);
      host.HoldButton(MouseButton::kLeft, ticks);
    });
    // One toggle per press, whatever its length.
    EXPECT_EQ(run.flags, (std::array<uint8_t, 5>{0, 0, 1, 1, 1})) << ticks << " ticks";
  }
}

// The pointer is still on item 1 when Esc arrives, so the key reaches the group first and must
// also end the window. The choice made before it is kept.
TEST(Groups, EscInsideClosesTheWindow) {
  const GroupRun run = RunGroupWindow(
      Kind::kRadio, {1, 1, 0, 1, 1},
      [](HeadlessHost& host) {
        host.ClickAt(40, 49);
        host.KeyNamed("Esc");
      },
      false);
  EXPECT_EQ(run.flags, (std::array<uint8_t, 5>{0, 1, 1, 1, 1}));
  // The window closed on the Esc: no second Esc was needed (the host would have run out).
  EXPECT_EQ(run.result, kResultStay);
}

TEST(Groups, LeavingAndClickingElsewhereKeepsTheWindowOpen) {
  const GroupRun run = RunGroupWindow(Kind::kCheck, {1, 1, 1, 1, 1}, [](HeadlessHost& host) {
    host.ClickAt(40, 49);
    // The group covers columns 30..140 and rows 40..97, so this point misses it but lies within
    // the window, which ends at (220, 120).
    host.ClickAt(170, 100);  // in the window, off the group
    host.Idle(10);
  });
  EXPECT_EQ(run.flags, (std::array<uint8_t, 5>{0, 1, 1, 1, 1}));
  EXPECT_TRUE(run.still_open_after_script);
}

}  // namespace
}  // namespace px
