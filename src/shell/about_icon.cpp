/*
 * Turns a drawing made of characters into a Picture with one palette index a pixel, looking up
 * each character's colour as it copies the rows from top to bottom.
 */
#include "shell/about_icon.h"

#include <array>
#include <string_view>

namespace px {

namespace {

// One character a pixel: '.' the face grey behind (7), 's' stem green (2), 'l' leaf (49), 'o'
// cherry red (39), 'h' and 'w' the two highlights (42, 31).
constexpr std::array<std::string_view, kAboutIconHeight> kRows = {
    ".............ss........", "............ssllll.....", "...........ss.lllll....",
    "..........ss...llll....", ".........s.s.....l.....", "........s...s..........",
    ".......s.....s.........", "......s.......s........", ".....s.........s.......",
    "....s...........s......", "...ooo..........ooo....", "..ooooo........ooooo...",
    ".oowhooo......oowhooo..", ".oohoooo......oohoooo..", ".ooooooo......ooooooo..",
    ".ooooooo......ooooooo..", "..ooooo........ooooo...", "...ooo..........ooo....",
    ".......................", ".......................",
};

constexpr uint8_t ColourOf(char c) {
  switch (c) {
    case 's':
      return 2;
    case 'l':
      return 49;
    case 'o':
      return 39;
    case 'h':
      return 42;
    case 'w':
      return 31;
    // Takes '.' and any character without a case of its own, so a stray letter in the drawing
    // becomes background.
    default:
      return 7;
  }
}

}  // namespace

Picture AboutIcon() {
  Picture icon = MakePicture(kPictureHeaderBytes + kAboutIconWidth * kAboutIconHeight);
  icon.width = kAboutIconWidth;
  icon.height = kAboutIconHeight;
  for (std::size_t y = 0; y < kAboutIconHeight; ++y) {
    for (std::size_t x = 0; x < kAboutIconWidth; ++x) {
      // Rows follow one another without padding: the leaf character at row 1, column 14 goes to
      // index 1 * 23 + 14 = 37 as colour 49.
      icon.pixels[y * kAboutIconWidth + x] = ColourOf(kRows[y][x]);
    }
  }
  return icon;
}

}  // namespace px
