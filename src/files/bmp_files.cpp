// Windows bitmaps, 8 bits per pixel, uncompressed: LoadBmp and SaveBmp of the picture-file layer.

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "files/byte_blocks.h"
#include "files/file_services.h"
#include "files/picture_files.h"

namespace px {

namespace {

constexpr std::size_t kBmpHeaderBytes = 54;
constexpr std::size_t kBmpColourTableBytes = 1024;
constexpr uint32_t kBmpPixelDataOffset = kBmpHeaderBytes + kBmpColourTableBytes;
constexpr uint32_t kBmpInfoHeaderBytes = 40;
constexpr uint16_t kScaledWidth = 320;
constexpr uint16_t kScaledHeight = 200;

using ColourTable = std::array<uint8_t, kBmpColourTableBytes>;

// How the pixel rows of one bitmap are read, worked out from the header before anything moves.
struct BmpLayout {
  int64_t width = 0;
  int64_t rows = 0;
  // A negative height in the header means the rows are stored from the top.
  bool top_down = false;
  int64_t table_offset = 0;
  int64_t data_offset = 0;
  int64_t row_length = 0;
  int64_t image_size = 0;
  bool scaled = false;
};

// The colour table follows the information header; the headers that current tools write (40,
// 52, 56, 108 and 124 bytes) are found by their size, any other size is taken as 40.
int64_t ColourTableOffset(uint32_t info_header_bytes) {
  switch (info_header_bytes) {
    case 40:
    case 52:
    case 56:
    case 108:
    case 124:
      return 14 + int64_t{info_header_bytes};
    default:
      return kBmpHeaderBytes;
  }
}

// Returns no layout for a bitmap that cannot be read into `capacity` pixel bytes safely.
std::optional<BmpLayout> PlanBmpRead(ByteReader& fields, int64_t file_size, std::size_t capacity) {
  BmpLayout layout;
  const int32_t height = fields.I32(22);
  layout.width = fields.I32(18);
  layout.top_down = height < 0;
  layout.rows = height < 0 ? -int64_t{height} : int64_t{height};
  layout.table_offset = ColourTableOffset(fields.U32(14));
  layout.data_offset = fields.U32(10);
  if (!fields.Ok() || layout.width < 1 || layout.rows < 1 || layout.width > 0xFFFF ||
      layout.rows > 0xFFFF) {
    return std::nullopt;
  }

  // The stored row length, padding included, follows from the amount of pixel data in the file.
  // Data beyond whole padded rows (a colour profile, say) is not pixel data and is ignored.
  const int64_t padded_width = (layout.width + 3) / 4 * 4;
  const int64_t data_size = file_size - layout.data_offset;
  layout.image_size = layout.width * layout.rows;
  layout.row_length = layout.width;
  if (data_size > layout.image_size) {
    layout.image_size = data_size;
    layout.row_length = data_size / layout.rows;
    if (data_size > layout.rows * padded_width) {
      layout.row_length = padded_width;
      layout.image_size = layout.rows * padded_width;
    }
  }
  layout.scaled = layout.image_size > static_cast<int64_t>(kMaxPicturePixels);

  if (layout.scaled) {
    if (capacity < std::size_t{kScaledWidth} * kScaledHeight) return std::nullopt;
  } else if (static_cast<uint64_t>(layout.width * layout.rows) > capacity) {
    return std::nullopt;
  }
  return layout;
}

// Bitmaps of at most 64000 pixels keep their size: each stored row is read straight into its
// picture row, the first stored row being the bottom one unless the bitmap is top-down.
void ReadDirectRows(File& file, const BmpLayout& layout, Picture& picture) {
  const auto width = static_cast<std::size_t>(layout.width);
  uint16_t budget = static_cast<uint16_t>(layout.image_size);
  int64_t position = layout.data_offset;
  int64_t r = layout.rows - 1;
  file.Seek(position);
  do {
    const int64_t row = layout.top_down ? layout.rows - 1 - r : r;
    ReadBlock(file,
              std::span(picture.pixels).subspan(static_cast<std::size_t>(row) * width, width));
    position += layout.row_length;
    if (layout.row_length != layout.width) file.Seek(position);
    budget = static_cast<uint16_t>(budget - layout.row_length);
    --r;
  } while (r >= 0 && budget != 0 && file.Fault() == 0);
  picture.width = static_cast<uint16_t>(layout.width);
  picture.height = static_cast<uint16_t>(layout.rows);
}

// Larger bitmaps are sampled down to 320 x 200, nearest pixel: only the 200 sampled rows are
// read, each into a row buffer as long as a stored row (at most the padded 16-bit width), so
// bitmaps wider than the classic 1702-byte buffer are read too.
void ReadScaledRows(File& file, const BmpLayout& layout, Picture& picture) {
  std::vector<uint8_t> row(static_cast<std::size_t>(layout.row_length), 0);
  const double x_step = static_cast<double>(layout.width) / kScaledWidth;
  const double y_step = static_cast<double>(layout.rows) / kScaledHeight;
  double source_row = 0.0;
  for (int k = 0; k < kScaledHeight; ++k) {
    const int y = layout.top_down ? k : kScaledHeight - 1 - k;
    file.Seek(layout.data_offset + static_cast<int64_t>(source_row) * layout.row_length);
    ReadBlock(file, row);
    uint8_t* out = picture.pixels.data() + std::size_t(y) * kScaledWidth;
    for (int x = 0; x < kScaledWidth; ++x) out[x] = row[static_cast<std::size_t>(x * x_step)];
    // Accumulated, not recomputed, so the rows sampled are those of the classic reader.
    source_row += y_step;
    if (file.Fault() != 0) break;
  }
  picture.width = kScaledWidth;
  picture.height = kScaledHeight;
}

// Palette entries (red, green, blue in 6-bit units) become table entries (blue, green, red, 0)
// in 8-bit units.
ColourTable ColourTableFromPalette(const Palette& palette) {
  ColourTable table{};
  for (std::size_t i = 0; i < 256; ++i) {
    table[4 * i] = static_cast<uint8_t>(palette[3 * i + 2] * 4);
    table[4 * i + 1] = static_cast<uint8_t>(palette[3 * i + 1] * 4);
    table[4 * i + 2] = static_cast<uint8_t>(palette[3 * i] * 4);
    table[4 * i + 3] = 0;
  }
  return table;
}

// Only the first `table_bytes` bytes of the table came from the file: a value whose byte is
// missing keeps the caller's value exactly, even one above 63.
void PaletteFromColourTable(const ColourTable& table, std::size_t table_bytes, Palette& palette) {
  for (std::size_t i = 0; i < 256; ++i) {
    if (4 * i + 2 < table_bytes) palette[3 * i] = static_cast<uint8_t>(table[4 * i + 2] >> 2);
    if (4 * i + 1 < table_bytes) palette[3 * i + 1] = static_cast<uint8_t>(table[4 * i + 1] >> 2);
    if (4 * i < table_bytes) palette[3 * i + 2] = static_cast<uint8_t>(table[4 * i] >> 2);
  }
}

}  // namespace

void PictureFiles::LoadBmp(const std::string& name, Palette& palette, Picture& picture) {
  File file;
  if (!OpenPictureFile(file, name, ".bmp", kNeedBmpFile)) return;
  std::array<uint8_t, kBmpHeaderBytes> header{};
  if (ReadBlock(file, header) < header.size()) {
    const uint16_t fault = file.Close();
    m_code = fault != 0 ? fault : kErrorReadFault;
    return;
  }
  ByteReader fields(header);
  if (fields.U16(28) != 8) {
    file.Close();
    m_code = kNeedBmp8Bits;
    return;
  }
  if (fields.U32(30) != 0) {
    file.Close();
    m_code = kNeedBmpUncompressed;
    return;
  }
  const int64_t file_size = file.Size();
  const std::optional<BmpLayout> layout =
      file_size < 0 ? std::nullopt : PlanBmpRead(fields, file_size, picture.pixels.size());
  if (!layout) {
    const uint16_t fault = file.Close();
    m_code = fault != 0 ? fault : kUnreadablePicture;
    return;
  }

  // A short colour table leaves the entries it lacks as the caller's palette had them.
  ColourTable table{};
  file.Seek(layout->table_offset);
  const std::size_t table_bytes = ReadBlock(file, table);
  if (file.Fault() != 0) {
    m_code = file.Close();
    return;
  }
  if (layout->scaled) {
    ReadScaledRows(file, *layout, picture);
  } else {
    ReadDirectRows(file, *layout, picture);
  }
  m_code = file.Close();
  PaletteFromColourTable(table, table_bytes, palette);
}

void PictureFiles::SaveBmp(const std::string& name, const Palette& palette,
                           const Picture& picture) {
  const std::size_t width = picture.width;
  const std::size_t height = picture.height;
  // Refused before the create, so an existing file of that name is kept.
  if (width * height > picture.pixels.size()) {
    m_code = kUnwritablePicture;
    return;
  }
  File file;
  m_code = file.Create(name);
  if (m_code != kErrorNone) return;

  // Stored rows are padded with zeros to a multiple of 4 bytes.
  const std::size_t row_length = (width + 3) / 4 * 4;
  const auto image_size = static_cast<uint32_t>(row_length * height);
  std::array<uint8_t, kBmpHeaderBytes> header{};
  ByteWriter fields(header);
  header[0] = 'B';
  header[1] = 'M';
  fields.U32(2, kBmpPixelDataOffset + image_size);
  fields.U32(10, kBmpPixelDataOffset);
  fields.U32(14, kBmpInfoHeaderBytes);
  fields.U32(18, static_cast<uint32_t>(width));
  fields.U32(22, static_cast<uint32_t>(height));
  fields.U16(26, 1);
  fields.U16(28, 8);
  fields.U32(34, image_size);
  WriteBlock(file, header);
  WriteBlock(file, ColourTableFromPalette(palette));

  // BMP rows are stored bottom-up. The row buffer grows with the picture, so a picture wider
  // than the classic 1702-byte buffer is written whole.
  std::vector<uint8_t> row_buffer(row_length, 0);
  for (std::size_t r = height; r-- > 0;) {
    std::copy_n(picture.pixels.begin() + static_cast<std::ptrdiff_t>(r * width), width,
                row_buffer.begin());
    WriteBlock(file, row_buffer);
    if (file.Fault() != 0) break;
  }
  m_code = file.Close();
}

}  // namespace px
