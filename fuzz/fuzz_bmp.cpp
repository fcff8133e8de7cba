// LoadBmp of arbitrary bytes from memory into a full-size picture, one of exactly 64000 pixels
// and a small one. A refusal is one of the reader's codes and leaves palette and picture as they
// were; a load fits its buffer; a direct read of the classic form (8 bits, uncompressed) holds
// exactly the file's own bytes where the file has them and the buffer's old ones elsewhere; a
// second load into the same buffers changes nothing; and SaveBmp and LoadBmp give the picture
// back while its padded rows still take the direct read.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "files/byte_source.h"
#include "files/picture.h"
#include "files/picture_files.h"
#include "fuzz/fuzz_check.h"
#include "support/refused_load.h"

using px::PictureFileCode;
using px::fuzz::Check;
using px::fuzz::CheckUnchanged;

namespace {

constexpr uint8_t kOldPalette = 0x2D;  // within 0..63, so a kept value survives a round trip
constexpr uint8_t kOldPixel = 0x5A;

uint32_t U32(std::span<const uint8_t> in, std::size_t at) {
  return in[at] | in[at + 1] << 8 | in[at + 2] << 16 | static_cast<uint32_t>(in[at + 3]) << 24;
}

// The classic reader's rules, written out again from the format: where each stored row starts
// and where the colour table is. Checks a direct read of an 8-bit uncompressed bitmap.
void CheckClassicDirectRead(std::span<const uint8_t> in, const px::Palette& palette,
                            const px::Picture& picture) {
  if (in.size() < 54 || U32(in, 14) == 12 || (in[28] | in[29] << 8) != 8 || U32(in, 30) != 0) {
    return;
  }
  const int64_t width = static_cast<int32_t>(U32(in, 18));
  const int64_t height = static_cast<int32_t>(U32(in, 22));
  const int64_t rows = height < 0 ? -height : height;
  const int64_t offset = U32(in, 10);
  const int64_t data_size = static_cast<int64_t>(in.size()) - offset;
  const int64_t padded = (width + 3) / 4 * 4;
  int64_t row_length = width;
  int64_t image_size = width * rows;
  if (data_size > image_size) {
    image_size = data_size;
    row_length = data_size / rows;
    if (data_size > rows * padded) {
      row_length = padded;
      image_size = rows * padded;
    }
  }
  if (image_size > 64000) return;  // scaled
  Check(picture.width == width && picture.height == rows, "a direct read keeps the size");
  const auto size = static_cast<int64_t>(in.size());
  const std::span<const uint8_t> pixels(picture.pixels);
  for (int64_t s = 0; s < rows; ++s) {
    const int64_t row = height < 0 ? s : rows - 1 - s;
    // The row's bytes in the file as far as it holds them, the buffer's old bytes after.
    const int64_t start = offset + s * row_length;
    const int64_t present = std::clamp<int64_t>(size - start, 0, width);
    Check(px::fuzz::FrontThenAll(pixels.subspan(static_cast<std::size_t>(row * width),
                                                static_cast<std::size_t>(width)),
                                 in.subspan(static_cast<std::size_t>(std::min(start, size)),
                                            static_cast<std::size_t>(present)),
                                 kOldPixel),
          "a direct read holds the file's bytes");
  }
  Check(px::fuzz::AllBytesAre(pixels.subspan(static_cast<std::size_t>(width * rows)), kOldPixel),
        "a direct read changes nothing past the picture");
  const uint32_t info = U32(in, 14);
  const std::size_t table =
      (info == 40 || info == 52 || info == 56 || info == 108 || info == 124) ? 14 + info : 54;
  for (std::size_t i = 0; i < 256; ++i) {
    for (std::size_t c = 0; c < 3; ++c) {
      const std::size_t at = table + 4 * i + 2 - c;  // red, green, blue from blue, green, red
      const uint8_t expected = at < in.size() ? in[at] >> 2 : kOldPalette;
      Check(palette[3 * i + c] == expected, "the palette is the colour table shifted to 6 bits");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::span<const uint8_t> input(data, size);
  // Exactly a screen, so that a byte moved past it is seen (a full-size buffer differs only in its
  // slack), and a small buffer.
  static const px::test::LoadState kStarts[] = {
      px::fuzz::StartState(4 + 64000, kOldPalette, kOldPixel),
      px::fuzz::StartState(4 + 1000, kOldPalette, kOldPixel),
  };
  px::PictureFiles files;
  for (const px::test::LoadState& before : kStarts) {
    const std::size_t record_bytes = before.pixels.size() + 4;
    px::Palette palette = before.palette;
    px::Picture picture = px::fuzz::PictureOf(before);
    px::MemorySource source(input);
    files.LoadBmp(source, palette, picture);
    const PictureFileCode code = files.TakePictureFileError();
    Check(picture.pixels.size() == record_bytes - 4, "the buffer keeps its capacity");
    if (code != PictureFileCode::kOk) {
      // A short header, a form the reader does not take, or a damaged or unsafe bitmap: each is
      // refused before anything is changed.
      Check(code == PictureFileCode::kReadFault || code == PictureFileCode::kNeedBmp8Bits ||
                code == PictureFileCode::kNeedBmpUncompressed ||
                code == PictureFileCode::kUnreadablePicture,
            "a refusal is one of the reader's codes");
      CheckUnchanged(px::test::ChangesSince(before, palette, picture),
                     "a refused load changes nothing");
      continue;
    }
    const std::size_t count = std::size_t{picture.width} * picture.height;
    Check(count <= picture.pixels.size() && count <= px::kMaxPicturePixels,
          "a picture fits its buffer");
    CheckClassicDirectRead(input, palette, picture);

    // As a pattern run does: the same file into the buffers it filled.
    const px::test::LoadState first = px::test::StateOf(palette, picture);
    px::MemorySource again(input);
    files.LoadBmp(again, palette, picture);
    Check(files.TakePictureFileError() == PictureFileCode::kOk, "a reload loads");
    CheckUnchanged(px::test::ChangesSince(first, palette, picture),
                   "a reload gives the same picture");

    const auto bytes = px::BmpFileBytes(palette, picture);
    Check(bytes.has_value(), "a loaded picture can be saved");
    const std::size_t stored_bytes = (picture.width + 3u) / 4 * 4 * std::size_t{picture.height};
    if (stored_bytes > px::kMaxPicturePixels) continue;
    px::Palette palette_again{};
    px::Picture again_picture = px::MakePicture(record_bytes);
    px::MemorySource saved(*bytes);
    files.LoadBmp(saved, palette_again, again_picture);
    Check(files.TakePictureFileError() == PictureFileCode::kOk &&
              again_picture.width == picture.width && again_picture.height == picture.height &&
              palette_again == palette &&
              std::equal(picture.pixels.begin(),
                         picture.pixels.begin() + static_cast<std::ptrdiff_t>(count),
                         again_picture.pixels.begin()),
          "SaveBmp and LoadBmp give the picture back");
  }
  return 0;
}
