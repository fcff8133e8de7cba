#pragma once
// The shared file-name table: the names found by the last directory search, shown by the File
// window's list and the Text editor's font list.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace px {

// As many names as a list can show: its item count is a signed 16-bit number.
inline constexpr int16_t kFileTableEntries = INT16_MAX;
// A list row shows this much of a name: an 8.3 name whole, and a longer one stays clear of the
// list's scroll bar (choosing the row still takes the whole name).
inline constexpr std::size_t kListedNameChars = 12;

class FileNameTable {
 public:
  // Fills the table from a directory search of `pattern` (a directory path ending in "/" or
  // empty, then a mask with "*" and "?"), both in code page 866. Only regular files that are not
  // hidden are listed, and of those only the names that load as the mask's kind (so "*.bmp"
  // lists "A.BMP" but not "a.Bmp" or "a.fnt.bmp", which would not load as BMP files). Names are
  // kept whole, shown in code page 866, and sorted by the byte order of their lower-case form.
  // At most kFileTableEntries names are taken (the first in that order). Returns the count.
  // A second mask (such as "*.png") lists the names that load as its kind too.
  int16_t FillFileTable(std::string_view pattern, std::string_view second_mask = {});

  // Entry n (1..Count), the whole name as shown; the empty text for any other n.
  const std::string& Entry(int32_t n) const;
  // The bytes of entry n as the directory gave them; the empty text for any other n.
  const std::string& DiskEntry(int32_t n) const;
  // The first kListedNameChars characters of entry n: the text of its list row.
  std::string ItemText(int32_t n) const;
  int16_t Count() const { return static_cast<int16_t>(m_names.size()); }

 private:
  struct Name {
    std::string shown;
    std::string disk;
  };
  std::vector<Name> m_names;
};

}  // namespace px
