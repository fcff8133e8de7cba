/*
 * Keeps the names of a directory search in a fixed table, dropping those of another kind than the
 * mask's, and serves them by number from 1.
 */
#include "shell/file_table.h"

#include "files/file_services.h"
#include "shell/file_kind.h"

namespace px {

namespace {

// Entry returns a reference, so its empty answer must outlive the call.
const std::string kEmpty;

std::string_view MaskOf(std::string_view pattern) {
  const std::size_t slash = pattern.rfind('/');
  return slash == std::string_view::npos ? pattern : pattern.substr(slash + 1);
}

}  // namespace

int16_t FileNameTable::FillFileTable(std::string_view pattern) {
  const FileKind kind = FileKindOfName(MaskOf(pattern));
  int16_t count = 0;
  for (const std::string& name : FindFiles(pattern)) {
    if (count == kFileTableEntries) break;
    if (kind != FileKind::kNone && FileKindOfName(name) != kind) continue;
    m_names[count] = name;
    ++count;
  }
  // Clears what a longer earlier search left: after 80 names and then 30, entries 31 to 80 become
  // empty.
  for (int16_t i = count; i < kFileTableEntries; ++i) m_names[i].clear();
  m_count = count;
  return count;
}

const std::string& FileNameTable::Entry(int32_t n) const {
  if (n < 1 || n > kFileTableEntries) return kEmpty;
  return m_names[n - 1];
}

std::string FileNameTable::ItemText(int32_t n) const {
  return Entry(n).substr(0, kListedNameChars);
}

}  // namespace px
