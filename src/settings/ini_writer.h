#pragma once
// Writing INI-style settings files: section headers and key lines, each ending with CR LF.
//
// The lines are collected in memory and IniFinish replaces the file in one safe save, so a failed
// write leaves the old file exactly as it was.

#include <cstdint>
#include <string>
#include <string_view>

namespace px {

struct IniWriter {
  std::string file_name;
  // The file's bytes so far.
  std::string bytes;
};

IniWriter IniCreate(const std::string& file_name);
// "[" + section + "]"; the header is cut to 255 characters.
void IniWriteSection(IniWriter& writer, std::string_view section);
// key + "=" + value; the key with its "=" and the value are each cut to 255 characters.
void IniWriteString(IniWriter& writer, std::string_view key, std::string_view value);
// key + "=" + the value in decimal, without blanks or leading zeros, "-" when negative.
void IniWriteInteger(IniWriter& writer, std::string_view key, int32_t value);
void IniWriteByte(IniWriter& writer, std::string_view key, uint8_t value);
// Replaces the file with the lines written. 0, or the error number of the failed save.
uint16_t IniFinish(IniWriter& writer);

}  // namespace px
