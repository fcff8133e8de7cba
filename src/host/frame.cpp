/*
 * Turns screen indices into 32-bit colours through a table built from the DAC once per frame, then
 * converts the pixels under the pointer a second time. CompositePointer and ConvertFrame share one
 * clipping walk and one mask rule, so they cover the same pixels, but only ConvertFrame adjusts
 * for contrast. No state is kept between calls.
 */
#include "host/frame.h"

#include <algorithm>

namespace px {
namespace {

constexpr int kPointerSize = 16;

// Calls visit(screen_x, screen_y, row, column) for every pointer pixel that lies on the screen.
template <typename Visit>
void ForEachPointerPixel(const PointerImage& pointer, Visit visit) {
  // The pointer may hang over an edge: x = -3 starts at column 3, and x = 310 ends at column 9, on
  // pixel 319. Wholly outside, the loops run zero times.
  const int first_row = std::max(0, -pointer.y);
  const int last_row = std::min(kPointerSize, kScreenHeight - pointer.y);
  const int first_column = std::max(0, -pointer.x);
  const int last_column = std::min(kPointerSize, kScreenWidth - pointer.x);
  for (int row = first_row; row < last_row; ++row) {
    for (int column = first_column; column < last_column; ++column) {
      visit(pointer.x + column, pointer.y + row, row, column);
    }
  }
}

}  // namespace

ColourTable ColourTableFromDac(DacView dac) {
  ColourTable table{};
  for (int i = 0; i < 256; ++i) {
    const uint32_t red = Dac8FromDac6(dac[3 * i]);
    const uint32_t green = Dac8FromDac6(dac[3 * i + 1]);
    const uint32_t blue = Dac8FromDac6(dac[3 * i + 2]);
    table[i] = 0xFF000000u | (red << 16) | (green << 8) | blue;
  }
  return table;
}

void CompositePointer(std::span<uint8_t, kScreenBytes> indices, const PointerImage& pointer) {
  if (!pointer.visible) return;
  ForEachPointerPixel(pointer, [&](int x, int y, int row, int column) {
    uint8_t& index = indices[y * kScreenWidth + x];
    index = PointedIndex(index, pointer.shape, row, column);
  });
}

bool ConvertFrame(ScreenMemoryView screen, DacView dac, const PointerImage& pointer,
                  std::span<uint32_t> out, int pitch_pixels) {
  if (pitch_pixels < kScreenWidth) return false;
  // The last row needs no padding: a pitch of 384 asks for 199 * 384 + 320 = 76736 words.
  const size_t needed = static_cast<size_t>(kScreenHeight - 1) * pitch_pixels + kScreenWidth;
  if (out.size() < needed) return false;
  const ColourTable table = ColourTableFromDac(dac);
  for (int y = 0; y < kScreenHeight; ++y) {
    const uint8_t* source = screen.data() + y * kScreenWidth;
    uint32_t* target = out.data() + static_cast<size_t>(y) * pitch_pixels;
    for (int x = 0; x < kScreenWidth; ++x) target[x] = table[source[x]];
  }
  // The pointer covers at most 16 x 16 pixels: convert those again instead of copying the screen.
  if (!pointer.visible) return true;
  ForEachPointerPixel(pointer, [&](int x, int y, int row, int column) {
    // Read from the screen, as `out` already holds colours. A pixel with both mask bits 0 takes
    // index 0's colour, without the contrast step.
    const uint8_t under = screen[y * kScreenWidth + x];
    const uint32_t pointed = table[PointedIndex(under, pointer.shape, row, column)];
    out[static_cast<size_t>(y) * pitch_pixels + x] =
        PointerPixel(pointer.shape, row, column) ? PointerColour(pointed, table[under]) : pointed;
  });
  return true;
}

}  // namespace px
