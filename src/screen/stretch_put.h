#pragma once
#include <cstdint>

#include "files/picture.h"
#include "screen/vga.h"

namespace px {

// Draws `picture` scaled into columns x1..x2-1 and rows y1..y2-1 by nearest sampling with
// fixed-point steps (7 fraction bits across, 8 down), each accumulator advanced before use.
void StretchPut(Vga& vga, int16_t x1, int16_t y1, int16_t x2, int16_t y2, const Picture& picture);

}  // namespace px
