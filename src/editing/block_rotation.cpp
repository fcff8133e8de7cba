/*
 * Draws a block turned about a point, and does the wrapping, clamping and padding for the angle
 * and step values. The drawing walks the block's pixels forward, computes where each one lands and
 * writes it straight into screen memory if it is inside the clip rectangle. Sine and cosine come
 * from one shared table, so the angle has to be in range before the lookup.
 */
#include "editing/block_rotation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "screen/shapes.h"

namespace px {
namespace {

// Six sine-table entries per degree; the cosine of d degrees is the sine of d + 90.
constexpr int32_t kEntriesPerDegree = 6;
constexpr int32_t kQuarterTurnEntries = 90 * kEntriesPerDegree;

}  // namespace

int32_t AngleUp(int32_t angle, int32_t step) {
  const int32_t a = angle + step;
  // 360 itself is kept: 350 + 10 stays 360, while 355 + 10 becomes 5. One turn is taken off at
  // most, so the inputs should already be in range.
  return a <= kFullTurn ? a : a - kFullTurn;
}

int32_t AngleDown(int32_t angle, int32_t step) {
  const int32_t a = angle - step;
  return a >= 0 ? a : a + kFullTurn;
}

uint8_t StepUp(uint8_t step) {
  return step < kMaxAngleStep ? static_cast<uint8_t>(step + 1) : kMaxAngleStep;
}

uint8_t StepDown(uint8_t step) {
  return step > kMinAngleStep ? static_cast<uint8_t>(step - 1) : kMinAngleStep;
}

std::string PaddedNumber(int32_t value, std::size_t width) {
  std::string text = std::to_string(value);
  // A number longer than the width is returned whole, not cut.
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

void DrawRotatedPixels(Vga& vga, const Picture& block, PaintPoint origin, PaintPoint centre,
                       int32_t angle) {
  // At 360 the cosine index is 6 * 360 + 540 = 2700, the last entry of the table, so a larger
  // angle would read past it. The remainder keeps the sign of the dividend, hence the added turn:
  // -90 becomes 270.
  if (angle < 0 || angle > kFullTurn) angle = ((angle % kFullTurn) + kFullTurn) % kFullTurn;
  const std::array<float, 2701>& sines = SineTable();
  const double c = sines[static_cast<std::size_t>(kEntriesPerDegree * angle + kQuarterTurnEntries)];
  const double s = sines[static_cast<std::size_t>(kEntriesPerDegree * angle)];

  const int32_t width = block.width;
  const std::size_t stored = block.pixels.size();
  const ClipRectangle& clip = vga.ClipRect();
  uint8_t* screen = vga.Memory().data();
  for (int32_t i = 0; i < block.height; ++i) {
    const std::size_t row = static_cast<std::size_t>(i) * static_cast<std::size_t>(width);
    if (row >= stored) break;
    const double v = origin.y + i - centre.y;
    // The last stored row may be incomplete; only the pixels it really has are drawn.
    const auto columns = static_cast<int32_t>(std::min<std::size_t>(width, stored - row));
    for (int32_t j = 0; j < columns; ++j) {
      const double u = origin.x + j - centre.x;
      // The default rounding mode rounds to nearest with halves to even.
      const double rx = std::nearbyint(u * c + v * s);
      // At 90 degrees the cosine is about 0 and the sine about 1, so a pixel 10 to the right of
      // the centre (u = 10, v = 0) gets rx = 0 and ry = -10: above the centre, since rows count
      // downwards.
      const double ry = std::nearbyint(v * c - u * s);
      // Compared before any conversion, so no place is ever wrapped into the screen.
      const double x = centre.x + rx;
      const double y = centre.y + ry;
      if (!(x >= clip.left && x <= clip.right && y >= clip.top && y <= clip.bottom)) continue;
      screen[static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x)] =
          block.pixels[row + static_cast<std::size_t>(j)];
    }
  }
}

}  // namespace px
