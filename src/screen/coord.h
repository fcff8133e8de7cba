#pragma once
// Positions on the screen are 16-bit words. Sums and offsets of them are formed in wider
// arithmetic and brought back with the words' wrap-around: Coord for the drawing operations,
// which take signed coordinates, Word for hit tests and stored positions, which compare unsigned,
// so that a sum that wrapped is drawn where the hit test expects it.

#include <cstdint>

namespace px {

constexpr int16_t Coord(int64_t value) {
  return static_cast<int16_t>(value);
}

constexpr uint16_t Word(int64_t value) {
  return static_cast<uint16_t>(value);
}

// Strictly between, in the unsigned 16-bit arithmetic of the mouse coordinates.
constexpr bool Between(uint16_t low, uint16_t value, int32_t high) {
  return low < value && value < static_cast<uint16_t>(high);
}

}  // namespace px
