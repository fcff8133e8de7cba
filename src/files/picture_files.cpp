#include "files/picture_files.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "files/byte_blocks.h"
#include "files/file_services.h"

namespace px {

namespace {

constexpr uint16_t kVgaWidth = 320;
constexpr uint16_t kVgaHeight = 200;
constexpr std::size_t kVgaPixelBytes = std::size_t{kVgaWidth} * kVgaHeight;

}  // namespace

std::string_view PictureFileErrorText(uint16_t code) {
  switch (code) {
    case kNeedVgaFile:
      return "Need .vga file";
    case kNeedBlkFile:
      return "Need .blk file";
    case kNeedBmpFile:
      return "Need .bmp file";
    case kNeedBmp8Bits:
      return "Need .bmp file with 8 bits per color";
    case kNeedBmpUncompressed:
      return "Need .bmp file with compression=0";
    default:
      return OpenErrorText(code);
  }
}

uint16_t PictureFiles::TakePictureFileError() {
  return std::exchange(m_code, 0);
}

// The readers share this start: open for reading, then the extension test on the whole name.
bool PictureFiles::OpenPictureFile(File& file, const std::string& name, std::string_view extension,
                                   uint16_t wrong_extension_code) {
  m_code = file.OpenRead(name);
  if (m_code != kErrorNone) return false;
  if (!NameHasExtension(name, extension)) {
    file.Close();
    m_code = wrong_extension_code;
    return false;
  }
  return true;
}

void PictureFiles::LoadVga(const std::string& name, Palette& palette, Picture& picture) {
  File file;
  if (!OpenPictureFile(file, name, ".vga", kNeedVgaFile)) return;
  if (picture.pixels.size() < kVgaPixelBytes) {
    file.Close();
    m_code = kUnreadablePicture;
    return;
  }
  // A short file is read as far as it goes; what it lacks keeps its previous content.
  ReadBlock(file, palette);
  ReadBlock(file, std::span(picture.pixels).first(kVgaPixelBytes));
  m_code = file.Close();
  picture.width = kVgaWidth;
  picture.height = kVgaHeight;
}

void PictureFiles::SaveVga(const std::string& name, const Palette& palette,
                           const Picture& picture) {
  File file;
  m_code = file.Create(name);
  if (m_code != kErrorNone) return;
  WriteBlock(file, palette);
  // The file always holds a whole screen; a buffer smaller than one is completed with zeros.
  const auto pixels = FrontOf(std::span(picture.pixels), kVgaPixelBytes);
  WriteBlock(file, pixels);
  if (pixels.size() < kVgaPixelBytes) {
    const std::vector<uint8_t> zeros(kVgaPixelBytes - pixels.size(), 0);
    WriteBlock(file, zeros);
  }
  m_code = file.Close();
}

void PictureFiles::LoadBlk(const std::string& name, Palette& palette, Picture& picture) {
  File file;
  if (!OpenPictureFile(file, name, ".blk", kNeedBlkFile)) return;
  const int64_t size = file.Size();
  if (size < 0) {
    m_code = file.Close();
    return;
  }
  // The record (header and pixels) is everything after the palette. Its size is checked against
  // the caller's buffer before a byte moves, so a refusal leaves palette and picture untouched.
  const std::size_t capacity = picture.pixels.size();
  const int64_t record_bytes = size > 768 ? size - 768 : 0;
  if (record_bytes > 0xFFFF ||
      static_cast<uint64_t>(record_bytes) > kPictureHeaderBytes + capacity) {
    file.Close();
    m_code = kUnreadablePicture;
    return;
  }

  Palette file_palette = palette;
  ReadBlock(file, file_palette);
  // A record shorter than the header replaces only the header bytes it holds.
  std::array<uint8_t, kPictureHeaderBytes> header{};
  ByteWriter(header).U16(0, picture.width);
  ByteWriter(header).U16(2, picture.height);
  const auto header_bytes =
      static_cast<std::size_t>(std::min<int64_t>(record_bytes, kPictureHeaderBytes));
  ReadBlock(file, std::span(header).first(header_bytes));
  ByteReader fields(header);
  const uint16_t width = fields.U16(0);
  const uint16_t height = fields.U16(2);
  // A header that claims more pixels than the buffer holds would make every later use of the
  // picture run past it.
  const std::size_t pixel_count = std::size_t{width} * height;
  if (file.Fault() != 0 ||
      (header_bytes > 0 && (pixel_count > capacity || pixel_count > kMaxPicturePixels))) {
    const uint16_t fault = file.Close();
    m_code = fault != 0 ? fault : kUnreadablePicture;
    return;
  }

  palette = file_palette;
  if (header_bytes > 0) {
    picture.width = width;
    picture.height = height;
    const std::size_t pixel_bytes = static_cast<std::size_t>(record_bytes) - header_bytes;
    ReadBlock(file, std::span(picture.pixels).first(pixel_bytes));
  }
  m_code = file.Close();
}

void PictureFiles::SaveBlk(const std::string& name, const Palette& palette,
                           const Picture& picture) {
  const std::size_t pixel_count = std::size_t{picture.width} * picture.height;
  // Refused before the create, so an existing file of that name is kept.
  if (pixel_count > picture.pixels.size()) {
    m_code = kUnwritablePicture;
    return;
  }
  File file;
  m_code = file.Create(name);
  if (m_code != kErrorNone) return;
  WriteBlock(file, palette);
  std::array<uint8_t, kPictureHeaderBytes> header{};
  ByteWriter(header).U16(0, picture.width);
  ByteWriter(header).U16(2, picture.height);
  WriteBlock(file, header);
  WriteBlock(file, std::span(picture.pixels).first(pixel_count));
  m_code = file.Close();
}

}  // namespace px
