// LoadBlk of arbitrary bytes into buffers of several capacities, each exactly sized so that a
// byte moved past one is seen: whatever loads must fit its buffer and survive SaveBlk and
// LoadBlk unchanged; whatever is refused must leave palette and picture as they were.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "files/picture.h"
#include "files/picture_files.h"
#include "fuzz/fuzz_work_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string input = px::fuzz::WriteInput("input.blk", data, size);
  const std::string copy = px::fuzz::WorkDir() + "/copy.blk";
  px::PictureFiles files;
  for (const std::size_t record_bytes :
       {px::kFullPictureBytes, std::size_t{4 + 64000}, std::size_t{4 + 1000}, std::size_t{4 + 30},
        std::size_t{4}}) {
    px::Palette palette{};
    palette.fill(0x3F);
    px::Picture picture = px::MakePicture(record_bytes);
    picture.pixels.assign(picture.pixels.size(), 0x5A);
    const px::Palette palette_before = palette;
    const px::Picture picture_before = picture;
    files.LoadBlk(input, palette, picture);
    const uint16_t code = files.TakePictureFileError();
    if (picture.pixels.size() != record_bytes - 4) std::abort();
    if (code != 0) {
      if (code != px::kUnreadablePicture) std::abort();
      if (palette != palette_before || picture.pixels != picture_before.pixels ||
          picture.width != picture_before.width || picture.height != picture_before.height) {
        std::abort();
      }
      continue;
    }
    const std::size_t count = std::size_t{picture.width} * picture.height;
    if (count > picture.pixels.size()) std::abort();

    files.SaveBlk(copy, palette, picture);
    if (files.TakePictureFileError() != 0) std::abort();
    px::Palette palette_again{};
    px::Picture again = px::MakePicture(record_bytes);
    files.LoadBlk(copy, palette_again, again);
    if (files.TakePictureFileError() != 0) std::abort();
    if (again.width != picture.width || again.height != picture.height ||
        palette_again != palette ||
        !std::equal(picture.pixels.begin(), picture.pixels.begin() + count, again.pixels.begin())) {
      std::abort();
    }
  }
  return 0;
}
