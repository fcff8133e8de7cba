// LoadPng of the picture-file layer: palette PNGs of 1, 2, 4 and 8 bits a pixel and grey PNGs of
// as many bits become a picture with its palette; larger ones are sampled down to 320 x 200 by
// the rule of large bitmaps.
//
// libpng reports a damaged file by jumping out of its calls (longjmp). Everything the decoding
// touches therefore lives in one PngRead record outside the function that sets the jump, and no
// frame that a jump can skip holds an object with a destructor. The picture is decoded into
// buffers of its own and given to the caller only when the whole file was read, so a refusal or
// a fault changes nothing.

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "files/byte_source.h"
#include "files/file_services.h"
#include "files/picture_files.h"
#include "files/scaled_sampling.h"

namespace px {

namespace {

// Limits against files made to exhaust the machine (decompression bombs). The sides are those a
// picture record could ever take; the pixel count bounds the time a huge, well-compressed file
// takes to decode (a 16384 x 16384 picture decodes in well under a second).
constexpr png_uint_32 kMaxPngSide = 0xFFFF;
constexpr uint64_t kMaxPngPixels = uint64_t{1} << 28;
// Ancillary chunks are not used: few of them are kept, and none may decompress to much.
constexpr png_uint_32 kMaxCachedChunks = 64;
constexpr png_alloc_size_t kMaxChunkBytes = png_alloc_size_t{1} << 20;
// All that libpng may hold at once (its structures, zlib's window, two rows of at most 64 KB).
constexpr std::size_t kMemoryBudget = std::size_t{8} << 20;
constexpr std::size_t kInputBufferBytes = 64 * 1024;

// libpng's allocations, counted against kMemoryBudget; each block starts with its size.
struct MemoryBudget {
  std::size_t used = 0;
};
constexpr std::size_t kBlockHeader = alignof(std::max_align_t);

png_voidp BudgetMalloc(png_structp png, png_alloc_size_t size) {
  auto* budget = static_cast<MemoryBudget*>(png_get_mem_ptr(png));
  if (size > kMemoryBudget - budget->used) return nullptr;  // libpng turns this into an error
  auto* block = static_cast<unsigned char*>(std::malloc(kBlockHeader + size));
  if (block == nullptr) return nullptr;
  std::memcpy(block, &size, sizeof size);
  budget->used += size;
  return block + kBlockHeader;
}

void BudgetFree(png_structp png, png_voidp pointer) {
  if (pointer == nullptr) return;
  auto* budget = static_cast<MemoryBudget*>(png_get_mem_ptr(png));
  unsigned char* block = static_cast<unsigned char*>(pointer) - kBlockHeader;
  png_alloc_size_t size = 0;
  std::memcpy(&size, block, sizeof size);
  budget->used -= size;
  std::free(block);
}

// Everything one load works with.
struct PngRead {
  explicit PngRead(ByteSource& from, std::size_t buffer_capacity)
      : source(from), capacity(buffer_capacity), input(kInputBufferBytes) {}

  ByteSource& source;
  std::size_t capacity;
  // The file is read in large blocks, not in the small pieces libpng asks for.
  std::vector<uint8_t> input;
  std::size_t input_at = 0;
  std::size_t input_end = 0;
  MemoryBudget budget;
  png_structp png = nullptr;
  png_infop info = nullptr;

  png_uint_32 width = 0;
  png_uint_32 height = 0;
  bool scaled = false;
  ScaledSamples samples;
  // The picture as read (its own size, or 320 x 200 when scaled) and its palette.
  std::vector<uint8_t> pixels;
  Palette palette{};
  std::vector<uint8_t> row;
};

[[noreturn]] void ErrorFn(png_structp png, png_const_charp /*message*/) {
  png_longjmp(png, 1);
}

// Warnings (an unknown sRGB profile, a damaged ancillary chunk that is skipped) are not the
// user's concern: the picture is read all the same.
void WarningFn(png_structp /*png*/, png_const_charp /*message*/) {}

void ReadFn(png_structp png, png_bytep data, std::size_t length) {
  auto& r = *static_cast<PngRead*>(png_get_io_ptr(png));
  while (length > 0) {
    if (r.input_at == r.input_end) {
      r.input_at = 0;
      r.input_end = r.source.Read(r.input.data(), r.input.size());
      if (r.input_end == 0 || r.source.Fault() != 0) png_error(png, "the file ends early");
    }
    const std::size_t count = std::min(length, r.input_end - r.input_at);
    std::memcpy(data, r.input.data() + r.input_at, count);
    r.input_at += count;
    data += count;
    length -= count;
  }
}

// The palette of the file: PLTE values in 6-bit units, entries past it black; a grey PNG's
// levels spread evenly from black to white, as PNG defines them.
void ReadPalette(PngRead& r, int colour_type, int bit_depth) {
  r.palette.fill(0);
  if (colour_type == PNG_COLOR_TYPE_PALETTE) {
    png_colorp entries = nullptr;
    int count = 0;
    if (png_get_PLTE(r.png, r.info, &entries, &count) == 0) png_error(r.png, "no palette");
    for (int i = 0; i < count && i < 256; ++i) {
      const auto at = static_cast<std::size_t>(i) * 3;
      r.palette[at] = static_cast<uint8_t>(entries[i].red >> 2);
      r.palette[at + 1] = static_cast<uint8_t>(entries[i].green >> 2);
      r.palette[at + 2] = static_cast<uint8_t>(entries[i].blue >> 2);
    }
    return;
  }
  const int levels = 1 << bit_depth;
  for (int i = 0; i < levels; ++i) {
    const auto grey = static_cast<uint8_t>(i * 255 / (levels - 1) >> 2);
    const auto at = static_cast<std::size_t>(i) * 3;
    r.palette[at] = r.palette[at + 1] = r.palette[at + 2] = grey;
  }
}

// One decoded row: `count` pixels of image row y, at columns x0, x0 + 2^shift, ... (an
// interlaced pass holds every 2^shift-th pixel; a plain row is x0 0, shift 0).
void PlaceRow(PngRead& r, png_uint_32 y, png_uint_32 x0, int shift, png_uint_32 count) {
  const uint8_t* in = r.row.data();
  if (!r.scaled) {
    uint8_t* out = r.pixels.data() + std::size_t{y} * r.width;
    if (shift == 0) {
      std::memcpy(out, in, count);
    } else {
      for (png_uint_32 j = 0; j < count; ++j) out[x0 + (j << shift)] = in[j];
    }
    return;
  }
  const auto* first =
      std::lower_bound(r.samples.stored_row.begin(), r.samples.stored_row.end(), int64_t{y});
  if (first == r.samples.stored_row.end() || *first != y) return;
  const auto k = static_cast<std::size_t>(first - r.samples.stored_row.begin());
  uint8_t* out = r.pixels.data() + k * kScaledWidth;
  const std::size_t step_mask = (std::size_t{1} << shift) - 1;
  for (std::size_t c = 0; c < kScaledWidth; ++c) {
    const std::size_t x = r.samples.column[c];
    if (x >= x0 && ((x - x0) & step_mask) == 0) out[c] = in[(x - x0) >> shift];
  }
  // Output rows that sample the same image row (a picture of fewer than 200 rows) copy it; each
  // pass refreshes them.
  for (std::size_t next = k + 1; next < kScaledHeight && r.samples.stored_row[next] == y; ++next) {
    std::memcpy(r.pixels.data() + next * kScaledWidth, out, kScaledWidth);
  }
}

// Reads the whole file into r. Returns kOk, or the code of a refusal; a jump from libpng (a
// damaged file, a limit reached) returns kUnreadablePicture.
PictureFileCode Decode(PngRead& r) {
  if (setjmp(png_jmpbuf(r.png)) != 0) return PictureFileCode::kUnreadablePicture;
  png_read_info(r.png, r.info);
  r.width = png_get_image_width(r.png, r.info);
  r.height = png_get_image_height(r.png, r.info);
  const int colour_type = png_get_color_type(r.png, r.info);
  const int bit_depth = png_get_bit_depth(r.png, r.info);
  const bool interlaced = png_get_interlace_type(r.png, r.info) == PNG_INTERLACE_ADAM7;
  if ((colour_type != PNG_COLOR_TYPE_PALETTE && colour_type != PNG_COLOR_TYPE_GRAY) ||
      bit_depth > 8) {
    return PictureFileCode::kNeedPngPalette;
  }
  const uint64_t pixel_count = uint64_t{r.width} * r.height;
  if (pixel_count > kMaxPngPixels) return PictureFileCode::kUnreadablePicture;
  r.scaled = pixel_count > kMaxPicturePixels;
  const std::size_t picture_pixels =
      r.scaled ? std::size_t{kScaledWidth} * kScaledHeight : static_cast<std::size_t>(pixel_count);
  if (picture_pixels > r.capacity) return PictureFileCode::kUnreadablePicture;
  ReadPalette(r, colour_type, bit_depth);

  // One byte a pixel, the index or grey level as it stands; no other transformation, so gamma
  // and colour profiles leave the indices alone.
  if (bit_depth < 8) png_set_packing(r.png);
  png_read_update_info(r.png, r.info);
  r.row.assign(png_get_rowbytes(r.png, r.info), 0);
  r.pixels.assign(picture_pixels, 0);
  if (r.scaled) r.samples = SampleGrid(r.width, r.height);

  // An interlaced file is read pass by pass, each pass's rows as they are stored, so that no
  // more than one row is held even for a large picture.
  const int passes = interlaced ? PNG_INTERLACE_ADAM7_PASSES : 1;
  for (int pass = 0; pass < passes; ++pass) {
    const png_uint_32 columns = interlaced ? PNG_PASS_COLS(r.width, pass) : r.width;
    const png_uint_32 rows = interlaced ? PNG_PASS_ROWS(r.height, pass) : r.height;
    if (columns == 0 || rows == 0) continue;  // libpng skips empty passes too
    const png_uint_32 y0 = interlaced ? PNG_PASS_START_ROW(pass) : 0;
    const png_uint_32 x0 = interlaced ? PNG_PASS_START_COL(pass) : 0;
    const int row_shift = interlaced ? PNG_PASS_ROW_SHIFT(pass) : 0;
    const int col_shift = interlaced ? PNG_PASS_COL_SHIFT(pass) : 0;
    for (png_uint_32 i = 0; i < rows; ++i) {
      png_read_row(r.png, r.row.data(), nullptr);
      PlaceRow(r, y0 + (i << row_shift), x0, col_shift, columns);
    }
  }
  // The chunks after the pixels up to IEND, so that a file cut or damaged there is refused too.
  png_read_end(r.png, nullptr);
  return PictureFileCode::kOk;
}

}  // namespace

void PictureFiles::LoadPng(const std::string& name, Palette& palette, Picture& picture) {
  File file;
  if (!OpenPictureFile(file, name, ".png", PictureFileCode::kNeedPngFile)) return;
  LoadPng(file, palette, picture);
  FinishReading(file);
}

void PictureFiles::LoadPng(ByteSource& source, Palette& palette, Picture& picture) {
  PngRead r(source, picture.pixels.size());
  r.png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &r, ErrorFn, WarningFn, &r.budget,
                                   BudgetMalloc, BudgetFree);
  if (r.png == nullptr) {
    m_code = PictureFileCode::kUnreadablePicture;
    return;
  }
  r.info = png_create_info_struct(r.png);
  PictureFileCode code = PictureFileCode::kUnreadablePicture;
  if (r.info != nullptr) {
    png_set_read_fn(r.png, &r, ReadFn);
    png_set_user_limits(r.png, kMaxPngSide, kMaxPngSide);
    png_set_chunk_cache_max(r.png, kMaxCachedChunks);
    png_set_chunk_malloc_max(r.png, kMaxChunkBytes);
    code = Decode(r);
  }
  png_destroy_read_struct(&r.png, r.info != nullptr ? &r.info : nullptr, nullptr);
  // A failed read is the source's fault, whatever libpng made of the missing bytes.
  if (source.Fault() != 0) code = FileCode<PictureFileCode>(source.Fault());
  m_code = code;
  if (code != PictureFileCode::kOk) return;
  std::copy(r.pixels.begin(), r.pixels.end(), picture.pixels.begin());
  picture.width = static_cast<uint16_t>(r.scaled ? kScaledWidth : r.width);
  picture.height = static_cast<uint16_t>(r.scaled ? kScaledHeight : r.height);
  palette = r.palette;
}

}  // namespace px
