#include "editing/glyph_grid.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "fonts/fonts.h"

namespace px {
namespace {

constexpr uint8_t kSet = 0;
constexpr uint8_t kClear = 15;

std::vector<uint8_t> Image(uint8_t width, uint8_t height) {
  std::vector<uint8_t> image(8195, 0);
  image[0] = width;
  image[1] = height;
  return image;
}

std::array<uint8_t, 256> EmptyGrid() {
  std::array<uint8_t, 256> cells{};
  cells.fill(kClear);
  return cells;
}

void Set(std::array<uint8_t, 256>& cells, int c, int r) {
  cells[static_cast<std::size_t>(16 * r + c)] = kSet;
}

// One set cell and the glyph bytes it makes: the byte offsets count from the start of the glyph
// data, after the two header bytes.
struct OneCell {
  uint8_t width, height, code;
  int c, r;
  std::size_t offset;
  std::vector<uint8_t> bytes;
};

TEST(GlyphGrid, OneSetCellBecomesOneBitInEitherForm) {
  const OneCell cases[] = {
      {8, 8, 65, 0, 0, 520, {0x80}},            // bit 7 of byte 8 x 65
      {8, 8, 65, 7, 7, 527, {0x01}},            // the 8th pixel of the 8th row
      {6, 3, 0, 2, 5, 5, {0x20}},               // every stored row is written, whatever the height
      {16, 16, 0, 0, 0, 0, {0x00, 0x80}},       // large: 00 80 is the 1st pixel
      {16, 16, 0, 7, 0, 0, {0x00, 0x01}},       // 00 01 the 8th
      {16, 16, 0, 8, 0, 0, {0x80, 0x00}},       // 80 00 the 9th (the word 0080h)
      {16, 16, 0, 15, 0, 0, {0x01, 0x00}},      // 01 00 the 16th
      {9, 8, 2, 3, 15, 64 + 30, {0x00, 0x10}},  // a width above 8 alone makes the large form
      {255, 255, 255, 15, 15, 8190, {0x01, 0x00}},  // the last bit of the large data
      {0, 0, 255, 7, 7, 2047, {0x01}},              // the last bit of the small data
  };
  for (const OneCell& c : cases) {
    std::vector<uint8_t> image = Image(c.width, c.height);
    auto cells = EmptyGrid();
    Set(cells, c.c, c.r);
    GridToGlyph(cells, kSet, c.code, image);
    std::vector<uint8_t> expected = Image(c.width, c.height);
    for (std::size_t i = 0; i < c.bytes.size(); ++i) expected[2 + c.offset + i] = c.bytes[i];
    EXPECT_EQ(image, expected) << int{c.width} << "x" << int{c.height} << " cell " << c.c << ","
                               << c.r;

    // Read back, the glyph sets that cell and only it.
    auto back = EmptyGrid();
    GlyphToGrid(image, c.code, kSet, back);
    EXPECT_EQ(back, cells) << int{c.width} << "x" << int{c.height} << " cell " << c.c << "," << c.r;
  }
}

TEST(GlyphGrid, TheSmallFormIgnoresCellsPastTheTopLeftEightByEight) {
  std::vector<uint8_t> image = Image(8, 8);
  auto cells = EmptyGrid();
  Set(cells, 8, 0);
  Set(cells, 0, 8);
  Set(cells, 15, 15);
  GridToGlyph(cells, kSet, 1, image);
  EXPECT_EQ(image, Image(8, 8));
}

TEST(GlyphGrid, WritingAGlyphLeavesTheOthersAndAddsToTheGridOnly) {
  std::vector<uint8_t> image = Image(16, 16);
  for (std::size_t i = 2; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 7 + 1);
  const std::vector<uint8_t> before = image;
  GridToGlyph(EmptyGrid(), kSet, 100, image);
  for (std::size_t i = 0; i < image.size(); ++i) {
    const bool in_glyph = i >= 2 + 3200 && i < 2 + 3232;
    EXPECT_EQ(image[i], in_glyph ? 0 : before[i]) << i;
  }

  // GlyphToGrid only marks set pixels: cells already set stay set.
  auto cells = EmptyGrid();
  Set(cells, 3, 3);
  GlyphToGrid(image, 100, kSet, cells);
  auto expected = EmptyGrid();
  Set(expected, 3, 3);
  EXPECT_EQ(cells, expected);
}

TEST(GlyphGrid, ChangingTheFormReadsTheSameBytesTheOtherWay) {
  // Code 1 of a small font is bytes 8..15; as a large font, code 0's rows 4..7 are those bytes.
  std::vector<uint8_t> image = Image(8, 8);
  image[2 + 8] = 0x81;
  image[1] = 9;
  auto cells = EmptyGrid();
  GlyphToGrid(image, 0, kSet, cells);
  auto expected = EmptyGrid();
  Set(expected, 8, 4);  // low byte 81h: columns 8 and 15
  Set(expected, 15, 4);
  EXPECT_EQ(cells, expected);
}

TEST(GlyphGrid, BuffersShorterThanAFontImageAreNeverReadOrWrittenPastTheirEnd) {
  // The large glyph 255 would end at byte 8194; this image holds the small data only.
  std::vector<uint8_t> image = Image(16, 16);
  image.resize(2050);
  auto cells = EmptyGrid();
  cells.fill(kSet);
  GridToGlyph(cells, kSet, 255, image);
  auto back = EmptyGrid();
  GlyphToGrid(image, 255, kSet, back);
  EXPECT_EQ(back, EmptyGrid());
  // A grid shorter than 256 cells is read and written as far as it goes.
  std::vector<uint8_t> few(20, kSet);
  GridToGlyph(few, kSet, 0, image);
  // Row 0 whole; row 1's columns 0..3, the top bits of its second byte.
  EXPECT_EQ(std::vector<uint8_t>(image.begin() + 2, image.begin() + 6),
            (std::vector<uint8_t>{0xFF, 0xFF, 0x00, 0xF0}));
  std::vector<uint8_t> into(20, kClear);
  GlyphToGrid(image, 0, kSet, into);
  EXPECT_EQ(into, few);
}

}  // namespace
}  // namespace px
