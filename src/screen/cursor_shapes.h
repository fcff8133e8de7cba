#pragma once
// The six mouse pointer shapes of the program, in the mouse driver's graphics-cursor form. In all
// of them the screen mask keeps every pixel (FFFFh in every row), so a pointer is drawn by
// inverting the screen where its cursor mask has a 1 bit. The hot spot is the top-left corner.

#include "host/host.h"

namespace px {

// Outline arrow 6 wide and 10 high, its tip at the hot spot.
extern const CursorShape ArrowCursor;
// Square outline 10 x 10 with rounded corners (the Lastic tool).
extern const CursorShape EraserCursor;
// Four corner brackets enclosing 10 x 10 (text placement with fonts under 9 pixels high).
extern const CursorShape SmallFrameCursor;
// Four corner brackets enclosing 16 x 16 (text placement with fonts 9 or more pixels high).
extern const CursorShape LargeFrameCursor;
// Icon of the horizontal brush tool.
extern const CursorShape HBrushCursor;
// Icon of the vertical brush tool.
extern const CursorShape VBrushCursor;

}  // namespace px
