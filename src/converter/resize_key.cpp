/*
 * Turns a command-line resize key into one side of a target size. ApplyResizeKey has the key
 * matched against a table of search strings, has the text from a fixed offset read as a number,
 * and stores the result in the caller's targets. CheckResizeTargets is a separate step to call
 * after the last key, because a key sets one side and leaves the other as it was. Nothing is kept
 * here between calls.
 */
#include "converter/resize_key.h"

#include <array>

#include "host/host.h"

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
      // The value starts at a fixed offset from the front of the key, not behind the match: "--x5"
      // yields "x5", which ParseResizeNumber then rejects.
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
  // The sign has been read already, so it stands before the "$": "-$10" gives -16.
  if (pos < text.size() && text[pos] == '$') {
    ++pos;
    if (pos == text.size()) return std::nullopt;
    for (; pos < text.size(); ++pos) {
      const int digit = HexDigit(text[pos]);
      if (digit < 0) return std::nullopt;
      // Another digit shifts the value by four bits, so the top four must still be clear:
      // $0FFFFFFF can take one more digit, $10000000 cannot. Leading zeros use up no room.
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
      // Testing before multiplying keeps the sum from overflowing. At 214748364 a 7 passes, since
      // 2147483640 / 10 is 214748364, but an 8 is refused, since 2147483639 / 10 is 214748363.
      if (magnitude > (kDecimalLimit - digit) / 10) return std::nullopt;
      magnitude = magnitude * 10 + digit;
    }
  }
  // Hexadecimal values fill all 32 bits, so they are taken as two's complement; the negation
  // wraps the same way.
  if (negative) magnitude = 0u - magnitude;
  return static_cast<int32_t>(magnitude);
}

int32_t Multiply32(int32_t a, int32_t b) {
  // Unsigned multiplication wraps, whereas signed overflow would be undefined behaviour. 65536
  // times 65536 gives 0.
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

ResizeKeyResult ApplyResizeKey(std::string_view key, uint16_t loaded_width, uint16_t loaded_height,
                               ResizeTargets& targets) {
  const ResizeKey resize_key = ClassifyResizeKey(key);
  if (resize_key.kind == ResizeKeyKind::kNone) return ResizeKeyResult::kIgnored;
  const std::optional<int32_t> number = ParseResizeNumber(resize_key.value_text);
  // The 0 matters when the other key is valid: after "-xq" and "-y100" the width is 0, and
  // CheckResizeTargets answers kOutsideScreen.
  const int32_t value = number.value_or(0);
  switch (resize_key.kind) {
    case ResizeKeyKind::kWidth:
      targets.width = value;
      break;
    case ResizeKeyKind::kWidthTimes:
      targets.width = Multiply32(loaded_width, value);
      break;
    case ResizeKeyKind::kHeight:
      targets.height = value;
      break;
    case ResizeKeyKind::kHeightTimes:
      targets.height = Multiply32(loaded_height, value);
      break;
    case ResizeKeyKind::kNone:
      break;
  }
  return number ? ResizeKeyResult::kValid : ResizeKeyResult::kInvalid;
}

ResizeCheck CheckResizeTargets(ResizeTargets targets) {
  constexpr int32_t kMaxTargetPixels = 64000;
  // Exactly 320 x 200 gives 64000 and passes. Sides of 65536 x 65536 wrap to 0 and pass too, so
  // the range test below has to stop them.
  if (Multiply32(targets.width, targets.height) > kMaxTargetPixels) {
    return ResizeCheck::kTooManyPixels;
  }
  if (targets.width < 1 || targets.width > kScreenWidth || targets.height < 1 ||
      targets.height > kScreenHeight) {
    return ResizeCheck::kOutsideScreen;
  }
  return ResizeCheck::kFits;
}

}  // namespace px
