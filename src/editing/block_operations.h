#pragma once
// The block's own operations: the transparent paste and the two mirrors in place.

#include <cstdint>

#include "files/picture.h"
#include "screen/vga.h"

namespace px {

// Draws `picture` with its top-left pixel at (x, y), leaving the screen as it was wherever the
// picture holds `transparent`. Only the pixels that land on the screen are drawn: nothing wraps
// into another row.
void PutSprite(Vga& vga, int32_t x, int32_t y, const Picture& picture, uint8_t transparent);

// Mirrors the picture left to right (MirrorBlockH) or top to bottom (MirrorBlockV) in place; the
// middle column or row of an odd size stays. Only the rows the storage holds are touched.
void MirrorBlockH(Picture& picture);
void MirrorBlockV(Picture& picture);

}  // namespace px
