#pragma once
// Independent models of what the block tools leave on a 320 x 200 picture, written from the
// rules of the operations rather than with the program's code: cutting a block, pasting it
// opaque or with a transparent colour, mirroring it, stretching it with the fixed-point steps,
// and turning it pixel by pixel with sines of the slightly short constant and rounding to the
// nearest integer with halves to even.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace px::test {

struct ModelBlock {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // rows from the top
  uint8_t At(int j, int i) const { return pixels[static_cast<std::size_t>(i * width + j)]; }
};

// A whole screen, pixel (x, y) at y * 320 + x.
using ModelScreen = std::vector<uint8_t>;

inline bool OnScreen(long long x, long long y) {
  return x >= 0 && x < 320 && y >= 0 && y < 200;
}

inline void Plot(ModelScreen& screen, long long x, long long y, uint8_t colour) {
  if (OnScreen(x, y)) screen[static_cast<std::size_t>(y * 320 + x)] = colour;
}

inline uint8_t ScreenAt(const ModelScreen& screen, int x, int y) {
  return screen[static_cast<std::size_t>(y * 320 + x)];
}

// The inclusive rectangle between two corners in any order.
inline ModelBlock CutModel(const ModelScreen& screen, int x1, int y1, int x2, int y2) {
  ModelBlock block;
  block.width = std::abs(x2 - x1) + 1;
  block.height = std::abs(y2 - y1) + 1;
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
      block.pixels.push_back(ScreenAt(screen, x, y));
    }
  }
  return block;
}

inline void PasteModel(ModelScreen& screen, const ModelBlock& block, int x, int y,
                       std::optional<uint8_t> transparent = std::nullopt) {
  for (int i = 0; i < block.height; ++i) {
    for (int j = 0; j < block.width; ++j) {
      if (transparent && block.At(j, i) == *transparent) continue;
      Plot(screen, x + j, y + i, block.At(j, i));
    }
  }
}

inline ModelBlock MirroredH(const ModelBlock& block) {
  ModelBlock out = block;
  for (int i = 0; i < block.height; ++i) {
    for (int j = 0; j < block.width; ++j) {
      out.pixels[static_cast<std::size_t>(i * block.width + j)] = block.At(block.width - 1 - j, i);
    }
  }
  return out;
}

inline ModelBlock MirroredV(const ModelBlock& block) {
  ModelBlock out = block;
  for (int i = 0; i < block.height; ++i) {
    for (int j = 0; j < block.width; ++j) {
      out.pixels[static_cast<std::size_t>(i * block.width + j)] = block.At(j, block.height - 1 - i);
    }
  }
  return out;
}

// Columns x1..x2-1 and rows y1..y2-1: column c samples ((c + 1) * step) >> 7 with the 16-bit
// step (W * 128) div w, row r samples ((r + 1) * step) >> 8 with (H * 256) div h; a sample one
// beyond the block (when the step divides exactly) shows the last column or row.
inline void StretchModel(ModelScreen& screen, const ModelBlock& block, int x1, int y1, int x2,
                         int y2) {
  const int w = x2 - x1;
  const int h = y2 - y1;
  if (w <= 0 || h <= 0) return;
  const auto x_step = static_cast<uint16_t>(block.width * 128 / w);
  const auto y_step = static_cast<uint16_t>(block.height * 256 / h);
  for (int r = 0; r < h; ++r) {
    const int row = std::min(((r + 1) * y_step) >> 8, block.height - 1);
    for (int c = 0; c < w; ++c) {
      const int column = std::min(((c + 1) * x_step) >> 7, block.width - 1);
      Plot(screen, x1 + c, y1 + r, block.At(column, row));
    }
  }
}

// Entry i of the sine table: the sine of i x K / 180 radians in extended precision, rounded to
// a 32-bit float, with K just below pi / 6.
inline float ModelSine(int i) {
  const long double k = 0.52359856615878863639L;
  return static_cast<float>(std::sin(static_cast<long double>(i) * k / 180.0L));
}

// The integer nearest to x, a half going to the even neighbour.
inline long long RoundHalfEven(double x) {
  const double below = std::floor(x);
  const double fraction = x - below;  // exact: both lie in the same unit interval
  auto n = static_cast<long long>(below);
  if (fraction > 0.5) return n + 1;
  if (fraction < 0.5) return n;
  return n % 2 == 0 ? n : n + 1;
}

// Each block pixel (j, i), taken from (ox + j, oy + i), turned by `angle` degrees about
// (cx, cy); later pixels overwrite earlier ones; off the screen nothing is drawn.
inline void RotateModel(ModelScreen& screen, const ModelBlock& block, int ox, int oy, int cx,
                        int cy, int angle) {
  const double c = ModelSine(6 * angle + 540);
  const double s = ModelSine(6 * angle);
  for (int i = 0; i < block.height; ++i) {
    for (int j = 0; j < block.width; ++j) {
      const double u = ox + j - cx;
      const double v = oy + i - cy;
      const double along = u * c;
      const double across = v * s;
      const double down = v * c;
      const double back = u * s;
      Plot(screen, cx + RoundHalfEven(along + across), cy + RoundHalfEven(down - back),
           block.At(j, i));
    }
  }
}

}  // namespace px::test
