#pragma once
// The resize keys of Viewcon: -x, -ax, -y and -ay followed by a number.

#include <cstdint>
#include <optional>
#include <string_view>

namespace px {

enum class ResizeKeyKind {
  kNone,         // not a resize key: ignored
  kWidth,        // "-x": the width itself
  kWidthTimes,   // "-ax": the loaded width times the number
  kHeight,       // "-y": the height itself
  kHeightTimes,  // "-ay": the loaded height times the number
};

struct ResizeKey {
  ResizeKeyKind kind = ResizeKeyKind::kNone;
  std::string_view value_text;  // a view into the key
};

// Finds the key's kind by the first of the searches "-x", "-ax", "-y", "-ay" that succeeds
// anywhere in the key; the value text starts at the key's 3rd character ("-x", "-y") or its 4th
// ("-ax", "-ay").
ResizeKey ClassifyResizeKey(std::string_view key);

// Reads a number as Pascal's Val did: leading blanks, an optional sign, then decimal digits
// (within -2147483647..2147483647) or "$" and hexadecimal digits filling up to 32 bits ($FFFFFFFF
// is -1), and nothing after them. Anything else, an empty text or a sign alone is invalid.
std::optional<int32_t> ParseResizeNumber(std::string_view text);

}  // namespace px
