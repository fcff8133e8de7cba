#pragma once
// What the user sees of the picture while an editing window is open: the screen with the
// window's saved background put back, composed in memory, so F2 writes the last stroke too.

#include <cstdint>

#include "files/picture.h"
#include "screen/vga.h"
#include "toolkit/records.h"

namespace px {

// `out` (a full-size picture buffer) becomes the 320 x 200 screen as it is under `window`; the
// screen itself is not touched. A window that is not shown leaves the screen as it is.
void ScreenUnderWindow(const Vga& vga, const Window& window, Picture& out);

// True when `seen` (320 x 200) is exactly `picture` shown at the top-left corner of a screen
// cleared to `clear_colour`, as the editing windows open.
bool ShowsPicture(const Picture& seen, const Picture& picture, uint8_t clear_colour);

}  // namespace px
