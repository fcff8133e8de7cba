/*
 * Formats numbers, pads text and supplies callbacks that do nothing.
 */
#include "toolkit/ui_strings.h"

namespace px {

std::string IntToText(int32_t value) {
  return std::to_string(value);
}

std::string PadRight(std::string_view text, uint16_t n) {
  std::string out(text);
  // The test keeps the unsigned subtraction from wrapping.
  if (out.size() < n) out.append(n - out.size(), ' ');
  return out;
}

void NoDraw(uint16_t, uint16_t, uint16_t, uint16_t) {}

void NoAction() {}

}  // namespace px
