#include "fonts/text_drawing.h"

#include <algorithm>

namespace px {
namespace {

// Sets the pixels of `rows` glyph rows of `row_bytes` bytes each (small rows one byte, bit 7
// leftmost; large rows a little-endian word, bit 15 leftmost) whose bit is set, the glyph's
// top-left corner at (x, y); only glyph columns first..last - 1 (those on the screen) and rows
// on the screen are drawn. A loop that only copies bits to pixels: the fuzz build keeps its
// coverage callbacks out of it.
void PlotGlyphRows(Vga& vga, int x, int y, const uint8_t* rows_data, std::size_t rows,
                   std::size_t row_bytes, int first, int last, uint8_t colour) {
  const int columns = row_bytes == 2 ? 16 : 8;
  auto& memory = vga.Memory();
  for (std::size_t r = 0; r < rows; ++r) {
    const int screen_y = y + static_cast<int>(r);
    if (screen_y < 0 || screen_y >= kScreenHeight) continue;
    const uint8_t* at = rows_data + r * row_bytes;
    const unsigned bits = row_bytes == 2 ? (at[0] | (at[1] << 8)) : at[0];
    uint8_t* screen_row = memory.data() + static_cast<std::size_t>(screen_y) * kScreenWidth;
    for (int k = first; k < last; ++k) {
      if ((bits & (1u << (columns - 1 - k))) != 0) screen_row[x + k] = colour;
    }
  }
}

}  // namespace

void DrawGlyph(Vga& vga, int16_t x, int16_t y, uint8_t colour, uint8_t width, uint8_t height,
               uint8_t code, std::span<const uint8_t> data) {
  const bool large = IsLargeFont(width, height);
  const std::size_t row_bytes = large ? 2 : 1;
  const int columns = large ? 16 : 8;
  const std::size_t glyph_start = static_cast<std::size_t>(code) * (large ? 32 : 8);
  if (glyph_start >= data.size()) return;
  // A glyph stores 8 or 16 rows; rows past them would belong to the next glyph.
  const std::size_t stored_rows =
      std::min<std::size_t>((data.size() - glyph_start) / row_bytes, large ? 16 : 8);
  const std::size_t rows = std::min<std::size_t>(height, stored_rows);
  // The glyph columns that lie on the screen (none when first >= last).
  const int first = std::max(0, -int{x});
  const int last = std::min(columns, kScreenWidth - x);
  PlotGlyphRows(vga, x, y, data.data() + glyph_start, rows, row_bytes, first, last, colour);
}

void DrawText(Vga& vga, const Fonts& fonts, uint8_t font, int16_t x, int16_t y, uint8_t colour,
              std::string_view s) {
  const uint8_t width = fonts.FontWidth(font);
  const uint8_t height = fonts.FontHeight(font);
  const std::span<const uint8_t> data = fonts.FontData(font);
  if (data.empty()) return;
  for (char ch : s) {
    DrawGlyph(vga, x, y, colour, width, height, static_cast<uint8_t>(ch), data);
    // The pen moves in 16-bit screen coordinates.
    x = static_cast<int16_t>(x + width);
  }
}

}  // namespace px
