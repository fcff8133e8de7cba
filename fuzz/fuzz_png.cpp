// LoadPng of arbitrary bytes from memory into a picture of exactly 64000 pixels and a small one.
// A refusal is one of the reader's codes and leaves palette and picture as they were; a load fits
// its buffer, changes nothing past the picture and gives palette values of 6 bits; PngFileBytes
// and LoadPng give the picture and palette back exactly; and the small buffer takes the same
// picture as the large one or refuses it.
//
// Seeds (seeds/png): im_*.png are ImageMagick's PNGs of tests/files/data/tool_pngs, one of each
// kind with the refused true colour and 16-bit grey, and a 640 x 400 interlaced checkerboard
// (convert -size 640x400 pattern:checkerboard -colors 4 -interlace PNG PNG8:...); crafted_*.png
// were built with Python's zlib: a palette picture, the same cut short and with a bad IHDR CRC,
// a palette picture without PLTE, and a 640 x 400 picture of 2 bits a pixel.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "files/byte_source.h"
#include "files/picture.h"
#include "files/picture_files.h"
#include "fuzz/fuzz_check.h"
#include "support/refused_load.h"

using px::PictureFileCode;
using px::fuzz::Check;
using px::fuzz::CheckUnchanged;

namespace {

constexpr uint8_t kOldPalette = 0x2D;
constexpr uint8_t kOldPixel = 0x5A;

px::test::LoadState Start(std::size_t record_bytes) {
  px::Palette palette;
  palette.fill(kOldPalette);
  px::Picture picture = px::MakePicture(record_bytes);
  std::fill(picture.pixels.begin(), picture.pixels.end(), kOldPixel);
  picture.width = 3;
  picture.height = 2;
  return px::test::StateOf(palette, picture);
}

struct Loaded {
  px::Palette palette{};
  px::Picture picture;
  bool ok = false;
};

Loaded LoadAndCheck(std::span<const uint8_t> input, const px::test::LoadState& start) {
  Loaded result{start.palette, {start.width, start.height, start.pixels}, false};
  px::PictureFiles files;
  px::MemorySource source(input);
  files.LoadPng(source, result.palette, result.picture);
  const PictureFileCode code = files.TakePictureFileError();
  if (code != PictureFileCode::kOk) {
    Check(code == PictureFileCode::kUnreadablePicture || code == PictureFileCode::kNeedPngPalette,
          "a refusal is one of the reader's codes");
    CheckUnchanged(px::test::ChangesSince(start, result.palette, result.picture),
                   "a refusal changes nothing");
    return result;
  }
  const std::size_t count = std::size_t{result.picture.width} * result.picture.height;
  Check(count >= 1 && count <= 64000 && count <= result.picture.pixels.size(),
        "a load fits its buffer");
  Check(result.picture.pixels.size() == start.pixels.size(), "the buffer keeps its capacity");
  Check(px::fuzz::AllBytesAre(std::span(result.picture.pixels).subspan(count), kOldPixel),
        "a load changes nothing past the picture");
  Check(std::all_of(result.palette.begin(), result.palette.end(), [](uint8_t v) { return v < 64; }),
        "palette values are 6 bits");
  result.ok = true;
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::span<const uint8_t> input(data, size);
  static const px::test::LoadState kScreen = Start(4 + 64000);
  static const px::test::LoadState kSmall = Start(4 + 1000);

  const Loaded screen = LoadAndCheck(input, kScreen);
  if (screen.ok) {
    const std::optional<std::vector<uint8_t>> saved =
        px::PngFileBytes(screen.palette, screen.picture);
    Check(saved.has_value(), "a loaded picture can be saved");
    const Loaded again = LoadAndCheck(*saved, kScreen);
    Check(again.ok && again.palette == screen.palette &&
              again.picture.width == screen.picture.width &&
              again.picture.height == screen.picture.height &&
              again.picture.pixels == screen.picture.pixels,
          "a saved picture loads back the same");
  }
  const Loaded small = LoadAndCheck(input, kSmall);
  if (!small.ok) return 0;
  Check(screen.ok, "a picture a small buffer takes, a screen buffer takes too");
  const std::size_t count = std::size_t{small.picture.width} * small.picture.height;
  Check(small.palette == screen.palette && small.picture.width == screen.picture.width &&
            small.picture.height == screen.picture.height &&
            std::equal(small.picture.pixels.begin(),
                       small.picture.pixels.begin() + static_cast<std::ptrdiff_t>(count),
                       screen.picture.pixels.begin()),
        "a small buffer takes the picture a screen buffer takes");
  return 0;
}
