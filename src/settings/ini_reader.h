#pragma once
// Reading INI-style settings files: "[Section]" header lines and "key=value" entry lines.
//
// The whole file (at most its first 32767 bytes) is loaded once; every lookup scans those bytes.
// Matching is byte-exact and case-sensitive. A section header counts at its first place in the
// text, wherever it stands (after a UTF-8 byte-order mark, too); a key matches anywhere after its
// section's header (so a key matches the tail of a longer key: keys must be chosen so that none is
// the tail of one that can come before it). A section ends at the next "[" that starts a line, and
// a value ends at a carriage return, a line feed, the end of the text or its line's 255th byte.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace px {

class ByteSource;

// The reader never loads more than this: the size of the reader's window on the file.
inline constexpr std::size_t kIniWindowBytes = 32767;
// Lines, section headers and keys with their "=" are strings of at most 255 characters.
inline constexpr std::size_t kIniMaxString = 255;

struct IniReader {
  // The file's bytes exactly as stored; an empty reader answers every lookup with its default.
  std::vector<uint8_t> text;
  // 0, or the fault of a read or close that failed after the file had been opened.
  uint16_t fault = 0;
};

// Loads `file_name`. Never fails: a missing or unopenable file gives an empty reader, and so does
// a failed read (with `fault` set so that the caller can say so).
IniReader IniOpen(const std::string& file_name);
// The reading of IniOpen over an open source, read from its start: a source that gives fewer
// bytes than its size promised (a file that shrank while it was read) is a read fault.
IniReader IniRead(ByteSource& source);
// A reader over bytes already in memory (their first kIniWindowBytes).
IniReader IniFromBytes(std::span<const uint8_t> bytes);
void IniClose(IniReader& reader);

// The position of the first "[" + section + "]" in the text, or -1.
int16_t IniFindSection(const IniReader& reader, std::string_view section);
// The first line from `start` on that holds key + "=", from the key to the end of its value (at
// most 255 bytes); empty when the section ends first or the key is not there.
std::string IniFindKeyLine(const IniReader& reader, std::string_view key, std::size_t start);
// The text after the first "=" of `line`, or empty when it has none.
std::string IniValue(std::string_view line);

// Where a section's keys are searched: from just after its header (as IniFindSection finds it,
// cut to a string) up to the next "[" that begins a line. A reader that looks up many keys of one
// section finds it once.
struct IniSection {
  bool found = false;
  std::size_t start = 0;
  std::size_t end = 0;  // npos when no "[" begins a line after the header
};
IniSection IniFindSectionKeys(const IniReader& reader, std::string_view section);

// Each lookup gives `default_value` when the section, the key or a value is missing, and the
// number readers also for a value that does not convert.
std::string IniReadString(const IniReader& reader, std::string_view section, std::string_view key,
                          std::string_view default_value);
int32_t IniReadInteger(const IniReader& reader, std::string_view section, std::string_view key,
                       int32_t default_value);
// The low 8 bits of the integer.
uint8_t IniReadByte(const IniReader& reader, std::string_view section, std::string_view key,
                    uint8_t default_value);
// The same lookups in a section found before; the results are those of the lookups by name.
std::string IniReadString(const IniReader& reader, const IniSection& section, std::string_view key,
                          std::string_view default_value);
int32_t IniReadInteger(const IniReader& reader, const IniSection& section, std::string_view key,
                       int32_t default_value);
uint8_t IniReadByte(const IniReader& reader, const IniSection& section, std::string_view key,
                    uint8_t default_value);

// The number syntax of the files: leading blanks, an optional "+" or "-", then decimal digits
// (-2147483647 to 2147483647) or "$" and hexadecimal digits of at most 32 bits ($FFFFFFFF is -1);
// nothing may follow. False when `text` is not such a number.
bool IniParseInteger(std::string_view text, int32_t& value);

}  // namespace px
