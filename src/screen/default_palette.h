#pragma once
// The palette the VGA BIOS loads into the DAC when it sets the 320 x 200 256-colour mode.

#include "files/picture.h"

namespace px {

// 6-bit DAC values: the 16 EGA colours, 16 grey steps, 216 hue steps in 9 blocks of 24 (three
// intensities by three saturations), then 8 black entries.
const Palette& DefaultPalette();

}  // namespace px
