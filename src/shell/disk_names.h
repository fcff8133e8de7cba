#pragma once
// Names inside Pixtor are code page 866; on the disk they are UTF-8, or whatever bytes another
// program gave them. Names are converted where they meet the file layer: from the disk when a
// directory is listed or the command line names a file, to the disk when a file is opened.

#include <map>
#include <string>
#include <string_view>

namespace px {

// Shown for a character that code page 866 has no place for. Not "?" or "*", which the list
// masks read as wildcards.
inline constexpr char kUnshownCharacter = '\xFE';  // ■

// The code page 866 form of a name from the disk.
std::string ShownName(std::string_view disk_name);

class DiskNames {
 public:
  // The shown form of `disk_name`. When that form would not give the same bytes back (a
  // character code page 866 lacks, bytes that are not UTF-8), the bytes are remembered, so the
  // name opens the same file for as long as it is used unchanged.
  std::string FromDisk(std::string_view disk_name);
  // The disk form of a name Pixtor holds: the remembered bytes of a name taken unchanged from
  // the disk, else the text as typed, in UTF-8.
  std::string ToDisk(std::string_view shown_name) const;

 private:
  std::map<std::string, std::string, std::less<>> m_remembered;
};

}  // namespace px
