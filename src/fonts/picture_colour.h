#pragma once
// Two small colour operations of the editor: filling a picture's pixels and replacing one colour
// by another in a screen rectangle.

#include <cstddef>
#include <cstdint>

#include "files/picture.h"
#include "screen/vga.h"

namespace px {

// Sets the first `count` pixel bytes of `picture`, from pixel (0, 0) on, to `colour`; the width
// and height stay. A count beyond the picture's own pixels goes on into the rest of its storage
// (a full-size buffer cleared with 64000), but never past the end of `pixels`.
void FillPicture(Picture& picture, std::size_t count, uint8_t colour);

// In rows y1..y2-1 and columns x1..x2-1 (the last row and column are left alone), screen pixels
// of `old_colour` become `new_colour`. A rectangle with x2 <= x1 or y2 <= y1 changes nothing;
// the parts off the screen are skipped.
void ReplaceColour(Vga& vga, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t new_colour,
                   uint8_t old_colour);

}  // namespace px
