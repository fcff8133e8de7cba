/*
 * Checks the toolkit's drawing routines by running them on the rig's screen memory, filled
 * beforehand with one background value, and reading the pixels back. The expected result is either
 * a picture in letters of a small rectangle or the screen of a second rig on which the same thing
 * is drawn by simpler calls. Counting changed pixels outside a rectangle shows whether a routine
 * kept to its area. The background value has to differ from the colours drawn, or untouched pixels
 * would pass for drawn ones.
 */
#include "toolkit/ui_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fonts/text_drawing.h"
#include "toolkit_rig.h"

namespace px {
namespace {

constexpr uint8_t kBack = 99;

class UiDrawingTest : public ::testing::Test {
 protected:
  UiDrawingTest() { rig.vga.Memory().fill(kBack); }

  // The screen with text drawn by the font table directly, for comparing text placement.
  std::array<uint8_t, kScreenBytes> Expected(int x, int y, uint8_t colour, std::string_view s) {
    // The text goes onto a rig of its own, so the screen under test stays as it was and the two
    // can be compared byte for byte.
    test::ToolkitRig other;
    other.vga.Memory().fill(kBack);
    DrawText(other.vga, other.fonts, other.tk.UiFont, static_cast<int16_t>(x),
             static_cast<int16_t>(y), colour, s);
    return other.vga.Memory();
  }

  // A picture of the rectangle as one character per pixel: L light, S shadow, F face, . other.
  std::string Picture(int x1, int y1, int x2, int y2) {
    std::string out;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) {
        const uint8_t p = rig.Pixel(x, y);
        // The first match wins: two roles sharing one colour would both show as the earlier
        // letter. T stands for TitleColour.
        out += p == rig.tk.LightColour    ? 'L'
               : p == rig.tk.ShadowColour ? 'S'
               : p == rig.tk.FaceColour   ? 'F'
               : p == rig.tk.TitleColour  ? 'T'
                                          : '.';
      }
      out += '\n';
    }
    return out;
  }

  int CountNot(uint8_t colour, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        // The bounds are inclusive, so a width of 5 at x = 30 is passed as 30..34. A result of 0
        // means nothing outside changed; pixels inside are not judged.
        const bool inside = x >= x1 && x <= x2 && y >= y1 && y <= y2;
        if (!inside && rig.Pixel(x, y) != colour) ++n;
      }
    }
    return n;
  }

  test::ToolkitRig rig;
};

TEST_F(UiDrawingTest, RaisedBoxEdgesCornersAndInside) {
  RaisedBox(rig.tk, 10, 10, 20, 15);
  // The picture reaches one pixel beyond the box on each side, so the dots show that its edges do
  // not spill over. The two corners where light meets shadow have the face colour.
  EXPECT_EQ(Picture(9, 9, 21, 16),
            ".............\n"
            ".LLLLLLLLLLF.\n"
            ".LFFFFFFFFFS.\n"
            ".LFFFFFFFFFS.\n"
            ".LFFFFFFFFFS.\n"
            ".LFFFFFFFFFS.\n"
            ".FSSSSSSSSSS.\n"
            ".............\n");
  EXPECT_EQ(CountNot(kBack, 10, 10, 20, 15), 0);
}

TEST_F(UiDrawingTest, SunkenBoxHasNoFaceColourOnItsOutline) {
  SunkenBox(rig.tk, 10, 10, 20, 15);
  // Unlike the raised box, the top and left edges keep their full length here; the light edges
  // start at x = 11 and y = 11.
  EXPECT_EQ(Picture(9, 9, 21, 16),
            ".............\n"
            ".SSSSSSSSSSS.\n"
            ".SFFFFFFFFFL.\n"
            ".SFFFFFFFFFL.\n"
            ".SFFFFFFFFFL.\n"
            ".SFFFFFFFFFL.\n"
            ".SLLLLLLLLLL.\n"
            ".............\n");
  EXPECT_EQ(CountNot(kBack, 10, 10, 20, 15), 0);
}

TEST_F(UiDrawingTest, RectFormsCoverWidthAndHeightPixels) {
  RaisedRect(rig.tk, 30, 40, 5, 4);
  EXPECT_EQ(CountNot(kBack, 30, 40, 34, 43), 0);
  EXPECT_EQ(rig.Pixel(34, 43), rig.tk.ShadowColour);
  SunkenRect(rig.tk, 60, 40, 5, 4);
  // The range now spans both rectangles, which leaves the gap in columns 35..59 unchecked; the
  // first rectangle was checked alone above.
  EXPECT_EQ(CountNot(kBack, 30, 40, 64, 43), 0);
  EXPECT_EQ(rig.Pixel(64, 43), rig.tk.LightColour);
}

TEST_F(UiDrawingTest, BoxesPartlyOffTheScreenAreClipped) {
  RaisedBox(rig.tk, 300, 190, 340, 230);
  RaisedBox(rig.tk, -20, -5, 5, 5);
  EXPECT_EQ(rig.Pixel(300, 190), rig.tk.LightColour);
  // The box runs on to (340, 230), so the screen's last pixel is part of its inside, not of its
  // shadow edge. The same holds for (0, 0) in the other box.
  EXPECT_EQ(rig.Pixel(319, 199), rig.tk.FaceColour);
  EXPECT_EQ(rig.Pixel(5, 5), rig.tk.ShadowColour);
  EXPECT_EQ(rig.Pixel(0, 0), rig.tk.FaceColour);
}

TEST_F(UiDrawingTest, WindowFrameTitleBarAndText) {
  DrawWindowFrame(rig.tk, " Help", 50, 60, 100, 40);
  // The title bar: x + 2 .. x + 97, rows y + 2 .. y + 11, where the title's glyphs are not.
  for (int y = 62; y <= 71; ++y) {
    EXPECT_EQ(rig.Pixel(51, y), rig.tk.FaceColour) << y;
    EXPECT_EQ(rig.Pixel(52, y), rig.tk.TitleColour) << y;
    EXPECT_EQ(rig.Pixel(147, y), rig.tk.TitleColour) << y;
    EXPECT_EQ(rig.Pixel(148, y), rig.tk.FaceColour) << y;
  }
  for (int x = 52; x <= 147; ++x) {
    EXPECT_EQ(rig.Pixel(x, 61), rig.tk.FaceColour) << x;
    EXPECT_EQ(rig.Pixel(x, 72), rig.tk.FaceColour) << x;
  }
  EXPECT_EQ(rig.Pixel(50, 60), rig.tk.LightColour);
  EXPECT_EQ(rig.Pixel(149, 99), rig.tk.ShadowColour);
  EXPECT_EQ(CountNot(kBack, 50, 60, 149, 99), 0);
  // The title's glyphs, in LightColour at (x + 3, y + 3): the same pixels as DrawText leaves.
  const auto text = Expected(53, 63, rig.tk.LightColour, " Help");
  int glyph_pixels = 0;
  for (int i = 0; i < kScreenBytes; ++i) {
    if (text[i] != kBack) {
      ++glyph_pixels;
      EXPECT_EQ(rig.vga.Memory()[i], rig.tk.LightColour) << i;
    }
  }
  // The loop compares only pixels that the reference text changed, so a font that drew nothing
  // would pass without this count.
  EXPECT_GT(glyph_pixels, 10);
}

TEST_F(UiDrawingTest, CloseBoxUpAndDown) {
  DrawCloseBoxUp(rig.tk, 100, 50);
  EXPECT_EQ(rig.Pixel(100, 50), rig.tk.LightColour);
  EXPECT_EQ(rig.Pixel(110, 57), rig.tk.ShadowColour);
  EXPECT_EQ(rig.Pixel(111, 57), kBack);  // 11 x 8 visible
  EXPECT_EQ(rig.Pixel(110, 58), kBack);
  // "-" at (x + 3, y + 1) in TextColour.
  const auto dash = Expected(103, 51, rig.tk.TextColour, "-");
  for (int i = 0; i < kScreenBytes; ++i) {
    if (dash[i] != kBack) {
      EXPECT_EQ(rig.vga.Memory()[i], rig.tk.TextColour) << i;
    }
  }
  DrawCloseBoxDown(rig.tk, 100, 50);
  EXPECT_EQ(rig.Pixel(100, 50), rig.tk.ShadowColour);
  EXPECT_EQ(rig.Pixel(110, 57), rig.tk.LightColour);
}

TEST(ClockText, PaddingOfHourAndMinute) {
  EXPECT_EQ(ClockText(14, 7), "14:07");
  EXPECT_EQ(ClockText(9, 5), " 9:05");
  EXPECT_EQ(ClockText(0, 0), " 0:00");
  EXPECT_EQ(ClockText(23, 59), "23:59");
}

TEST_F(UiDrawingTest, ClockShowsTheHostTime) {
  rig.host.SetTimeOfDay(9, 5);
  rig.host.Idle(1);
  rig.host.GetTicks();  // applies the time step
  DrawClock(rig.tk, 200, 1);
  EXPECT_EQ(rig.Pixel(200, 1), rig.tk.ShadowColour);
  EXPECT_EQ(rig.Pixel(231, 11), rig.tk.LightColour);
  EXPECT_EQ(CountNot(kBack, 200, 1, 231, 11), 0);
  // Text at (x + 1, y + 2): the face with " 9:05" on it.
  test::ToolkitRig other;
  other.vga.Memory().fill(kBack);
  SunkenBox(other.tk, 200, 1, 231, 11);
  DrawText(other.vga, other.fonts, other.tk.UiFont, 201, 3, other.tk.TextColour, " 9:05");
  EXPECT_EQ(rig.vga.Memory(), other.vga.Memory());
}

TEST_F(UiDrawingTest, TextTailDropsTheFillerAndKeepsNMinusOneCharacters) {
  struct Case {
    uint16_t n;
    std::string text;
    std::string shown;
  };
  // With n = 5 the eight-character text loses its trailing space and the last 5 - 1 = 4 characters
  // of "abcdefg" remain. From n = 8 on it is shown whole, space included. Both n = 1 and n = 0
  // show nothing.
  const Case cases[] = {
      {5, "abcdefg ", "defg"},
      {10, "abcdefg ", "abcdefg "},
      {8, "abcdefg ", "abcdefg "},
      {7, "abcdefg ", "bcdefg"},
      {1, "abc", ""},
      {0, "abc", ""},
  };
  for (const Case& c : cases) {
    rig.vga.Memory().fill(kBack);
    DrawUiTextTail(rig.tk, 10, 20, c.n, rig.tk.TextColour, c.text);
    EXPECT_EQ(rig.vga.Memory(), Expected(10, 20, rig.tk.TextColour, c.shown)) << c.n << c.text;
  }
}

}  // namespace
}  // namespace px
