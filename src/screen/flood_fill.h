#pragma once
#include <cstdint>

#include "screen/vga.h"

namespace px {

// Paints with the fill colour every pixel 4-connected to (x, y) through pixels that are not the
// border colour, whatever colour they hold, within the clip rectangle. A start on the border
// colour or outside the clip rectangle paints nothing. Works span by span with the Vga's own
// marks and span list (never recursively), in time linear in the pixels it paints.
void FloodFill(Vga& vga, int16_t x, int16_t y, uint8_t border, uint8_t fill);

}  // namespace px
