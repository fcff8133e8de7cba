#pragma once
// Turning the block about a centre, and the arithmetic of the Rotate Block window's angle and
// step.

#include <cstdint>
#include <string>

#include "editing/paint_devices.h"
#include "files/picture.h"
#include "screen/vga.h"

namespace px {

// The angle runs 0..360 degrees (360 draws like 0); the step that "+" and "-" use, 1..10.
inline constexpr int32_t kFullTurn = 360;
inline constexpr uint8_t kMinAngleStep = 1;
inline constexpr uint8_t kMaxAngleStep = 10;

// angle + step, less a full turn when that passes 360.
int32_t AngleUp(int32_t angle, int32_t step);
// angle - step, plus a full turn when that falls below 0.
int32_t AngleDown(int32_t angle, int32_t step);
// One more or one less, kept within 1..10.
uint8_t StepUp(uint8_t step);
uint8_t StepDown(uint8_t step);
// The number right-aligned in `width` characters, as the angle and step displays show it.
std::string PaddedNumber(int32_t value, std::size_t width);

// Draws every pixel of `block`, row by row, turned by `angle` degrees about `centre` from where
// it lay when it was selected at `origin`: with the sine table's cosine C and sine S, a pixel
// at (u, v) from the centre lands at the nearest integers (halves to even) to u C + v S and
// v C - u S. A later pixel overwrites an earlier one on the same place; places no pixel reaches
// keep what the screen shows. Positive angles turn counter-clockwise as seen on the screen.
// Only pixels inside ClipRect are drawn. An angle outside 0..360 is taken modulo a full turn.
void DrawRotatedPixels(Vga& vga, const Picture& block, PaintPoint origin, PaintPoint centre,
                       int32_t angle);

}  // namespace px
