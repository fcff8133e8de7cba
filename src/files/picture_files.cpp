#include "files/picture_files.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <span>
#include <utility>
#include <vector>

#include "files/byte_blocks.h"
#include "files/file_services.h"
#include "files/safe_save.h"

namespace px {

namespace {

constexpr uint16_t kVgaWidth = 320;
constexpr uint16_t kVgaHeight = 200;
constexpr std::size_t kVgaPixelBytes = std::size_t{kVgaWidth} * kVgaHeight;

// The picture layer's own codes; the failed opens read as OpenErrorText says.
constexpr CodeText<PictureFileCode> kPictureFileTexts[] = {
    {PictureFileCode::kNeedVgaFile, "Need .vga file"},
    {PictureFileCode::kNeedBlkFile, "Need .blk file"},
    {PictureFileCode::kNeedBmpFile, "Need .bmp file"},
    {PictureFileCode::kNeedBmp8Bits, "Need .bmp file with 8 bits per color"},
    {PictureFileCode::kNeedBmpUncompressed, "Need .bmp file with compression=0"},
    {PictureFileCode::kNeedPngFile, "Need .png file"},
    {PictureFileCode::kNeedPngPalette, "Need .png file with palette or grey"},
    {PictureFileCode::kNoPngSupport, "No PNG support in this build"},
};

// The picture's pixel count, or no value when it claims more than its buffer holds.
std::optional<std::size_t> WritablePixels(const Picture& picture) {
  const std::size_t count = std::size_t{picture.width} * picture.height;
  if (count > picture.pixels.size()) return std::nullopt;
  return count;
}

using FilePieces = std::span<const std::span<const uint8_t>>;

// The pieces of a file laid end to end in one block, for the callers that want the bytes. The
// savers write the same pieces from where they are, so a conversion copies no picture into a
// file buffer.
std::vector<uint8_t> Joined(FilePieces pieces) {
  std::size_t total = 0;
  for (const std::span<const uint8_t> piece : pieces) total += piece.size();
  std::vector<uint8_t> bytes;
  bytes.reserve(total);
  for (const std::span<const uint8_t> piece : pieces) {
    bytes.insert(bytes.end(), piece.begin(), piece.end());
  }
  return bytes;
}

// Calls `use` with the pieces of the VGA file of the picture, laid end to end: the palette, the
// picture's own pixels, then zeros to a whole screen, never what the buffer holds past the
// picture (a previous, larger picture's pixels). No value, and no call, when the picture claims
// more pixels than its buffer holds.
template <typename Use>
auto WithVgaPieces(const Palette& palette, const Picture& picture, Use use)
    -> std::optional<decltype(use(FilePieces{}))> {
  const std::optional<std::size_t> count = WritablePixels(picture);
  if (!count) return std::nullopt;
  const std::size_t shown = std::min(*count, kVgaPixelBytes);
  const std::vector<uint8_t> zeros(kVgaPixelBytes - shown, 0);
  const std::span<const uint8_t> pieces[] = {palette, std::span(picture.pixels).first(shown),
                                             zeros};
  return use(FilePieces(pieces));
}

// The same for the BLK file: the palette, the record's width and height, the picture's pixels.
template <typename Use>
auto WithBlkPieces(const Palette& palette, const Picture& picture, Use use)
    -> std::optional<decltype(use(FilePieces{}))> {
  const std::optional<std::size_t> count = WritablePixels(picture);
  if (!count) return std::nullopt;
  std::array<uint8_t, kPictureHeaderBytes> header{};
  ByteWriter fields(header);
  fields.U16(0, picture.width);
  fields.U16(2, picture.height);
  const std::span<const uint8_t> pieces[] = {palette, header,
                                             std::span(picture.pixels).first(*count)};
  return use(FilePieces(pieces));
}

}  // namespace

std::string_view PictureFileErrorText(PictureFileCode code) {
  return LayerErrorText(kPictureFileTexts, code);
}

std::ostream& operator<<(std::ostream& out, PictureFileCode code) {
  return out << static_cast<unsigned>(code);
}

PictureFileCode PictureFiles::TakePictureFileError() {
  return std::exchange(m_code, PictureFileCode::kOk);
}

// The readers share this start: open for reading, then the extension test on the whole name.
bool PictureFiles::OpenPictureFile(File& file, const std::string& name, std::string_view extension,
                                   PictureFileCode wrong_extension_code) {
  m_code = FileCode<PictureFileCode>(file.OpenRead(name));
  if (m_code != PictureFileCode::kOk) return false;
  if (!NameHasExtension(name, extension)) {
    file.Close();
    m_code = wrong_extension_code;
    return false;
  }
  return true;
}

void PictureFiles::FinishReading(File& file) {
  const uint16_t fault = file.Close();
  if (m_code == PictureFileCode::kOk) m_code = FileCode<PictureFileCode>(fault);
}

void PictureFiles::Saved(std::optional<uint16_t> save_code) {
  // No save was made when the picture could not be written whole: refused before the target is
  // touched, so an existing file of that name is kept.
  m_code = save_code ? FileCode<PictureFileCode>(*save_code) : PictureFileCode::kUnwritablePicture;
}

void PictureFiles::LoadVga(const std::string& name, Palette& palette, Picture& picture) {
  File file;
  if (!OpenPictureFile(file, name, ".vga", PictureFileCode::kNeedVgaFile)) return;
  LoadVga(file, palette, picture);
  FinishReading(file);
}

void PictureFiles::LoadVga(ByteSource& source, Palette& palette, Picture& picture) {
  if (picture.pixels.size() < kVgaPixelBytes) {
    m_code = PictureFileCode::kUnreadablePicture;
    return;
  }
  // A short file is read as far as it goes; what it lacks keeps its previous content. The read
  // goes into copies, so that one failing halfway leaves palette and picture as they were.
  Palette read_palette = palette;
  std::vector<uint8_t> read_pixels(picture.pixels.begin(),
                                   picture.pixels.begin() + std::ptrdiff_t{kVgaPixelBytes});
  ReadBlock(source, read_palette);
  ReadBlock(source, std::span(read_pixels));
  m_code = FileCode<PictureFileCode>(source.Fault());
  if (m_code != PictureFileCode::kOk) return;
  palette = read_palette;
  std::copy(read_pixels.begin(), read_pixels.end(), picture.pixels.begin());
  picture.width = kVgaWidth;
  picture.height = kVgaHeight;
}

std::optional<std::vector<uint8_t>> VgaFileBytes(const Palette& palette, const Picture& picture) {
  return WithVgaPieces(palette, picture, Joined);
}

void PictureFiles::SaveVga(const std::string& name, const Palette& palette,
                           const Picture& picture) {
  Saved(WithVgaPieces(palette, picture,
                      [&name](FilePieces pieces) { return SaveFileSafely(name, pieces); }));
}

void PictureFiles::LoadBlk(const std::string& name, Palette& palette, Picture& picture) {
  File file;
  if (!OpenPictureFile(file, name, ".blk", PictureFileCode::kNeedBlkFile)) return;
  LoadBlk(file, palette, picture);
  FinishReading(file);
}

void PictureFiles::LoadBlk(ByteSource& source, Palette& palette, Picture& picture) {
  const int64_t size = source.Size();
  if (size < 0) {
    m_code = FileCode<PictureFileCode>(source.Fault());
    return;
  }
  // The record (header and pixels) is everything after the palette. Its size is checked against
  // the caller's buffer before a byte moves, so a refusal leaves palette and picture untouched.
  const std::size_t capacity = picture.pixels.size();
  const int64_t record_bytes = size > 768 ? size - 768 : 0;
  if (record_bytes > 0xFFFF ||
      static_cast<uint64_t>(record_bytes) > kPictureHeaderBytes + capacity) {
    m_code = PictureFileCode::kUnreadablePicture;
    return;
  }

  Palette file_palette = palette;
  ReadBlock(source, file_palette);
  // A record shorter than the header replaces only the header bytes it holds.
  std::array<uint8_t, kPictureHeaderBytes> header{};
  ByteWriter(header).U16(0, picture.width);
  ByteWriter(header).U16(2, picture.height);
  const auto header_bytes =
      static_cast<std::size_t>(std::min<int64_t>(record_bytes, kPictureHeaderBytes));
  ReadBlock(source, std::span(header).first(header_bytes));
  ByteReader fields(header);
  const uint16_t width = fields.U16(0);
  const uint16_t height = fields.U16(2);
  // A header that claims more pixels than the buffer holds would make every later use of the
  // picture run past it.
  const std::size_t pixel_count = std::size_t{width} * height;
  if (source.Fault() != 0) {
    m_code = FileCode<PictureFileCode>(source.Fault());
    return;
  }
  if (header_bytes > 0 && (pixel_count > capacity || pixel_count > kMaxPicturePixels)) {
    m_code = PictureFileCode::kUnreadablePicture;
    return;
  }

  palette = file_palette;
  if (header_bytes > 0) {
    picture.width = width;
    picture.height = height;
    const std::size_t pixel_bytes = static_cast<std::size_t>(record_bytes) - header_bytes;
    ReadBlock(source, std::span(picture.pixels).first(pixel_bytes));
  }
  m_code = FileCode<PictureFileCode>(source.Fault());
}

std::optional<std::vector<uint8_t>> BlkFileBytes(const Palette& palette, const Picture& picture) {
  return WithBlkPieces(palette, picture, Joined);
}

void PictureFiles::SaveBlk(const std::string& name, const Palette& palette,
                           const Picture& picture) {
  Saved(WithBlkPieces(palette, picture,
                      [&name](FilePieces pieces) { return SaveFileSafely(name, pieces); }));
}

}  // namespace px
