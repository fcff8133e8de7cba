/*
 * Checks how the five interface colours are chosen from a palette, and where the coordinate box is
 * drawn on the screen. The colour cases build a palette from a background colour and a few set
 * entries, run the choice on a toolkit rig and compare the resulting palette indices. The readout
 * cases fill the screen with one colour, draw, and find the box from the pixels that changed.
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

// A palette index and the colour to put there, with components from 0 to 63.
struct Entry {
  int index;
  uint8_t r, g, b;
};

struct Rgb {
  uint8_t r, g, b;
};

// Passes no test: too bright for text, too dark for light, too red for a title, out of the grey
// ranges; and further from black, white and the greys than the entries the cases set.
constexpr Rgb kNoMatch{60, 10, 40};

// A palette of `rest` with the given entries set.
Palette PaletteWith(std::initializer_list<Entry> entries, Rgb rest = kNoMatch) {
  Palette palette{};
  // Entry i takes three bytes from i * 3, so entry 5 is bytes 15 to 17. The background goes in
  // first because the set entries must overwrite it.
  for (int i = 0; i < 256; ++i) {
    palette[i * 3] = rest.r;
    palette[i * 3 + 1] = rest.g;
    palette[i * 3 + 2] = rest.b;
  }
  for (const Entry& e : entries) {
    palette[e.index * 3] = e.r;
    palette[e.index * 3 + 1] = e.g;
    palette[e.index * 3 + 2] = e.b;
  }
  return palette;
}

// Palette indices, not colours. The expected rows below list them in this order, and the defaulted
// comparison covers all five.
struct Colours {
  uint8_t text, light, title, shadow, face;
  friend bool operator==(const Colours&, const Colours&) = default;
};

Colours Pick(const Palette& palette) {
  test::ToolkitRig rig;
  // Five different starting values that no case expects, so a colour left unassigned, or mixed up
  // with another, shows in the result.
  rig.tk.TextColour = 100;
  rig.tk.LightColour = 101;
  rig.tk.TitleColour = 102;
  rig.tk.ShadowColour = 103;
  rig.tk.FaceColour = 104;
  PickInterfaceColours(palette, rig.tk);
  return {rig.tk.TextColour, rig.tk.LightColour, rig.tk.TitleColour, rig.tk.ShadowColour,
          rig.tk.FaceColour};
}

// The old values (100 to 104) are never kept: where no test passes, a colour takes its nearest
// entry, which is entry 0 of kNoMatch unless an entry the case sets is nearer.
TEST(PickInterfaceColours, TriesEachTestOnAllEntriesBeforeTheNext) {
  // A passing test beats a smaller distance: in the third case (10, 20, 5) is nearer to black than
  // (16, 16, 16), but its green of 20 fails the limit, so the text is entry 3.
  const struct {
    const char* what;
    Palette palette;
    // With only black and white, white is nearer to the shadow's 32 (31 away, black 32), but white
    // is already the light colour, so the shadow takes black. The face may share it: 63 is 15 from
    // 48. With a grey of 30 the face is still white, as 30 is 18 away.
    Colours expected;
  } cases[] = {
      {"nothing passes: all equally near, entry 0; the title takes the text colour",
       PaletteWith({}),
       {0, 0, 0, 0, 0}},
      {"the exact black wins over a lower near-black; the shadow is not the light colour",
       PaletteWith({{0, 1, 1, 1}, {5, 0, 0, 0}}),
       {5, 1, 5, 0, 1}},
      {"a near-black needs every component below 17",
       PaletteWith({{2, 10, 20, 5}, {3, 16, 16, 16}}),
       {3, 0, 3, 3, 0}},
      {"exact light, title, shadow and face; no black, the nearest is (0, 0, 32)",
       PaletteWith({{9, 63, 63, 63},
                    {8, 0, 0, 32},
                    {7, 32, 32, 32},
                    {6, 48, 48, 48},
                    {1, 55, 55, 55},
                    {2, 0, 0, 42},
                    {3, 21, 21, 21},
                    {4, 42, 42, 42}}),
       {8, 9, 8, 7, 6}},
      {"second tests; the text takes the nearest to black, (21, 21, 21)",
       PaletteWith(
           {{1, 55, 55, 55}, {2, 0, 0, 42}, {3, 21, 21, 21}, {4, 42, 42, 42}, {5, 51, 51, 50}}),
       {3, 1, 2, 3, 4}},
      {"third tests: a dominant blue, greys in their ranges",
       PaletteWith({{9, 24, 10, 32},
                    {10, 20, 20, 33},
                    {12, 18, 32, 25},
                    {13, 40, 36, 40},
                    {14, 40, 37, 40}}),
       {9, 14, 10, 12, 14}},
      {"each just misses its tests: the nearest, the lowest of equals",
       PaletteWith(
           {{3, 17, 17, 17}, {9, 17, 17, 17}, {4, 50, 50, 50}, {5, 33, 33, 33}, {6, 49, 49, 49}}),
       {3, 4, 3, 5, 6}},
      {"black and white, the rest black: the face is the white, the shadow not",
       PaletteWith({{1, 63, 63, 63}}, {0, 0, 0}),
       {0, 1, 0, 0, 1}},
      {"the shadow's nearest is the light colour: the nearest of another colour",
       PaletteWith({{7, 63, 63, 63}, {8, 63, 63, 63}, {9, 10, 10, 10}}, {63, 63, 63}),
       {9, 0, 9, 9, 0}},
      {"black and white, the rest a mid grey: the shadow passes, the face is the white",
       PaletteWith({{0, 0, 0, 0}, {1, 63, 63, 63}}, {30, 30, 30}),
       {0, 1, 0, 2, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(Pick(c.palette), c.expected) << c.what;
}

// The box covers 43 x 11 pixels. It normally starts 30 right of the pointer, level with it: (246,
// 188) gives (276, 188). One pixel further each way it would reach column 319 and row 199, and it
// goes to the other side instead: 247 - 43 = 204 and 189 - 10 = 179.
TEST(CoordinateReadout, PutsTheBoxBesideThePointerAndInsideTheScreen) {
  const struct {
    int mx, my;
    int left, top;
  } cases[] = {{300, 195, 257, 185}, {10, 10, 40, 10}, {246, 188, 276, 188}, {247, 189, 204, 179}};
  for (const auto& c : cases) {
    test::ToolkitRig rig;
    rig.tk.CharW = 6;
    rig.tk.LightColour = 15;
    rig.tk.TextColour = 0;
    // 200 is neither the light nor the text colour set above, so a pixel with another value
    // belongs to the readout.
    Bar(rig.vga, 0, 0, 319, 199, 200);
    rig.mouse.MouseSetPos(static_cast<uint16_t>(c.mx), static_cast<uint16_t>(c.my));
    CoordinateReadout(rig.tk, 0);
    // The limits start outside the screen and inverted; if nothing is drawn they stay so and the
    // checks fail.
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

// The second argument is the switch: 0 draws, as in the test above, and 1 must leave the whole
// screen alone.
TEST(CoordinateReadout, DrawsNothingWhenSwitchedOff) {
  test::ToolkitRig rig;
  rig.tk.CharW = 6;
  Bar(rig.vga, 0, 0, 319, 199, 200);
  CoordinateReadout(rig.tk, 1);
  // An ASSERT, so that a drawn box is reported once and not for each of its pixels.
  for (int i = 0; i < kScreenBytes; ++i) ASSERT_EQ(rig.vga.Memory()[i], 200);
}

}  // namespace
}  // namespace px
