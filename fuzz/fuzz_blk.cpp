// LoadBlk of arbitrary bytes from memory into buffers of several capacities, each exactly sized so
// that a byte moved past one is seen. A refusal leaves palette and picture as they were; a load
// gives the file's bytes as far as they go (palette, header, pixels) and the old bytes after,
// never more pixels than the buffer holds; a second load into the same buffers changes nothing;
// and SaveBlk's bytes read back to the same picture.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "files/byte_source.h"
#include "files/picture.h"
#include "files/picture_files.h"
#include "fuzz/fuzz_check.h"
#include "support/refused_load.h"

using px::fuzz::Check;
using px::fuzz::CheckUnchanged;

namespace {

// One start state's buffers, kept for the whole run (see Restore).
struct Buffers {
  explicit Buffers(const px::test::LoadState& start)
      : start(start),
        picture(px::fuzz::PictureOf(start)),
        picture_again(px::MakePicture(start.pixels.size() + 4)) {}
  const px::test::LoadState& start;
  px::Palette palette{};
  px::Picture picture;
  px::test::LoadState first;
  px::Palette palette_again{};
  px::Picture picture_again;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::span<const uint8_t> input(data, size);
  // No pixels, but a header whose bytes tell whether a short record kept them.
  static const px::test::LoadState kStarts[] = {
      px::fuzz::StartState(px::kFullPictureBytes, 0x3F, 0x5A, 0, 7),
      px::fuzz::StartState(4 + 64000, 0x3F, 0x5A, 0, 7),
      px::fuzz::StartState(4 + 1000, 0x3F, 0x5A, 0, 7),
      px::fuzz::StartState(4 + 30, 0x3F, 0x5A, 0, 7),
      px::fuzz::StartState(4, 0x3F, 0x5A, 0, 7),
  };
  static Buffers buffers[] = {Buffers(kStarts[0]), Buffers(kStarts[1]), Buffers(kStarts[2]),
                              Buffers(kStarts[3]), Buffers(kStarts[4])};
  px::PictureFiles files;
  for (Buffers& b : buffers) {
    const px::test::LoadState& before = b.start;
    const std::size_t record_bytes = before.pixels.size() + 4;
    px::Palette& palette = b.palette;
    px::Picture& picture = b.picture;
    px::fuzz::Restore(before, palette, picture);
    px::MemorySource source(input);
    files.LoadBlk(source, palette, picture);
    const px::PictureFileCode code = files.TakePictureFileError();
    Check(picture.pixels.size() == record_bytes - 4, "the buffer keeps its capacity");
    if (code != px::PictureFileCode::kOk) {
      Check(code == px::PictureFileCode::kUnreadablePicture, "a refusal is kUnreadablePicture");
      CheckUnchanged(px::test::ChangesSince(before, palette, picture),
                     "a refused load changes nothing");
      continue;
    }
    const std::size_t count = std::size_t{picture.width} * picture.height;
    Check(count <= picture.pixels.size() && count <= px::kMaxPicturePixels,
          "a picture fits its buffer");

    // The file is palette, then the picture record byte for byte.
    Check(px::fuzz::FrontThenAll(palette, input.first(std::min<std::size_t>(size, 768)), 0x3F),
          "the palette is the file's first bytes");
    std::array<uint8_t, 4> header = {0, 0, 7, 0};
    for (std::size_t i = 0; i < 4 && 768 + i < size; ++i) header[i] = data[768 + i];
    Check(picture.width == (header[0] | header[1] << 8) &&
              picture.height == (header[2] | header[3] << 8),
          "the header is the record's first four bytes");
    const std::size_t pixel_bytes = size > 772 ? size - 772 : 0;
    Check(px::fuzz::FrontThenAll(picture.pixels, input.last(pixel_bytes), 0x5A),
          "the pixels are the rest of the record, the buffer's old bytes after it");

    px::fuzz::Capture(palette, picture, b.first);
    px::MemorySource again(input);
    files.LoadBlk(again, palette, picture);
    Check(files.TakePictureFileError() == px::PictureFileCode::kOk, "a reload loads");
    CheckUnchanged(px::test::ChangesSince(b.first, palette, picture),
                   "a reload gives the same picture");

    const auto bytes = px::BlkFileBytes(palette, picture);
    Check(bytes.has_value(), "a loaded picture can be saved");
    px::fuzz::CheckSavedGivesBack(
        *bytes, palette, picture, b.palette_again, b.picture_again,
        [&files](px::ByteSource& source, px::Palette& p, px::Picture& q) {
          files.LoadBlk(source, p, q);
          return files.TakePictureFileError() == px::PictureFileCode::kOk;
        },
        "SaveBlk and LoadBlk give the picture back");
  }
  return 0;
}
