/*
 * Converts names both ways, keeping a name's disk bytes only when converting its shown form back
 * would not reproduce them.
 */
#include "shell/disk_names.h"

#include "host/pc/cp866.h"

namespace px {

std::string ShownName(std::string_view disk_name) {
  return Cp866FromUtf8(disk_name, kUnshownCharacter);
}

std::string DiskNames::FromDisk(std::string_view disk_name) {
  std::string shown = ShownName(disk_name);
  if (Utf8FromCp866(shown) == disk_name) {
    // Otherwise ToDisk would still return older bytes kept under the same shown form.
    m_remembered.erase(shown);
  } else {
    m_remembered.insert_or_assign(shown, std::string(disk_name));
  }
  return shown;
}

std::string DiskNames::ToDisk(std::string_view shown_name) const {
  const auto found = m_remembered.find(shown_name);
  if (found != m_remembered.end()) return found->second;
  return Utf8FromCp866(shown_name);
}

}  // namespace px
