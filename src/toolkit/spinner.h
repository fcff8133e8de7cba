#pragma once
// The number spinner: a labelled signed 32-bit value with a decrease and an increase arrow button
// at the right end of its field, limited to Min..Max; every step calls the change procedure.

#include <cstdint>
#include <string_view>

#include "toolkit/records.h"

namespace px {

class Toolkit;

// The label left of the field, the sunken white field, the value and the two arrow buttons.
void DrawSpinner(Toolkit& tk, int16_t x, int16_t y, uint16_t w, std::string_view label,
                 int32_t value);
// Steps the value while the pointer stays on the spinner: 0 when Esc (or a right click) ended
// it, 283 when the pointer left it. Called with the pointer hidden.
uint16_t RunSpinner(Toolkit& tk, int16_t x, int16_t y, uint16_t w, uint16_t min, uint16_t max,
                    uint16_t help_topic, int32_t& value, const ChangeProc& on_change);

}  // namespace px
