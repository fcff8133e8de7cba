#pragma once
// Check groups and radio groups: framed, titled sets of up to 10 items shown through an Area
// control. An item is marked when the byte its Flag points to is 0.

#include <cstdint>
#include <string_view>

#include "toolkit/records.h"

namespace px {

class Toolkit;

// X, Y := window position + RelX, RelY; mode 0 draws (283), mode 1 runs (its result), any other
// mode gives 0.
uint16_t CheckGroupArea(Toolkit& tk, uint16_t mode, uint16_t window_x, uint16_t window_y,
                        Group& group);
uint16_t RadioGroupArea(Toolkit& tk, uint16_t mode, uint16_t window_x, uint16_t window_y,
                        Group& group);

void DrawGroupFrame(Toolkit& tk, std::string_view title, int16_t x, int16_t y, uint16_t w,
                    uint16_t h);
void DrawCheckBox(Toolkit& tk, int16_t x, int16_t y);
void DrawRadioMark(Toolkit& tk, int16_t x, int16_t y);

}  // namespace px
