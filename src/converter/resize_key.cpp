#include "converter/resize_key.h"

#include <array>

namespace px {

namespace {

struct KeyForm {
  std::string_view search;
  ResizeKeyKind kind;
  std::size_t value_start;
};

// The order of the searches: "-x" is tried before "-ax", so a key such as "--x5" is a width key.
constexpr std::array<KeyForm, 4> kKeyForms = {{
    {"-x", ResizeKeyKind::kWidth, 2},
    {"-ax", ResizeKeyKind::kWidthTimes, 3},
    {"-y", ResizeKeyKind::kHeight, 2},
    {"-ay", ResizeKeyKind::kHeightTimes, 3},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

ResizeKey ClassifyResizeKey(std::string_view key) {
  for (const KeyForm& form : kKeyForms) {
    // A key that contains the search is at least as long as it, so the value start exists.
    if (key.find(form.search) != std::string_view::npos) {
      return {form.kind, key.substr(form.value_start)};
    }
  }
  return {};
}

std::optional<int32_t> ParseResizeNumber(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  uint32_t magnitude = 0;
  if (pos < text.size() && text[pos] == '$') {
    ++pos;
    if (pos == text.size()) return std::nullopt;
    for (; pos < text.size(); ++pos) {
      const int digit = HexDigit(text[pos]);
      if (digit < 0) return std::nullopt;
      if (magnitude > 0x0FFFFFFFu) return std::nullopt;
      magnitude = (magnitude << 4) | static_cast<uint32_t>(digit);
    }
  } else {
    constexpr uint32_t kDecimalLimit = 2147483647u;
    if (pos == text.size()) return std::nullopt;
    for (; pos < text.size(); ++pos) {
      const char c = text[pos];
      if (c < '0' || c > '9') return std::nullopt;
      const auto digit = static_cast<uint32_t>(c - '0');
      if (magnitude > (kDecimalLimit - digit) / 10) return std::nullopt;
      magnitude = magnitude * 10 + digit;
    }
  }
  // Hexadecimal values fill all 32 bits, so they are taken as two's complement; the negation
  // wraps the same way.
  if (negative) magnitude = 0u - magnitude;
  return static_cast<int32_t>(magnitude);
}

}  // namespace px
