#include "fonts/picture_colour.h"

#include <algorithm>

namespace px {

void FillPicture(Picture& picture, std::size_t count, uint8_t colour) {
  std::fill_n(picture.pixels.begin(), std::min(count, picture.pixels.size()), colour);
}

void ReplaceColour(Vga& vga, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t new_colour,
                   uint8_t old_colour) {
  // Rows y1..y2-1 and columns x1..x2-1, limited to the screen so nothing outside its memory is
  // touched.
  const int left = std::max<int>(x1, 0);
  const int right = std::min<int>(x2, kScreenWidth);
  const int top = std::max<int>(y1, 0);
  const int bottom = std::min<int>(y2, kScreenHeight);
  // A rectangle wholly left or right of the screen has no columns on it; stopping here also
  // keeps the row pointers inside the screen memory.
  if (left >= right) return;
  auto& memory = vga.Memory();
  for (int y = top; y < bottom; ++y) {
    uint8_t* row = memory.data() + static_cast<std::size_t>(y) * kScreenWidth;
    std::replace(row + left, row + right, old_colour, new_colour);
  }
}

}  // namespace px
