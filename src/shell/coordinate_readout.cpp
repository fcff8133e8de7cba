/*
 * Draws the pointer's coordinates beside it with the mouse hidden, choosing the side by the room
 * left on the screen.
 */
#include "shell/coordinate_readout.h"

#include "screen/primitives.h"
#include "toolkit/toolkit.h"
#include "toolkit/ui_drawing.h"
#include "toolkit/ui_strings.h"

namespace px {

void CoordinateReadout(Toolkit& tk, uint8_t printcoord) {
  if (printcoord == 1) return;
  const int mx = tk.mouse.MouseX();
  const int my = tk.mouse.MouseY();
  const int w = 7 * tk.CharW;
  // With CharW 8, w is 56: up to mx 232 the box starts at mx + 30, from 233 on it ends at mx - 1.
  const int bx = mx < 319 - (w + 30) ? mx + 30 : mx - (w + 1);
  const int by = my < 189 ? my : my - 10;
  tk.mouse.MouseHide();
  Bar(tk.vga, static_cast<int16_t>(bx), static_cast<int16_t>(by), static_cast<int16_t>(bx + w),
      static_cast<int16_t>(by + 10), tk.LightColour);
  DrawUiText(tk, static_cast<int16_t>(bx), static_cast<int16_t>(by + 3), tk.TextColour,
             IntToText(mx) + "," + IntToText(my));
  tk.mouse.MouseShow();
}

}  // namespace px
