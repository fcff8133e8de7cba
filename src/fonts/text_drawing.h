#pragma once
// Glyph and string drawing with FNT glyph data, straight into the screen memory.

#include <cstdint>
#include <span>
#include <string_view>

#include "fonts/fonts.h"
#include "screen/vga.h"

namespace px {

// Draws glyph `code` of `data` (glyph data laid out as in an FNT file after its header) with its
// top-left corner at (x, y). Set bits become `colour`, clear bits leave the screen alone. All 8
// (small form) or 16 (large form) columns are drawn whatever the width; the first `height` rows
// are drawn, at most the 8 or 16 rows a glyph stores. Pixels off the 320 x 200 screen, and rows
// that would lie beyond the end of `data`, are skipped.
void DrawGlyph(Vga& vga, int16_t x, int16_t y, uint8_t colour, uint8_t width, uint8_t height,
               uint8_t code, std::span<const uint8_t> data);

// Draws the code page 866 string `s` with a loaded font, each character `FontWidth` pixels right
// of the previous one. No background is drawn. A number that names no font draws nothing.
void DrawText(Vga& vga, const Fonts& fonts, uint8_t font, int16_t x, int16_t y, uint8_t colour,
              std::string_view s);

}  // namespace px
