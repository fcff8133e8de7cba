/*
 * Draws the colour strip and the two colour boxes and takes new colours from the screen. The Area
 * makers return callbacks that draw in draw mode and otherwise run a pick; a pick reads the pixel
 * under the pointer, so what was last drawn there decides the colour. The callbacks share the two
 * drawing colours with their owner and read them again at every drawing.
 */
#include "editing/colour_selector.h"

#include "screen/key_codes.h"
#include "screen/primitives.h"
#include "toolkit/ui_drawing.h"

namespace px {
namespace {

constexpr int32_t kCellSide = 4;
constexpr int32_t kStripColumns = 64;
constexpr int32_t kStripRows = 4;
constexpr uint32_t kAfterPickWait = 4;
constexpr uint32_t kBeforeClickWait = 5;

// BackColour := ForeColour; ForeColour := the pixel at `at`, read with the pointer hidden.
void TakeColourAt(Toolkit& tk, DrawingColours colours, PaintPoint at) {
  tk.mouse.MouseHide();
  // The old ForeColour must be saved before it is overwritten. With ForeColour 12 and BackColour
  // 40, a click on the BackColour box sets BackColour to 12, then reads 40 from the box still on
  // the screen.
  colours.BackColour = colours.ForeColour;
  colours.ForeColour = GetPixel(tk.vga, Coord(at.x), Coord(at.y));
  tk.mouse.MouseShow();
}

// A box filled with `shown` (read at every drawing) as an Area: a click runs `pick`.
AreaCallback ColourBoxArea(Toolkit& tk, DrawingColours colours, uint16_t x, uint16_t y,
                           uint16_t width, uint16_t height, const uint8_t& shown,
                           void (*pick)(Toolkit&, DrawingColours)) {
  // The callback keeps a reference to the shown colour, not a copy, so that colour must outlive
  // the control. This relies on the members of DrawingColours being references themselves.
  return [&tk, colours, x, y, width, height, &shown, pick](uint16_t mode, uint16_t wx,
                                                           uint16_t wy) -> uint16_t {
    if (mode == kAreaDraw) {
      DrawColourBox(tk, wx, wy, x, y, width, height, shown);
    } else {
      pick(tk, colours);
    }
    return kResultStay;
  };
}

}  // namespace

void DrawColourBox(Toolkit& tk, int32_t wx, int32_t wy, uint16_t x, uint16_t y, uint16_t width,
                   uint16_t height, uint8_t colour) {
  const int32_t left = wx + x;
  const int32_t top = wy + y;
  SunkenBox(tk, Coord(left), Coord(top), Coord(left + width), Coord(top + height));
  Bar(tk.vga, Coord(left + 1), Coord(top + 1), Coord(left + width - 1), Coord(top + height - 1),
      colour);
}

PaintDevices DevicesOf(Toolkit& tk) {
  return {tk.vga, tk.mouse, tk.timer, tk.events};
}

void ColourStrip(Toolkit& tk, int16_t x, int16_t y, uint8_t mark_option, uint8_t fore_colour) {
  // Each cell is drawn 5 x 5; the next cell and the next row overwrite its last column and row.
  for (int32_t r = 0; r < kStripRows; ++r) {
    for (int32_t c = 0; c < kStripColumns; ++c) {
      const int32_t left = x + kCellSide * c;
      const int32_t top = y + kCellSide * r;
      Bar(tk.vga, Coord(left), Coord(top), Coord(left + kCellSide), Coord(top + kCellSide),
          static_cast<uint8_t>(kStripColumns * r + c));
    }
  }
  if (mark_option == 1) return;
  // Reverses the cell numbering: colour 133 is column 5, row 2, so its cell starts at x + 20, y +
  // 8. The outline lies over the neighbouring cells' pixels and so must come after the whole
  // strip.
  const int32_t left = x + kCellSide * (fore_colour % kStripColumns);
  const int32_t top = y + kCellSide * (fore_colour / kStripColumns);
  Frame(tk.vga, Coord(left - 1), Coord(top - 1), Coord(left + kCellSide), Coord(top + kCellSide),
        tk.LightColour);
}

void PickColour(Toolkit& tk, DrawingColours colours) {
  TakeColourAt(tk, colours, PointerPosition(tk.mouse));
  tk.timer.WaitTicks(kAfterPickWait);
}

// The press mark is taken before the wait, so the press that activated the box does not count as
// the pick.
void PickColourOnClick(Toolkit& tk, DrawingColours colours) {
  tk.mouse.MouseShow();
  const uint32_t started = tk.events.PressMark();
  tk.timer.WaitTicks(kBeforeClickWait);
  if (tk.events.WaitNextClick(started)) TakeColourAt(tk, colours, PointerPosition(tk.mouse));
  tk.timer.WaitTicks(kAfterPickWait);
}

AreaCallback ColourStripArea(Toolkit& tk, DrawingColours colours, uint16_t x, uint16_t y,
                             const uint8_t& mark_option) {
  return [&tk, colours, x, y, &mark_option](uint16_t mode, uint16_t wx, uint16_t wy) -> uint16_t {
    if (mode == kAreaDraw) {
      const int32_t left = int32_t{wx} + x;
      const int32_t top = int32_t{wy} + y;
      SunkenBox(tk, Coord(left), Coord(top), Coord(left + kColourStripWidth + 2),
                Coord(top + kColourStripHeight));
      // The strip covers 257 x 17 pixels, from left + 1 to left + 257 and top + 1 to top + 17,
      // just inside the frame.
      ColourStrip(tk, Coord(left + 1), Coord(top + 1), mark_option, colours.ForeColour);
    } else {
      PickColour(tk, colours);
    }
    return kResultStay;
  };
}

AreaCallback ForeColourBoxArea(Toolkit& tk, DrawingColours colours, uint16_t x, uint16_t y,
                               uint16_t width, uint16_t height) {
  // An immediate pick would only read ForeColour back from its own box, hence the wait for a
  // second click.
  return ColourBoxArea(tk, colours, x, y, width, height, colours.ForeColour, PickColourOnClick);
}

AreaCallback BackColourBoxArea(Toolkit& tk, DrawingColours colours, uint16_t x, uint16_t y,
                               uint16_t width, uint16_t height) {
  return ColourBoxArea(tk, colours, x, y, width, height, colours.BackColour, PickColour);
}

}  // namespace px
