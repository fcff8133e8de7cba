#pragma once
// What FloodFill needs beside the screen: a mark for every pixel it has reached (64000 bits) and
// the spans it has reached whose neighbouring rows it has still to look at. Each Vga keeps one,
// so that a fill, even one repeated at every poll of a held button, allocates nothing per pixel.

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "files/picture.h"

namespace px {

// A run of pixels of one row, both ends inclusive.
struct FillSpan {
  int16_t left;
  int16_t right;
  int16_t y;
};

// A row holds at most one span for every second pixel, and a span is queued only once per fill.
inline constexpr std::size_t kMaxFillSpans =
    static_cast<std::size_t>(kScreenHeight) * ((kScreenWidth + 1) / 2);

struct FloodFillWork {
  std::bitset<kScreenBytes> reached;
  // Reserved for kMaxFillSpans at the first fill, so it never grows during one.
  std::vector<FillSpan> pending;
};

}  // namespace px
