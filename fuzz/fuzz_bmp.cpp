// LoadBmp of arbitrary bytes into a full-size picture, one of exactly 64000 pixels and a small
// one; whatever loads must fit its buffer, and SaveBmp and LoadBmp must give it back unchanged
// when its padded rows still take the direct read.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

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
    px::Picture picture = px::MakePicture(record_bytes);
    files.LoadBmp(input, palette, picture);
    if (picture.pixels.size() != record_bytes - 4) std::abort();
    if (files.TakePictureFileError() != 0) continue;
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
