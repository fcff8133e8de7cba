// The fonts the build makes from assets/fonts: their layout, and that the glyphs the programs
// rely on are there and placed where the toolkit draws them.

#include <gtest/gtest.h>
#include <ostream>

#include <string>
#include <vector>

#include "fonts/fonts.h"
#include "fonts/text_drawing.h"
#include "host/pc/cp866.h"
#include "support/screen_probe.h"
#include "support/temp_dir.h"

#ifndef PX_ASSETS_DIR
#error "PX_ASSETS_DIR names the folder of the generated fonts (assets/CMakeLists.txt sets it)"
#endif

namespace px {
namespace {

using test::PixelsNot;

struct ShippedFont {
  const char* name;
  uint8_t width, height;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const ShippedFont& c, std::ostream* out) {
  *out << c.name;
}

constexpr ShippedFont kPx{"px.fnt", 6, 8};
constexpr ShippedFont kLatrus3{"latrus3.fnt", 8, 8};

std::string PathOf(const ShippedFont& font) {
  return std::string(PX_ASSETS_DIR) + "/" + font.name;
}

std::vector<uint8_t> GlyphRows(const std::vector<uint8_t>& file, uint8_t code) {
  return {file.begin() + 2 + 8 * code, file.begin() + 2 + 8 * (code + 1)};
}

bool Blank(const std::vector<uint8_t>& rows) {
  return std::all_of(rows.begin(), rows.end(), [](uint8_t r) { return r == 0; });
}

// Every Russian letter of code page 866, capitals and small, Ё and ё included.
std::string RussianLetters() {
  std::string s;
  for (int code = 0x80; code <= 0xAF; ++code) s.push_back(static_cast<char>(code));
  for (int code = 0xE0; code <= 0xF1; ++code) s.push_back(static_cast<char>(code));
  return s;
}

class ShippedFontTest : public ::testing::TestWithParam<ShippedFont> {};

TEST_P(ShippedFontTest, SmallFormWithItsHeader) {
  const ShippedFont& font = GetParam();
  const std::vector<uint8_t> file = test::ReadBytes(PathOf(font));
  ASSERT_EQ(file.size(), 2050u) << PathOf(font);
  EXPECT_EQ(file[0], font.width);
  EXPECT_EQ(file[1], font.height);
  EXPECT_EQ(FontDataSize(file[0], file[1]), file.size());

  // It loads into the interface font's 2049-byte buffer.
  Fonts fonts;
  std::vector<uint8_t> buffer(2049, 0);
  ASSERT_EQ(fonts.LoadFont(PathOf(font), buffer), 1);
  EXPECT_EQ(fonts.FontError(), FontCode::kOk);
  EXPECT_EQ(fonts.FontWidth(1), font.width);
  EXPECT_EQ(fonts.FontHeight(1), font.height);
  EXPECT_TRUE(std::equal(file.begin() + 2, file.end(), buffer.begin()));
}

TEST_P(ShippedFontTest, LettersAndDigitsHaveGlyphs) {
  const std::vector<uint8_t> file = test::ReadBytes(PathOf(GetParam()));
  ASSERT_EQ(file.size(), 2050u);
  std::string wanted = Cp866FromUtf8("Aя");
  ASSERT_EQ(wanted, "\x41\xEF");
  for (int code = 0x21; code <= 0x7E; ++code) wanted.push_back(static_cast<char>(code));
  wanted += RussianLetters();
  for (char ch : wanted) {
    const auto code = static_cast<uint8_t>(ch);
    EXPECT_FALSE(Blank(GlyphRows(file, code))) << "code " << int(code);
  }
  EXPECT_TRUE(Blank(GlyphRows(file, ' ')));
  EXPECT_NE(GlyphRows(file, 0xF0), GlyphRows(file, 0x85)) << "Ё differs from Е";
  EXPECT_NE(GlyphRows(file, 0xF1), GlyphRows(file, 0xA5)) << "ё differs from е";
}

INSTANTIATE_TEST_SUITE_P(Fonts, ShippedFontTest, ::testing::Values(kPx, kLatrus3),
                         [](const auto& test) {
                           return std::string(test.param.name == kPx.name ? "Px" : "Latrus3");
                         });

TEST(PxFontTest, NoInkPastTheSixthColumn) {
  // All 8 stored columns are drawn, so ink in columns 6 and 7 would run into the next character.
  const std::vector<uint8_t> file = test::ReadBytes(PathOf(kPx));
  ASSERT_EQ(file.size(), 2050u);
  for (int code = 0; code < 256; ++code) {
    for (uint8_t row : GlyphRows(file, static_cast<uint8_t>(code))) {
      EXPECT_EQ(row & 0x03, 0) << "code " << code;
    }
  }
}

// An interface glyph drawn at its offset from the control's corner must fall inside the area
// the control leaves for it (corners inclusive, relative to the control's corner).
struct InterfaceGlyph {
  uint8_t code;
  int dx, dy;
  int left, top, right, bottom;
};

TEST(PxFontTest, InterfaceGlyphsFitTheirControls) {
  const std::vector<InterfaceGlyph> glyphs = {
      {1, 0, 0, 0, 0, 5, 7},   // radio outline within the mark's 6 x 8 cell
      {2, 1, 0, 0, 0, 5, 7},   // its other half, drawn one pixel to the right
      {3, 1, 0, 1, 1, 4, 6},   // the dot inside the filled interior (x+1..x+4, y+1..y+6)
      {4, 2, -1, 1, 1, 7, 6},  // the check mark inside the 9 x 8 check box's frame
      {24, 3, 2, 1, 1, 9, 9},  // scroll arrows inside the 11 x 11 button's face
      {25, 3, 2, 1, 1, 9, 9},
      {30, 2, 2, 1, 1, 8, 9},  // spinner triangles inside the 10 x 11 button's face
      {31, 2, 2, 1, 1, 8, 9},
  };
  Fonts fonts;
  std::vector<uint8_t> buffer(2049, 0);
  ASSERT_EQ(fonts.LoadFont(PathOf(kPx), buffer), 1);
  const int x = 100, y = 100;
  for (const InterfaceGlyph& g : glyphs) {
    SCOPED_TRACE(testing::Message() << "code " << int(g.code));
    Vga vga;
    DrawGlyph(vga, static_cast<int16_t>(x + g.dx), static_cast<int16_t>(y + g.dy), 1, 6, 8, g.code,
              fonts.FontData(1));
    const test::Pixels drawn = PixelsNot(vga);
    EXPECT_GE(drawn.size(), 3u);
    for (const auto& [gx, gy] : drawn) {
      EXPECT_GE(gx - x, g.left);
      EXPECT_LE(gx - x, g.right);
      EXPECT_GE(gy - y, g.top);
      EXPECT_LE(gy - y, g.bottom);
    }
  }
}

TEST(PxFontTest, RadioOutlineSurroundsTheFilledInterior) {
  // The toolkit draws 1 in one colour, 2 one pixel right in another, then fills the interior:
  // every pixel of the outline ring around the interior must be drawn by one of them.
  Fonts fonts;
  std::vector<uint8_t> buffer(2049, 0);
  ASSERT_EQ(fonts.LoadFont(PathOf(kPx), buffer), 1);
  Vga vga;
  DrawGlyph(vga, 0, 0, 1, 6, 8, 1, fonts.FontData(1));
  DrawGlyph(vga, 1, 0, 2, 6, 8, 2, fonts.FontData(1));
  for (int r = 1; r <= 6; ++r) {
    EXPECT_NE(vga.Memory()[r * kScreenWidth + 0], 0) << "left edge, row " << r;
    EXPECT_NE(vga.Memory()[r * kScreenWidth + 5], 0) << "right edge, row " << r;
  }
  for (int c = 1; c <= 4; ++c) {
    EXPECT_NE(vga.Memory()[c], 0) << "top edge, column " << c;
    EXPECT_NE(vga.Memory()[7 * kScreenWidth + c], 0) << "bottom edge, column " << c;
  }
}

}  // namespace
}  // namespace px
