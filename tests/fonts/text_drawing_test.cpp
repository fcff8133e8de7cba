#include "fonts/text_drawing.h"

#include <gtest/gtest.h>
#include <ostream>

#include <array>
#include <vector>

#include "files/file_services.h"
#include "support/screen_probe.h"
#include "support/temp_dir.h"

namespace px {
namespace {

using test::Pixels;
using test::PixelsNot;

std::vector<uint8_t> SmallData() {
  return std::vector<uint8_t>(kSmallFontDataBytes, 0);
}
std::vector<uint8_t> LargeData() {
  return std::vector<uint8_t>(kLargeFontDataBytes, 0);
}

// Every row of the glyph set: a solid block of 8 x 8 (or 16 x 16) stored pixels.
void FillGlyph(std::vector<uint8_t>& data, uint8_t code, bool large) {
  const std::size_t size = large ? 32 : 8;
  std::fill_n(data.begin() + code * size, size, 0xFF);
}

Pixels Block(int x, int y, int w, int h) {
  Pixels out;
  for (int r = 0; r < h; ++r) {
    for (int c = 0; c < w; ++c) out.insert({x + c, y + r});
  }
  return out;
}

struct RowCase {
  const char* name;
  bool large;
  std::vector<uint8_t> row;  // the stored bytes of row 0
  Pixels expected;           // drawn at (100, 50)
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const RowCase& c, std::ostream* out) {
  *out << c.name;
}

class DrawGlyphRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(DrawGlyphRowTest, BitOrderPutsEachBitInItsColumn) {
  const RowCase& c = GetParam();
  std::vector<uint8_t> data = c.large ? LargeData() : SmallData();
  const uint8_t code = 'A';
  std::copy(c.row.begin(), c.row.end(), data.begin() + code * (c.large ? 32 : 8));
  Vga vga;
  DrawGlyph(vga, 100, 50, 9, c.large ? 16 : 8, c.large ? 16 : 8, code, data);
  EXPECT_EQ(PixelsNot(vga), c.expected);
  for (const auto& [x, y] : c.expected) EXPECT_EQ(vga.Memory()[y * kScreenWidth + x], 9);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, DrawGlyphRowTest,
    ::testing::Values(RowCase{"SmallLeftmost", false, {0x80}, {{100, 50}}},
                      RowCase{"SmallEighth", false, {0x01}, {{107, 50}}},
                      RowCase{"SmallMixed", false, {0xA0}, {{100, 50}, {102, 50}}},
                      // A large row is a little-endian word with bit 15 leftmost: its second byte
                      // holds the left half, its first byte the right half.
                      RowCase{"LargeLeftmost", true, {0x00, 0x80}, {{100, 50}}},
                      RowCase{"LargeEighth", true, {0x00, 0x01}, {{107, 50}}},
                      RowCase{"LargeNinth", true, {0x80, 0x00}, {{108, 50}}},
                      RowCase{"LargeSixteenth", true, {0x01, 0x00}, {{115, 50}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DrawGlyphTest, FormFollowsTheHeader) {
  // With width 9 (or height 9) the data is read 32 bytes a glyph: code 1 starts at byte 32.
  std::vector<uint8_t> data = LargeData();
  data[32 + 1] = 0x80;  // large form: code 1, row 0, leftmost pixel
  data[8] = 0x40;       // small form: code 1, row 0, second pixel
  for (auto [w, h] : {std::pair<uint8_t, uint8_t>{9, 8}, {8, 9}, {200, 1}}) {
    Vga vga;
    DrawGlyph(vga, 10, 10, 1, w, h, 1, data);
    EXPECT_EQ(PixelsNot(vga), (Pixels{{10, 10}})) << int(w) << "x" << int(h);
  }
  Vga vga;
  DrawGlyph(vga, 10, 10, 1, 8, 8, 1, data);
  EXPECT_EQ(PixelsNot(vga), (Pixels{{11, 10}}));
}

TEST(DrawGlyphTest, AllColumnsDrawnOnlyTheFirstHeightRows) {
  struct Case {
    uint8_t width, height;
    bool large;
    int columns, rows;
  };
  for (const Case c : {Case{3, 3, false, 8, 3}, Case{6, 8, false, 8, 8}, Case{8, 1, false, 8, 1},
                       Case{3, 12, true, 16, 12}, Case{9, 16, true, 16, 16}}) {
    std::vector<uint8_t> data = c.large ? LargeData() : SmallData();
    FillGlyph(data, 200, c.large);
    Vga vga;
    DrawGlyph(vga, 20, 30, 4, c.width, c.height, 200, data);
    EXPECT_EQ(PixelsNot(vga), Block(20, 30, c.columns, c.rows))
        << int(c.width) << "x" << int(c.height);
  }
}

TEST(DrawGlyphTest, HeightZeroDrawsNothing) {
  std::vector<uint8_t> data = SmallData();
  FillGlyph(data, 7, false);
  Vga vga;
  DrawGlyph(vga, 0, 0, 4, 8, 0, 7, data);
  EXPECT_TRUE(PixelsNot(vga).empty());
}

TEST(DrawGlyphTest, HeightBeyondTheStoredRowsStopsAtTheGlyph) {
  // A large glyph stores 16 rows; a header height of 40 must not draw the next glyph's rows.
  std::vector<uint8_t> data = LargeData();
  FillGlyph(data, 5, true);
  FillGlyph(data, 6, true);
  Vga vga;
  DrawGlyph(vga, 0, 0, 4, 16, 40, 5, data);
  EXPECT_EQ(PixelsNot(vga), Block(0, 0, 16, 16));
}

TEST(DrawGlyphTest, ClearBitsLeaveTheScreenAlone) {
  std::vector<uint8_t> data = SmallData();
  data[8 * 'x'] = 0x81;
  Vga vga;
  vga.Memory().fill(77);
  DrawGlyph(vga, 0, 0, 3, 8, 8, 'x', data);
  EXPECT_EQ(PixelsNot(vga, 77), (Pixels{{0, 0}, {7, 0}}));
}

TEST(DrawGlyphTest, PixelsOffTheScreenAreNotDrawn) {
  struct Case {
    int16_t x, y;
    Pixels expected;
  };
  const std::vector<Case> cases = {
      {-4, 0, Block(0, 0, 4, 8)},     // left edge
      {316, 0, Block(316, 0, 4, 8)},  // right edge: no wrap onto the next row
      {0, -5, Block(0, 0, 8, 3)},     // top edge
      {0, 196, Block(0, 196, 8, 4)},  // bottom edge: nothing past the screen memory
      {316, 196, Block(316, 196, 4, 4)},
      {-8, 0, {}},
      {320, 0, {}},
      {0, 200, {}},
      {-32768, -32768, {}},
      {32767, 32767, {}},
  };
  std::vector<uint8_t> data = SmallData();
  FillGlyph(data, 255, false);
  for (const Case& c : cases) {
    Vga vga;
    DrawGlyph(vga, c.x, c.y, 2, 8, 8, 255, data);
    EXPECT_EQ(PixelsNot(vga), c.expected) << c.x << "," << c.y;
  }
}

TEST(DrawGlyphTest, LargeGlyphClippedAtTheRightAndBottom) {
  std::vector<uint8_t> data = LargeData();
  FillGlyph(data, 255, true);
  Vga vga;
  DrawGlyph(vga, 310, 190, 2, 16, 16, 255, data);
  EXPECT_EQ(PixelsNot(vga), Block(310, 190, 10, 10));
}

TEST(DrawGlyphTest, NeverReadsPastTheData) {
  // A large-form header over a 2049-byte buffer (the interface font's): glyphs beyond the buffer
  // draw only the rows that are there, or nothing.
  std::vector<uint8_t> data(2049, 0xFF);
  Vga vga;
  DrawGlyph(vga, 0, 0, 1, 16, 16, 64, data);  // starts at 2048: no whole row
  DrawGlyph(vga, 0, 20, 1, 16, 16, 255, data);
  EXPECT_TRUE(PixelsNot(vga).empty());
  DrawGlyph(vga, 0, 40, 1, 16, 16, 63, data);  // 2016..2047: whole
  EXPECT_EQ(PixelsNot(vga), Block(0, 40, 16, 16));
  Vga vga2;
  DrawGlyph(vga2, 0, 0, 1, 8, 8, 0, {});
  EXPECT_TRUE(PixelsNot(vga2).empty());
}

// A font with glyph 'A' a column of 8 pixels at column 7 and 'B' one pixel at column 0.
class DrawTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<uint8_t> file = {6, 8};
    file.resize(kFontHeaderBytes + kSmallFontDataBytes, 0);
    for (int r = 0; r < 8; ++r) file[2 + 8 * 'A' + r] = 0x01;
    file[2 + 8 * 'B'] = 0x80;
    test::WriteBytes(m_dir.File("t.fnt"), file);
    m_font = m_fonts.LoadFont(m_dir.File("t.fnt"), m_buffer);
    ASSERT_EQ(m_font, 1);
  }

  test::TempDir m_dir;
  Fonts m_fonts;
  std::array<uint8_t, 2049> m_buffer{};
  uint8_t m_font = 0;
};

TEST_F(DrawTextTest, AdvancesByTheWidthAndDrawsPastIt) {
  Vga vga;
  DrawText(vga, m_fonts, m_font, 10, 20, 5, "AAB");
  Pixels expected = Block(17, 20, 1, 8);  // column 7 of the first glyph, past the width of 6
  expected.merge(Block(23, 20, 1, 8));    // the second glyph 6 pixels right
  expected.insert({22, 20});              // B's leftmost pixel, left of A's seventh column
  EXPECT_EQ(PixelsNot(vga), expected);
}

TEST_F(DrawTextTest, NoBackgroundAndEmptyStringDrawsNothing) {
  Vga vga;
  vga.Memory().fill(33);
  DrawText(vga, m_fonts, m_font, 0, 0, 5, "");
  EXPECT_TRUE(PixelsNot(vga, 33).empty());
  DrawText(vga, m_fonts, m_font, 0, 0, 5, "B  B");
  EXPECT_EQ(PixelsNot(vga, 33), (Pixels{{0, 0}, {18, 0}}));
}

TEST_F(DrawTextTest, EveryByteIsAGlyph) {
  // Control codes and the upper half are glyphs like any other: nothing is skipped or remapped.
  std::array<uint8_t, 2049> buffer{};
  std::vector<uint8_t> file = {8, 1};
  file.resize(kFontHeaderBytes + kSmallFontDataBytes, 0);
  for (int code = 0; code < 256; ++code) file[2 + 8 * code] = 0x80;
  test::WriteBytes(m_dir.File("all.fnt"), file);
  const uint8_t font = m_fonts.LoadFont(m_dir.File("all.fnt"), buffer);
  std::string all;
  for (int code = 0; code < 32; ++code) all.push_back(static_cast<char>(code));
  all += std::string("\x7F\x80\xE0\xFF", 4);
  Vga vga;
  DrawText(vga, m_fonts, font, 0, 0, 1, all);
  Pixels expected;
  for (std::size_t i = 0; i < all.size(); ++i) expected.insert({static_cast<int>(8 * i), 0});
  EXPECT_EQ(PixelsNot(vga), expected);
}

TEST_F(DrawTextTest, UnknownFontDrawsNothing) {
  Vga vga;
  for (uint8_t font : {uint8_t{0}, uint8_t{2}, uint8_t{10}, uint8_t{11}, uint8_t{255}})
    DrawText(vga, m_fonts, font, 0, 0, 1, "AB");
  EXPECT_TRUE(PixelsNot(vga).empty());
}

}  // namespace
}  // namespace px
