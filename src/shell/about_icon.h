#pragma once
// The About window's icon: two cherries on green stems with a leaf, 23 x 20 pixels in colours of
// the default palette.

#include "files/picture.h"

namespace px {

inline constexpr uint16_t kAboutIconWidth = 23;
inline constexpr uint16_t kAboutIconHeight = 20;

Picture AboutIcon();

}  // namespace px
