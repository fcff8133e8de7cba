#include "files/palette_files.h"

#include <utility>

#include "files/byte_blocks.h"
#include "files/file_services.h"

namespace px {

std::string_view PaletteFileErrorText(uint16_t code) {
  switch (code) {
    case kNeedPalFile:
      return "Need .pal file";
    case kNeedFntFile:
      return "Need .fnt file";
    default:
      return OpenErrorText(code);
  }
}

uint16_t PaletteFiles::TakePaletteFileError() {
  return std::exchange(m_code, 0);
}

void PaletteFiles::LoadPal(const std::string& name, Palette& palette) {
  File file;
  m_code = file.OpenRead(name);
  if (m_code != kErrorNone) return;
  if (!NameHasExtension(name, ".pal")) {
    file.Close();
    m_code = kNeedPalFile;
    return;
  }
  // A shorter file fills only the front of the palette.
  ReadBlock(file, palette);
  m_code = file.Close();
}

void PaletteFiles::SavePal(const std::string& name, const Palette& palette) {
  File file;
  m_code = file.Create(name);
  if (m_code != kErrorNone) return;
  WriteBlock(file, palette);
  m_code = file.Close();
}

}  // namespace px
