#pragma once
// The shared file-name table: the names found by the last directory search, shown by the File
// window's list and the Text editor's font list.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace px {

inline constexpr int16_t kFileTableEntries = 100;
// A list row shows this much of a name: an 8.3 name whole, and a longer one stays clear of the
// list's scroll bar (choosing the row still takes the whole name).
inline constexpr std::size_t kListedNameChars = 12;

class FileNameTable {
 public:
  // Fills the table from a directory search of `pattern` (a directory path ending in "/" or
  // empty, then a mask with "*" and "?"). Only regular files that are not hidden are listed, in
  // the directory's order, and of those only the names that load as the mask's kind (so "*.bmp"
  // lists "A.BMP" but not "a.Bmp" or "a.fnt.bmp", which would not load as BMP files). Names are
  // kept whole. At most 100 names are taken; the other entries become empty. Returns the count.
  // A second mask (such as "*.png") lists the names that load as its kind too, from the same
  // search, so that both kinds come in the directory's order.
  int16_t FillFileTable(std::string_view pattern, std::string_view second_mask = {});

  // Entry n (1..100), the whole name; the empty text for any other n.
  const std::string& Entry(int32_t n) const;
  // The first kListedNameChars characters of entry n: the text of its list row.
  std::string ItemText(int32_t n) const;
  int16_t Count() const { return m_count; }

 private:
  std::array<std::string, kFileTableEntries> m_names;
  int16_t m_count = 0;
};

}  // namespace px
