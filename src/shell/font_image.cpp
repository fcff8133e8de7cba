#include "shell/font_image.h"

#include <algorithm>
#include <vector>

#include "files/file_services.h"
#include "files/safe_save.h"
#include "fonts/fonts.h"

namespace px {

void LoadFntImage(PaletteFiles& layer, const std::string& file, std::span<uint8_t> image) {
  File in;
  const uint16_t open_code = in.OpenRead(file);
  layer.SetPaletteFileCode(FileCode<PaletteFileCode>(open_code));
  if (open_code != kErrorNone) return;
  if (!NameHasExtension(file, ".fnt")) {
    in.Close();
    layer.SetPaletteFileCode(PaletteFileCode::kNeedFntFile);
    return;
  }
  const uint16_t read = ReadFntImage(in, image);
  const uint16_t closed = in.Close();
  layer.SetPaletteFileCode(FileCode<PaletteFileCode>(read != kErrorNone ? read : closed));
}

uint16_t ReadFntImage(ByteSource& source, std::span<uint8_t> image) {
  // Read into a copy, so that a read failing halfway leaves the font image as it was; a short
  // file keeps what it lacks from before.
  std::vector<uint8_t> read(image.begin(), image.end());
  if (read.size() >= kFontHeaderBytes) {
    source.Read(&read[0], 1);
    source.Read(&read[1], 1);
    const std::size_t glyph_bytes =
        std::min(FontGlyphBytes(read[0], read[1]), read.size() - kFontHeaderBytes);
    source.Read(read.data() + kFontHeaderBytes, glyph_bytes);
  }
  const uint16_t fault = source.Fault();
  if (fault == kErrorNone) std::copy(read.begin(), read.end(), image.begin());
  return fault;
}

void SaveFntImage(PaletteFiles& layer, const std::string& file, std::span<const uint8_t> image) {
  if (image.size() < kFontHeaderBytes) return;
  // Every caller hands a buffer of at least a large-form file; a shorter one is written as far
  // as it goes rather than read past its end.
  const std::size_t size = std::min<std::size_t>(FontDataSize(image[0], image[1]), image.size());
  // Written whole or not at all: a failed save leaves the old file as it was.
  layer.SetPaletteFileCode(FileCode<PaletteFileCode>(SaveFileSafely(file, image.first(size))));
}

FontImage FontImageOfRecord(const Picture& picture) {
  FontImage image{};
  image[0] = static_cast<uint8_t>(picture.width & 0xFF);
  image[1] = static_cast<uint8_t>(picture.width >> 8);
  image[2] = static_cast<uint8_t>(picture.height & 0xFF);
  image[3] = static_cast<uint8_t>(picture.height >> 8);
  const std::size_t pixels = std::min(picture.pixels.size(), image.size() - kPictureHeaderBytes);
  std::copy_n(picture.pixels.begin(), pixels, image.begin() + kPictureHeaderBytes);
  return image;
}

}  // namespace px
