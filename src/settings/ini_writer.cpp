/*
 * Appends lines to the writer's text in call order, so an entry falls under the section header
 * written last before it, and hands the whole text to SaveFileSafely at the end.
 */
#include "settings/ini_writer.h"

#include <span>

#include "files/safe_save.h"
#include "settings/ini_reader.h"

namespace px {

namespace {

std::string Cut(std::string_view text) {
  return std::string(text.substr(0, kIniMaxString));
}

void WriteLine(IniWriter& writer, std::string_view line) {
  writer.bytes += line;
  writer.bytes += "\r\n";
}

}  // namespace

IniWriter IniCreate(const std::string& file_name) {
  IniWriter writer;
  writer.file_name = file_name;
  return writer;
}

void IniWriteSection(IniWriter& writer, std::string_view section) {
  WriteLine(writer, Cut("[" + std::string(section) + "]"));
}

void IniWriteString(IniWriter& writer, std::string_view key, std::string_view value) {
  // Appended in place: the key with its "=" cut to a string, then the value cut to one.
  std::string& out = writer.bytes;
  out.append(key.substr(0, kIniMaxString));
  // The "=" counts toward the limit: a 254-character key keeps it, a key of 255 or more does not.
  if (key.size() < kIniMaxString) out += '=';
  out.append(value.substr(0, kIniMaxString));
  out += "\r\n";
}

void IniWriteInteger(IniWriter& writer, std::string_view key, int32_t value) {
  IniWriteString(writer, key, std::to_string(value));
}

void IniWriteByte(IniWriter& writer, std::string_view key, uint8_t value) {
  IniWriteString(writer, key, std::to_string(value));
}

uint16_t IniFinish(IniWriter& writer) {
  const auto* data = reinterpret_cast<const uint8_t*>(writer.bytes.data());
  const uint16_t code = SaveFileSafely(writer.file_name, std::span(data, writer.bytes.size()));
  // Cleared after a failed save too, so trying again means writing the lines again; the file name
  // stays.
  writer.bytes.clear();
  return code;
}

}  // namespace px
