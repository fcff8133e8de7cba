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

// The 32-bit signed product, wrapping as the 32-bit arithmetic of the resize did.
int32_t Multiply32(int32_t a, int32_t b);

// The size a picture is resized to; both start at the loaded picture's size.
struct ResizeTargets {
  int32_t width = 0;
  int32_t height = 0;
};

enum class ResizeKeyResult {
  kIgnored,  // not a resize key: no message, nothing changes
  kInvalid,  // its number does not parse: its target is now 0, and the key does not resize
  kValid,    // its target is set, and the picture is to be resized
};

// Reads one resize key: its target becomes the number, or the loaded side times the number
// ("-ax", "-ay"). The target is stored even when the number is invalid (as 0).
ResizeKeyResult ApplyResizeKey(std::string_view key, uint16_t loaded_width, uint16_t loaded_height,
                               ResizeTargets& targets);

enum class ResizeCheck {
  kFits,           // the picture can be drawn at this size on the screen
  kTooManyPixels,  // the 32-bit product of the sides is above 64000
  kOutsideScreen,  // a side below 1, wider than 320 or taller than 200
};

// The product test comes first; sides that pass it (a zero, a negative side, a product that
// wrapped) must still fit the 320 x 200 screen the resize draws on.
ResizeCheck CheckResizeTargets(ResizeTargets targets);

}  // namespace px
