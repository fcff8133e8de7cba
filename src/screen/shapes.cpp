#include "screen/shapes.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "screen/primitives.h"

namespace px {
namespace {

constexpr std::size_t kSineEntries = 2701;
constexpr std::size_t kQuarterTurn = 540;  // six entries per degree

// A constant just below pi / 6: i x K / 180 is i / 6 degree in radians. Its error is part of the
// table (entry 180 reads 0.4999998, not 0.5), and shapes drawn from the table depend on it.
constexpr long double kSineScale = 0.52359856615878863639L;

std::array<float, kSineEntries> BuildSineTable() {
  std::array<float, kSineEntries> table{};
  for (std::size_t i = 0; i < kSineEntries; ++i) {
    table[i] = static_cast<float>(std::sin(static_cast<long double>(i) * kSineScale / 180.0L));
  }
  return table;
}

}  // namespace

const std::array<float, 2701>& SineTable() {
  static const std::array<float, kSineEntries> table = BuildSineTable();
  return table;
}

void Circle(Vga& vga, int16_t cx, int16_t cy, int16_t r, uint8_t colour) {
  Ellipse(vga, cx, cy, r, r, colour);
}

void Ellipse(Vga& vga, int16_t cx, int16_t cy, int16_t rx, int16_t ry, uint8_t colour) {
  const int16_t r = rx > ry ? rx : ry;
  // A zero radius would divide by zero; no caller draws one.
  if (r <= 0) return;
  const std::array<float, kSineEntries>& sine = SineTable();
  // The angle, in degrees, and its step are 32-bit floats, summed in float: the pixels of a shape
  // follow from their rounding.
  const auto step = static_cast<float>(45.0L / r);
  float angle = 0.0f;
  const int32_t steps = 2 * int32_t{r} + 1;
  for (int32_t n = 0; n < steps; ++n) {
    const auto i = static_cast<std::size_t>(std::trunc(6.0L * angle));
    // The sweep ends near 90 degrees; the table reaches to 450.
    if (i + kQuarterTurn >= kSineEntries) break;
    // Offsets are truncated towards zero, never rounded.
    const auto dx = static_cast<int32_t>(std::trunc(static_cast<long double>(rx) * sine[i]));
    const auto dy =
        static_cast<int32_t>(std::trunc(static_cast<long double>(ry) * sine[i + kQuarterTurn]));
    // Screen coordinates are 16-bit and wrap as they did on the machine.
    const auto right = static_cast<int16_t>(cx + dx);
    const auto left = static_cast<int16_t>(cx - dx);
    const auto below = static_cast<int16_t>(cy + dy);
    const auto above = static_cast<int16_t>(cy - dy);
    PutPixel(vga, right, below, colour);
    PutPixel(vga, left, below, colour);
    PutPixel(vga, right, above, colour);
    PutPixel(vga, left, above, colour);
    angle = angle + step;
  }
}

}  // namespace px
