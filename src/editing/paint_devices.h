#pragma once
// What every editing window works with: the screen it paints on, the pointer, the clock and the
// event stream, and the two drawing colours that all editing windows share.

#include <cstdint>

#include "screen/coord.h"
#include "screen/mouse.h"
#include "screen/timer.h"
#include "screen/vga.h"
#include "toolkit/events.h"

namespace px {

struct PaintDevices {
  Vga& vga;
  Mouse& mouse;
  Timer& timer;
  Events& events;
};

// The drawing colour of every tool and of text, and the second colour (the interior of "Bar",
// the border of "Paint", the previous ForeColour after a pick). The program keeps both for the
// whole run; editing windows refer to them.
struct DrawingColours {
  uint8_t& ForeColour;
  uint8_t& BackColour;
};

// A screen position. Held in 32 bits so that offsets from a point near an edge cannot wrap.
struct PaintPoint {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const PaintPoint&, const PaintPoint&) = default;
};

// The pointer's hot spot in screen pixels.
inline PaintPoint PointerPosition(Mouse& mouse) {
  const int32_t x = mouse.MouseX();
  return {x, mouse.MouseY()};
}

}  // namespace px
