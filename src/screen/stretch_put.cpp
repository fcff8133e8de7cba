#include "screen/stretch_put.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace px {
namespace {

// One axis of the stretch: the fixed-point step and the destination range that lies on the
// screen, as destination indices [begin, end) of the 0..size-1 range.
struct Axis {
  uint32_t step = 0;
  int32_t begin = 0;
  int32_t end = 0;
};

Axis MakeAxis(int32_t origin, int32_t size, uint32_t source_size, int fraction_bits,
              int32_t screen_size) {
  Axis axis;
  axis.step = (source_size << fraction_bits) / static_cast<uint32_t>(size);
  axis.begin = std::max<int32_t>(0, -origin);
  axis.end = std::min<int32_t>(size, screen_size - origin);
  return axis;
}

// Fills destination columns [begin, end) of one screen row from one source row; `out` is the
// screen byte of column begin. The accumulator holds begin x step before the first column and is
// advanced before each use; below 512 source columns every value fits 16-bit fixed point. Only
// the last column of the rectangle can sample one beyond the row (when the step divides
// exactly): it is drawn apart, clamped to the last real column, so the inner loop stays one
// addition, one shift and one copy.
template <typename Acc>
void StretchRow(uint8_t* out, const uint8_t* source_row, uint32_t source_width, const Axis& x_axis,
                int32_t width) {
  auto acc = static_cast<Acc>(static_cast<uint32_t>(x_axis.begin) * x_axis.step);
  const auto step = static_cast<Acc>(x_axis.step);
  const int32_t plain_end = std::min(x_axis.end, width - 1);
  for (int32_t c = x_axis.begin; c < plain_end; ++c) {
    acc = static_cast<Acc>(acc + step);
    *out++ = source_row[acc >> 7];
  }
  if (x_axis.end == width) {
    acc = static_cast<Acc>(acc + step);
    *out = source_row[std::min<uint32_t>(acc >> 7, source_width - 1)];
  }
}

// The same row when the source storage ends inside it: samples with nothing behind them show
// colour 0.
void StretchRowChecked(uint8_t* out, const Picture& picture, std::size_t row_start,
                       const Axis& x_axis) {
  const uint32_t source_width = picture.width;
  for (int32_t c = x_axis.begin; c < x_axis.end; ++c) {
    const uint32_t column =
        std::min<uint32_t>(((static_cast<uint32_t>(c) + 1) * x_axis.step) >> 7, source_width - 1);
    const std::size_t at = row_start + column;
    *out++ = at < picture.pixels.size() ? picture.pixels[at] : 0;
  }
}

template <typename Acc>
void StretchRows(Vga& vga, int32_t x1, int32_t y1, int32_t width, const Axis& x_axis,
                 const Axis& y_axis, const Picture& picture) {
  const uint32_t source_width = picture.width;
  const uint32_t source_height = picture.height;
  const std::size_t stored = picture.pixels.size();
  uint8_t* screen = vga.Memory().data();
  uint32_t y_acc = static_cast<uint32_t>(y_axis.begin) * y_axis.step;
  for (int32_t r = y_axis.begin; r < y_axis.end; ++r) {
    y_acc += y_axis.step;
    // Only the last row can fall one beyond the picture; it shows the last real row.
    const uint32_t source_row = std::min<uint32_t>(y_acc >> 8, source_height - 1);
    const std::size_t row_start = static_cast<std::size_t>(source_row) * source_width;
    uint8_t* out = screen + static_cast<std::size_t>(y1 + r) * kScreenWidth +
                   static_cast<std::size_t>(x1 + x_axis.begin);
    if (row_start + source_width <= stored) {
      StretchRow<Acc>(out, picture.pixels.data() + row_start, source_width, x_axis, width);
    } else {
      StretchRowChecked(out, picture, row_start, x_axis);
    }
  }
}

}  // namespace

void StretchPut(Vga& vga, int16_t x1, int16_t y1, int16_t x2, int16_t y2, const Picture& picture) {
  // A reversed or empty rectangle, or an empty picture, draws nothing.
  const int32_t width = int32_t{x2} - x1;
  const int32_t height = int32_t{y2} - y1;
  if (width <= 0 || height <= 0 || picture.width == 0 || picture.height == 0) return;

  // Steps are formed in 32 bits so that wide and tall sources (beyond 16-bit fixed point) still
  // stretch; below 512 columns and 256 rows they equal the 16-bit steps.
  const Axis x_axis = MakeAxis(x1, width, picture.width, 7, kScreenWidth);
  const Axis y_axis = MakeAxis(y1, height, picture.height, 8, kScreenHeight);
  if (x_axis.begin >= x_axis.end || y_axis.begin >= y_axis.end) return;

  if (picture.width < 512) {
    StretchRows<uint16_t>(vga, x1, y1, width, x_axis, y_axis, picture);
  } else {
    StretchRows<uint32_t>(vga, x1, y1, width, x_axis, y_axis, picture);
  }
}

}  // namespace px
