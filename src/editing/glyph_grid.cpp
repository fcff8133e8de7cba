#include "editing/glyph_grid.h"

#include "fonts/fonts.h"

namespace px {
namespace {

struct GlyphForm {
  int32_t side = 8;           // stored rows and columns
  std::size_t row_bytes = 1;  // bytes a row
  std::size_t glyph_bytes = 8;
};

GlyphForm FormOf(std::span<const uint8_t> image) {
  if (image.size() < kFontHeaderBytes || !IsLargeFont(image[0], image[1])) return {};
  return {kGlyphGridSide, 2, 32};
}

// Where row `r` of glyph `code` starts in the image, or nothing when the image does not hold it
// whole (a buffer shorter than a font image is never read or written past its end).
bool RowAt(std::span<const uint8_t> image, const GlyphForm& form, uint8_t code, int32_t r,
           std::size_t& at) {
  at = kFontHeaderBytes + code * form.glyph_bytes + static_cast<std::size_t>(r) * form.row_bytes;
  return at + form.row_bytes <= image.size();
}

// A row's bits with the leftmost pixel in the highest of `side` bits.
uint32_t RowBits(std::span<const uint8_t> image, const GlyphForm& form, std::size_t at) {
  if (form.row_bytes == 1) return image[at];
  return static_cast<uint32_t>(image[at]) | (static_cast<uint32_t>(image[at + 1]) << 8);
}

}  // namespace

void GlyphToGrid(std::span<const uint8_t> image, uint8_t code, uint8_t set_colour,
                 std::span<uint8_t> cells) {
  const GlyphForm form = FormOf(image);
  for (int32_t r = 0; r < form.side; ++r) {
    std::size_t at = 0;
    if (!RowAt(image, form, code, r, at)) return;
    const uint32_t bits = RowBits(image, form, at);
    for (int32_t c = 0; c < form.side; ++c) {
      const std::size_t cell = static_cast<std::size_t>(r * kGlyphGridSide + c);
      if ((bits & (1u << (form.side - 1 - c))) != 0 && cell < cells.size()) {
        cells[cell] = set_colour;
      }
    }
  }
}

void GridToGlyph(std::span<const uint8_t> cells, uint8_t set_colour, uint8_t code,
                 std::span<uint8_t> image) {
  const GlyphForm form = FormOf(image);
  for (int32_t r = 0; r < form.side; ++r) {
    std::size_t at = 0;
    if (!RowAt(image, form, code, r, at)) return;
    uint32_t bits = 0;
    for (int32_t c = 0; c < form.side; ++c) {
      const std::size_t cell = static_cast<std::size_t>(r * kGlyphGridSide + c);
      if (cell < cells.size() && cells[cell] == set_colour) bits |= 1u << (form.side - 1 - c);
    }
    image[at] = static_cast<uint8_t>(bits & 0xFF);
    if (form.row_bytes == 2) image[at + 1] = static_cast<uint8_t>(bits >> 8);
  }
}

}  // namespace px
