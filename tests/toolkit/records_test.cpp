/*
 * Checks the records that describe windows, groups and lists before anything is drawn or run: each
 * test fills a record through the toolkit's Init and Add functions, then reads its fields back
 * directly. The Init call comes first, as it sets the header and the count, and the Add calls then
 * fill numbered slots. Several fields are pointers to the test's own variables, so those tests
 * compare addresses rather than values. The last test covers the number and padding helpers for
 * text.
 */
#include "toolkit/records.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkit/ui_strings.h"

namespace px {
namespace {

// The defaulted comparison lets one EXPECT_EQ check position and size together.
struct Rect {
  uint16_t x, y, w, h;
  bool operator==(const Rect&) const = default;
};

Rect RectOf(const Control& c) {
  return {c.X, c.Y, c.W, c.H};
}

uint16_t Ok() {
  return kResultStay;
}

TEST(WindowRecord, InitWindowFillsTheHeaderAndTheCloseBox) {
  uint16_t x = 5, y = 7;
  Window w;
  InitWindow(" File menu", x, y, 320, 200, 11, NoDraw, w);
  EXPECT_EQ(w.Title, " File menu");
  // The window keeps the addresses of x and y, not copies, so both variables must outlive it.
  EXPECT_EQ(w.PosX, &x);
  EXPECT_EQ(w.PosY, &y);
  EXPECT_EQ(w.Width, 320);
  EXPECT_EQ(w.Height, 200);
  EXPECT_EQ(w.SaveSize, 64004u);  // would wrap in 16 bits: kept in 32
  EXPECT_EQ(w.Count, 11);
  EXPECT_EQ(w.NoHelp, 0);
  EXPECT_EQ(w.NoClose, 0);
  EXPECT_EQ(w.NoClock, 0);
  const Control& cb = w.CloseBox();
  // The box is placed relative to the window: its column is the width less 14 (320 - 14 = 306),
  // and the position (5, 7) plays no part.
  EXPECT_EQ(RectOf(cb), (Rect{306, 3, 10, 10}));
  EXPECT_EQ(cb.Kind, ControlKind::Button);
  EXPECT_EQ(cb.Text, "-");
  EXPECT_EQ(cb.HelpTopic, 1);
  SetNoClose(w);
  SetNoHelp(w);
  EXPECT_EQ(w.NoClose, 1);
  EXPECT_EQ(w.NoHelp, 1);
}

TEST(WindowRecord, ASizeBeyondSixteenBitsDoesNotWrap) {
  uint16_t x = 0, y = 0;
  Window w;
  InitWindow(" Big", x, y, 400, 300, 0, NoDraw, w);
  // 400 x 300 bytes and 4 more make 120004; a 16-bit field would hold only 54468.
  EXPECT_EQ(w.SaveSize, 120004u);
}

TEST(WindowRecord, AddOperationsFillTheirSlots) {
  uint16_t x = 0, y = 0;
  std::string path;
  int32_t value = 3;
  Window w;
  InitWindow(" Test", x, y, 200, 150, 7, NoDraw, w);
  AddButton(1, 240, 10, 20, 60, "Load", Ok, w);
  AddTextField(2, 473, 5, 40, 190, "Path:", path, w);
  AddSpinner(3, 997, 100, 60, 40, 1, 32, "step X:", value, NoAction, w);
  AddLabel(4, 12, 80, "color 10", w);
  AddArea(
      5, 3, 64, 150, 17, [](uint16_t, uint16_t, uint16_t) -> uint16_t { return kResultStay; }, w);
  // The fifth number here is a count of text lines, not a height: 13 lines become 13 x 10 + 2 =
  // 132 pixels in the table below.
  AddAreaLines(
      6, 3, 90, 90, 13, [](uint16_t, uint16_t, uint16_t) -> uint16_t { return kResultStay; }, w);
  AddHotKey(7, 389, Ok, w);

  struct Expected {
    uint16_t slot;
    ControlKind kind;
    Rect rect;
    uint16_t help;
    std::string text;
  };
  // Buttons, text fields and spinners take no height and get 10; a label keeps only its position,
  // and a hot key has no rectangle at all.
  const Expected table[] = {
      {1, ControlKind::Button, {10, 20, 60, 10}, 240, "Load"},
      {2, ControlKind::TextField, {5, 40, 190, 10}, 473, "Path:"},
      {3, ControlKind::Spinner, {100, 60, 40, 10}, 997, "step X:"},
      {4, ControlKind::Label, {12, 80, 0, 0}, 0, "color 10"},
      {5, ControlKind::Area, {3, 64, 150, 17}, 0, ""},
      {6, ControlKind::Area, {3, 90, 90, 132}, 0, ""},
      {7, ControlKind::HotKey, {0, 0, 0, 0}, 0, ""},
  };
  for (const Expected& e : table) {
    const Control& c = w.Controls[e.slot];
    EXPECT_EQ(c.Kind, e.kind) << e.slot;
    EXPECT_EQ(RectOf(c), e.rect) << e.slot;
    EXPECT_EQ(c.HelpTopic, e.help) << e.slot;
    EXPECT_EQ(c.Text, e.text) << e.slot;
  }
  EXPECT_EQ(w.Controls[2].StrVar, &path);
  EXPECT_EQ(w.Controls[3].NumVar, &value);
  EXPECT_EQ(w.Controls[3].Min, 1);
  EXPECT_EQ(w.Controls[3].Max, 32);
  // A hot key has no limits, so its key code is kept in Max.
  EXPECT_EQ(w.Controls[7].Max, 389);
  EXPECT_TRUE(std::holds_alternative<ActionProc>(w.Controls[1].Callback));
  EXPECT_TRUE(std::holds_alternative<ChangeProc>(w.Controls[3].Callback));
  EXPECT_TRUE(std::holds_alternative<AreaCallback>(w.Controls[5].Callback));
  EXPECT_TRUE(std::holds_alternative<ActionProc>(w.Controls[7].Callback));
}

TEST(WindowRecord, SlotsOutsideTheRangeAreIgnoredAndCountIsClamped) {
  uint16_t x = 0, y = 0;
  Window w;
  InitWindow(" Test", x, y, 100, 100, 25, NoDraw, w);
  // Slots run from 1 to 20 beside the close box in slot 0, so a count of 25 is cut to 20.
  EXPECT_EQ(w.Count, 20);
  AddButton(0, 5, 1, 1, 10, "x", Ok, w);  // would overwrite the close box
  AddButton(21, 5, 1, 1, 10, "x", Ok, w);
  AddLabel(65535, 1, 1, "x", w);
  EXPECT_EQ(w.CloseBox().Text, "-");
  EXPECT_EQ(RectOf(w.CloseBox()), (Rect{86, 3, 10, 10}));
  // Unfilled slots stay empty: kind None, no area, no callback.
  for (uint16_t i = 1; i <= 20; ++i) {
    EXPECT_EQ(w.Controls[i].Kind, ControlKind::None) << i;
    EXPECT_EQ(RectOf(w.Controls[i]), (Rect{0, 0, 0, 0})) << i;
    EXPECT_TRUE(std::holds_alternative<std::monostate>(w.Controls[i].Callback)) << i;
  }
}

TEST(WindowRecord, RefillingASlotLeavesNothingOfTheOldControl) {
  uint16_t x = 0, y = 0;
  std::string text;
  Window w;
  InitWindow(" Test", x, y, 100, 100, 1, NoDraw, w);
  AddTextField(1, 9, 5, 5, 50, "Name:", text, w);
  AddLabel(1, 5, 5, "now a label", w);
  // A label sets neither a variable nor a help topic, so leftovers of the text field would show up
  // here.
  EXPECT_EQ(w.Controls[1].StrVar, nullptr);
  EXPECT_EQ(w.Controls[1].HelpTopic, 0);
}

TEST(WindowRecord, TextsAreCutTo255Characters) {
  uint16_t x = 0, y = 0;
  Window w;
  const std::string long_text(300, 'a');
  InitWindow(long_text, x, y, 100, 100, 1, NoDraw, w);
  AddLabel(1, 0, 0, long_text, w);
  EXPECT_EQ(w.Title.size(), 255u);
  EXPECT_EQ(w.Controls[1].Text.size(), 255u);
}

TEST(GroupRecord, InitGroupAndItems) {
  Group g;
  uint8_t flags[3] = {0, 1, 1};
  InitGroup(" Format ", 154, 64, 161, 17, 3, g);
  EXPECT_EQ(g.X, 154);
  EXPECT_EQ(g.RelX, 154);
  EXPECT_EQ(g.Y, 64);
  EXPECT_EQ(g.RelY, 64);
  EXPECT_EQ(g.W, 161);
  EXPECT_EQ(g.H, 17);
  EXPECT_EQ(g.Count, 3);
  EXPECT_EQ(g.Title, " Format ");
  AddGroupItem(1, 5, 6, "12345678901234567890123456789012345", flags[0], g);
  // The 35 characters passed in are cut to the first 29.
  EXPECT_EQ(g.Items[1].Text, "12345678901234567890123456789");
  EXPECT_EQ(g.Items[1].X, 5);
  EXPECT_EQ(g.Items[1].Y, 6);
  EXPECT_EQ(g.Items[1].Flag, &flags[0]);
  // Items beyond 1..10 are ignored, counts clamped.
  AddGroupItem(0, 1, 1, "zero", flags[1], g);
  AddGroupItem(11, 1, 1, "eleven", flags[1], g);
  // Slot 0 exists in the array but is never filled, so its flag pointer stays null.
  EXPECT_EQ(g.Items[0].Flag, nullptr);
  InitGroup("", 0, 0, 10, 10, 12, g);
  EXPECT_EQ(g.Count, 10);
}

TEST(ListRecord, InitListPlacesTheScrollButtons) {
  ListBox list;
  std::string result;
  InitList(
      result, 3, 64, 90, 13, 1, 232, [](std::string& t, int32_t) { t.clear(); }, list);
  EXPECT_EQ(list.Result, &result);
  EXPECT_EQ(list.X, 3);
  EXPECT_EQ(list.RelX, 3);
  EXPECT_EQ(list.Y, 64);
  EXPECT_EQ(list.RelY, 64);
  EXPECT_EQ(list.W, 90);
  EXPECT_EQ(list.H, 132);
  EXPECT_EQ(list.Lines, 13);
  EXPECT_EQ(list.PageSize, 13);
  EXPECT_EQ(list.Base, 1);
  EXPECT_EQ(list.ItemCount, 232);
  EXPECT_EQ(list.Top, 1);
  EXPECT_EQ(list.Selected, 1);
  EXPECT_EQ(list.Parts, 3);
  // Both buttons are relative to the list, not to its place at (3, 64): column 90 - 12 = 78, with
  // the lower one at row 132 - 11 = 121.
  EXPECT_EQ(RectOf(list.UpButton), (Rect{78, 1, 10, 10}));
  EXPECT_EQ(RectOf(list.DownButton), (Rect{78, 121, 10, 10}));
  EXPECT_EQ(list.Thumb.X, 78);
}

TEST(UiStrings, IntToTextAndPadRight) {
  EXPECT_EQ(IntToText(0), "0");
  EXPECT_EQ(IntToText(-17), "-17");
  // The lowest value has no positive counterpart in 32 bits, so converting by negating first would
  // overflow.
  EXPECT_EQ(IntToText(INT32_MIN), "-2147483648");
  EXPECT_EQ(IntToText(2147483647), "2147483647");
  EXPECT_EQ(PadRight("abcde", 8), "abcde   ");
  // A width below the text's length leaves the text whole: padding never cuts.
  EXPECT_EQ(PadRight("abcde", 3), "abcde");
  EXPECT_EQ(PadRight("", 0), "");
}

}  // namespace
}  // namespace px
