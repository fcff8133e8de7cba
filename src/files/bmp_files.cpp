// Windows bitmaps: LoadBmp and SaveBmp of the picture-file layer.
//
// SaveBmp writes the 8-bit uncompressed form with the 40-byte information header. LoadBmp reads
// that form as it always did, and also the palette bitmaps other tools write by default: 1, 4
// and 8 bits per pixel, RLE8 and RLE4 compression, the OS/2 12-byte header, rows stored from the
// top. They all become 8-bit pictures with their palette.

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "files/bmp_rle.h"
#include "files/byte_blocks.h"
#include "files/file_services.h"
#include "files/picture_files.h"
#include "files/safe_save.h"
#include "files/scaled_sampling.h"

namespace px {

namespace {

constexpr std::size_t kBmpHeaderBytes = 54;
constexpr std::size_t kBmpColourTableBytes = 1024;
constexpr uint32_t kBmpPixelDataOffset = kBmpHeaderBytes + kBmpColourTableBytes;
constexpr uint32_t kBmpInfoHeaderBytes = 40;
// The OS/2 header: 16-bit width and height, planes and bits; 3-byte colour-table entries.
constexpr uint32_t kCoreHeaderBytes = 12;
constexpr std::size_t kCoreFileHeaderBytes = 14 + kCoreHeaderBytes;
// The file header and the information header's size field.
constexpr std::size_t kBmpPrefixBytes = 18;
constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;

using ColourTable = std::array<uint8_t, kBmpColourTableBytes>;

// What the headers say about how the pixels are stored.
struct BmpFormat {
  bool core = false;
  uint16_t bits = 0;
  uint32_t compression = 0;
  // The form the classic reader handled: 8 bits, uncompressed, a Windows header.
  bool Classic() const { return !core && bits == 8 && compression == kUncompressed; }
};

// How the pixel rows of one bitmap are read, worked out from the header before anything moves.
struct BmpLayout {
  int64_t width = 0;
  int64_t rows = 0;
  // A negative height in the header means the rows are stored from the top.
  bool top_down = false;
  int64_t table_offset = 0;
  int64_t data_offset = 0;
  // The bytes of the file from data_offset on.
  int64_t data_bytes = 0;
  int64_t row_length = 0;
  int64_t image_size = 0;
  bool scaled = false;
};

// The colour table follows the information header; the headers that current tools write (40,
// 52, 56, 108 and 124 bytes) are found by their size, any other size is taken as 40.
int64_t ColourTableOffset(uint32_t info_header_bytes) {
  switch (info_header_bytes) {
    case kCoreHeaderBytes:
      return kCoreFileHeaderBytes;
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

// The format of a bitmap, or the code that refuses it: more than 8 (or 2) bits per pixel first,
// then a compression that does not go with its bits.
PictureFileCode ReadFormat(ByteReader& fields, BmpFormat& format) {
  format.core = fields.U32(14) == kCoreHeaderBytes;
  format.bits = format.core ? fields.U16(24) : fields.U16(28);
  format.compression = format.core ? kUncompressed : fields.U32(30);
  if (format.bits != 1 && format.bits != 4 && format.bits != 8) {
    return PictureFileCode::kNeedBmp8Bits;
  }
  const bool fits = format.compression == kUncompressed ||
                    (format.compression == kRle8 && format.bits == 8) ||
                    (format.compression == kRle4 && format.bits == 4);
  return fits ? PictureFileCode::kOk : PictureFileCode::kNeedBmpUncompressed;
}

// The size and placement every bitmap shares; false for one that cannot be read safely: no
// pixels, sides beyond 16 bits, or pixel data that would start past the end of the file.
bool PlanSides(ByteReader& fields, const BmpFormat& format, int64_t file_size, BmpLayout& layout) {
  int64_t height = 0;
  if (format.core) {
    layout.width = fields.U16(18);
    height = fields.U16(20);
  } else {
    layout.width = fields.I32(18);
    height = fields.I32(22);
  }
  layout.top_down = height < 0;
  layout.rows = height < 0 ? -height : height;
  layout.table_offset = ColourTableOffset(fields.U32(14));
  layout.data_offset = fields.U32(10);
  layout.data_bytes = file_size - layout.data_offset;
  return fields.Ok() && layout.width >= 1 && layout.rows >= 1 && layout.width <= 0xFFFF &&
         layout.rows <= 0xFFFF && layout.data_offset <= file_size;
}

bool FitsBuffer(const BmpLayout& layout, std::size_t capacity) {
  if (layout.scaled) return capacity >= std::size_t{kScaledWidth} * kScaledHeight;
  return static_cast<uint64_t>(layout.width * layout.rows) <= capacity;
}

// The classic form: the stored row length, padding included, follows from the amount of pixel
// data in the file, and that amount also decides whether the bitmap is scaled.
std::optional<BmpLayout> PlanClassicRead(ByteReader& fields, const BmpFormat& format,
                                         int64_t file_size, std::size_t capacity) {
  BmpLayout layout;
  if (!PlanSides(fields, format, file_size, layout)) return std::nullopt;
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
  if (!FitsBuffer(layout, capacity)) return std::nullopt;
  return layout;
}

// The other forms store rows padded to whole 32-bit words, as every writer of them does; the
// pixel count alone decides whether the bitmap is scaled.
std::optional<BmpLayout> PlanExtendedRead(ByteReader& fields, const BmpFormat& format,
                                          int64_t file_size, std::size_t capacity) {
  BmpLayout layout;
  if (!PlanSides(fields, format, file_size, layout)) return std::nullopt;
  layout.row_length = (layout.width * format.bits + 31) / 32 * 4;
  layout.image_size = layout.width * layout.rows;
  layout.scaled = layout.image_size > static_cast<int64_t>(kMaxPicturePixels);
  if (!FitsBuffer(layout, capacity)) return std::nullopt;
  return layout;
}

// Pixel x of a stored row of 1 or 4 bits per pixel; the leftmost pixel is in the high bits.
// Unpacking is most of such a load's work, so the loops below choose the depth once per row, and
// these are inlined even where the sanitizers' checks would make a call of them look too costly.
[[gnu::always_inline]] inline uint8_t Pixel1(const uint8_t* row, std::size_t x) {
  return static_cast<uint8_t>((row[x / 8] >> (7 - x % 8)) & 1);
}

[[gnu::always_inline]] inline uint8_t Pixel4(const uint8_t* row, std::size_t x) {
  return static_cast<uint8_t>((x % 2 == 0) ? row[x / 2] >> 4 : row[x / 2] & 0x0F);
}

void UnpackRow(std::span<const uint8_t> row, int bits, std::span<uint8_t> out) {
  if (bits == 8) {
    std::copy_n(row.begin(), out.size(), out.begin());
    return;
  }
  uint8_t* pixels = out.data();
  if (bits == 4) {
    for (std::size_t x = 0; x < out.size(); ++x) pixels[x] = Pixel4(row.data(), x);
  } else {
    for (std::size_t x = 0; x < out.size(); ++x) pixels[x] = Pixel1(row.data(), x);
  }
}

// The picture row that stored row s becomes: the first stored row is the bottom one unless the
// bitmap is top-down.
std::size_t PictureRow(const BmpLayout& layout, int64_t stored_row) {
  return static_cast<std::size_t>(layout.top_down ? stored_row : layout.rows - 1 - stored_row);
}

ScaledSamples SampleGrid(const BmpLayout& layout) {
  return px::SampleGrid(layout.width, layout.rows);
}

// The output row of sample k: bottom-up bitmaps fill the picture from its last row.
uint8_t* ScaledOutputRow(const BmpLayout& layout, Picture& picture, int k) {
  return picture.pixels.data() +
         static_cast<std::size_t>(layout.top_down ? k : kScaledHeight - 1 - k) * kScaledWidth;
}

// Output row k takes the same stored row as output row k - 1 (a bitmap of fewer than 200 rows):
// it is a copy, and the stored row need not be read again.
bool SameRowAsBefore(const ScaledSamples& samples, int k) {
  return k > 0 && samples.stored_row[k] == samples.stored_row[k - 1];
}

void CopyPreviousOutputRow(const BmpLayout& layout, Picture& picture, int k) {
  std::copy_n(ScaledOutputRow(layout, picture, k - 1), kScaledWidth,
              ScaledOutputRow(layout, picture, k));
}

// One output row from a stored row of 8-bit pixels.
void SampleRow(const ScaledSamples& samples, const uint8_t* row, uint8_t* out) {
  const std::size_t* column = samples.column.data();
  for (uint8_t* const end = out + kScaledWidth; out != end; ++out, ++column) *out = row[*column];
}

// One output row from a stored row of 1 or 4 bits per pixel.
void SamplePackedRow(const ScaledSamples& samples, std::span<const uint8_t> row, int bits,
                     uint8_t* out) {
  const std::size_t* column = samples.column.data();
  if (bits == 4) {
    for (int x = 0; x < kScaledWidth; ++x) out[x] = Pixel4(row.data(), column[x]);
  } else {
    for (int x = 0; x < kScaledWidth; ++x) out[x] = Pixel1(row.data(), column[x]);
  }
}

// The stored rows of `data` (one after another, `row_length` bytes apart) into their picture
// rows; the last one it holds may be cut short.
void CopyStoredRows(std::span<const uint8_t> data, const BmpLayout& layout, Picture& picture) {
  const auto width = static_cast<std::size_t>(layout.width);
  const auto rows = static_cast<std::size_t>(layout.rows);
  const auto row_length = static_cast<std::size_t>(layout.row_length);
  for (std::size_t s = 0; s < rows && s * row_length < data.size(); ++s) {
    const std::size_t present = std::min(width, data.size() - s * row_length);
    std::memcpy(picture.pixels.data() + PictureRow(layout, static_cast<int64_t>(s)) * width,
                data.data() + s * row_length, present);
  }
}

// Bitmaps of at most 64000 pixels keep their size. The pixel data is read in one block (the
// stored rows take at most the image size, 64000 bytes) and each stored row goes to its picture
// row; a row the file holds only in part fills the front of its picture row, one it does not hold
// leaves the picture row as it was, as reading row by row would. (Reading the rows straight to
// their places with one readv is slower: the kernel's copy of many short pieces costs more than
// this copy.)
void ReadClassicDirectRows(ByteSource& source, const BmpLayout& layout, Picture& picture) {
  const auto width = static_cast<std::size_t>(layout.width);
  const auto rows = static_cast<std::size_t>(layout.rows);
  const auto row_length = static_cast<std::size_t>(layout.row_length);
  // Only the bytes the read fills are used, so the block need not be cleared first.
  const std::size_t block_bytes = (rows - 1) * row_length + width;
  const auto block = std::make_unique_for_overwrite<uint8_t[]>(block_bytes);
  source.Seek(layout.data_offset);
  const std::size_t got = ReadBlock(source, std::span(block.get(), block_bytes));
  CopyStoredRows(std::span<const uint8_t>(block.get(), got), layout, picture);
  picture.width = static_cast<uint16_t>(layout.width);
  picture.height = static_cast<uint16_t>(layout.rows);
}

// Larger bitmaps are sampled down to 320 x 200: only the 200 sampled rows are read, each into a
// row buffer as long as a stored row (at most the padded 16-bit width), so bitmaps wider than
// the classic 1702-byte buffer are read too. As in the classic reader, a row cut short by the end
// of the file keeps the buffer's bytes of the row sampled before it.
void ReadClassicScaledRows(ByteSource& source, const BmpLayout& layout, Picture& picture) {
  std::vector<uint8_t> row(static_cast<std::size_t>(layout.row_length), 0);
  const ScaledSamples samples = SampleGrid(layout);
  for (int k = 0; k < kScaledHeight; ++k) {
    if (SameRowAsBefore(samples, k)) {
      CopyPreviousOutputRow(layout, picture, k);
      continue;
    }
    source.Seek(layout.data_offset + samples.stored_row[k] * layout.row_length);
    ReadBlock(source, row);
    SampleRow(samples, row.data(), ScaledOutputRow(layout, picture, k));
    if (source.Fault() != 0) break;
  }
  picture.width = kScaledWidth;
  picture.height = kScaledHeight;
}

// The other forms start from a picture of colour 0, so that nothing of the buffer's previous
// picture shows where the file gives no pixels (a short file, rows an RLE move skips).
void ReadExtendedUncompressedRows(ByteSource& source, const BmpLayout& layout, int bits,
                                  Picture& picture) {
  const auto width = static_cast<std::size_t>(layout.width);
  const auto row_length = static_cast<std::size_t>(layout.row_length);
  source.Seek(layout.data_offset);
  if (!layout.scaled) {
    std::fill_n(picture.pixels.begin(), width * static_cast<std::size_t>(layout.rows), uint8_t{0});
    // The whole pixel data in one read: at most a few bytes a row more than the 64000 pixels.
    std::vector<uint8_t> data(row_length * static_cast<std::size_t>(layout.rows), 0);
    ReadBlock(source, data);
    for (int64_t s = 0; s < layout.rows; ++s) {
      UnpackRow(std::span(data).subspan(static_cast<std::size_t>(s) * row_length, row_length), bits,
                std::span(picture.pixels).subspan(PictureRow(layout, s) * width, width));
    }
    picture.width = static_cast<uint16_t>(layout.width);
    picture.height = static_cast<uint16_t>(layout.rows);
    return;
  }
  std::vector<uint8_t> row(row_length, 0);
  // Bytes past a short read are 0; only those an earlier read filled need clearing.
  std::size_t filled = 0;
  const ScaledSamples samples = SampleGrid(layout);
  for (int k = 0; k < kScaledHeight; ++k) {
    if (SameRowAsBefore(samples, k)) {
      CopyPreviousOutputRow(layout, picture, k);
      continue;
    }
    source.Seek(layout.data_offset + samples.stored_row[k] * layout.row_length);
    const std::size_t got = ReadBlock(source, row);
    if (got < filled) {
      std::fill(row.begin() + static_cast<std::ptrdiff_t>(got),
                row.begin() + static_cast<std::ptrdiff_t>(filled), uint8_t{0});
    }
    filled = got;
    uint8_t* out = ScaledOutputRow(layout, picture, k);
    if (bits == 8) {
      SampleRow(samples, row.data(), out);
    } else {
      SamplePackedRow(samples, row, bits, out);
    }
  }
  picture.width = kScaledWidth;
  picture.height = kScaledHeight;
}

// Decoded rows straight into their picture rows.
class DirectRowSink final : public BmpRowSink {
 public:
  DirectRowSink(const BmpLayout& layout, Picture& picture) : m_layout(layout), m_picture(picture) {}
  void Row(std::size_t stored_row, std::span<const uint8_t> pixels) override {
    std::copy(pixels.begin(), pixels.end(),
              m_picture.pixels.begin() +
                  static_cast<std::ptrdiff_t>(
                      PictureRow(m_layout, static_cast<int64_t>(stored_row)) * pixels.size()));
  }

 private:
  const BmpLayout& m_layout;
  Picture& m_picture;
};

// Decoded rows sampled into the 320 x 200 picture as they pass; rows nobody samples cost nothing.
class ScaledRowSink final : public BmpRowSink {
 public:
  ScaledRowSink(const BmpLayout& layout, Picture& picture)
      : m_layout(layout), m_picture(picture), m_samples(SampleGrid(layout)) {}
  void Row(std::size_t stored_row, std::span<const uint8_t> pixels) override {
    const auto row = static_cast<int64_t>(stored_row);
    // Samples of rows the data skipped stay 0.
    while (m_next < kScaledHeight && m_samples.stored_row[m_next] < row) ++m_next;
    for (; m_next < kScaledHeight && m_samples.stored_row[m_next] == row; ++m_next) {
      if (SameRowAsBefore(m_samples, m_next)) {
        CopyPreviousOutputRow(m_layout, m_picture, m_next);
      } else {
        SampleRow(m_samples, pixels.data(), ScaledOutputRow(m_layout, m_picture, m_next));
      }
    }
  }

 private:
  const BmpLayout& m_layout;
  Picture& m_picture;
  ScaledSamples m_samples;
  int m_next = 0;
};

void ReadRleRows(ByteSource& source, const BmpLayout& layout, int bits, Picture& picture) {
  const auto width = static_cast<std::size_t>(layout.width);
  const auto rows = static_cast<std::size_t>(layout.rows);
  source.Seek(layout.data_offset);
  if (!layout.scaled) {
    std::fill_n(picture.pixels.begin(), width * rows, uint8_t{0});
    DirectRowSink sink(layout, picture);
    DecodeBmpRle(source, static_cast<std::size_t>(layout.data_bytes), bits, width, rows, sink);
    picture.width = static_cast<uint16_t>(width);
    picture.height = static_cast<uint16_t>(rows);
    return;
  }
  std::fill_n(picture.pixels.begin(), std::size_t{kScaledWidth} * kScaledHeight, uint8_t{0});
  ScaledRowSink sink(layout, picture);
  DecodeBmpRle(source, static_cast<std::size_t>(layout.data_bytes), bits, width, rows, sink);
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

// The classic form always takes 256 four-byte entries. Only the first `table_bytes` bytes of the
// table came from the file: a value whose byte is missing keeps the caller's value exactly, even
// one above 63.
void PaletteFromColourTable(const ColourTable& table, std::size_t table_bytes, Palette& palette) {
  for (std::size_t i = 0; i < 256; ++i) {
    if (4 * i + 2 < table_bytes) palette[3 * i] = static_cast<uint8_t>(table[4 * i + 2] >> 2);
    if (4 * i + 1 < table_bytes) palette[3 * i + 1] = static_cast<uint8_t>(table[4 * i + 1] >> 2);
    if (4 * i < table_bytes) palette[3 * i + 2] = static_cast<uint8_t>(table[4 * i] >> 2);
  }
}

// Table entries of `entry_bytes` bytes (blue, green, red) as palette entries, the rest black.
Palette PaletteFromEntries(std::span<const uint8_t> table, std::size_t entry_bytes) {
  Palette palette{};
  for (std::size_t i = 0; i < table.size() / entry_bytes; ++i) {
    palette[3 * i] = static_cast<uint8_t>(table[entry_bytes * i + 2] >> 2);
    palette[3 * i + 1] = static_cast<uint8_t>(table[entry_bytes * i + 1] >> 2);
    palette[3 * i + 2] = static_cast<uint8_t>(table[entry_bytes * i] >> 2);
  }
  return palette;
}

// The other forms have a table of the colours they use: "colours used" entries, or one for every
// index their bits can hold, of 3 bytes (OS/2) or 4. Entries past it are black, so that no colour
// of the previous picture stays.
Palette ExtendedPalette(ByteSource& source, ByteReader& fields, const BmpFormat& format,
                        const BmpLayout& layout) {
  const uint32_t indices = 1u << format.bits;
  const uint32_t used = format.core ? 0 : fields.U32(46);
  const uint32_t entries = used >= 1 && used <= indices ? used : indices;
  const std::size_t entry_bytes = format.core ? 3 : 4;
  std::vector<uint8_t> table(entries * entry_bytes, 0);
  source.Seek(layout.table_offset);
  ReadBlock(source, table);
  return PaletteFromEntries(table, entry_bytes);
}

// BMP rows are stored bottom-up: picture row r goes to stored row height - 1 - r, each stored row
// `row_length` bytes apart.
void StoreRowsBottomUp(const uint8_t* pixels, std::size_t width, std::size_t height,
                       std::size_t row_length, uint8_t* stored) {
  if (width == 0) return;  // memcpy must not see the null pointer of an empty buffer
  for (std::size_t r = 0; r < height; ++r) {
    std::memcpy(stored + (height - 1 - r) * row_length, pixels + r * width, width);
  }
}

}  // namespace

void PictureFiles::LoadBmp(const std::string& name, Palette& palette, Picture& picture) {
  File file;
  if (!OpenPictureFile(file, name, ".bmp", PictureFileCode::kNeedBmpFile)) return;
  LoadBmp(file, palette, picture);
  FinishReading(file);
}

void PictureFiles::LoadBmp(ByteSource& source, Palette& palette, Picture& picture) {
  // The OS/2 header is shorter than the 54 bytes of the Windows one, so only what the header
  // size asks for must be there.
  std::array<uint8_t, kBmpHeaderBytes> header{};
  const std::size_t header_read = ReadBlock(source, header);
  ByteReader fields(header);
  const bool core = header_read >= kBmpPrefixBytes && fields.U32(14) == kCoreHeaderBytes;
  if (source.Fault() != 0 || header_read < (core ? kCoreFileHeaderBytes : kBmpHeaderBytes)) {
    m_code = source.Fault() != 0 ? FileCode<PictureFileCode>(source.Fault())
                                 : PictureFileCode::kReadFault;
    return;
  }
  BmpFormat format;
  m_code = ReadFormat(fields, format);
  if (m_code != PictureFileCode::kOk) return;
  const int64_t file_size = source.Size();
  if (file_size < 0) {
    m_code = FileCode<PictureFileCode>(source.Fault());
    return;
  }
  const std::optional<BmpLayout> layout =
      format.Classic() ? PlanClassicRead(fields, format, file_size, picture.pixels.size())
                       : PlanExtendedRead(fields, format, file_size, picture.pixels.size());
  if (!layout) {
    m_code = PictureFileCode::kUnreadablePicture;
    return;
  }

  if (!format.Classic()) {
    const Palette file_palette = ExtendedPalette(source, fields, format, *layout);
    if (format.compression == kUncompressed) {
      ReadExtendedUncompressedRows(source, *layout, format.bits, picture);
    } else {
      ReadRleRows(source, *layout, format.bits, picture);
    }
    palette = file_palette;
    m_code = FileCode<PictureFileCode>(source.Fault());
    return;
  }

  // A short colour table leaves the entries it lacks as the caller's palette had them.
  ColourTable table{};
  source.Seek(layout->table_offset);
  const std::size_t table_bytes = ReadBlock(source, table);
  if (source.Fault() != 0) {
    m_code = FileCode<PictureFileCode>(source.Fault());
    return;
  }
  if (layout->scaled) {
    ReadClassicScaledRows(source, *layout, picture);
  } else {
    ReadClassicDirectRows(source, *layout, picture);
  }
  PaletteFromColourTable(table, table_bytes, palette);
  m_code = FileCode<PictureFileCode>(source.Fault());
}

std::optional<std::vector<uint8_t>> BmpFileBytes(const Palette& palette, const Picture& picture) {
  const std::size_t width = picture.width;
  const std::size_t height = picture.height;
  if (width * height > picture.pixels.size()) return std::nullopt;
  // A bitmap has at least one pixel each way; the readers refuse one without.
  if (width == 0 || height == 0) return std::nullopt;

  // Stored rows are padded with zeros to a multiple of 4 bytes. The whole file is one buffer, so
  // a picture wider than the classic 1702-byte row buffer is written whole too.
  const std::size_t row_length = (width + 3) / 4 * 4;
  const auto image_size = static_cast<uint32_t>(row_length * height);
  std::vector<uint8_t> bytes(kBmpPixelDataOffset + std::size_t{image_size}, 0);
  ByteWriter fields{std::span(bytes).first(kBmpHeaderBytes)};
  bytes[0] = 'B';
  bytes[1] = 'M';
  fields.U32(2, kBmpPixelDataOffset + image_size);
  fields.U32(10, kBmpPixelDataOffset);
  fields.U32(14, kBmpInfoHeaderBytes);
  fields.U32(18, static_cast<uint32_t>(width));
  fields.U32(22, static_cast<uint32_t>(height));
  fields.U16(26, 1);
  fields.U16(28, 8);
  fields.U32(34, image_size);
  const ColourTable table = ColourTableFromPalette(palette);
  std::copy(table.begin(), table.end(), bytes.begin() + kBmpHeaderBytes);
  StoreRowsBottomUp(picture.pixels.data(), width, height, row_length,
                    bytes.data() + kBmpPixelDataOffset);
  return bytes;
}

void PictureFiles::SaveBmp(const std::string& name, const Palette& palette,
                           const Picture& picture) {
  const std::optional<std::vector<uint8_t>> bytes = BmpFileBytes(palette, picture);
  Saved(bytes ? std::optional(SaveFileSafely(name, *bytes)) : std::nullopt);
}

}  // namespace px
