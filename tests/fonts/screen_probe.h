#pragma once
// Reading back what a drawing operation did to the screen memory.

#include <set>
#include <utility>

#include "screen/vga.h"

namespace px::test {

using Pixels = std::set<std::pair<int, int>>;  // (x, y)

// The positions of all pixels that differ from `background`.
inline Pixels PixelsNot(const Vga& vga, uint8_t background = 0) {
  Pixels out;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (vga.Memory()[y * kScreenWidth + x] != background) out.insert({x, y});
    }
  }
  return out;
}

}  // namespace px::test
