#pragma once
// The 50 x 30 area of the screen that Magnify edits, and the copies between it and the screen.
// An area placed near the right or bottom edge hangs past the screen: its cells there show the
// given outside colour and are never written back, and no copy reads or writes outside the
// screen memory.

#include <cstdint>

#include "editing/paint_devices.h"
#include "files/picture.h"
#include "screen/vga.h"

namespace px {

inline constexpr int32_t kMagnifyColumns = 50;
inline constexpr int32_t kMagnifyRows = 30;
inline constexpr int32_t kMagnifyPixels = kMagnifyColumns * kMagnifyRows;

// Takes the area with its top-left corner at `origin` from the screen into `area`, which becomes
// 50 x 30. Does nothing when `area` cannot hold 1500 pixels.
void TakeMagnifyArea(const Vga& vga, PaintPoint origin, uint8_t outside_colour, Picture& area);
// Puts the part of `area` that lies on the screen back at `origin`.
void PutMagnifyArea(Vga& vga, PaintPoint origin, const Picture& area);

}  // namespace px
