#pragma once
#include <array>
#include <cstdint>

#include "screen/vga.h"

namespace px {

// 2701 sines, six per degree from 0 to 450 degrees: the sine of d degrees is entry 6d, its
// cosine entry 6d + 540. Built once, read only.
const std::array<float, 2701>& SineTable();

void Circle(Vga& vga, int16_t cx, int16_t cy, int16_t r, uint8_t colour);
void Ellipse(Vga& vga, int16_t cx, int16_t cy, int16_t rx, int16_t ry, uint8_t colour);

}  // namespace px
