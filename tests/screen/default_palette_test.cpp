/*
 * Checks the 256-entry default palette against numbers written out by hand. The layout under test
 * is 16 EGA colours, 16 greys, nine hue circles of 24 entries each from 32 to 247, and eight black
 * entries at the end. Every test goes through ExpectEntry, which looks up one entry's three
 * components. The hue circles are tested twice: once by sample entries in absolute positions, and
 * once by a loop that derives positions from the circle's number.
 */
#include "screen/default_palette.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

namespace px {
namespace {

struct Entry {
  int index;
  uint8_t red, green, blue;
};

// Entries are packed as three bytes in the order red, green, blue, so entry 16 is read from bytes
// 48, 49 and 50. The index must be 0 to 255, since it is not checked here.
void ExpectEntry(const Palette& palette, const Entry& entry) {
  const auto at = static_cast<std::size_t>(entry.index) * 3;
  EXPECT_EQ(palette[at], entry.red) << "entry " << entry.index << " red";
  EXPECT_EQ(palette[at + 1], entry.green) << "entry " << entry.index << " green";
  EXPECT_EQ(palette[at + 2], entry.blue) << "entry " << entry.index << " blue";
}

TEST(DefaultPalette, EgaColoursComeFirst) {
  // Bits 0, 1 and 2 of the index add 0x2A to blue, green and red, and bit 3 adds 0x15 to all
  // three: entry 12 is 8 + 4, so red is 0x2A + 0x15 = 0x3F and the others 0x15. Entry 6 is the
  // exception, with green at 0x15 to make brown instead of dark yellow.
  const Entry kEga[] = {
      {0, 0x00, 0x00, 0x00},  {1, 0x00, 0x00, 0x2A},  {2, 0x00, 0x2A, 0x00},
      {3, 0x00, 0x2A, 0x2A},  {4, 0x2A, 0x00, 0x00},  {5, 0x2A, 0x00, 0x2A},
      {6, 0x2A, 0x15, 0x00},  {7, 0x2A, 0x2A, 0x2A},  {8, 0x15, 0x15, 0x15},
      {9, 0x15, 0x15, 0x3F},  {10, 0x15, 0x3F, 0x15}, {11, 0x15, 0x3F, 0x3F},
      {12, 0x3F, 0x15, 0x15}, {13, 0x3F, 0x15, 0x3F}, {14, 0x3F, 0x3F, 0x15},
      {15, 0x3F, 0x3F, 0x3F},
  };
  for (const Entry& entry : kEga) ExpectEntry(DefaultPalette(), entry);
}

TEST(DefaultPalette, SixteenGreySteps) {
  // The steps are uneven, 5 at first, then 3, and 7 at the end, so the values are listed and not
  // calculated.
  const uint8_t kGrey[] = {0x00, 0x05, 0x08, 0x0B, 0x0E, 0x11, 0x14, 0x18,
                           0x1C, 0x20, 0x24, 0x28, 0x2D, 0x32, 0x38, 0x3F};
  for (int i = 0; i < 16; ++i)
    ExpectEntry(DefaultPalette(), {16 + i, kGrey[i], kGrey[i], kGrey[i]});
}

TEST(DefaultPalette, HueCirclesRunBlueMagentaRedYellowGreenCyan) {
  const Entry kHues[] = {
      // High intensity, full saturation: the six corners of the circle and the steps between.
      {32, 0x00, 0x00, 0x3F},
      {33, 0x10, 0x00, 0x3F},
      {35, 0x2F, 0x00, 0x3F},
      {36, 0x3F, 0x00, 0x3F},
      {37, 0x3F, 0x00, 0x2F},
      {40, 0x3F, 0x00, 0x00},
      {41, 0x3F, 0x10, 0x00},
      {44, 0x3F, 0x3F, 0x00},
      {45, 0x2F, 0x3F, 0x00},
      {48, 0x00, 0x3F, 0x00},
      {49, 0x00, 0x3F, 0x10},
      {52, 0x00, 0x3F, 0x3F},
      {53, 0x00, 0x2F, 0x3F},
      {55, 0x00, 0x10, 0x3F},
      // The other eight blocks: first entry, a middle one and the last.
      {56, 0x1F, 0x1F, 0x3F},
      {62, 0x3F, 0x1F, 0x2F},
      {79, 0x1F, 0x27, 0x3F},
      {80, 0x2D, 0x2D, 0x3F},
      {92, 0x3F, 0x3F, 0x2D},
      {103, 0x2D, 0x31, 0x3F},
      {104, 0x00, 0x00, 0x1C},
      {112, 0x1C, 0x00, 0x00},
      {127, 0x00, 0x07, 0x1C},
      {128, 0x0E, 0x0E, 0x1C},
      {151, 0x0E, 0x11, 0x1C},
      {152, 0x14, 0x14, 0x1C},
      {175, 0x14, 0x16, 0x1C},
      {176, 0x00, 0x00, 0x10},
      {196, 0x00, 0x10, 0x10},
      {199, 0x00, 0x04, 0x10},
      {200, 0x08, 0x08, 0x10},
      {223, 0x08, 0x0A, 0x10},
      {224, 0x0B, 0x0B, 0x10},
      {230, 0x10, 0x0B, 0x0D},
      {247, 0x0B, 0x0C, 0x10},
  };
  for (const Entry& entry : kHues) ExpectEntry(DefaultPalette(), entry);
}

// Each hue circle opens with red rising from blue through the circle's five levels, so entries
// 1, 2 and 3 of every circle show its three middle levels: between them and the corners above,
// every level of every circle is checked.
TEST(DefaultPalette, EveryLevelOfEveryHueCircle) {
  // The five levels a component takes in one circle, in rising order. The circles come in threes
  // with the same high level, and low rises within each three, which makes the colours paler.
  struct Circle {
    uint8_t low, l1, l2, l3, high;
  };
  const Circle kCircles[9] = {
      {0x00, 0x10, 0x1F, 0x2F, 0x3F}, {0x1F, 0x27, 0x2F, 0x37, 0x3F},
      {0x2D, 0x31, 0x36, 0x3A, 0x3F}, {0x00, 0x07, 0x0E, 0x15, 0x1C},
      {0x0E, 0x11, 0x15, 0x18, 0x1C}, {0x14, 0x16, 0x18, 0x1A, 0x1C},
      {0x00, 0x04, 0x08, 0x0C, 0x10}, {0x08, 0x0A, 0x0C, 0x0E, 0x10},
      {0x0B, 0x0C, 0x0D, 0x0F, 0x10},
  };
  for (int c = 0; c < 9; ++c) {
    const Circle& circle = kCircles[c];
    // The last circle, c = 8, starts at 32 + 192 = 224 and ends at 247, just before the black
    // entries.
    const int first = 32 + 24 * c;
    ExpectEntry(DefaultPalette(), {first, circle.low, circle.low, circle.high});
    ExpectEntry(DefaultPalette(), {first + 1, circle.l1, circle.low, circle.high});
    ExpectEntry(DefaultPalette(), {first + 2, circle.l2, circle.low, circle.high});
    ExpectEntry(DefaultPalette(), {first + 3, circle.l3, circle.low, circle.high});
    // From here the corners of the circle follow four entries apart: magenta, red, yellow, green
    // and cyan.
    ExpectEntry(DefaultPalette(), {first + 4, circle.high, circle.low, circle.high});
    ExpectEntry(DefaultPalette(), {first + 8, circle.high, circle.low, circle.low});
    ExpectEntry(DefaultPalette(), {first + 12, circle.high, circle.high, circle.low});
    ExpectEntry(DefaultPalette(), {first + 16, circle.low, circle.high, circle.low});
    ExpectEntry(DefaultPalette(), {first + 20, circle.low, circle.high, circle.high});
    // The last entry is one step short of the opening blue, with green down to its lowest middle
    // level. In the first circle this is entry 55: 0x00, 0x10, 0x3F.
    ExpectEntry(DefaultPalette(), {first + 23, circle.low, circle.l1, circle.high});
  }
}

TEST(DefaultPalette, LastEightAreBlackAndAllFitSixBits) {
  for (int i = 248; i < 256; ++i) ExpectEntry(DefaultPalette(), {i, 0, 0, 0});
  // A VGA DAC component has six bits, so 63 is the largest value it can hold.
  for (uint8_t value : DefaultPalette()) EXPECT_LE(value, 0x3F);
}

}  // namespace
}  // namespace px
