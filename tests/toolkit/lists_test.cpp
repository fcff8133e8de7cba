#include "toolkit/list_box.h"

#include <gtest/gtest.h>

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

// Item n reads "item n", whatever n is.
ItemTextProc NumberedItems() {
  return [](std::string& text, int32_t n) { text = "item " + IntToText(n); };
}

// A list of the File window's shape: 13 rows at (3, 64), 90 wide.
struct TestList {
  TestList(int16_t count, uint16_t lines, int16_t top) {
    InitList(result, 3, 64, 90, lines, 1, count, NumberedItems(), list);
    list.Top = top;
    list.Drawn = 1;
  }
  TestList(const TestList&) = delete;
  TestList& operator=(const TestList&) = delete;

  std::string result;
  ListBox list;
};

TEST(ListScrolling, OperationsTable) {
  struct Case {
    const char* name;
    int16_t count;
    int16_t top;
    void (*op)(ListBox&);
    int16_t new_top;
  };
  const Case cases[] = {
      {"end of 232", 232, 1, ListEnd, 220},
      {"page down into the end", 232, 215, ListPageDown, 220},
      {"page down", 232, 1, ListPageDown, 14},
      {"page up to the start", 232, 5, ListPageUp, 1},
      {"page up", 232, 100, ListPageUp, 87},
      {"line down", 232, 219, ListLineDown, 220},
      {"line down at the end", 232, 220, ListLineDown, 220},
      {"line up", 232, 2, ListLineUp, 1},
      {"line up at the start", 232, 1, ListLineUp, 1},
      {"home", 232, 150, ListHome, 1},
      {"end at the end", 232, 220, ListEnd, 220},
      {"10 items: line down", 10, 1, ListLineDown, 1},
      {"10 items: page down", 10, 1, ListPageDown, 1},
      {"10 items: end", 10, 1, ListEnd, 1},
      {"13 items: end", 13, 1, ListEnd, 1},
      {"14 items: end", 14, 1, ListEnd, 2},
      {"shrunk: line up still works", 20, 50, ListLineUp, 49},
      {"shrunk: page down does nothing", 20, 50, ListPageDown, 50},
  };
  for (const Case& c : cases) {
    TestList fixture(c.count, 13, c.top);
    ListBox& list = fixture.list;
    c.op(list);
    EXPECT_EQ(list.Top, c.new_top) << c.name;
    EXPECT_EQ(list.Drawn, c.new_top == c.top && c.op != ListHome ? 1 : 0) << c.name;
    EXPECT_EQ(list.Selected, 1) << c.name;  // scrolling never chooses
  }
}

// The list area at (3, 64) of a window at (0, 0) reaches (92, 195); its text area ends at
// column 80, the scroll bar spans columns 80..92 with the up arrow at (81, 65), the down arrow at
// (81, 185) and the thumb at (81, 64 + Thumb.Y).
constexpr int kX = 3;
constexpr int kY = 64;

TEST(ListDrawing, ThumbStandsOnTheTrackByTheExactQuotient) {
  struct Case {
    int16_t count, top;
    uint16_t thumb_y;
  };
  for (const Case& c : {Case{30, 18, 12 + 92}, Case{30, 1, 12}, Case{10, 1, 12},
                        Case{232, 220, 12 + 97}, Case{61, 2, 12 + 2},
                        // Top left beyond the end when the count shrank: the thumb stays on the
                        // track, just above the down arrow.
                        Case{15, 40, 12 + 98}, Case{15, -3, 12}}) {
    test::ToolkitRig rig;
    TestList fixture(c.count, 13, c.top);
    ListBox& list = fixture.list;
    SelectListArea(rig.tk, kAreaDraw, 0, 0, list);
    EXPECT_EQ(list.Thumb.Y, c.thumb_y) << c.count << " " << c.top;
    EXPECT_EQ(list.Thumb.X, 78);
    // The thumb's raised box: its top-left in the light colour, its inside in the face colour.
    EXPECT_EQ(rig.Pixel(kX + 78, kY + c.thumb_y), rig.tk.LightColour);
    EXPECT_EQ(rig.Pixel(kX + 83, kY + c.thumb_y + 5), rig.tk.FaceColour);
    EXPECT_LE(c.thumb_y + 10, list.DownButton.Y - 1);
  }
}

TEST(ListDrawing, SelectListRowsBarTrackAndArrows) {
  test::ToolkitRig rig;
  rig.vga.Memory().fill(99);
  TestList fixture(30, 13, 5);
  ListBox& list = fixture.list;
  list.Selected = 7;  // the third row
  EXPECT_EQ(SelectListArea(rig.tk, kAreaDraw, 0, 0, list), kResultStay);
  EXPECT_EQ(*list.Result, "item 7");

  test::ToolkitRig ref;
  auto& r = ref.tk;
  ref.vga.Memory().fill(99);
  SunkenBox(r, 3, 64, 92, 195);
  Bar(ref.vga, 4, 65, 80, 195, r.LightColour);
  FilledFrame(ref.vga, 80, 65, 92, 195, r.TextColour, r.FaceColour);
  RaisedBox(r, 81, 65, 91, 75);
  DrawText(ref.vga, ref.fonts, r.UiFont, 84, 67, r.TextColour, "\x18");
  RaisedBox(r, 81, 185, 91, 195);
  DrawText(ref.vga, ref.fonts, r.UiFont, 84, 187, r.TextColour, "\x19");
  const int thumb = 64 + 12 + 4 * 98 / 18;
  RaisedBox(r, 81, static_cast<int16_t>(thumb), 91, static_cast<int16_t>(thumb + 10));
  for (int i = 1; i <= 13; ++i) {
    // 90 div 6 - 2 = 13 characters a row: the text padded with blanks.
    const std::string text = PadRight("item " + IntToText(4 + i), 13);
    uint8_t colour = r.TextColour;
    if (i == 3) {
      Bar(ref.vga, 5, static_cast<int16_t>(64 + 10 * i - 9), 78,
          static_cast<int16_t>(64 + 10 * i + 1), r.TitleColour);
      colour = r.LightColour;
    }
    DrawText(ref.vga, ref.fonts, r.UiFont, 6, static_cast<int16_t>(64 + 10 * i - 7), colour, text);
  }
  EXPECT_EQ(rig.vga.Memory(), ref.vga.Memory());
}

TEST(ListDrawing, RowsStopAtTheItemCountAndLongTextsAreCut) {
  const auto draw = [](test::ToolkitRig& rig, std::size_t length) {
    TestList fixture(2, 13, 1);
    fixture.list.ItemText = [length](std::string& text, int32_t) {
      text = std::string(length, '#');
    };
    ScrollListArea(rig.tk, kAreaDraw, 0, 0, fixture.list);
  };
  test::ToolkitRig rig;
  draw(rig, 40);
  int drawn_rows = 0;
  for (int row = 1; row <= 13; ++row) {
    bool any = false;
    for (int x = 4; x < 78; ++x) {
      for (int y = kY + 10 * row - 7; y < kY + 10 * row + 1; ++y) {
        any = any || rig.Pixel(x, y) == rig.tk.TextColour;
      }
    }
    drawn_rows += any ? 1 : 0;
  }
  EXPECT_EQ(drawn_rows, 2);
  // A row holds 90 div 6 - 2 = 13 characters.
  test::ToolkitRig ref;
  draw(ref, 13);
  EXPECT_EQ(rig.vga.Memory(), ref.vga.Memory());
}

struct ListWindow {
  test::ToolkitRig rig;
  uint16_t x = 0;
  uint16_t y = 0;
  Window window;
  ListBox list;
  std::string result = "unset";
  bool select = true;
  std::vector<std::pair<int16_t, int16_t>> seen;  // (Top, Selected) at each Call step

  ListWindow(int16_t count, int16_t top, bool select_list) : select(select_list) {
    InitWindow(" List", x, y, 200, 200, 1, NoDraw, window);
    AddAreaLines(
        1, 3, 64, 90, 13,
        [this](uint16_t mode, uint16_t wx, uint16_t wy) {
          return select ? SelectListArea(rig.tk, mode, wx, wy, list)
                        : ScrollListArea(rig.tk, mode, wx, wy, list);
        },
        window);
    InitList(result, 3, 64, 90, 13, 1, count, NumberedItems(), list);
    list.Top = top;
  }
  void Note() {
    rig.host.Call([this] { seen.emplace_back(list.Top, list.Selected); });
  }
  uint16_t Run() {
    // The list notices that the pointer left it at the next event, which it takes; Esc then
    // reaches the window.
    rig.host.MoveMouse(150, 100);
    rig.host.KeyNamed("F3");
    rig.host.KeyNamed("Esc");
    const uint16_t r = RunWindow(rig.tk, window);
    EXPECT_TRUE(rig.host.ScriptDone());
    return r;
  }
};

TEST(SelectList, ClickTable) {
  struct Case {
    const char* name;
    int16_t count, top;
    ScreenPoint at;
    int16_t selected;
    uint8_t chosen;
    std::string result;
  };
  const Case cases[] = {
      {"third row at top 5", 30, 5, {20, 64 + 25}, 7, 1, "item 7"},
      {"first row, top edge in", 30, 1, {20, 65}, 1, 1, "item 1"},
      {"row 13", 30, 1, {20, 64 + 125}, 13, 1, "item 13"},
      {"text area's right edge in", 30, 1, {79, 64 + 15}, 2, 1, "item 2"},
      // Below the last shown row: nothing is chosen (there is no item there).
      {"below the last of 3 rows", 3, 1, {20, 64 + 45}, 1, 0, "item 1"},
      {"frame row below row 13", 30, 1, {20, 64 + 131}, 1, 0, "item 1"},
      {"empty list", 0, 1, {20, 64 + 5}, 1, 0, "item 1"},
      // Top beyond the end after the count shrank: the choice stays within the items.
      {"top beyond the end", 10, 20, {20, 64 + 5}, 10, 1, "item 10"},
  };
  for (const Case& c : cases) {
    ListWindow w(c.count, c.top, true);
    w.rig.host.ClickAt(c.at);
    w.rig.host.Call([&] { EXPECT_EQ(w.list.RowChosen, c.chosen) << c.name; });
    EXPECT_EQ(w.Run(), kResultStay) << c.name;
    EXPECT_EQ(w.list.Selected, c.selected) << c.name;
    EXPECT_EQ(w.list.Top, c.top) << c.name;
    EXPECT_EQ(w.result, c.result) << c.name;
  }
}

TEST(SelectList, KeysMoveTopNotTheChoice) {
  ListWindow w(30, 1, true);
  w.rig.host.ClickAt(20, 64 + 5);  // chooses item 1 and enters the list
  for (int i = 0; i < 5; ++i) w.rig.host.KeyNamed("Down");
  w.Note();
  w.rig.host.KeyNamed("Ctrl-PgDn");
  w.Note();
  w.rig.host.KeyNamed("PgUp");
  w.Note();
  w.rig.host.KeyNamed("Ctrl-PgUp");
  w.Note();
  w.rig.host.KeyNamed("PgDn");
  w.Note();
  w.Run();
  const std::vector<std::pair<int16_t, int16_t>> expected{{6, 1}, {18, 1}, {5, 1}, {1, 1}, {14, 1}};
  EXPECT_EQ(w.seen, expected);
}

TEST(SelectList, EscInsideClosesTheWindow) {
  ListWindow w(30, 1, true);
  w.rig.host.ClickAt(20, 64 + 15);
  w.rig.host.Click(MouseButton::kRight);
  w.rig.host.Call([&] { EXPECT_EQ(w.window.Background, nullptr); });
  EXPECT_EQ(RunWindow(w.rig.tk, w.window), kResultStay);
  EXPECT_EQ(w.list.Selected, 2);
  EXPECT_EQ(w.result, "item 2");
}

TEST(ScrollList, ArrowsStepALineAndTheirEdgesAreStrict) {
  struct Case {
    const char* name;
    ScreenPoint at;
    int16_t top;
  };
  // The up arrow's slot is (81, 65) 10 x 10: columns 82..90 and rows 66..74 hit it. Column 81
  // is the track's, above the thumb: a page up. Start at Top 20.
  const Case cases[] = {
      {"up arrow", {86, 70}, 19},
      {"up arrow, left edge in", {82, 70}, 19},
      {"up arrow, left edge out: track", {81, 70}, 7},
      {"up arrow, bottom edge in", {86, 74}, 19},
      {"up arrow, right edge in", {90, 70}, 19},
      {"down arrow", {86, 190}, 21},
      {"down arrow, top edge in", {86, 186}, 21},
      {"down arrow, top edge out: track", {86, 185}, 33},
      {"text above the thumb pages up", {20, 66}, 7},
      {"text below the thumb pages down", {20, 190}, 33},
  };
  for (const Case& c : cases) {
    ListWindow w(60, 20, false);
    w.rig.host.ClickAt(c.at);
    w.Run();
    EXPECT_EQ(w.list.Top, c.top) << c.name;
  }
}

// The arrows and the track act once per click; held past the repeat delay they go on once a
// tick (the scroll list) or once every 4 ticks (the select list's pause).
TEST(ScrollList, HoldingRepeatsOnlyAfterTheDelay) {
  struct Case {
    const char* name;
    ScreenPoint at;
    int ticks;
    int16_t top;
  };
  const Case cases[] = {
      {"track below the thumb, 3 ticks", {86, 180}, 3, 1 + 13},
      {"track below the thumb, 5 ticks", {86, 180}, 5, 1 + 13},
      {"down arrow, 1 tick", {86, 190}, 1, 2},
      {"down arrow, 5 ticks", {86, 190}, 5, 2},
      {"down arrow, 12 ticks", {86, 190}, 12, 4},
      {"down arrow, 30 ticks", {86, 190}, 30, 22},
      // Paging stops once the thumb comes level with the pointer (rows 170..180 at Top 183).
      {"track, held until the thumb reaches the pointer", {86, 180}, 30, 183},
      {"track near its end, held to the last page", {86, 184}, 30, 188},
  };
  for (const Case& c : cases) {
    ListWindow w(200, 1, false);
    w.rig.host.MoveMouse(c.at);
    w.rig.host.HoldButton(MouseButton::kLeft, c.ticks);
    w.Run();
    EXPECT_EQ(w.list.Top, c.top) << c.name;
  }
}

TEST(SelectList, HeldOnTheTrackItPagesOnceAndThenEveryFourTicks) {
  struct Case {
    int ticks;
    int16_t top;
  };
  for (const Case c : {Case{5, 1 + 13}, Case{30, 1 + 6 * 13}}) {
    ListWindow w(200, 1, true);
    w.rig.host.MoveMouse(86, 180);
    w.rig.host.HoldButton(MouseButton::kLeft, c.ticks);
    w.Run();
    EXPECT_EQ(w.list.Top, c.top) << c.ticks << " ticks";
    EXPECT_EQ(w.list.Selected, 1);
  }
}

// A row is chosen once per click: a press held while the pointer slides down the rows keeps the
// row it chose.
TEST(SelectList, HeldPressChoosesOnlyItsFirstRow) {
  ListWindow w(30, 1, true);
  w.rig.host.Drag({20, 64 + 15}, {20, 64 + 45}, 3);
  w.Run();
  EXPECT_EQ(w.list.Selected, 2);
}

}  // namespace
}  // namespace px
