#pragma once
// Small string operations for numbers and list rows, and the empty procedures the program
// passes where a window or spinner needs none.

#include <cstdint>
#include <string>
#include <string_view>

namespace px {

// Decimal, a leading minus sign for negative values, no blanks.
std::string IntToText(int32_t value);
// The text followed by blanks up to n characters; a text of n or more characters unchanged.
std::string PadRight(std::string_view text, uint16_t n);

// The empty draw procedure and the empty change procedure.
void NoDraw(uint16_t x, uint16_t y, uint16_t w, uint16_t h);
void NoAction();

}  // namespace px
