#pragma once
// The Font editor's 16 x 16 grid and the glyphs of a font image. A cell is one byte, row by row
// (cell (c, r) at 16r + c): the set colour marks a drawn pixel, anything else a clear one. The
// form of the glyph follows the image's header, as in an FNT file: small (8 bytes a glyph, one
// row a byte, bit 7 leftmost) when width and height are both at most 8, else large (32 bytes a
// glyph, one little-endian word a row: the row's second byte holds columns 0..7 and its first
// byte columns 8..15, the highest bit leftmost in each).

#include <cstddef>
#include <cstdint>
#include <span>

namespace px {

inline constexpr int32_t kGlyphGridSide = 16;
inline constexpr std::size_t kGlyphGridCells = 256;

// Sets the cells of the drawn pixels of glyph `code` of `image` (a whole FNT image, header
// first) to `set_colour`; the other cells are left alone. The small form fills only the top-left
// 8 x 8 cells.
void GlyphToGrid(std::span<const uint8_t> image, uint8_t code, uint8_t set_colour,
                 std::span<uint8_t> cells);

// Writes the cells into glyph `code` of `image`: every stored row of the glyph (8 or 16,
// whatever the height), a bit set exactly where the cell is `set_colour`. The small form takes
// only the top-left 8 x 8 cells.
void GridToGlyph(std::span<const uint8_t> cells, uint8_t set_colour, uint8_t code,
                 std::span<uint8_t> image);

}  // namespace px
