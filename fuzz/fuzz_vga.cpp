// LoadVga of arbitrary bytes from memory: every input loads into a buffer of a whole screen as a
// 320 x 200 picture whose palette and pixels are the file's bytes as far as they go and the
// buffers' old bytes after; a second load into the same buffers changes nothing; SaveVga's bytes
// are palette and pixels; a buffer a byte short of a screen is refused untouched.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "files/byte_source.h"
#include "files/picture.h"
#include "files/picture_files.h"
#include "fuzz/fuzz_check.h"
#include "support/refused_load.h"

using px::fuzz::Check;

namespace {

constexpr uint8_t kOldPalette = 0x11;
constexpr uint8_t kOldPixel = 0x5A;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::span<const uint8_t> input(data, size);
  // Exactly a screen, so that a byte moved past it is seen; a full-size buffer differs only in
  // its slack.
  static const px::test::LoadState kStart = px::fuzz::StartState(4 + 64000, kOldPalette, kOldPixel);
  static const px::test::LoadState kSmall = px::fuzz::StartState(4 + 63999, kOldPalette, kOldPixel);
  // Kept for the whole run (see Restore).
  static px::Palette palette;
  static px::Picture picture = px::fuzz::PictureOf(kStart);
  static px::test::LoadState first;
  static px::Picture small = px::fuzz::PictureOf(kSmall);
  px::PictureFiles files;
  {
    const std::size_t record_bytes = kStart.pixels.size() + 4;
    px::fuzz::Restore(kStart, palette, picture);
    px::MemorySource source(input);
    files.LoadVga(source, palette, picture);
    Check(files.TakePictureFileError() == px::PictureFileCode::kOk, "every VGA input loads");
    Check(picture.width == 320 && picture.height == 200, "a VGA picture is 320 x 200");
    Check(picture.pixels.size() == record_bytes - 4, "the buffer keeps its capacity");
    const std::span<const uint8_t> palette_part = input.first(std::min<std::size_t>(size, 768));
    const std::span<const uint8_t> pixel_part =
        size > 768 ? input.subspan(768, std::min<std::size_t>(size - 768, 64000))
                   : std::span<const uint8_t>();
    Check(px::fuzz::FrontThenAll(palette, palette_part, kOldPalette),
          "the palette is the file's first bytes");
    Check(px::fuzz::FrontThenAll(picture.pixels, pixel_part, kOldPixel),
          "the pixels follow the palette");

    // As a pattern run does: the same file into the buffers it filled.
    px::fuzz::Capture(palette, picture, first);
    px::MemorySource again(input);
    files.LoadVga(again, palette, picture);
    Check(files.TakePictureFileError() == px::PictureFileCode::kOk, "a reload loads");
    px::fuzz::CheckUnchanged(px::test::ChangesSince(first, palette, picture),
                             "a reload gives the same picture");

    const auto bytes = px::VgaFileBytes(palette, picture);
    Check(bytes && bytes->size() == 64768, "SaveVga writes a whole screen");
    Check(std::equal(palette.begin(), palette.end(), bytes->begin()) &&
              std::equal(picture.pixels.begin(), picture.pixels.begin() + 64000,
                         bytes->begin() + 768),
          "SaveVga writes palette and pixels");
  }

  const px::test::LoadState& before = kSmall;
  px::fuzz::Restore(before, palette, small);
  px::MemorySource source(input);
  files.LoadVga(source, palette, small);
  Check(files.TakePictureFileError() == px::PictureFileCode::kUnreadablePicture,
        "a buffer smaller than a screen is refused");
  px::fuzz::CheckUnchanged(px::test::ChangesSince(before, palette, small),
                           "a refused load changes nothing");
  return 0;
}
