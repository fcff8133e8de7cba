/*
 * Checks two operations through a toolkit rig: picking the interface colours out of a palette, and
 * drawing the coordinate box near the pointer. The colour cases build a palette, run the pick and
 * compare all five resulting indices at once. The readout cases paint the screen one colour and
 * find the box from the pixels that changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "shell/coordinate_readout.h"
#include "shell/interface_colours.h"
#include "toolkit/toolkit_rig.h"

namespace px {
namespace {

struct Entry {
  int index;
  uint8_t r, g, b;
};

// A palette of entries that pass no test (all 40, 10, 60: too bright for text, too dark for
// light, too red for a title, out of the grey ranges), with the given entries set.
Palette PaletteWith(std::initializer_list<Entry> entries) {
  Palette palette{};
  for (int i = 0; i < 256; ++i) {
    palette[i * 3] = 60;
    palette[i * 3 + 1] = 10;
    palette[i * 3 + 2] = 40;
  }
  for (const Entry& e : entries) {
    palette[e.index * 3] = e.r;
    palette[e.index * 3 + 1] = e.g;
    palette[e.index * 3 + 2] = e.b;
  }
  return palette;
}

struct Colours {
  uint8_t text, light, title, shadow, face;
  friend bool operator==(const Colours&, const Colours&) = default;
};

Colours Pick(const Palette& palette) {
  test::ToolkitRig rig;
  // The starting values differ from each other and from every index the cases expect to be picked,
  // so a result of 100 to 104 shows where an old value came from.
  rig.tk.TextColour = 100;
  rig.tk.LightColour = 101;
  rig.tk.TitleColour = 102;
  rig.tk.ShadowColour = 103;
  rig.tk.FaceColour = 104;
  PickInterfaceColours(palette, rig.tk);
  return {rig.tk.TextColour, rig.tk.LightColour, rig.tk.TitleColour, rig.tk.ShadowColour,
          rig.tk.FaceColour};
}

TEST(PickInterfaceColours, TriesEachTestOnAllEntriesBeforeTheNext) {
  // Order matters more than index: in the exact case entries 1 to 4 would pass the second tests,
  // yet 9, 8, 7 and 6 win. Near misses sit beside matches: (10, 20, 5) fails as near-black on its
  // green of 20, so entry 3 is taken, and (40, 36, 40) is passed over for (40, 37, 40).
  const struct {
    const char* what;
    Palette palette;
    Colours expected;
  } cases[] = {
      {"nothing passes: the old values, the title takes the text colour",
       PaletteWith({}),
       {100, 101, 100, 103, 104}},
      {"the exact black wins over a lower near-black",
       PaletteWith({{0, 1, 1, 1}, {5, 0, 0, 0}}),
       {5, 101, 5, 103, 104}},
      {"a near-black needs every component below 17",
       PaletteWith({{2, 10, 20, 5}, {3, 16, 16, 16}}),
       {3, 101, 3, 103, 104}},
      {"exact light, title, shadow and face",
       PaletteWith({{9, 63, 63, 63},
                    {8, 0, 0, 32},
                    {7, 32, 32, 32},
                    {6, 48, 48, 48},
                    {1, 55, 55, 55},
                    {2, 0, 0, 42},
                    {3, 21, 21, 21},
                    {4, 42, 42, 42}}),
       {100, 9, 8, 7, 6}},
      {"second tests",
       PaletteWith(
           {{1, 55, 55, 55}, {2, 0, 0, 42}, {3, 21, 21, 21}, {4, 42, 42, 42}, {5, 51, 51, 50}}),
       {100, 1, 2, 3, 4}},
      {"third tests: a dominant blue, greys in their ranges",
       PaletteWith({{9, 24, 10, 32},
                    {10, 20, 20, 33},
                    {12, 18, 32, 25},
                    {13, 40, 36, 40},
                    {14, 40, 37, 40}}),
       {100, 101, 10, 12, 14}},
  };
  for (const auto& c : cases) EXPECT_EQ(Pick(c.palette), c.expected) << c.what;
}

TEST(CoordinateReadout, PutsTheBoxBesideThePointerAndInsideTheScreen) {
  // The box normally starts 30 to the right of the pointer and level with it; near the right or
  // bottom edge it moves to 43 left or 10 up. The last two cases bracket the switch: 246 gives
  // 276, 247 gives 247 - 43 = 204, and 188 stays while 189 gives 179.
  const struct {
    int mx, my;
    int left, top;
  } cases[] = {{300, 195, 257, 185}, {10, 10, 40, 10}, {246, 188, 276, 188}, {247, 189, 204, 179}};
  for (const auto& c : cases) {
    test::ToolkitRig rig;
    rig.tk.CharW = 6;
    rig.tk.LightColour = 15;
    rig.tk.TextColour = 0;
    Bar(rig.vga, 0, 0, 319, 199, 200);
    rig.mouse.MouseSetPos(static_cast<uint16_t>(c.mx), static_cast<uint16_t>(c.my));
    CoordinateReadout(rig.tk, 0);
    // The bounds start inverted, so the first changed pixel sets all four, and an undrawn box
    // fails the checks below.
    int left = 320, top = 200, right = -1, bottom = -1;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 320; ++x) {
        if (rig.Pixel(x, y) == 200) continue;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
    }
    EXPECT_EQ(left, c.left) << c.mx << "," << c.my;
    EXPECT_EQ(top, c.top) << c.mx << "," << c.my;
    EXPECT_EQ(right, c.left + 42) << c.mx << "," << c.my;
    EXPECT_EQ(bottom, c.top + 10) << c.mx << "," << c.my;
    EXPECT_EQ(rig.Pixel(c.left, c.top), 15);
  }
}

TEST(CoordinateReadout, DrawsNothingWhenSwitchedOff) {
  test::ToolkitRig rig;
  rig.tk.CharW = 6;
  Bar(rig.vga, 0, 0, 319, 199, 200);
  CoordinateReadout(rig.tk, 1);
  // ASSERT stops at the first changed pixel instead of reporting each one.
  for (int i = 0; i < kScreenBytes; ++i) ASSERT_EQ(rig.vga.Memory()[i], 200);
}

}  // namespace
}  // namespace px
