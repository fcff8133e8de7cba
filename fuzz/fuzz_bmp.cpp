// LoadBmp of arbitrary bytes into a full-size picture, one of exactly 64000 pixels and a small
// one; whatever is refused must leave palette and picture as they were, whatever loads must fit
// its buffer, and SaveBmp and LoadBmp must give it back unchanged when its padded rows still take
// the direct read.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "files/file_services.h"
#include "files/picture.h"
#include "files/picture_files.h"
#include "fuzz/fuzz_work_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string input = px::fuzz::WriteInput("input.bmp", data, size);
  const std::string copy = px::fuzz::WorkDir() + "/copy.bmp";
  px::PictureFiles files;
  for (const std::size_t record_bytes :
       {px::kFullPictureBytes, std::size_t{4 + 64000}, std::size_t{4 + 1000}}) {
    px::Palette palette{};
    palette.fill(0x2D);  // within 0..63, so a kept value survives the round trip below
    px::Picture picture = px::MakePicture(record_bytes);
    picture.pixels.assign(picture.pixels.size(), 0x5A);
    const px::Palette palette_before = palette;
    const px::Picture picture_before = picture;
    files.LoadBmp(input, palette, picture);
    const uint16_t code = files.TakePictureFileError();
    if (picture.pixels.size() != record_bytes - 4) std::abort();
    if (code != 0) {
      // A short header, a format the reader does not take or an unsafe size: each is refused
      // before anything is changed.
      if (code != px::kErrorReadFault && code != px::kNeedBmp8Bits &&
          code != px::kNeedBmpUncompressed && code != px::kUnreadablePicture) {
        std::abort();
      }
      if (palette != palette_before || picture.pixels != picture_before.pixels ||
          picture.width != picture_before.width || picture.height != picture_before.height) {
        std::abort();
      }
      continue;
    }
    if (std::size_t{picture.width} * picture.height > picture.pixels.size()) std::abort();

    files.SaveBmp(copy, palette, picture);
    if (files.TakePictureFileError() != 0) std::abort();
    const std::size_t stored_bytes = (picture.width + 3u) / 4 * 4 * std::size_t{picture.height};
    if (stored_bytes > px::kMaxPicturePixels) continue;
    px::Palette palette_again{};
    px::Picture again = px::MakePicture(record_bytes);
    files.LoadBmp(copy, palette_again, again);
    if (files.TakePictureFileError() != 0) std::abort();
    const std::size_t count = std::size_t{picture.width} * picture.height;
    if (again.width != picture.width || again.height != picture.height ||
        palette_again != palette ||
        !std::equal(picture.pixels.begin(), picture.pixels.begin() + count, again.pixels.begin())) {
      std::abort();
    }
  }
  return 0;
}
