#pragma once
// The colour selector every editing window shows: a strip of all 256 colours, the ForeColour and
// BackColour boxes, and the two ways of taking a colour from the screen. A window adds the
// selector's pieces as Area controls with the Area makers below.
//
// Picks read the colour from the screen, so a click on a strip cell takes that cell's colour and
// a click on the BackColour box (filled with BackColour) exchanges the two colours. A held
// button repeats: the window loop activates the area again at every poll once the 4-tick wait
// after a pick is over, so holding a strip cell longer than that picks it twice, and BackColour
// then becomes that colour too.

#include <cstdint>

#include "editing/paint_devices.h"
#include "toolkit/records.h"
#include "toolkit/toolkit.h"

namespace px {

// The strip's size: 64 x 4 cells of 4 x 4 pixels, the last column and row one pixel wider.
inline constexpr uint16_t kColourStripWidth = 256;
inline constexpr uint16_t kColourStripHeight = 18;  // the Area, with the sunken frame

PaintDevices DevicesOf(Toolkit& tk);

// A sunken frame around the area (x, y, width, height) of the window at (wx, wy), filled with
// `colour` one pixel inside.
void DrawColourBox(Toolkit& tk, int32_t wx, int32_t wy, uint16_t x, uint16_t y, uint16_t width,
                   uint16_t height, uint8_t colour);
// Draws the strip with its top-left corner at (x, y). Unless `mark_option` is 1 (the colour-mark
// options use 0 for "shown"), the cell of ForeColour gets a one-pixel outline in LightColour.
void ColourStrip(Toolkit& tk, int16_t x, int16_t y, uint8_t mark_option, uint8_t fore_colour);
// Takes the colour under the pointer as ForeColour; the old ForeColour becomes BackColour.
void PickColour(Toolkit& tk, DrawingColours colours);
// Waits for the next event; a left click or Enter takes the colour under the pointer there (in
// the picture or in a window), anything else leaves both colours as they were.
void PickColourOnClick(Toolkit& tk, DrawingColours colours);

// The strip as an Area at (x, y) of its window, 256 x 18: draws a sunken frame with the strip one
// pixel inside and picks on a click. `mark_option` is read at every drawing, so a change in the
// Options window shows at the next redraw.
AreaCallback ColourStripArea(Toolkit& tk, DrawingColours colours, uint16_t x, uint16_t y,
                             const uint8_t& mark_option);
// A box filled with ForeColour as an Area at (x, y) of its window, width x height: a click waits
// for a second click anywhere and takes that pixel's colour.
AreaCallback ForeColourBoxArea(Toolkit& tk, DrawingColours colours, uint16_t x, uint16_t y,
                               uint16_t width, uint16_t height);
// A box filled with BackColour: a click exchanges the two colours.
AreaCallback BackColourBoxArea(Toolkit& tk, DrawingColours colours, uint16_t x, uint16_t y,
                               uint16_t width, uint16_t height);

}  // namespace px
