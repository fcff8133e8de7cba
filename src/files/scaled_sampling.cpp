/*
 * Works out once which source rows and columns the scaled picture copies.
 */
#include "files/scaled_sampling.h"

namespace px {

ScaledSamples SampleGrid(int64_t width, int64_t rows) {
  ScaledSamples samples;
  const double x_step = static_cast<double>(width) / kScaledWidth;
  const double y_step = static_cast<double>(rows) / kScaledHeight;
  double source_row = 0.0;
  for (int k = 0; k < kScaledHeight; ++k) {
    // 300 rows step by 1.5: 0, 1, 3, 4 ... 298.
    samples.stored_row[k] = static_cast<int64_t>(source_row);
    source_row += y_step;
  }
  // Multiplied afresh, so rounding errors don't build up across columns.
  for (int x = 0; x < kScaledWidth; ++x) samples.column[x] = static_cast<std::size_t>(x * x_step);
  return samples;
}

}  // namespace px
