// The PNG reader and writer of a build without libpng (the web page: its toolchain has no libpng
// of its own, and nothing is downloaded to make one). PNG names are still recognised, so a PNG
// is refused with a message that says why instead of being taken for another kind.

#include <optional>
#include <vector>

#include "files/byte_source.h"
#include "files/file_services.h"
#include "files/picture_files.h"

namespace px {

std::optional<std::vector<uint8_t>> PngFileBytes(const Palette& /*palette*/,
                                                 const Picture& /*picture*/) {
  return std::nullopt;
}

void PictureFiles::LoadPng(const std::string& name, Palette& palette, Picture& picture) {
  File file;
  if (!OpenPictureFile(file, name, ".png", PictureFileCode::kNeedPngFile)) return;
  LoadPng(file, palette, picture);
  FinishReading(file);
}

void PictureFiles::LoadPng(ByteSource& /*source*/, Palette& /*palette*/, Picture& /*picture*/) {
  m_code = PictureFileCode::kNoPngSupport;
}

void PictureFiles::SavePng(const std::string& /*name*/, const Palette& /*palette*/,
                           const Picture& /*picture*/) {
  m_code = PictureFileCode::kNoPngSupport;
}

}  // namespace px
