// Text drawing is on the path of every window redraw; colour replacement runs over whole
// selections. Both draw straight into the screen memory without allocating.

#include <benchmark/benchmark.h>

#include <vector>

#include "fonts/fonts.h"
#include "fonts/picture_colour.h"
#include "fonts/text_drawing.h"
#include "screen/vga.h"

namespace {

// Every glyph row fully set, the worst case for the per-pixel loop.
std::vector<uint8_t> SolidGlyphs(std::size_t bytes) {
  return std::vector<uint8_t>(bytes, 0xFF);
}

void BM_DrawGlyphSmall(benchmark::State& state) {
  px::Vga vga;
  const std::vector<uint8_t> data = SolidGlyphs(px::kSmallFontDataBytes);
  for (auto _ : state) {
    for (int code = 0; code < 256; ++code) {
      px::DrawGlyph(vga, static_cast<int16_t>((code % 40) * 8), static_cast<int16_t>(code / 40 * 8),
                    15, 6, 8, static_cast<uint8_t>(code), data);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 256);
}
BENCHMARK(BM_DrawGlyphSmall);

void BM_DrawGlyphLargeClipped(benchmark::State& state) {
  px::Vga vga;
  const std::vector<uint8_t> data = SolidGlyphs(px::kLargeFontDataBytes);
  for (auto _ : state) {
    for (int code = 0; code < 256; ++code) {
      // Half of each glyph lies off the right edge.
      px::DrawGlyph(vga, 312, static_cast<int16_t>(code % 12 * 16), 15, 16, 16,
                    static_cast<uint8_t>(code), data);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 256);
}
BENCHMARK(BM_DrawGlyphLargeClipped);

void BM_ReplaceColourFullScreen(benchmark::State& state) {
  px::Vga vga;
  for (std::size_t i = 0; i < vga.Memory().size(); ++i) vga.Memory()[i] = static_cast<uint8_t>(i);
  uint8_t colour = 0;
  for (auto _ : state) {
    px::ReplaceColour(vga, 0, 0, 320, 200, static_cast<uint8_t>(colour + 1), colour);
    ++colour;
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * px::kScreenBytes);
}
BENCHMARK(BM_ReplaceColourFullScreen);

}  // namespace
