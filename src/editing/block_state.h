#pragma once
// What the Blocks manipulator, the Rotate Block window and the Colour Replace window share about
// the block: the rectangle it was cut from, where it was taken, and the centre it turns about.
// The block's pixels and palette are the shell's block buffer and block palette.

#include <cstdint>

#include "editing/paint_devices.h"
#include "host/host.h"

namespace px {

struct BlockSelection {
  // The rectangle last chosen with "Block": corners ordered, both inclusive. Colour Replace
  // works inside it.
  uint16_t left = 0;
  uint16_t top = 0;
  uint16_t right = kScreenWidth - 1;
  uint16_t bottom = kScreenHeight - 1;
  // The selection's top-left corner when it was chosen: the rotation takes each block pixel
  // from where it was there.
  PaintPoint origin{0, 0};
  // The point the block turns about: the origin after "Block", moved by "Centre".
  PaintPoint centre{0, 0};
};

}  // namespace px
