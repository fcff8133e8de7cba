// The directory-pattern matcher over arbitrary patterns and names: WildcardMatch against a plain
// table-driven matcher of the same rules ("*" any run, "?" one character, ASCII letters in either
// case, a mask ending in ".*" also matching a name without a dot), and SplitSearchPattern's
// parts against the pattern they come from. The input is the pattern, a 0 byte, then the name.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_services.h"
#include "fuzz/fuzz_check.h"

using px::fuzz::Check;

namespace {

// Names on Linux have at most 255 bytes; longer inputs would only make the table slow.
constexpr std::size_t kMaxChars = 300;

char Fold(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The classic table of which pattern prefixes match which name prefixes, kept one pattern
// character (one row) at a time: row[j] says whether the pattern so far matches the first j
// name characters.
bool TableMatch(std::string_view pattern, std::string_view name) {
  std::vector<char> row(name.size() + 1, 0);
  std::vector<char> next(name.size() + 1, 0);
  row[0] = 1;
  for (const char p : pattern) {
    next[0] = p == '*' && row[0];
    for (std::size_t j = 1; j <= name.size(); ++j) {
      if (p == '*') {
        next[j] = row[j] || next[j - 1];
      } else {
        next[j] = row[j - 1] && (p == '?' || Fold(p) == Fold(name[j - 1]));
      }
    }
    row.swap(next);
  }
  return row[name.size()] != 0;
}

bool ExpectedMatch(std::string_view pattern, std::string_view name) {
  if (TableMatch(pattern, name)) return true;
  return pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
         name.find('.') == std::string_view::npos &&
         TableMatch(pattern.substr(0, pattern.size() - 2), name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t zero = input.find('\0');
  std::string_view pattern = input.substr(0, zero);
  std::string_view name =
      zero == std::string_view::npos ? std::string_view() : input.substr(zero + 1);
  pattern = pattern.substr(0, std::min(pattern.size(), kMaxChars));
  name = name.substr(0, std::min(name.size(), kMaxChars));

  Check(px::WildcardMatch(pattern, name) == ExpectedMatch(pattern, name),
        "WildcardMatch follows the wildcard rules");
  Check(
      px::WildcardMatch(pattern, pattern) || pattern.find_first_of("*?") != std::string_view::npos,
      "a pattern without wildcards matches itself");
  Check(px::WildcardMatch("*", name), "\"*\" matches every name");

  const px::SearchPattern parts = px::SplitSearchPattern(pattern);
  Check(std::string(parts.directory) + std::string(parts.mask) == pattern,
        "directory and mask make up the pattern");
  Check(parts.mask.find('/') == std::string_view::npos, "the mask holds no \"/\"");
  Check(parts.directory.empty() || parts.directory.back() == '/',
        "the directory is empty or ends in \"/\"");
  return 0;
}
