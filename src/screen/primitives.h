#pragma once
// Modes, the DAC and the elementary drawing operations of the 320 x 200 256-colour screen.
// Coordinates are 16-bit; the clip tests compare them unsigned, so negative ones lie outside.

#include <cstdint>
#include <string>

#include "files/picture.h"
#include "screen/vga.h"

namespace px {

// Clears the screen memory and loads the VGA BIOS default palette into the DAC. Returns an empty
// string, or the host's one-line reason why no graphics screen can be shown (the memory and DAC
// are set up all the same).
std::string SetGraphicsMode(Vga& vga);
void SetTextMode(Vga& vga);
void GetDacPalette(const Vga& vga, Palette& palette);
// The DAC keeps the low 6 bits of each value.
void SetDacPalette(Vga& vga, const Palette& palette);

void PutPixel(Vga& vga, int16_t x, int16_t y, uint8_t colour);
// Off the screen: 0.
uint8_t GetPixel(const Vga& vga, int16_t x, int16_t y);
void Bar(Vga& vga, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour);
void Line(Vga& vga, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour);
void Frame(Vga& vga, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour);
void FilledFrame(Vga& vga, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t frame_colour,
                 uint8_t fill_colour);
void GetImage(const Vga& vga, int16_t x1, int16_t y1, int16_t x2, int16_t y2, Picture& picture);
void PutImage(Vga& vga, int16_t x, int16_t y, const Picture& picture);

}  // namespace px
