// Viewcon's command line: the input kind and pattern test of a name, the output
// names of every kind, and the resize keys with their 32-bit products and the size check.
// Input: the loaded picture's width and height (two 16-bit little-endian words), then arguments
// separated by NUL bytes. Every result is checked against a second, differently built reading
// of the same rule.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "converter/file_names.h"
#include "converter/resize_key.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::string_view FileNamePart(std::string_view name) {
  const std::size_t slash = name.find_last_of('/');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

// A save's temporary name: a dot, something, a dot, 8 lower-case hex digits, ".tmp".
bool ReferenceTemporary(std::string_view file) {
  if (file.size() < 15 || file[0] != '.' || !file.ends_with(".tmp")) return false;
  const std::string_view tail = file.substr(file.size() - 13, 9);
  return tail[0] == '.' && std::all_of(tail.begin() + 1, tail.end(), [](char c) {
           return std::string_view("0123456789abcdef").find(c) != std::string_view::npos;
         });
}

// The kind of every four characters that start with a dot, in lower or in upper case, the
// greatest one winning: ".png" beats ".bmp" beats ".blk" beats ".vga" wherever they stand.
uint16_t ReferenceKind(std::string_view name) {
  const std::string_view file = FileNamePart(name);
  if (ReferenceTemporary(file)) return px::kKindNone;
  uint16_t kind = px::kKindNone;
  for (std::size_t i = 0; i + 4 <= file.size(); ++i) {
    const std::string_view four = file.substr(i, 4);
    const uint16_t here = (four == ".vga" || four == ".VGA")   ? 1
                          : (four == ".blk" || four == ".BLK") ? 2
                          : (four == ".bmp" || four == ".BMP") ? 3
                          : (four == ".png" || four == ".PNG") ? 4
                                                               : 0;
    kind = std::max(kind, here);
  }
  return kind;
}

bool ReferencePattern(std::string_view name) {
  for (std::size_t i = 0; i + 1 < name.size(); ++i) {
    if (name[i] == '*' && name[i + 1] == '.') return true;
  }
  return false;
}

void CheckOutputName(std::string_view name) {
  const std::size_t file_start = name.size() - FileNamePart(name).size();
  const std::string_view file = name.substr(file_start);
  const std::size_t dot = file.rfind('.');
  for (uint16_t kind = px::kKindVga; kind <= px::kKindPng; ++kind) {
    const std::string out = px::OutputName(name, kind);
    const std::string_view extension = px::KindExtension(kind);
    Check(extension.size() == 4);
    Check(std::string_view(out).ends_with(extension));
    // The directories stay exactly as they were.
    Check(std::string_view(out).substr(0, file_start) == name.substr(0, file_start));
    const std::string_view stem =
        std::string_view(out).substr(file_start, out.size() - file_start - extension.size());
    if (dot == std::string_view::npos) {
      Check(stem == file);
    } else {
      // The part before the extension's dot, then whatever followed its three characters.
      const std::size_t after = std::min(file.size(), dot + 4);
      Check(stem.size() == dot + (file.size() - after));
      Check(stem.substr(0, dot) == file.substr(0, dot));
      Check(stem.substr(dot) == file.substr(after));
    }
  }
}

// Blanks, a sign, then decimal digits or "$" and hexadecimal digits, read by the standard
// library's number parser into 64 bits.
std::optional<int32_t> ReferenceNumber(std::string_view text) {
  std::size_t pos = text.find_first_not_of(' ');
  if (pos == std::string_view::npos) return std::nullopt;
  bool negative = false;
  if (text[pos] == '+' || text[pos] == '-') negative = text[pos++] == '-';
  const bool hex = pos < text.size() && text[pos] == '$';
  if (hex) ++pos;
  const std::string_view digits = text.substr(pos);
  if (digits.empty()) return std::nullopt;
  // from_chars takes no sign for unsigned numbers, so a second sign is refused as it must be.
  uint64_t value = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  if (value > (hex ? uint64_t{0xFFFFFFFF} : uint64_t{2147483647})) return std::nullopt;
  const uint32_t bits = static_cast<uint32_t>(negative ? uint64_t{0} - value : value);
  return static_cast<int32_t>(bits);
}

int32_t Wrapped(int64_t value) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value) & 0xFFFFFFFFu));
}

void CheckResizeKey(std::string_view key, uint16_t loaded_width, uint16_t loaded_height) {
  const px::ResizeKey classified = px::ClassifyResizeKey(key);
  // The value text is the end of the key itself.
  Check(classified.value_text.size() <= key.size());
  if (classified.kind != px::ResizeKeyKind::kNone) {
    Check(classified.value_text.data() + classified.value_text.size() == key.data() + key.size());
  }
  const std::optional<int32_t> number = px::ParseResizeNumber(classified.value_text);
  Check(number == ReferenceNumber(classified.value_text));

  const px::ResizeTargets before{static_cast<int32_t>(loaded_width) - 7,
                                 static_cast<int32_t>(loaded_height) + 7};
  px::ResizeTargets targets = before;
  const px::ResizeKeyResult result = px::ApplyResizeKey(key, loaded_width, loaded_height, targets);
  const int64_t n = number.value_or(0);
  switch (classified.kind) {
    case px::ResizeKeyKind::kNone:
      Check(result == px::ResizeKeyResult::kIgnored);
      Check(targets.width == before.width && targets.height == before.height);
      return;
    case px::ResizeKeyKind::kWidth:
      Check(targets.width == n && targets.height == before.height);
      break;
    case px::ResizeKeyKind::kWidthTimes:
      Check(targets.width == Wrapped(loaded_width * n) && targets.height == before.height);
      break;
    case px::ResizeKeyKind::kHeight:
      Check(targets.height == n && targets.width == before.width);
      break;
    case px::ResizeKeyKind::kHeightTimes:
      Check(targets.height == Wrapped(loaded_height * n) && targets.width == before.width);
      break;
  }
  Check(result == (number ? px::ResizeKeyResult::kValid : px::ResizeKeyResult::kInvalid));
}

void CheckTargets(px::ResizeTargets targets) {
  const px::ResizeCheck check = px::CheckResizeTargets(targets);
  const int32_t product = Wrapped(int64_t{targets.width} * targets.height);
  if (product > 64000) {
    Check(check == px::ResizeCheck::kTooManyPixels);
    return;
  }
  const bool fits =
      targets.width >= 1 && targets.width <= 320 && targets.height >= 1 && targets.height <= 200;
  Check(check == (fits ? px::ResizeCheck::kFits : px::ResizeCheck::kOutsideScreen));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const auto loaded_width = static_cast<uint16_t>(data[0] | data[1] << 8);
  const auto loaded_height = static_cast<uint16_t>(data[2] | data[3] << 8);
  const std::string_view rest(reinterpret_cast<const char*>(data + 4), size - 4);
  std::vector<std::string_view> args;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = rest.find('\0', start);
    args.push_back(
        rest.substr(start, end == std::string_view::npos ? rest.size() - start : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }

  const std::string_view name = args[0];
  const uint16_t kind = px::InputKind(name);
  Check(kind == ReferenceKind(name));
  Check(px::IsPattern(name) == ReferencePattern(name));
  CheckOutputName(name);

  // The keys as the program reads them: each one on its own, and the first two in turn into the
  // targets of one file, whose size is then checked.
  px::ResizeTargets targets{loaded_width, loaded_height};
  for (std::size_t i = 1; i < args.size(); ++i) {
    CheckResizeKey(args[i], loaded_width, loaded_height);
    if (i <= 2) px::ApplyResizeKey(args[i], loaded_width, loaded_height, targets);
    const std::optional<int32_t> number = px::ParseResizeNumber(args[i]);
    if (number) CheckTargets({*number, loaded_height});
  }
  CheckTargets(targets);
  return 0;
}
