#include "files/palette_files.h"

#include <ostream>
#include <utility>

#include "files/byte_blocks.h"
#include "files/file_services.h"
#include "files/safe_save.h"

namespace px {

namespace {

// The palette layer's own codes; the failed opens read as OpenErrorText says.
constexpr CodeText<PaletteFileCode> kPaletteFileTexts[] = {
    {PaletteFileCode::kNeedPalFile, "Need .pal file"},
    {PaletteFileCode::kNeedFntFile, "Need .fnt file"},
};

}  // namespace

std::string_view PaletteFileErrorText(PaletteFileCode code) {
  return LayerErrorText(kPaletteFileTexts, code);
}

std::ostream& operator<<(std::ostream& out, PaletteFileCode code) {
  return out << static_cast<unsigned>(code);
}

PaletteFileCode PaletteFiles::TakePaletteFileError() {
  // Taking the code resets it to kOk, so a second call reports no error.
  return std::exchange(m_code, PaletteFileCode::kOk);
}

void PaletteFiles::LoadPal(const std::string& name, Palette& palette) {
  File file;
  m_code = FileCode<PaletteFileCode>(file.OpenRead(name));
  if (m_code != PaletteFileCode::kOk) return;
  // Tested after the open, so a missing file with a wrong extension reports the open error.
  if (!NameHasExtension(name, ".pal")) {
    file.Close();
    m_code = PaletteFileCode::kNeedPalFile;
    return;
  }
  LoadPal(file, palette);
  const uint16_t fault = file.Close();
  // A fault from the read is kept; the close result counts only when the read went well.
  if (m_code == PaletteFileCode::kOk) m_code = FileCode<PaletteFileCode>(fault);
}

void PaletteFiles::LoadPal(ByteSource& source, Palette& palette) {
  // A shorter file fills only the front of the palette. Read into a copy, so that a read that
  // fails halfway leaves the palette as it was.
  Palette read = palette;
  ReadBlock(source, read);
  m_code = FileCode<PaletteFileCode>(source.Fault());
  if (m_code == PaletteFileCode::kOk) palette = read;
}

void PaletteFiles::SavePal(const std::string& name, const Palette& palette) {
  m_code = FileCode<PaletteFileCode>(SaveFileSafely(name, palette));
}

}  // namespace px
