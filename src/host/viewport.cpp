#include "host/viewport.h"

#include <algorithm>

#include "host/host.h"

namespace px {
namespace {

// With the 4:3 aspect, 200 rows take the height of 240 square pixels.
constexpr int kAspectHeight = 240;

int UnitHeight(bool aspect) {
  return aspect ? kAspectHeight : kScreenHeight;
}

// The screen coordinate under a window coordinate along one axis: floor(offset * cells / span),
// clamped to the screen.
int CellFromOffset(int offset, int span, int cells) {
  if (offset <= 0 || span <= 0) return 0;
  const long long cell = static_cast<long long>(offset) * cells / span;
  return static_cast<int>(std::min<long long>(cell, cells - 1));
}

// The middle window offset among those that map to `cell`. The first offset of a cell is
// ceil(cell * span / cells); the cell ends where the next one starts.
int OffsetFromCell(int cell, int span, int cells) {
  cell = std::clamp(cell, 0, cells - 1);
  const long long first = (static_cast<long long>(cell) * span + cells - 1) / cells;
  const long long next = (static_cast<long long>(cell + 1) * span + cells - 1) / cells;
  const long long last = std::max(first, next - 1);
  return static_cast<int>((first + last) / 2);
}

}  // namespace

WindowSize WindowSizeForScale(int scale, bool aspect) {
  scale = std::max(scale, 1);
  return {kScreenWidth * scale, UnitHeight(aspect) * scale};
}

int IntegerScaleThatFits(int window_width, int window_height, bool aspect) {
  if (window_width <= 0 || window_height <= 0) return 0;
  return std::min(window_width / kScreenWidth, window_height / UnitHeight(aspect));
}

Viewport ComputeViewport(int window_width, int window_height, bool aspect) {
  window_width = std::max(window_width, 1);
  window_height = std::max(window_height, 1);
  const int unit_height = UnitHeight(aspect);
  Viewport viewport;
  const int scale = IntegerScaleThatFits(window_width, window_height, aspect);
  if (scale >= 1) {
    viewport.width = kScreenWidth * scale;
    viewport.height = unit_height * scale;
  } else if (static_cast<long long>(window_width) * unit_height <=
             static_cast<long long>(window_height) * kScreenWidth) {
    // The width limits: shrink to the window's width.
    viewport.width = window_width;
    viewport.height = std::max(1, window_width * unit_height / kScreenWidth);
  } else {
    viewport.height = window_height;
    viewport.width = std::max(1, window_height * kScreenWidth / unit_height);
  }
  viewport.x = (window_width - viewport.width) / 2;
  viewport.y = (window_height - viewport.height) / 2;
  return viewport;
}

PixelPoint ScreenFromWindow(const Viewport& viewport, int window_x, int window_y) {
  return {CellFromOffset(window_x - viewport.x, viewport.width, kScreenWidth),
          CellFromOffset(window_y - viewport.y, viewport.height, kScreenHeight)};
}

PixelPoint WindowFromScreen(const Viewport& viewport, int screen_x, int screen_y) {
  return {viewport.x + OffsetFromCell(screen_x, viewport.width, kScreenWidth),
          viewport.y + OffsetFromCell(screen_y, viewport.height, kScreenHeight)};
}

}  // namespace px
