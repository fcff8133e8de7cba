#include "shell/file_table.h"

#include <algorithm>
#include <vector>

#include "files/file_services.h"
#include "host/pc/cp866.h"
#include "shell/disk_names.h"
#include "shell/file_kind.h"

namespace px {

namespace {

// Entry returns a reference, so its empty answer must outlive the call.
const std::string kEmpty;

// A name of the mask's files: it matches the mask and loads as the mask's kind.
bool Lists(std::string_view mask, FileKind kind, const std::string& name) {
  return WildcardMatch(mask, name) && (kind == FileKind::kNone || FileKindOfName(name) == kind);
}

// The lower-case letter of a code page 866 byte: Latin A-Z, Cyrillic А-Я and the paired letters
// of the upper rows (Ё, Є, Ї, Ў) each sit a fixed distance before their small forms.
unsigned char LowerCp866(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c - 'A' + 'a');
  if (c >= 0x80 && c <= 0x8F) return static_cast<unsigned char>(c + 0x20);
  if (c >= 0x90 && c <= 0x9F) return static_cast<unsigned char>(c + 0x50);
  if (c >= 0xF0 && c <= 0xF7 && c % 2 == 0) return static_cast<unsigned char>(c + 1);
  return c;
}

bool LowerLess(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return LowerCp866(static_cast<unsigned char>(x)) < LowerCp866(static_cast<unsigned char>(y));
  });
}

}  // namespace

int16_t FileNameTable::FillFileTable(std::string_view pattern, std::string_view second_mask) {
  const SearchPattern search = SplitSearchPattern(pattern);
  const FileKind kind = FileKindOfName(search.mask);
  const FileKind second_kind = FileKindOfName(second_mask);
  // A second mask needs every name of the directory; one search serves both kinds.
  const std::string disk_pattern = second_mask.empty()
                                       ? Utf8FromCp866(pattern)
                                       : Utf8FromCp866(std::string(search.directory) + "*");
  m_names.clear();
  for (std::string& disk : FindFiles(disk_pattern)) {
    const bool listed =
        second_mask.empty()
            ? kind == FileKind::kNone || FileKindOfName(disk) == kind
            : Lists(search.mask, kind, disk) || Lists(second_mask, second_kind, disk);
    if (!listed) continue;
    m_names.push_back({ShownName(disk), std::move(disk)});
  }
  // Names that differ only in case, or only in characters shown alike, keep one order: by
  // their bytes on the disk.
  std::sort(m_names.begin(), m_names.end(), [](const Name& a, const Name& b) {
    if (LowerLess(a.shown, b.shown)) return true;
    if (LowerLess(b.shown, a.shown)) return false;
    return a.disk < b.disk;
  });
  if (m_names.size() > static_cast<std::size_t>(kFileTableEntries)) {
    m_names.resize(static_cast<std::size_t>(kFileTableEntries));
  }
  return Count();
}

const std::string& FileNameTable::Entry(int32_t n) const {
  if (n < 1 || n > Count()) return kEmpty;
  return m_names[static_cast<std::size_t>(n - 1)].shown;
}

const std::string& FileNameTable::DiskEntry(int32_t n) const {
  if (n < 1 || n > Count()) return kEmpty;
  return m_names[static_cast<std::size_t>(n - 1)].disk;
}

std::string FileNameTable::ItemText(int32_t n) const {
  return Entry(n).substr(0, kListedNameChars);
}

}  // namespace px
