#pragma once
// The pointer's position written in a small box next to the pointer while a block is selected.

#include <cstdint>

namespace px {

class Toolkit;

// Draws "x,y" of the pointer in a LightColour box seven interface characters wide, right of the
// pointer (or left of it near the right edge), straight onto the screen: the caller erases it by
// showing the main picture. Nothing when `printcoord` is 1.
void CoordinateReadout(Toolkit& tk, uint8_t printcoord);

}  // namespace px
