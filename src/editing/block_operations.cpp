/*
 * Draws a block with one colour left out, and mirrors a block inside its own storage. All three
 * operations take their row count from StoredRows, so a picture whose pixel vector is shorter than
 * its height promises is never read or written past its end.
 */
#include "editing/block_operations.h"

#include <algorithm>
#include <cstddef>

namespace px {
namespace {

// The rows of `picture` that its storage holds whole.
std::size_t StoredRows(const Picture& picture) {
  // A zero width would otherwise divide by zero below.
  if (picture.width == 0) return 0;
  // The division drops an incomplete last row: 10 pixels at width 4 count as 2 rows, whatever the
  // height says.
  return std::min<std::size_t>(picture.height, picture.pixels.size() / picture.width);
}

}  // namespace

void PutSprite(Vga& vga, int32_t x, int32_t y, const Picture& picture, uint8_t transparent) {
  const int32_t width = picture.width;
  const auto rows = static_cast<int32_t>(StoredRows(picture));
  // The picture's columns and rows that land on the screen.
  const int32_t first_column = std::max(0, -x);
  // At x = 300 a picture 40 wide ends at min(40, 20), so columns 0 to 19 are drawn. At x = 320 the
  // end is 0 and the column loop does not run.
  const int32_t end_column = std::min(width, kScreenWidth - x);
  const int32_t first_row = std::max(0, -y);
  const int32_t end_row = std::min(rows, kScreenHeight - y);
  uint8_t* screen = vga.Memory().data();
  for (int32_t i = first_row; i < end_row; ++i) {
    const uint8_t* from =
        picture.pixels.data() + static_cast<std::size_t>(i) * width + first_column;
    uint8_t* to = screen + static_cast<std::size_t>(y + i) * kScreenWidth + (x + first_column);
    for (int32_t j = first_column; j < end_column; ++j, ++from, ++to) {
      if (*from != transparent) *to = *from;
    }
  }
}

void MirrorBlockH(Picture& picture) {
  const std::size_t width = picture.width;
  const std::size_t rows = StoredRows(picture);
  for (std::size_t i = 0; i < rows; ++i) {
    auto row = picture.pixels.begin() + static_cast<std::ptrdiff_t>(i * width);
    std::reverse(row, row + static_cast<std::ptrdiff_t>(width));
  }
}

void MirrorBlockV(Picture& picture) {
  const std::size_t width = picture.width;
  const std::size_t rows = StoredRows(picture);
  // Half the rows are enough, as each swap settles two; going through all of them would swap every
  // pair back.
  for (std::size_t i = 0; i < rows / 2; ++i) {
    auto upper = picture.pixels.begin() + static_cast<std::ptrdiff_t>(i * width);
    auto lower = picture.pixels.begin() + static_cast<std::ptrdiff_t>((rows - 1 - i) * width);
    std::swap_ranges(upper, upper + static_cast<std::ptrdiff_t>(width), lower);
  }
}

}  // namespace px
