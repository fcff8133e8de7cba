#pragma once
// Turning the screen memory into the colours a desktop shows: each colour index looked up in the
// DAC, and the mouse pointer laid over it the way the mouse driver draws a graphics pointer. Both
// backends present the screen through these functions, so a window and a PNG snapshot agree.

#include <array>
#include <cstdint>
#include <span>

#include "host/host.h"

namespace px {

// A DAC value (6 bits, 0..63) widened to 8 bits so that 0 stays 0 and 63 becomes 255. The DAC
// keeps only the low 6 bits of what is written to it.
constexpr uint8_t Dac8FromDac6(uint8_t value) {
  value &= 0x3F;
  return static_cast<uint8_t>((value << 2) | (value >> 4));
}

// The 256 DAC entries as 0xAARRGGBB words (alpha FFh), ready for a 32-bit texture.
using ColourTable = std::array<uint32_t, 256>;
ColourTable ColourTableFromDac(DacView dac);

// The pointer as it is shown: its shape, its hot spot in screen pixels, and whether it shows.
struct PointerImage {
  bool visible = false;
  CursorShape shape{};
  int x = 0;
  int y = 0;
};

// The colour index the pointer leaves at one of its pixels: the screen mask is ANDed with the
// index first, then the cursor mask XORed onto it, a 1 bit standing for all eight bits of the
// index. Row r, bit 15 - k of the masks covers the pixel (x + k, y + r).
constexpr uint8_t PointedIndex(uint8_t index, const CursorShape& shape, int row, int column) {
  const uint16_t bit = static_cast<uint16_t>(0x8000u >> column);
  const uint8_t keep = (shape.screen_mask[row] & bit) != 0 ? 0xFF : 0x00;
  const uint8_t flip = (shape.cursor_mask[row] & bit) != 0 ? 0xFF : 0x00;
  return static_cast<uint8_t>((index & keep) ^ flip);
}

// True when a pixel of the pointer is drawn: its cursor-mask bit is 1.
constexpr bool PointerPixel(const CursorShape& shape, int row, int column) {
  return (shape.cursor_mask[row] & static_cast<uint16_t>(0x8000u >> column)) != 0;
}

// Two colours (0xAARRGGBB) closer than this, as the sum of the absolute differences of red,
// green and blue, cannot be told apart at a glance.
inline constexpr int kPointerContrast = 96;
constexpr int ColourDistance(uint32_t a, uint32_t b) {
  int sum = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int ca = static_cast<int>((a >> shift) & 0xFF);
    const int cb = static_cast<int>((b >> shift) & 0xFF);
    sum += ca > cb ? ca - cb : cb - ca;
  }
  return sum;
}
// The colour a pointer pixel is shown in: the inverted index's colour `pointed`, unless that is
// close to the colour `under` it (in the default palette index 0 and its inverse 255 are both
// black); then white or black, whichever differs more from `under`, so that the pointer shows
// over every picture.
constexpr uint32_t PointerColour(uint32_t pointed, uint32_t under) {
  if (ColourDistance(pointed, under) >= kPointerContrast) return pointed;
  constexpr uint32_t kWhite = 0xFFFFFFFFu;
  constexpr uint32_t kBlack = 0xFF000000u;
  return ColourDistance(kWhite, under) >= ColourDistance(kBlack, under) ? kWhite : kBlack;
}

// Lays the pointer over a copy of the screen memory, clipped at the screen's edges. Nothing
// happens when the pointer is hidden.
void CompositePointer(std::span<uint8_t, kScreenBytes> indices, const PointerImage& pointer);

// One frame: the screen memory through the DAC into 320 x 200 words of 0xAARRGGBB, rows
// `pitch_pixels` words apart, with the pointer composited when it is visible, each of its pixels
// in PointerColour. The screen memory
// itself is only read. Returns false, writing nothing, when the rows are shorter than the screen
// or `out` cannot hold 200 of them.
bool ConvertFrame(ScreenMemoryView screen, DacView dac, const PointerImage& pointer,
                  std::span<uint32_t> out, int pitch_pixels);

}  // namespace px
