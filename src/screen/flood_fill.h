#pragma once
#include <cstdint>

#include "screen/vga.h"

namespace px {

// Paints the area around (x, y) bounded by pixels of the border colour, row by row with seed
// lists (never recursively).
void FloodFill(Vga& vga, int16_t x, int16_t y, uint8_t border, uint8_t fill);

}  // namespace px
