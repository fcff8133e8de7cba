#include "settings/ini_reader.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "files/file_services.h"

namespace px {

namespace {

// A section header or a key with its "=": the joined parts cut to a string's 255 characters.
// Built on the stack, as every lookup makes two of them.
class ShortString {
 public:
  ShortString(std::string_view a, std::string_view b, std::string_view c) {
    for (std::string_view part : {a, b, c}) {
      const std::size_t n = std::min(part.size(), kIniMaxString - m_size);
      std::copy_n(part.data(), n, m_chars.data() + m_size);
      m_size += n;
    }
  }
  std::string_view View() const { return {m_chars.data(), m_size}; }

 private:
  std::array<char, kIniMaxString> m_chars;
  std::size_t m_size = 0;
};

std::string_view View(const std::vector<uint8_t>& text) {
  return {reinterpret_cast<const char*>(text.data()), text.size()};
}

// The first place at or after `from` where `pattern` (not empty) starts, or npos. One search of
// the text: string_view::find compares at every place the pattern's first character occurs.
std::size_t FindFrom(std::string_view text, std::string_view pattern, std::size_t from) {
  // No room for the pattern (an empty text among them: memmem must not see its null pointer).
  if (from > text.size() || text.size() - from < pattern.size()) return std::string_view::npos;
  const void* at = memmem(text.data() + from, text.size() - from, pattern.data(), pattern.size());
  return at == nullptr ? std::string_view::npos
                       : static_cast<std::size_t>(static_cast<const char*>(at) - text.data());
}

// A "[" inside a value (a directory called "[old]") neither starts nor ends a section; only one
// that begins a line does. A CR counts as a line end as well as an LF.
bool AtLineStart(const std::vector<uint8_t>& text, std::size_t p) {
  return p == 0 || text[p - 1] == '\n' || text[p - 1] == '\r';
}

bool IsDecimalDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The end of the section whose keys start at `start`: the first "[" from there on that begins a
// line, or npos.
std::size_t SectionEnd(const IniReader& reader, std::size_t start) {
  const std::string_view text = View(reader.text);
  std::size_t end = text.find('[', start);
  while (end != std::string_view::npos && !AtLineStart(reader.text, end)) {
    end = text.find('[', end + 1);
  }
  return end;
}

// The first line from `start` on that holds key + "=" and begins before `end`, from the key to the
// end of its value (at most 255 bytes), as a view of the reader's text; empty when there is none.
std::string_view KeyLine(const IniReader& reader, std::string_view key, std::size_t start,
                         std::size_t end) {
  const ShortString pattern_chars(key, "=", "");
  const std::string_view text = View(reader.text);
  const std::size_t p = FindFrom(text, pattern_chars.View(), start);
  if (p == std::string_view::npos || p >= end) return {};
  const std::string_view rest = text.substr(p, kIniMaxString);
  // The line ends at its first CR or LF (two searches rather than one per character).
  return rest.substr(0, std::min(rest.find('\r'), rest.find('\n')));
}

// The text after the first "=" of `line`, or empty when it has none.
std::string_view ValueOf(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return {};
  return line.substr(equals + 1);
}

// The value of `key` in a section found before, as a view of the reader's text; empty when any
// step finds nothing.
std::string_view LookUpValue(const IniReader& reader, const IniSection& section,
                             std::string_view key) {
  if (!section.found || section.start >= reader.text.size()) return {};
  return ValueOf(KeyLine(reader, key, section.start, section.end));
}

}  // namespace

IniReader IniFromBytes(std::span<const uint8_t> bytes) {
  IniReader reader;
  const std::size_t n = std::min(bytes.size(), kIniWindowBytes);
  reader.text.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
  return reader;
}

IniReader IniRead(ByteSource& source) {
  IniReader reader;
  // One read of at most the window; a larger file is read as its first kIniWindowBytes bytes.
  const int64_t size = source.Size();
  if (size < 0) {
    reader.fault = source.Fault() != kErrorNone ? source.Fault() : kErrorReadFault;
    return reader;
  }
  const std::size_t n = static_cast<std::size_t>(std::min<int64_t>(size, kIniWindowBytes));
  std::vector<uint8_t> bytes(n);
  const std::size_t got = n > 0 ? source.Read(bytes.data(), n) : 0;
  if (source.Fault() != kErrorNone) {
    reader.fault = source.Fault();
    return reader;
  }
  // A file that shrank between the size and the read could not be read whole: a fault, so that
  // the quit procedure does not overwrite it with start values.
  if (got < n) {
    reader.fault = kErrorReadFault;
    return reader;
  }
  reader.text = std::move(bytes);
  return reader;
}

IniReader IniOpen(const std::string& file_name) {
  File file;
  if (file.OpenRead(file_name) != kErrorNone) return {};
  IniReader reader = IniRead(file);
  const uint16_t closed = file.Close();
  if (reader.fault == kErrorNone && closed != kErrorNone) {
    reader.fault = closed;
    reader.text.clear();
  }
  return reader;
}

void IniClose(IniReader& reader) {
  reader.text.clear();
  reader.text.shrink_to_fit();
}

int16_t IniFindSection(const IniReader& reader, std::string_view section) {
  const ShortString header_chars("[", section, "]");
  const std::string_view header = header_chars.View();
  // The header counts at its first place anywhere, so one after a UTF-8 byte-order mark or a
  // blank is found too; only the "[" that ends a section must begin a line.
  const std::size_t p = FindFrom(View(reader.text), header, 0);
  return p == std::string_view::npos ? int16_t{-1} : static_cast<int16_t>(p);
}

IniSection IniFindSectionKeys(const IniReader& reader, std::string_view section) {
  const int16_t p = IniFindSection(reader, section);
  if (p < 0) return {};
  // The header's length as IniFindSection builds it: "[", the section, "]", cut to a string.
  const std::size_t start =
      static_cast<std::size_t>(p) + std::min(section.size() + 2, kIniMaxString);
  return {true, start, SectionEnd(reader, start)};
}

std::string IniFindKeyLine(const IniReader& reader, std::string_view key, std::size_t start) {
  if (start >= reader.text.size()) return {};
  return std::string(KeyLine(reader, key, start, SectionEnd(reader, start)));
}

std::string IniValue(std::string_view line) {
  return std::string(ValueOf(line));
}

std::string IniReadString(const IniReader& reader, std::string_view section, std::string_view key,
                          std::string_view default_value) {
  return IniReadString(reader, IniFindSectionKeys(reader, section), key, default_value);
}

std::string IniReadString(const IniReader& reader, const IniSection& section, std::string_view key,
                          std::string_view default_value) {
  const std::string_view value = LookUpValue(reader, section, key);
  // An empty value keeps the default, as a missing one does.
  return std::string(value.empty() ? default_value : value);
}

bool IniParseInteger(std::string_view text, int32_t& value) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  uint64_t magnitude = 0;
  if (i < text.size() && text[i] == '$') {
    ++i;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i) {
      const int digit = HexDigitValue(text[i]);
      if (digit < 0) return false;
      magnitude = magnitude * 16 + static_cast<uint64_t>(digit);
      if (magnitude > 0xFFFFFFFFu) return false;
    }
    // Hexadecimal fills all 32 bits, so $FFFFFFFF is -1 and -$1 is -1 too.
    uint32_t bits = static_cast<uint32_t>(magnitude);
    if (negative) bits = 0u - bits;
    value = static_cast<int32_t>(bits);
    return true;
  }
  if (i == text.size()) return false;
  for (; i < text.size(); ++i) {
    if (!IsDecimalDigit(text[i])) return false;
    magnitude = magnitude * 10 + static_cast<uint64_t>(text[i] - '0');
    if (magnitude > 2147483647u) return false;
  }
  value = negative ? -static_cast<int32_t>(magnitude) : static_cast<int32_t>(magnitude);
  return true;
}

int32_t IniReadInteger(const IniReader& reader, std::string_view section, std::string_view key,
                       int32_t default_value) {
  return IniReadInteger(reader, IniFindSectionKeys(reader, section), key, default_value);
}

int32_t IniReadInteger(const IniReader& reader, const IniSection& section, std::string_view key,
                       int32_t default_value) {
  const std::string_view text = LookUpValue(reader, section, key);
  int32_t value = 0;
  if (text.empty() || !IniParseInteger(text, value)) return default_value;
  return value;
}

uint8_t IniReadByte(const IniReader& reader, std::string_view section, std::string_view key,
                    uint8_t default_value) {
  return IniReadByte(reader, IniFindSectionKeys(reader, section), key, default_value);
}

uint8_t IniReadByte(const IniReader& reader, const IniSection& section, std::string_view key,
                    uint8_t default_value) {
  const int32_t value = IniReadInteger(reader, section, key, default_value);
  return static_cast<uint8_t>(static_cast<uint32_t>(value) & 0xFFu);
}

}  // namespace px
