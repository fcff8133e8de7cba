#include "screen/default_palette.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace px {
namespace {

// One RGBI colour of the EGA: each primary bit gives 2Ah, the intensity bit adds 15h to all three.
// Colour 6 is brown rather than dark yellow, its green halved, as every EGA and VGA monitor shows
// it.
constexpr std::array<uint8_t, 3> EgaColour(int index) {
  const uint8_t intensity = (index & 8) != 0 ? 0x15 : 0x00;
  uint8_t red = static_cast<uint8_t>(((index & 4) != 0 ? 0x2A : 0x00) + intensity);
  uint8_t green = static_cast<uint8_t>(((index & 2) != 0 ? 0x2A : 0x00) + intensity);
  const uint8_t blue = static_cast<uint8_t>(((index & 1) != 0 ? 0x2A : 0x00) + intensity);
  if (index == 6) green = 0x15;
  return {red, green, blue};
}

constexpr std::array<uint8_t, 16> kGreySteps = {0x00, 0x05, 0x08, 0x0B, 0x0E, 0x11, 0x14, 0x18,
                                                0x1C, 0x20, 0x24, 0x28, 0x2D, 0x32, 0x38, 0x3F};

// The five levels of each hue block, lowest first: intensities high, medium and low, each with
// its three saturations (full, half, a third of the way to grey).
constexpr std::array<std::array<uint8_t, 5>, 9> kHueLevels = {{
    {0x00, 0x10, 0x1F, 0x2F, 0x3F},
    {0x1F, 0x27, 0x2F, 0x37, 0x3F},
    {0x2D, 0x31, 0x36, 0x3A, 0x3F},
    {0x00, 0x07, 0x0E, 0x15, 0x1C},
    {0x0E, 0x11, 0x15, 0x18, 0x1C},
    {0x14, 0x16, 0x18, 0x1A, 0x1C},
    {0x00, 0x04, 0x08, 0x0C, 0x10},
    {0x08, 0x0A, 0x0C, 0x0E, 0x10},
    {0x0B, 0x0C, 0x0D, 0x0F, 0x10},
}};

// Entry k (0..23) of a hue circle: six legs of four steps from blue through magenta, red, yellow,
// green and cyan back towards blue. On each leg one component moves between the lowest and the
// highest level while the other two stay at the extremes.
constexpr std::array<uint8_t, 3> HueEntry(const std::array<uint8_t, 5>& level, int k) {
  const uint8_t lo = level[0];
  const uint8_t hi = level[4];
  const int step = k % 4;
  const uint8_t rising = level[static_cast<std::size_t>(step)];
  const uint8_t falling = level[static_cast<std::size_t>(4 - step)];
  switch (k / 4) {
    case 0:
      return {rising, lo, hi};  // blue to magenta: red rises
    case 1:
      return {hi, lo, falling};  // magenta to red: blue falls
    case 2:
      return {hi, rising, lo};  // red to yellow: green rises
    case 3:
      return {falling, hi, lo};  // yellow to green: red falls
    case 4:
      return {lo, hi, rising};  // green to cyan: blue rises
    default:
      return {lo, falling, hi};  // cyan to blue: green falls
  }
}

constexpr Palette BuildDefaultPalette() {
  Palette palette{};
  std::size_t at = 0;
  auto put = [&](const std::array<uint8_t, 3>& rgb) {
    palette[at++] = rgb[0];
    palette[at++] = rgb[1];
    palette[at++] = rgb[2];
  };
  for (int i = 0; i < 16; ++i) put(EgaColour(i));
  for (uint8_t grey : kGreySteps) put({grey, grey, grey});
  for (const auto& level : kHueLevels) {
    for (int k = 0; k < 24; ++k) put(HueEntry(level, k));
  }
  // Entries 248..255 stay black.
  return palette;
}

constexpr Palette kDefaultPalette = BuildDefaultPalette();

}  // namespace

const Palette& DefaultPalette() {
  return kDefaultPalette;
}

}  // namespace px
