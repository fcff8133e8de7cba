#pragma once
// Choosing the five interface colours from a palette, so that the windows stay readable over any
// picture: after every load, and whenever the palette editor changes an entry.

#include "files/picture.h"

namespace px {

class Toolkit;

// Sets TextColour, LightColour, TitleColour, ShadowColour and FaceColour (in that order) to the
// lowest entries of `palette` that pass the first of their tests that any entry passes. A colour
// that no test finds takes the entry nearest to its first test's colour, (0, 0, 0), (63, 63, 63),
// (32, 32, 32) or (48, 48, 48), the lowest on a tie (for the shadow, one of another colour than
// the light one where the palette has any); TitleColour then takes the new TextColour.
void PickInterfaceColours(const Palette& palette, Toolkit& tk);

}  // namespace px
