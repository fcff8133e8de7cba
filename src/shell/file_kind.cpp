#include "shell/file_kind.h"

#include <array>
#include <utility>

#include "files/file_services.h"
#include "files/safe_save.h"

namespace px {

FileKind FileKindOfName(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, FileKind>, 6> kExtensions = {{
      {".vga", FileKind::kVga},
      {".blk", FileKind::kBlk},
      {".bmp", FileKind::kBmp},
      // Before PAL and FNT, so that FNT is still tested last.
      {".png", FileKind::kPng},
      {".pal", FileKind::kPal},
      {".fnt", FileKind::kFnt},
  }};
  // A save's temporary file left by a crash is nobody's picture.
  if (IsSaveTemporaryName(name)) return FileKind::kNone;
  FileKind kind = FileKind::kNone;
  for (const auto& [extension, extension_kind] : kExtensions) {
    if (NameHasExtension(name, extension)) kind = extension_kind;
  }
  return kind;
}

}  // namespace px
