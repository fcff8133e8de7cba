#pragma once
// Box and text drawing of the interface: raised and sunken 3-D boxes, the window frame with its
// title bar, the close box, the title-bar clock, and strings in the interface font. All in the
// five interface colours, straight into the screen memory. None of them hides the pointer: the
// callers hide it before drawing and show it afterwards. Corners are inclusive.

#include <cstdint>
#include <string>
#include <string_view>

namespace px {

class Toolkit;

void RaisedBox(Toolkit& tk, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void SunkenBox(Toolkit& tk, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void RaisedRect(Toolkit& tk, int16_t x, int16_t y, uint16_t w, uint16_t h);
void SunkenRect(Toolkit& tk, int16_t x, int16_t y, uint16_t w, uint16_t h);
void DrawWindowFrame(Toolkit& tk, std::string_view title, int16_t x, int16_t y, uint16_t w,
                     uint16_t h);
void DrawCloseBoxUp(Toolkit& tk, int16_t x, int16_t y);
void DrawCloseBoxDown(Toolkit& tk, int16_t x, int16_t y);
// The clock's text for a time of day: hour padded with a blank, ":", minute padded with "0".
std::string ClockText(uint8_t hour, uint8_t minute);
void DrawClock(Toolkit& tk, int16_t x, int16_t y);
void DrawUiText(Toolkit& tk, int16_t x, int16_t y, uint8_t colour, std::string_view text);
// A text longer than n characters: only characters length - n + 1 .. length - 1 are drawn (the
// last one, a filler every caller appends, is dropped); otherwise the whole text.
void DrawUiTextTail(Toolkit& tk, int16_t x, int16_t y, uint16_t n, uint8_t colour,
                    std::string_view text);

}  // namespace px
