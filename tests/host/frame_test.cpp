#include "host/frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "screen/default_palette.h"

namespace px {
namespace {

// The arrow pointer of the programs: outline 6 wide and 10 high, the tip at the hot spot.
constexpr CursorShape kArrow{{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
                              0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
                             {0x8000, 0xC000, 0xA000, 0x9000, 0x8800, 0xBC00, 0xF000, 0x9800,
                              0x1800, 0x0800, 0, 0, 0, 0, 0, 0}};

CursorShape SolidBlock() {
  CursorShape shape{};
  shape.screen_mask.fill(0xFFFF);
  shape.cursor_mask.fill(0xFFFF);
  return shape;
}

using Screen = std::array<uint8_t, kScreenBytes>;
using Dac = std::array<uint8_t, kDacBytes>;

Screen PatternScreen() {
  Screen screen{};
  for (int i = 0; i < kScreenBytes; ++i) screen[i] = static_cast<uint8_t>(i * 7 + i / 320);
  return screen;
}

// The positions whose index differs between two screens.
std::vector<int> Changed(const Screen& a, const Screen& b) {
  std::vector<int> changed;
  for (int i = 0; i < kScreenBytes; ++i) {
    if (a[i] != b[i]) changed.push_back(i);
  }
  return changed;
}

TEST(Dac8FromDac6, WidensSixBitsToEight) {
  struct Case {
    uint8_t dac;
    uint8_t expected;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 4}, Case{16, 65}, Case{32, 130}, Case{62, 251},
                        Case{63, 255}, Case{64, 0}, Case{0xFF, 255}}) {
    EXPECT_EQ(Dac8FromDac6(c.dac), c.expected) << int{c.dac};
  }
}

TEST(ColourTableFromDac, EveryEntryAsOpaqueRgb) {
  Dac dac{};
  dac[3 * 1 + 0] = 63;  // entry 1 red
  dac[3 * 2 + 1] = 63;  // entry 2 green
  dac[3 * 255 + 0] = 32;
  dac[3 * 255 + 1] = 16;
  dac[3 * 255 + 2] = 1;
  const ColourTable table = ColourTableFromDac(dac);
  EXPECT_EQ(table[0], 0xFF000000u);
  EXPECT_EQ(table[1], 0xFFFF0000u);
  EXPECT_EQ(table[2], 0xFF00FF00u);
  EXPECT_EQ(table[255], 0xFF824104u);
}

TEST(CompositePointer, InvertsWhereTheCursorMaskIsSet) {
  const Screen screen = PatternScreen();
  Screen shown = screen;
  CompositePointer(shown, PointerImage{true, kArrow, 10, 20});
  int mask_bits = 0;
  for (uint16_t row : kArrow.cursor_mask) mask_bits += std::popcount(row);
  EXPECT_EQ(Changed(screen, shown).size(), static_cast<size_t>(mask_bits));
  auto at = [](int x, int y) { return y * kScreenWidth + x; };
  // Row 0 (8000h): the tip alone. Row 5 (BC00h = 1011 1100b): columns 0, 2, 3, 4, 5.
  EXPECT_EQ(shown[at(10, 20)], screen[at(10, 20)] ^ 0xFF);
  EXPECT_EQ(shown[at(11, 20)], screen[at(11, 20)]);
  for (int column : {0, 2, 3, 4, 5}) {
    EXPECT_EQ(shown[at(10 + column, 25)], screen[at(10 + column, 25)] ^ 0xFF) << column;
  }
  EXPECT_EQ(shown[at(11, 25)], screen[at(11, 25)]);
  EXPECT_EQ(shown[at(16, 25)], screen[at(16, 25)]);
}

TEST(CompositePointer, HiddenPointerLeavesTheScreen) {
  const Screen screen = PatternScreen();
  Screen shown = screen;
  CompositePointer(shown, PointerImage{false, SolidBlock(), 10, 20});
  EXPECT_TRUE(Changed(screen, shown).empty());
}

TEST(CompositePointer, ClippedAtTheScreenEdges) {
  struct Case {
    int x;
    int y;
    int first_x;
    int first_y;
    int width;
    int height;
  };
  for (const Case& c :
       {Case{315, 195, 315, 195, 5, 5}, Case{-3, -2, 0, 0, 13, 14}, Case{319, 0, 319, 0, 1, 16},
        Case{0, 199, 0, 199, 16, 1}, Case{320, 0, 0, 0, 0, 0}, Case{0, 200, 0, 0, 0, 0}}) {
    const Screen screen = PatternScreen();
    Screen shown = screen;
    CompositePointer(shown, PointerImage{true, SolidBlock(), c.x, c.y});
    const std::vector<int> changed = Changed(screen, shown);
    ASSERT_EQ(changed.size(), static_cast<size_t>(c.width * c.height)) << c.x << "," << c.y;
    // Nothing wraps round to the other side of the screen.
    for (int i : changed) {
      const int x = i % kScreenWidth;
      const int y = i / kScreenWidth;
      EXPECT_GE(x, c.first_x);
      EXPECT_LT(x, c.first_x + c.width);
      EXPECT_GE(y, c.first_y);
      EXPECT_LT(y, c.first_y + c.height);
    }
  }
}

TEST(CompositePointer, ScreenMaskIsAndedBeforeTheCursorMask) {
  CursorShape shape{};
  shape.screen_mask.fill(0xFFFF);
  shape.screen_mask[0] = 0x3FFF;  // columns 0 and 1 of row 0 cleared
  shape.cursor_mask[0] = 0x8000;  // column 0 of row 0 set
  Screen shown;
  shown.fill(0x5A);
  CompositePointer(shown, PointerImage{true, shape, 0, 0});
  EXPECT_EQ(shown[0], 0xFF);  // (5Ah AND 0) XOR FFh
  EXPECT_EQ(shown[1], 0x00);  // (5Ah AND 0) XOR 0
  EXPECT_EQ(shown[2], 0x5A);
}

// The window and the PNG snapshot both go through ConvertFrame; it must show what the index
// compositing gives, and keep to its rows when the texture rows are longer.
TEST(ConvertFrame, MatchesCompositedIndicesThroughTheDac) {
  const Screen screen = PatternScreen();
  Dac dac{};
  for (int i = 0; i < kDacBytes; ++i) dac[i] = static_cast<uint8_t>((i * 5) % 64);
  const PointerImage pointer{true, kArrow, 312, 193};
  constexpr int kPitch = kScreenWidth + 3;
  std::vector<uint32_t> out(kPitch * kScreenHeight, 0x12345678u);
  ASSERT_TRUE(ConvertFrame(screen, dac, pointer, out, kPitch));

  Screen composited = screen;
  CompositePointer(composited, pointer);
  const ColourTable table = ColourTableFromDac(dac);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      uint32_t expected = table[composited[y * kScreenWidth + x]];
      const int row = y - pointer.y;
      const int column = x - pointer.x;
      if (row >= 0 && column >= 0 && column < 16 && PointerPixel(pointer.shape, row, column)) {
        expected = PointerColour(expected, table[screen[y * kScreenWidth + x]]);
      }
      ASSERT_EQ(out[y * kPitch + x], expected) << x << "," << y;
    }
    for (int x = kScreenWidth; x < kPitch; ++x) ASSERT_EQ(out[y * kPitch + x], 0x12345678u);
  }
  // The screen memory itself is not touched by showing the pointer.
  EXPECT_TRUE(Changed(screen, PatternScreen()).empty());
}

TEST(PointerColour, KeepsTheInvertedColourUnlessItIsCloseToTheColourUnder) {
  struct Case {
    const char* name;
    uint32_t pointed, under, shown;
  };
  const Case cases[] = {
      {"black over black: white", 0xFF000000u, 0xFF000000u, 0xFFFFFFFFu},
      {"white over white: black", 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFF000000u},
      {"a darker grey over itself: white is farther", 0xFF727272u, 0xFF707070u, 0xFFFFFFFFu},
      {"a lighter grey over itself: black is farther", 0xFF929292u, 0xFF909090u, 0xFF000000u},
      {"95 apart is close", 0xFF5F0000u, 0xFF000000u, 0xFFFFFFFFu},
      {"96 apart is kept", 0xFF600000u, 0xFF000000u, 0xFF600000u},
      {"far apart is kept", 0xFFFFFFFFu, 0xFF000000u, 0xFFFFFFFFu},
      {"close to a light colour: black", 0xFFE0E0D0u, 0xFFF0F0F0u, 0xFF000000u},
  };
  for (const Case& c : cases) EXPECT_EQ(PointerColour(c.pointed, c.under), c.shown) << c.name;
}

// With the default palette, where index 0 and its inverse 255 are both black, and over a grey,
// every pixel of the arrow differs clearly from the pixel under it in the presented frame, and
// the screen memory keeps no trace of the pointer.
TEST(ConvertFrame, ThePointerShowsOverBlackWhiteAndGrey) {
  Dac dac{};
  const Palette& palette = DefaultPalette();
  std::copy(palette.begin(), palette.end(), dac.begin());
  const ColourTable table = ColourTableFromDac(dac);
  for (const uint8_t colour :
       {uint8_t{0}, uint8_t{255}, uint8_t{7}, uint8_t{8}, uint8_t{15}, uint8_t{24}, uint8_t{120}}) {
    Screen screen{};
    screen.fill(colour);
    std::vector<uint32_t> out(kScreenBytes);
    ASSERT_TRUE(ConvertFrame(screen, dac, PointerImage{true, kArrow, 100, 50}, out, kScreenWidth));
    int pointer_pixels = 0;
    for (int row = 0; row < 16; ++row) {
      for (int column = 0; column < 16; ++column) {
        const uint32_t shown = out[(50 + row) * kScreenWidth + 100 + column];
        if (!PointerPixel(kArrow, row, column)) {
          EXPECT_EQ(shown, table[colour]) << int{colour};
          continue;
        }
        ++pointer_pixels;
        EXPECT_GE(ColourDistance(shown, table[colour]), kPointerContrast)
            << "colour " << int{colour} << " at " << column << "," << row;
      }
    }
    EXPECT_EQ(pointer_pixels, 24);
    EXPECT_TRUE(std::all_of(screen.begin(), screen.end(), [&](uint8_t i) { return i == colour; }));
  }
}

// A target too small for 200 rows at its pitch, or rows shorter than the screen, is refused
// before anything is written.
TEST(ConvertFrame, RefusesATargetThatCannotHoldTheFrame) {
  const Screen screen = PatternScreen();
  const Dac dac{};
  struct Case {
    size_t size;
    int pitch;
    bool fits;
  };
  for (const Case& c :
       {Case{kScreenBytes, kScreenWidth, true}, Case{kScreenBytes - 1, kScreenWidth, false},
        Case{199 * 330 + 320, 330, true}, Case{199 * 330 + 319, 330, false},
        Case{kScreenBytes, kScreenWidth - 1, false}, Case{kScreenBytes, 0, false},
        Case{kScreenBytes, -320, false}}) {
    std::vector<uint32_t> out(c.size, 0x12345678u);
    EXPECT_EQ(ConvertFrame(screen, dac, PointerImage{}, out, c.pitch), c.fits)
        << c.size << " at pitch " << c.pitch;
    if (!c.fits) {
      EXPECT_EQ(std::count(out.begin(), out.end(), 0x12345678u), static_cast<long>(c.size));
    }
  }
}

}  // namespace
}  // namespace px
