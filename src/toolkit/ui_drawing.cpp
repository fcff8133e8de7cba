/*
 * Builds each interface element from one-pixel lines, a face-colour fill and text in the interface
 * font, drawn straight to the screen. The frame, close box and clock draw their box first and
 * their text afterwards, because the box fill would otherwise erase it. Colours and font number
 * are read from the Toolkit at every call, so a changed colour shows only in what is drawn later.
 */
#include "toolkit/ui_drawing.h"

#include "fonts/text_drawing.h"
#include "screen/coord.h"
#include "screen/primitives.h"
#include "toolkit/toolkit.h"

namespace px {
namespace {

// The inside of a box; a box too thin to have one keeps its edges.
void FillInside(Toolkit& tk, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  // The subtraction is done in 32 bits so that distant corners cannot wrap. Corners 5 and 7 leave
  // column 6 to fill; 5 and 6 leave nothing, and the bar would run backwards from 6 to 5.
  if (int32_t{x2} - x1 < 2 || int32_t{y2} - y1 < 2) return;
  Bar(tk.vga, Coord(x1 + 1), Coord(y1 + 1), Coord(x2 - 1), Coord(y2 - 1), tk.FaceColour);
}

}  // namespace

void RaisedBox(Toolkit& tk, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  Vga& vga = tk.vga;
  Line(vga, x1, y1, x2, y1, tk.LightColour);
  Line(vga, x1, y1, x1, Coord(y2 - 1), tk.LightColour);
  Line(vga, Coord(x1 + 1), y2, x2, y2, tk.ShadowColour);
  Line(vga, x2, Coord(y1 + 1), x2, y2, tk.ShadowColour);
  // The top line has already painted the upper right corner light, so this must follow it; no line
  // reaches the lower left corner.
  PutPixel(vga, x2, y1, tk.FaceColour);
  PutPixel(vga, x1, y2, tk.FaceColour);
  FillInside(tk, x1, y1, x2, y2);
}

void SunkenBox(Toolkit& tk, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  Vga& vga = tk.vga;
  Line(vga, x1, y1, x2, y1, tk.ShadowColour);
  Line(vga, x1, y1, x1, y2, tk.ShadowColour);
  Line(vga, Coord(x1 + 1), y2, x2, y2, tk.LightColour);
  Line(vga, x2, Coord(y1 + 1), x2, y2, tk.LightColour);
  FillInside(tk, x1, y1, x2, y2);
}

void RaisedRect(Toolkit& tk, int16_t x, int16_t y, uint16_t w, uint16_t h) {
  // Corners are inclusive: x = 10 with w = 20 ends at column 29.
  RaisedBox(tk, x, y, Coord(x + w - 1), Coord(y + h - 1));
}

void SunkenRect(Toolkit& tk, int16_t x, int16_t y, uint16_t w, uint16_t h) {
  SunkenBox(tk, x, y, Coord(x + w - 1), Coord(y + h - 1));
}

void DrawWindowFrame(Toolkit& tk, std::string_view title, int16_t x, int16_t y, uint16_t w,
                     uint16_t h) {
  RaisedRect(tk, x, y, w, h);
  // Leaves the box edge and one face-coloured pixel around the bar's left, top and right sides.
  Bar(tk.vga, Coord(x + 2), Coord(y + 2), Coord(x + w - 3), Coord(y + 11), tk.TitleColour);
  DrawUiText(tk, Coord(x + 3), Coord(y + 3), tk.LightColour, title);
}

void DrawCloseBoxUp(Toolkit& tk, int16_t x, int16_t y) {
  RaisedBox(tk, x, y, Coord(x + 10), Coord(y + 7));
  DrawUiText(tk, Coord(x + 3), Coord(y + 1), tk.TextColour, "-");
}

void DrawCloseBoxDown(Toolkit& tk, int16_t x, int16_t y) {
  SunkenBox(tk, x, y, Coord(x + 10), Coord(y + 7));
  DrawUiText(tk, Coord(x + 3), Coord(y + 1), tk.TextColour, "-");
}

std::string ClockText(uint8_t hour, uint8_t minute) {
  std::string text;
  // Padding keeps the text five characters wide, as in " 9:05".
  if (hour < 10) text += ' ';
  text += std::to_string(hour);
  text += ':';
  if (minute < 10) text += '0';
  text += std::to_string(minute);
  return text;
}

void DrawClock(Toolkit& tk, int16_t x, int16_t y) {
  SunkenBox(tk, x, y, Coord(x + 31), Coord(y + 10));
  const TimeOfDay now = tk.host.GetTimeOfDay();
  DrawUiText(tk, Coord(x + 1), Coord(y + 2), tk.TextColour, ClockText(now.hour, now.minute));
}

void DrawUiText(Toolkit& tk, int16_t x, int16_t y, uint8_t colour, std::string_view text) {
  DrawText(tk.vga, tk.fonts, tk.UiFont, x, y, colour, text);
}

void DrawUiTextTail(Toolkit& tk, int16_t x, int16_t y, uint16_t n, uint8_t colour,
                    std::string_view text) {
  if (text.size() > n) {
    // Characters length - n + 1 .. length - 1 (1-based): n - 1 of them, the filler dropped.
    if (n == 0) return;
    // With n = 4, "abcdef_" starts at offset 3 and gives "def".
    text = text.substr(text.size() - n, n - 1u);
  }
  DrawUiText(tk, x, y, colour, text);
}

}  // namespace px
