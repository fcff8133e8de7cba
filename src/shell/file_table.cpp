#include "shell/file_table.h"

#include <vector>

#include "files/file_services.h"
#include "shell/file_kind.h"

namespace px {

namespace {

const std::string kEmpty;

// A name of the mask's files: it matches the mask and loads as the mask's kind.
bool Lists(std::string_view mask, FileKind kind, const std::string& name) {
  return WildcardMatch(mask, name) && (kind == FileKind::kNone || FileKindOfName(name) == kind);
}

}  // namespace

int16_t FileNameTable::FillFileTable(std::string_view pattern, std::string_view second_mask) {
  const SearchPattern search = SplitSearchPattern(pattern);
  const FileKind kind = FileKindOfName(search.mask);
  const FileKind second_kind = FileKindOfName(second_mask);
  const std::vector<std::string> found =
      second_mask.empty() ? FindFiles(pattern) : FindFiles(std::string(search.directory) + "*");
  int16_t count = 0;
  for (const std::string& name : found) {
    if (count == kFileTableEntries) break;
    if (!Lists(search.mask, kind, name) &&
        (second_mask.empty() || !Lists(second_mask, second_kind, name))) {
      continue;
    }
    m_names[count] = name;
    ++count;
  }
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
