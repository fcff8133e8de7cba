// LoadVga of arbitrary bytes into a full-size picture, one of exactly 64000 pixels (the least a
// whole screen needs) and one a byte short of it, which must be refused untouched.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "files/picture.h"
#include "files/picture_files.h"
#include "fuzz/fuzz_work_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string input = px::fuzz::WriteInput("input.vga", data, size);
  px::PictureFiles files;
  for (const std::size_t record_bytes : {px::kFullPictureBytes, std::size_t{4 + 64000}}) {
    px::Palette palette{};
    px::Picture picture = px::MakePicture(record_bytes);
    files.LoadVga(input, palette, picture);
    if (files.TakePictureFileError() != 0) std::abort();
    if (picture.width != 320 || picture.height != 200) std::abort();
    if (picture.pixels.size() != record_bytes - 4) std::abort();
    for (std::size_t i = 0; i < palette.size() && i < size; ++i) {
      if (palette[i] != data[i]) std::abort();
    }
  }
  px::Palette palette{};
  px::Picture small = px::MakePicture(4 + 63999);
  small.pixels.assign(small.pixels.size(), 0x5A);
  files.LoadVga(input, palette, small);
  if (files.TakePictureFileError() != px::kUnreadablePicture) std::abort();
  for (const uint8_t b : palette) {
    if (b != 0) std::abort();
  }
  for (const uint8_t b : small.pixels) {
    if (b != 0x5A) std::abort();
  }
  return 0;
}
