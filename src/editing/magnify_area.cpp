/*
 * Copies the Magnify area row by row between the screen memory and a Picture. Both directions clip
 * through VisiblePart, whose limits count columns and rows of the area; adding the origin gives
 * the screen position, so ScreenOffset gets only coordinates on the screen. Pixels outside keep
 * the fill colour when taken and are skipped when put back.
 */
#include "editing/magnify_area.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace px {
namespace {

// The columns [first, last] and rows [top, bottom] of the area, relative to its origin, that lie
// on the screen; empty when first > last or top > bottom.
struct Visible {
  int32_t first, last, top, bottom;
  bool Empty() const { return first > last || top > bottom; }
};

Visible VisiblePart(PaintPoint origin) {
  // With origin.x = -10 the columns are 10 to 49; with origin.x = kScreenWidth - 20 they are 0 to
  // 19. An origin at kScreenWidth gives last = -1, so the part is empty.
  return {std::max<int32_t>(0, -origin.x),
          std::min<int32_t>(kMagnifyColumns, kScreenWidth - origin.x) - 1,
          std::max<int32_t>(0, -origin.y),
          std::min<int32_t>(kMagnifyRows, kScreenHeight - origin.y) - 1};
}

std::size_t ScreenOffset(int32_t x, int32_t y) {
  return static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x);
}

}  // namespace

void TakeMagnifyArea(const Vga& vga, PaintPoint origin, uint8_t outside_colour, Picture& area) {
  if (area.pixels.size() < static_cast<std::size_t>(kMagnifyPixels)) return;
  area.width = kMagnifyColumns;
  area.height = kMagnifyRows;
  std::fill_n(area.pixels.begin(), kMagnifyPixels, outside_colour);
  const Visible part = VisiblePart(origin);
  // Without this return, a negative column count would turn into a huge size for memcpy.
  if (part.Empty()) return;
  const auto count = static_cast<std::size_t>(part.last - part.first + 1);
  for (int32_t r = part.top; r <= part.bottom; ++r) {
    std::memcpy(area.pixels.data() + r * kMagnifyColumns + part.first,
                vga.Memory().data() + ScreenOffset(origin.x + part.first, origin.y + r), count);
  }
}

void PutMagnifyArea(Vga& vga, PaintPoint origin, const Picture& area) {
  if (area.width != kMagnifyColumns || area.height != kMagnifyRows ||
      area.pixels.size() < static_cast<std::size_t>(kMagnifyPixels)) {
    return;
  }
  const Visible part = VisiblePart(origin);
  if (part.Empty()) return;
  const auto count = static_cast<std::size_t>(part.last - part.first + 1);
  for (int32_t r = part.top; r <= part.bottom; ++r) {
    std::memcpy(vga.Memory().data() + ScreenOffset(origin.x + part.first, origin.y + r),
                area.pixels.data() + r * kMagnifyColumns + part.first, count);
  }
}

}  // namespace px
