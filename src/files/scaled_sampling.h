#pragma once
// The sampling rule of a large picture read (more than 64000 pixels): it becomes a 320 x 200
// picture, each output pixel a copy of one source pixel (nearest sample, truncating). The BMP
// and PNG readers share it, so a picture gives the same 320 x 200 picture in either format.

#include <array>
#include <cstddef>
#include <cstdint>

namespace px {

inline constexpr uint16_t kScaledWidth = 320;
inline constexpr uint16_t kScaledHeight = 200;

// The rows and columns sampled. The row position is accumulated by addition, not recomputed, so
// the rows sampled are those of the classic bitmap reader; sample k is the k-th row counted from
// the first row the file stores.
struct ScaledSamples {
  std::array<int64_t, kScaledHeight> stored_row{};
  std::array<std::size_t, kScaledWidth> column{};
};

ScaledSamples SampleGrid(int64_t width, int64_t rows);

}  // namespace px
