// LoadBmp of arbitrary bytes from memory into a picture of exactly 64000 pixels (a full-size
// buffer differs only in its slack) and a small one. A refusal is one of the reader's codes and
// leaves palette and picture as they were; a load fits its buffer; a direct read of the classic
// form (8 bits, uncompressed) holds exactly the file's own bytes where the file has them and the
// buffer's old ones elsewhere; a second load into the same buffers changes nothing; SaveBmp and
// LoadBmp give the picture back while its padded rows still take the direct read; and the small
// buffer takes the same picture as the large one, changing nothing past it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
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

constexpr uint8_t kOldPalette = 0x2D;  // within 0..63, so a kept value survives a round trip
constexpr uint8_t kOldPixel = 0x5A;

uint32_t U32(std::span<const uint8_t> in, std::size_t at) {
  return in[at] | in[at + 1] << 8 | in[at + 2] << 16 | static_cast<uint32_t>(in[at + 3]) << 24;
}

// The stored rows of an 8-bit bitmap as the format allows them: the first at the data offset,
// each of the others a stride further on, the stride the same for all rows and between the width
// and the width padded to whole 32-bit words. `expected` gets the picture of that stride: each
// row's bytes as far as the file holds them, the buffer's old bytes after them and in the rows
// the file does not reach.
void StoredRowsAtStride(std::span<const uint8_t> in, int64_t offset, int64_t width, int64_t height,
                        int64_t stride, std::vector<uint8_t>& expected) {
  const int64_t rows = height < 0 ? -height : height;
  const auto size = static_cast<int64_t>(in.size());
  std::fill(expected.begin(), expected.end(), kOldPixel);
  for (int64_t s = 0; s < rows && offset + s * stride < size; ++s) {
    const int64_t row = height < 0 ? s : rows - 1 - s;
    const int64_t start = offset + s * stride;
    const int64_t present = std::min(size - start, width);
    std::copy_n(in.begin() + start, present, expected.begin() + row * width);
  }
}

// Checks a direct read of an 8-bit uncompressed bitmap against the format alone: the picture
// must be the file's rows at one of the strides the format allows (which of them the reader
// takes, from the amount of pixel data, its own tests check), and the palette the colour table.
void CheckClassicDirectRead(std::span<const uint8_t> in, const px::Palette& palette,
                            const px::Picture& picture, std::vector<uint8_t>& expected) {
  if (in.size() < 54 || U32(in, 14) == 12 || (in[28] | in[29] << 8) != 8 || U32(in, 30) != 0) {
    return;
  }
  const int64_t width = static_cast<int32_t>(U32(in, 18));
  const int64_t height = static_cast<int32_t>(U32(in, 22));
  const int64_t rows = height < 0 ? -height : height;
  const int64_t offset = U32(in, 10);
  const int64_t padded = (width + 3) / 4 * 4;
  // A bitmap whose padded rows come to more than a screen may be scaled, depending on how much
  // pixel data the file holds; only the ones that are surely read directly are checked.
  if (rows * padded > 64000) return;
  Check(picture.width == width && picture.height == rows, "a direct read keeps the size");
  bool matched = false;
  for (int64_t stride = width; stride <= padded && !matched; ++stride) {
    StoredRowsAtStride(in, offset, width, height, stride, expected);
    matched = picture.pixels == expected;
  }
  Check(matched, "a direct read holds the file's rows and changes nothing past the picture");
  const uint32_t info = U32(in, 14);
  const std::size_t table =
      (info == 40 || info == 52 || info == 56 || info == 108 || info == 124) ? 14 + info : 54;
  // Red, green, blue from blue, green, red; a value whose byte the file lacks keeps the old one.
  px::Palette expected_palette;
  expected_palette.fill(kOldPalette);
  for (std::size_t i = 0; i < 256; ++i) {
    const std::size_t at = table + 4 * i;
    if (at + 2 < in.size()) {
      expected_palette[3 * i] = in[at + 2] >> 2;
      expected_palette[3 * i + 1] = in[at + 1] >> 2;
      expected_palette[3 * i + 2] = in[at] >> 2;
      continue;
    }
    if (at + 1 < in.size()) expected_palette[3 * i + 1] = in[at + 1] >> 2;
    if (at < in.size()) expected_palette[3 * i + 2] = in[at] >> 2;
    break;
  }
  Check(palette == expected_palette, "the palette is the colour table shifted to 6 bits");
}

// One start state's buffers, kept for the whole run (see Restore).
struct Buffers {
  explicit Buffers(const px::test::LoadState& start)
      : start(start),
        picture(px::fuzz::PictureOf(start)),
        expected(start.pixels.size()),
        picture_again(px::MakePicture(start.pixels.size() + 4)) {}
  const px::test::LoadState& start;
  px::Palette palette{};
  px::Picture picture;
  std::vector<uint8_t> expected;
  px::test::LoadState first;
  px::Palette palette_again{};
  px::Picture picture_again;
};

// Loads the input into the buffers' start state: a refusal is one of the reader's codes and
// changes nothing; a load fits the buffer and, in the classic direct form, holds the file's
// bytes. True when the picture loaded.
bool LoadAndCheck(px::PictureFiles& files, std::span<const uint8_t> input, Buffers& b) {
  const px::test::LoadState& before = b.start;
  px::fuzz::Restore(before, b.palette, b.picture);
  px::MemorySource source(input);
  files.LoadBmp(source, b.palette, b.picture);
  const PictureFileCode code = files.TakePictureFileError();
  Check(b.picture.pixels.size() == before.pixels.size(), "the buffer keeps its capacity");
  if (code != PictureFileCode::kOk) {
    // A short header, a form the reader does not take, or a damaged or unsafe bitmap: each is
    // refused before anything is changed.
    Check(code == PictureFileCode::kReadFault || code == PictureFileCode::kNeedBmp8Bits ||
              code == PictureFileCode::kNeedBmpUncompressed ||
              code == PictureFileCode::kUnreadablePicture,
          "a refusal is one of the reader's codes");
    CheckUnchanged(px::test::ChangesSince(before, b.palette, b.picture),
                   "a refused load changes nothing");
    return false;
  }
  const std::size_t count = std::size_t{b.picture.width} * b.picture.height;
  Check(count <= b.picture.pixels.size() && count <= px::kMaxPicturePixels,
        "a picture fits its buffer");
  CheckClassicDirectRead(input, b.palette, b.picture, b.expected);
  return true;
}

// As a pattern run does, the same file again into the buffers it filled; then SaveBmp and
// LoadBmp give the picture back while its padded rows still take the direct read.
void CheckReloadAndSave(px::PictureFiles& files, std::span<const uint8_t> input, Buffers& b) {
  px::Palette& palette = b.palette;
  px::Picture& picture = b.picture;
  px::fuzz::Capture(palette, picture, b.first);
  px::MemorySource again(input);
  files.LoadBmp(again, palette, picture);
  Check(files.TakePictureFileError() == PictureFileCode::kOk, "a reload loads");
  CheckUnchanged(px::test::ChangesSince(b.first, palette, picture),
                 "a reload gives the same picture");

  const auto bytes = px::BmpFileBytes(palette, picture);
  Check(bytes.has_value(), "a loaded picture can be saved");
  const std::size_t stored_bytes = (picture.width + 3u) / 4 * 4 * std::size_t{picture.height};
  if (stored_bytes > px::kMaxPicturePixels) return;
  px::fuzz::CheckSavedGivesBack(
      *bytes, palette, picture, b.palette_again, b.picture_again,
      [&files](px::ByteSource& source, px::Palette& p, px::Picture& q) {
        files.LoadBmp(source, p, q);
        return files.TakePictureFileError() == PictureFileCode::kOk;
      },
      "SaveBmp and LoadBmp give the picture back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::span<const uint8_t> input(data, size);
  // Exactly a screen, so that a byte moved past it is seen (a full-size buffer differs only in its
  // slack), and a small buffer.
  static const px::test::LoadState kScreen =
      px::fuzz::StartState(4 + 64000, kOldPalette, kOldPixel);
  static const px::test::LoadState kSmall = px::fuzz::StartState(4 + 1000, kOldPalette, kOldPixel);
  static Buffers screen(kScreen);
  static Buffers small(kSmall);
  px::PictureFiles files;

  const bool loaded = LoadAndCheck(files, input, screen);
  if (loaded) CheckReloadAndSave(files, input, screen);

  // The small buffer: the reader's only use of a buffer's size is to refuse a picture that does
  // not fit, so a picture it takes is the screen buffer's picture, and its reload and save would
  // repeat the screen buffer's. A cheap comparison checks that it is.
  if (!LoadAndCheck(files, input, small)) return 0;
  Check(loaded, "a picture a small buffer takes, a screen buffer takes too");
  const std::size_t count = std::size_t{small.picture.width} * small.picture.height;
  Check(small.palette == screen.palette && small.picture.width == screen.picture.width &&
            small.picture.height == screen.picture.height &&
            std::equal(small.picture.pixels.begin(),
                       small.picture.pixels.begin() + static_cast<std::ptrdiff_t>(count),
                       screen.picture.pixels.begin()),
        "a small buffer takes the picture a screen buffer takes");
  Check(px::fuzz::AllBytesAre(std::span(small.picture.pixels).subspan(count), kOldPixel),
        "a load changes nothing past the picture");
  return 0;
}
