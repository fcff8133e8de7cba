#pragma once
// Reading back what drawing did to the screen memory: an expected copy of the whole screen to
// compare against (so everything outside the drawn area is checked as untouched), a few painters
// for such copies, and the set of pixels that differ from a background.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "screen/vga.h"

namespace px::test {

using ScreenBytes = std::array<uint8_t, kScreenBytes>;
using Point = std::pair<int, int>;

inline void SetAt(ScreenBytes& screen, int x, int y, uint8_t colour) {
  screen[static_cast<std::size_t>(y * kScreenWidth + x)] = colour;
}

inline uint8_t At(const ScreenBytes& screen, int x, int y) {
  return screen[static_cast<std::size_t>(y * kScreenWidth + x)];
}

// Compares two whole screens and names the first differing pixels.
inline ::testing::AssertionResult SameScreen(const ScreenBytes& expected,
                                             const ScreenBytes& actual) {
  std::ostringstream out;
  int differences = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (At(expected, x, y) == At(actual, x, y)) continue;
      if (differences < 12) {
        out << " (" << x << "," << y << ") expected " << int{At(expected, x, y)} << " got "
            << int{At(actual, x, y)} << ";";
      }
      ++differences;
    }
  }
  if (differences == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differences << " pixels differ:" << out.str();
}

// A deterministic pattern of colours that avoids the ones a test draws with (1..15 stay free
// when `low` is 16).
inline void FillPattern(ScreenBytes& screen, uint32_t seed, uint8_t low = 16) {
  uint32_t state = seed;
  for (auto& byte : screen) {
    state = state * 1664525u + 1013904223u;
    byte = static_cast<uint8_t>(low + (state >> 24) % (256u - low));
  }
}

// Every pixel of `points` in one colour, the rest of `screen` as it was.
inline void SetAll(ScreenBytes& screen, const std::vector<Point>& points, uint8_t colour) {
  for (const auto& [x, y] : points) SetAt(screen, x, y, colour);
}

inline void SetRect(ScreenBytes& screen, int left, int top, int right, int bottom, uint8_t colour) {
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) SetAt(screen, x, y, colour);
  }
}

using Pixels = std::set<Point>;  // (x, y)

// The positions of all pixels that differ from `background`.
inline Pixels PixelsNot(const ScreenBytes& screen, uint8_t background = 0) {
  Pixels out;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (At(screen, x, y) != background) out.insert({x, y});
    }
  }
  return out;
}

inline Pixels PixelsNot(const Vga& vga, uint8_t background = 0) {
  return PixelsNot(vga.Memory(), background);
}

}  // namespace px::test
