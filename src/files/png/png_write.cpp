// SavePng of the picture-file layer: an 8-bit palette PNG with all 256 palette entries, each
// 6-bit value shifted left by 2 as the BMP writer does, so that a picture saved and loaded again
// gives back the same bytes. The file is built in memory and saved with SaveFileSafely.
//
// As in the reader, libpng's jumps leave only the function that sets them, and everything they
// may skip lives in the PngWrite record.

#include <png.h>

#include <csetjmp>
#include <cstddef>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "files/picture_files.h"
#include "files/safe_save.h"

namespace px {

namespace {

// A fast deflate level and the "up" filter on every row. Drawn pictures have rows much like the
// row above, so "up" makes the file several times smaller than no filter (a 320 x 200 test
// picture: 2.3 KB against 15 KB) and leaves deflate less to do; libpng's choice among all five
// filters for each row gives a slightly larger file for four times the work of writing it, and
// files that are slower to read.
constexpr int kCompressionLevel = 3;

struct PngWrite {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::vector<uint8_t> bytes;
  bool out_of_memory = false;
};

[[noreturn]] void ErrorFn(png_structp png, png_const_charp /*message*/) {
  png_longjmp(png, 1);
}

void WarningFn(png_structp /*png*/, png_const_charp /*message*/) {}

void WriteFn(png_structp png, png_bytep data, std::size_t length) {
  auto& w = *static_cast<PngWrite*>(png_get_io_ptr(png));
  try {
    w.bytes.insert(w.bytes.end(), data, data + length);
  } catch (const std::bad_alloc&) {
    w.out_of_memory = true;
  }
  if (w.out_of_memory) png_error(png, "out of memory");
}

void FlushFn(png_structp /*png*/) {}

bool Encode(PngWrite& w, const Palette& palette, const Picture& picture) {
  if (setjmp(png_jmpbuf(w.png)) != 0) return false;
  png_set_write_fn(w.png, &w, WriteFn, FlushFn);
  png_set_IHDR(w.png, w.info, picture.width, picture.height, 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color entries[256];
  for (std::size_t i = 0; i < 256; ++i) {
    entries[i].red = static_cast<png_byte>(palette[3 * i] * 4);
    entries[i].green = static_cast<png_byte>(palette[3 * i + 1] * 4);
    entries[i].blue = static_cast<png_byte>(palette[3 * i + 2] * 4);
  }
  png_set_PLTE(w.png, w.info, entries, 256);
  png_set_compression_level(w.png, kCompressionLevel);
  png_set_filter(w.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_write_info(w.png, w.info);
  for (std::size_t y = 0; y < picture.height; ++y) {
    png_write_row(w.png, picture.pixels.data() + y * picture.width);
  }
  png_write_end(w.png, w.info);
  return true;
}

}  // namespace

std::optional<std::vector<uint8_t>> PngFileBytes(const Palette& palette, const Picture& picture) {
  const std::size_t count = std::size_t{picture.width} * picture.height;
  if (count == 0 || count > picture.pixels.size()) return std::nullopt;
  PngWrite w;
  w.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &w, ErrorFn, WarningFn);
  if (w.png == nullptr) return std::nullopt;
  w.info = png_create_info_struct(w.png);
  // The file is a little larger than the pixels at worst; one block saves the copies of growing.
  w.bytes.reserve(count + count / 64 + 2048);
  const bool written = w.info != nullptr && Encode(w, palette, picture);
  png_destroy_write_struct(&w.png, w.info != nullptr ? &w.info : nullptr);
  if (!written) return std::nullopt;
  return std::move(w.bytes);
}

void PictureFiles::SavePng(const std::string& name, const Palette& palette,
                           const Picture& picture) {
  const std::optional<std::vector<uint8_t>> bytes = PngFileBytes(palette, picture);
  Saved(bytes ? std::optional(SaveFileSafely(name, *bytes)) : std::nullopt);
}

}  // namespace px
