/*
 * Checks the 256-colour strip and the two colour boxes by drawing them and reading single pixels
 * back. Picking works on whatever the screen shows: the pixel at the pointer becomes the fore
 * colour and the former fore colour becomes the back colour. The fixture owns both colours and
 * hands out references to them, so a test reads the outcome from its own fields. An area callback
 * serves both for drawing and for a click, told apart by its first argument, and takes the
 * window's origin with each call.
 */
#include "editing/colour_selector.h"

#include <gtest/gtest.h>

#include "screen/primitives.h"
#include "support/param_names.h"
#include "toolkit/records.h"
#include "toolkit/toolkit_rig.h"

namespace px {
namespace {

constexpr int16_t kStripX = 30;
constexpr int16_t kStripY = 70;

class ColourSelectorTest : public ::testing::Test {
 protected:
  // Colour 200 surrounds what is drawn, so a pixel painted outside the bounds shows up.
  ColourSelectorTest() { rig.vga.Memory().fill(200); }

  DrawingColours Colours() { return {fore, back}; }

  test::ToolkitRig rig;
  uint8_t fore = 10;
  uint8_t back = 9;
};

TEST_F(ColourSelectorTest, StripShowsAllColoursInFourByFourCellsWithWiderLastColumnAndRow) {
  ColourStrip(rig.tk, kStripX, kStripY, 1, fore);
  for (int y = kStripY - 1; y <= kStripY + 17; ++y) {
    for (int x = kStripX - 1; x <= kStripX + 257; ++x) {
      // The strip is 257 x 17, one more each way than 64 x 4 cells of four pixels. At x = 286 the
      // division gives 256 / 4 = 64, which is cut to 63, so column 63 is five pixels wide; row 3
      // gains its extra line the same way.
      const int c = std::min((x - kStripX) / 4, 63);
      const int r = std::min((y - kStripY) / 4, 3);
      const bool inside = x >= kStripX && x <= kStripX + 256 && y >= kStripY && y <= kStripY + 16;
      ASSERT_EQ(rig.Pixel(x, y), inside ? 64 * r + c : 200) << x << "," << y;
    }
  }
}

struct MarkCase {
  uint8_t mark_option;
  uint8_t fore;
  bool marked;
};

void PrintTo(const MarkCase& c, std::ostream* out) {
  *out << "option " << int{c.mark_option} << " colour " << int{c.fore};
}

class StripMarks : public ColourSelectorTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(StripMarks, OutlineTheForeColourCellUnlessTheOptionIsOne) {
  const MarkCase& c = GetParam();
  ColourStrip(rig.tk, kStripX, kStripY, c.mark_option, c.fore);
  // The outline lies one pixel outside the 4 x 4 cell, as a 6 x 6 square. Colour 70 is in column 6
  // of row 1, so its outline starts at (53, 73). For colour 255 it takes up the strip's extra
  // right column and bottom row.
  const int left = kStripX + 4 * (c.fore % 64) - 1;
  const int top = kStripY + 4 * (c.fore / 64) - 1;
  int light = 0;
  for (int y = top; y <= top + 5; ++y) {
    for (int x = left; x <= left + 5; ++x) {
      const bool edge = x == left || x == left + 5 || y == top || y == top + 5;
      if (!edge) {
        // The cell itself keeps its colour.
        EXPECT_EQ(rig.Pixel(x, y), c.fore) << x << "," << y;
      } else if (rig.Pixel(x, y) == rig.tk.LightColour) {
        ++light;
      }
    }
  }
  // A closed 6 x 6 outline has 4 * 6 - 4 = 20 pixels, so a gap in it fails too.
  EXPECT_EQ(light, c.marked ? 20 : 0);
}

INSTANTIATE_TEST_SUITE_P(Options, StripMarks,
                         ::testing::Values(MarkCase{1, 70, false}, MarkCase{0, 70, true},
                                           MarkCase{2, 70, true}, MarkCase{0, 0, true},
                                           MarkCase{0, 255, true}, MarkCase{0, 63, true}),
                         test::PrintedName());

TEST_F(ColourSelectorTest, PickColourTakesThePixelUnderThePointerAndKeepsTheOldOneAsBackColour) {
  ColourStrip(rig.tk, kStripX, kStripY, 1, fore);
  rig.mouse.MouseSetPos(kStripX + 4 * 5 + 2, kStripY + 4 * 2 + 1);  // row 2, column 5
  const uint32_t ticks = rig.host.TickCount();
  PickColour(rig.tk, Colours());
  EXPECT_EQ(fore, 133);
  EXPECT_EQ(back, 10);
  // PickColour has to let at least four ticks pass before it returns.
  EXPECT_GE(rig.host.TickCount() - ticks, 4u);
}

struct ClickCase {
  const char* what;
  bool left_click;
  const char* key;  // pressed instead of a click when not null
  bool taken;
};

void PrintTo(const ClickCase& c, std::ostream* out) {
  *out << c.what;
}

class PickOnClick : public ColourSelectorTest, public ::testing::WithParamInterface<ClickCase> {};

// Enter counts as a left click at the pointer, so the pointer is moved onto the bar first. A right
// click or another key ends the wait with both colours unchanged.
TEST_P(PickOnClick, TakesTheColourOfTheNextClickAnywhereAndNothingElse) {
  const ClickCase& c = GetParam();
  Bar(rig.vga, 100, 150, 120, 160, 77);
  if (c.key != nullptr) {
    rig.host.MoveMouse(110, 155);
    rig.host.KeyNamed(c.key);
  } else if (c.left_click) {
    rig.host.ClickAt(110, 155);
  } else {
    rig.host.MoveMouse(110, 155);
    rig.host.Click(MouseButton::kRight);
  }
  PickColourOnClick(rig.tk, Colours());
  EXPECT_EQ(fore, c.taken ? 77 : 10) << c.what;
  EXPECT_EQ(back, c.taken ? 10 : 9) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Events, PickOnClick,
                         ::testing::Values(ClickCase{"left click", true, nullptr, true},
                                           ClickCase{"Enter key", false, "Enter", true},
                                           ClickCase{"right click", false, nullptr, false},
                                           ClickCase{"another key", false, "F5", false}),
                         test::PrintedName());

TEST_F(ColourSelectorTest, StripAreaDrawsASunkenFrameWithTheStripOnePixelInside) {
  const uint8_t mark = 1;
  // The offset (3, 38) is added to the window's origin (10, 20), which puts the frame's corner at
  // (13, 58).
  const AreaCallback strip = ColourStripArea(rig.tk, Colours(), 3, 38, mark);
  EXPECT_EQ(strip(kAreaDraw, 10, 20), kResultStay);
  // The frame's corners: top-left dark, bottom-right light; the strip starts at (14, 59).
  EXPECT_EQ(rig.Pixel(13, 58), rig.tk.ShadowColour);
  EXPECT_EQ(rig.Pixel(13 + 258, 58 + 18), rig.tk.LightColour);
  EXPECT_EQ(rig.Pixel(14, 59), 0);
  EXPECT_EQ(rig.Pixel(14 + 256, 59 + 16), 255);
  rig.mouse.MouseSetPos(14 + 4 * 3, 59);
  EXPECT_EQ(strip(kAreaRun, 10, 20), kResultStay);
  EXPECT_EQ(fore, 3);
  EXPECT_EQ(back, 10);
}

// Width 22 and height 18 are added to the top-left corner to get the opposite one, so the first
// frame spans x 264 to 286, which is 23 pixels with 21 of them inside.
TEST_F(ColourSelectorTest, ClickingTheBackColourBoxExchangesTheTwoColours) {
  const AreaCallback fore_box = ForeColourBoxArea(rig.tk, Colours(), 264, 38, 22, 18);
  const AreaCallback back_box = BackColourBoxArea(rig.tk, Colours(), 289, 38, 22, 18);
  fore_box(kAreaDraw, 0, 120);
  back_box(kAreaDraw, 0, 120);
  EXPECT_EQ(rig.Pixel(264, 158), rig.tk.ShadowColour);
  EXPECT_EQ(rig.Pixel(265, 159), 10);
  EXPECT_EQ(rig.Pixel(285, 175), 10);
  EXPECT_EQ(rig.Pixel(286, 176), rig.tk.LightColour);
  EXPECT_EQ(rig.Pixel(290, 159), 9);
  EXPECT_EQ(rig.Pixel(310, 175), 9);
  rig.mouse.MouseSetPos(300, 165);
  EXPECT_EQ(back_box(kAreaRun, 0, 120), kResultStay);
  EXPECT_EQ(fore, 9);
  EXPECT_EQ(back, 10);
}

}  // namespace
}  // namespace px
