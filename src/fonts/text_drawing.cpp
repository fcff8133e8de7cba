#include "fonts/text_drawing.h"

#include <algorithm>

namespace px {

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
  auto& memory = vga.Memory();
  for (std::size_t r = 0; r < rows; ++r) {
    const int screen_y = y + static_cast<int>(r);
    if (screen_y < 0 || screen_y >= kScreenHeight) continue;
    const std::size_t at = glyph_start + r * row_bytes;
    // Small rows are one byte, bit 7 leftmost; large rows a little-endian word, bit 15 leftmost.
    const unsigned bits = large ? (data[at] | (data[at + 1] << 8)) : data[at];
    for (int k = 0; k < columns; ++k) {
      if ((bits & (1u << (columns - 1 - k))) == 0) continue;
      const int screen_x = x + k;
      if (screen_x < 0 || screen_x >= kScreenWidth) continue;
      memory[static_cast<std::size_t>(screen_y) * kScreenWidth + screen_x] = colour;
    }
  }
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
