#include "screen/primitives.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "screen/default_palette.h"

namespace px {
namespace {

// The clip test of the VGA layer: coordinates compared as unsigned 16-bit numbers, so a negative
// one counts as a very large one and lies outside.
bool InsideClip(const Vga& vga, int16_t x, int16_t y) {
  const ClipRectangle& clip = vga.ClipRect();
  const auto ux = static_cast<uint16_t>(x);
  const auto uy = static_cast<uint16_t>(y);
  return ux >= clip.left && ux <= clip.right && uy >= clip.top && uy <= clip.bottom &&
         ux < kScreenWidth && uy < kScreenHeight;
}

bool OnScreen(int32_t x, int32_t y) {
  return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
}

std::size_t Offset(int32_t x, int32_t y) {
  return static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x);
}

}  // namespace

std::string SetGraphicsMode(Vga& vga) {
  vga.Memory().fill(0);
  vga.DacRegisters() = DefaultPalette();
  std::string reason;
  if (Host* host = vga.GetHost()) reason = host->EnterGraphicsMode();
  vga.SetGraphicsFlag(reason.empty());
  return reason;
}

void SetTextMode(Vga& vga) {
  if (Host* host = vga.GetHost()) host->LeaveGraphicsMode();
  vga.SetGraphicsFlag(false);
}

void GetDacPalette(const Vga& vga, Palette& palette) {
  palette = vga.Dac();
}

void SetDacPalette(Vga& vga, const Palette& palette) {
  Palette& dac = vga.DacRegisters();
  for (std::size_t i = 0; i < dac.size(); ++i) dac[i] = palette[i] & 0x3F;
}

void PutPixel(Vga& vga, int16_t x, int16_t y, uint8_t colour) {
  if (InsideClip(vga, x, y)) vga.Memory()[Offset(x, y)] = colour;
}

uint8_t GetPixel(const Vga& vga, int16_t x, int16_t y) {
  return OnScreen(x, y) ? vga.Memory()[Offset(x, y)] : 0;
}

void Bar(Vga& vga, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour) {
  // Order the corners, then keep the part that lies on the screen.
  const int32_t left = std::max<int32_t>(std::min(x1, x2), 0);
  const int32_t right = std::min<int32_t>(std::max(x1, x2), kScreenWidth - 1);
  const int32_t top = std::max<int32_t>(std::min(y1, y2), 0);
  const int32_t bottom = std::min<int32_t>(std::max(y1, y2), kScreenHeight - 1);
  if (left > right || top > bottom) return;
  const auto width = static_cast<std::size_t>(right - left + 1);
  uint8_t* row = vga.Memory().data() + Offset(left, top);
  for (int32_t y = top; y <= bottom; ++y, row += kScreenWidth) std::memset(row, colour, width);
}

void Line(Vga& vga, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour) {
  // Bresenham, always drawn downwards so that a line and its reverse set the same pixels.
  if (y1 > y2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  // Differences of 16-bit coordinates need 17 bits.
  int32_t dx = int32_t{x2} - x1;
  const int32_t dy = int32_t{y2} - y1;
  const int32_t x_step = dx > 0 ? 1 : -1;
  dx = std::abs(dx);
  int32_t x = x1;
  int32_t y = y1;
  PutPixel(vga, static_cast<int16_t>(x), static_cast<int16_t>(y), colour);
  if (dx > dy) {
    int32_t error = 2 * dy - dx;
    for (int32_t i = 0; i < dx; ++i) {
      if (error >= 0) {
        ++y;
        error -= 2 * dx;
      }
      error += 2 * dy;
      x += x_step;
      PutPixel(vga, static_cast<int16_t>(x), static_cast<int16_t>(y), colour);
    }
  } else {
    int32_t error = 2 * dx - dy;
    for (int32_t i = 0; i < dy; ++i) {
      if (error >= 0) {
        x += x_step;
        error -= 2 * dy;
      }
      error += 2 * dx;
      ++y;
      PutPixel(vga, static_cast<int16_t>(x), static_cast<int16_t>(y), colour);
    }
  }
}

void Frame(Vga& vga, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour) {
  Line(vga, x1, y1, x2, y1, colour);
  Line(vga, x1, y1, x1, y2, colour);
  Line(vga, x2, y1, x2, y2, colour);
  Line(vga, x1, y2, x2, y2, colour);
}

void FilledFrame(Vga& vga, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t frame_colour,
                 uint8_t fill_colour) {
  Frame(vga, x1, y1, x2, y2, frame_colour);
  if (x1 == x2 || y1 == y2) return;
  // The corners differ in both axes, so the inset corners stay within 16 bits. When they are only
  // one apart the inset corners cross, and Bar's ordering paints the two outline columns (rows).
  const auto left = static_cast<int16_t>(std::min(x1, x2) + 1);
  const auto right = static_cast<int16_t>(std::max(x1, x2) - 1);
  const auto top = static_cast<int16_t>(std::min(y1, y2) + 1);
  const auto bottom = static_cast<int16_t>(std::max(y1, y2) - 1);
  Bar(vga, left, top, right, bottom, fill_colour);
}

void GetImage(const Vga& vga, int16_t x1, int16_t y1, int16_t x2, int16_t y2, Picture& picture) {
  if (x2 < x1 || y2 < y1) return;
  const int32_t width = int32_t{x2} - x1 + 1;
  const int32_t height = int32_t{y2} - y1 + 1;
  if (width > UINT16_MAX || height > UINT16_MAX) return;
  const auto pixel_count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (pixel_count > picture.pixels.size()) return;
  picture.width = static_cast<uint16_t>(width);
  picture.height = static_cast<uint16_t>(height);

  // The columns of each row that lie on the screen; the rest of the row reads as 0.
  const int32_t first = std::max<int32_t>(x1, 0);
  const int32_t last = std::min<int32_t>(x2, kScreenWidth - 1);
  uint8_t* out = picture.pixels.data();
  for (int32_t y = y1; y <= y2; ++y, out += width) {
    if (y < 0 || y >= kScreenHeight || first > last) {
      std::memset(out, 0, static_cast<std::size_t>(width));
      continue;
    }
    const auto before = static_cast<std::size_t>(first - x1);
    const auto count = static_cast<std::size_t>(last - first + 1);
    std::memset(out, 0, before);
    std::memcpy(out + before, vga.Memory().data() + Offset(first, y), count);
    std::memset(out + before + count, 0, static_cast<std::size_t>(width) - before - count);
  }
}

void PutImage(Vga& vga, int16_t x, int16_t y, const Picture& picture) {
  const std::size_t width = picture.width;
  if (width == 0 || picture.height == 0) return;
  // Only the rows the storage really holds are copied, the last one possibly in part.
  const std::size_t stored = std::min(width * picture.height, picture.pixels.size());
  // The columns of the picture that land on the screen.
  const int32_t first = std::max<int32_t>(0, -int32_t{x});
  const int32_t last = std::min<int32_t>(static_cast<int32_t>(width) - 1, kScreenWidth - 1 - x);
  if (first > last) return;
  for (std::size_t r = 0; r < picture.height; ++r) {
    const int32_t screen_y = int32_t{y} + static_cast<int32_t>(r);
    if (screen_y < 0) continue;
    if (screen_y >= kScreenHeight) break;
    const std::size_t row_start = r * width;
    if (row_start + static_cast<std::size_t>(first) >= stored) break;
    const std::size_t count = std::min(static_cast<std::size_t>(last - first + 1),
                                       stored - row_start - static_cast<std::size_t>(first));
    std::memcpy(vga.Memory().data() + Offset(x + first, screen_y),
                picture.pixels.data() + row_start + static_cast<std::size_t>(first), count);
  }
}

}  // namespace px
