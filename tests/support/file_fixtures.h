#pragma once
// VGA, BLK, BMP, PAL and FNT files for the tests, built byte by byte from the formats' layouts so
// that the tests do not depend on the writers they check; and the palettes and pictures they
// hold. No GoogleTest here: the fuzz targets use these too.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "files/picture.h"

namespace px::test {

using Bytes = std::vector<uint8_t>;

// --- Little-endian fields --------------------------------------------------------------------

inline void PutLe16(Bytes& bytes, std::size_t at, uint32_t value) {
  bytes[at] = static_cast<uint8_t>(value);
  bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

inline void PutLe32(Bytes& bytes, std::size_t at, uint32_t value) {
  PutLe16(bytes, at, value & 0xFFFF);
  PutLe16(bytes, at + 2, value >> 16);
}

inline uint32_t GetLe16(const Bytes& bytes, std::size_t at) {
  return static_cast<uint32_t>(bytes.at(at)) | static_cast<uint32_t>(bytes.at(at + 1)) << 8;
}

inline uint32_t GetLe32(const Bytes& bytes, std::size_t at) {
  return GetLe16(bytes, at) | GetLe16(bytes, at + 2) << 16;
}

// --- Palettes and pictures -------------------------------------------------------------------

// A palette whose values differ from their neighbours and from other seeds', all within 0..63.
inline Palette PatternPalette(int seed = 0) {
  Palette palette{};
  for (std::size_t i = 0; i < palette.size(); ++i) {
    palette[i] = static_cast<uint8_t>((i * 7 + static_cast<std::size_t>(seed) * 11 + i / 3) % 64);
  }
  return palette;
}

// The same palette as the 768 bytes of a file.
inline Bytes TestPalette(int seed = 0) {
  const Palette palette = PatternPalette(seed);
  return Bytes(palette.begin(), palette.end());
}

// The pixel of a test picture at (x, y): distinct along rows and columns, and between seeds.
inline uint8_t PatternPixel(std::size_t x, std::size_t y, int seed = 0) {
  return static_cast<uint8_t>(x * 3 + y * 17 + 1 + static_cast<std::size_t>(seed) * 5);
}

// width x height pattern pixels, rows from the top.
inline Bytes TestPixels(int width, int height, int seed = 0) {
  Bytes pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
    for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) {
      pixels[y * static_cast<std::size_t>(width) + x] = PatternPixel(x, y, seed);
    }
  }
  return pixels;
}

// A full-size (or `record_bytes`) picture whose pixels are a recognisable fill, with a header
// (3 x 2 where the buffer holds that) that does not match any test's result.
inline Picture SentinelPicture(std::size_t record_bytes = kFullPictureBytes) {
  Picture picture = MakePicture(record_bytes);
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    picture.pixels[i] = static_cast<uint8_t>(0xA5 ^ (i * 13));
  }
  const bool fits = picture.pixels.size() >= 6;
  picture.width = fits ? 3 : 0;
  picture.height = fits ? 2 : 0;
  return picture;
}

// A picture of `width` x `height` pattern pixels in a buffer of `record_bytes`.
inline Picture PatternPicture(uint16_t width, uint16_t height,
                              std::size_t record_bytes = kFullPictureBytes, int seed = 0) {
  Picture picture = MakePicture(record_bytes);
  picture.width = width;
  picture.height = height;
  for (std::size_t y = 0; y < height; ++y) {
    for (std::size_t x = 0; x < width; ++x) {
      picture.pixels[y * width + x] = PatternPixel(x, y, seed);
    }
  }
  return picture;
}

// The sentinel picture with `pixels` (rows from the top) in front and the given size: what a
// reader that fills width x height pixels leaves in a sentinel buffer.
inline Picture SentinelWith(uint16_t width, uint16_t height, const Bytes& pixels,
                            std::size_t record_bytes = kFullPictureBytes) {
  Picture picture = SentinelPicture(record_bytes);
  picture.width = width;
  picture.height = height;
  std::copy(pixels.begin(), pixels.end(), picture.pixels.begin());
  return picture;
}

// --- VGA, BLK, PAL and FNT files -------------------------------------------------------------

// A VGA file: the palette, then 64000 pixels.
inline Bytes VgaBytes(const Bytes& palette, const Bytes& pixels) {
  Bytes bytes = palette;
  bytes.insert(bytes.end(), pixels.begin(), pixels.end());
  return bytes;
}

// A BLK file: the palette, then the picture record (16-bit width and height, the pixels).
inline Bytes BlkBytes(int width, int height, const Bytes& palette, const Bytes& pixels) {
  Bytes bytes = palette;
  bytes.resize(772);
  PutLe16(bytes, 768, static_cast<uint32_t>(width));
  PutLe16(bytes, 770, static_cast<uint32_t>(height));
  bytes.insert(bytes.end(), pixels.begin(), pixels.end());
  return bytes;
}

// A picture read back from a BLK file.
struct BlkPicture {
  Bytes palette;
  uint32_t width = 0;
  uint32_t height = 0;
  Bytes pixels;
};

inline BlkPicture ParseBlk(const Bytes& bytes) {
  BlkPicture picture;
  if (bytes.size() < 772) return picture;
  picture.palette.assign(bytes.begin(), bytes.begin() + 768);
  picture.width = GetLe16(bytes, 768);
  picture.height = GetLe16(bytes, 770);
  picture.pixels.assign(bytes.begin() + 772, bytes.end());
  return picture;
}

// The picture of the BLK file `path`.
inline BlkPicture ReadBlk(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return ParseBlk(Bytes(std::istreambuf_iterator<char>(in), {}));
}

// A sequence of `size` bytes that does not repeat soon: file content that tells its offsets.
inline Bytes Sequence(std::size_t size, uint8_t seed = 0) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 11 + seed + i / 251);
  return bytes;
}

// An FNT file: the width and height bytes, then `glyph_bytes` bytes counting up from `first`.
inline Bytes FntBytes(uint8_t width, uint8_t height, std::size_t glyph_bytes, uint8_t first = 1) {
  Bytes file = {width, height};
  for (std::size_t i = 0; i < glyph_bytes; ++i) file.push_back(static_cast<uint8_t>(first + i));
  return file;
}

// --- BMP files -------------------------------------------------------------------------------

// The parts of a BMP file a test may vary. Pixels are given top-down by a pixel function; the
// builder stores them bottom-up (or top-down for a negative height), packed to the bits per
// pixel (1, 4 or 8; other values store bytes), each row padded to `row_length`, or run-length
// encoded for compression 1 (RLE8) and 2 (RLE4).
struct BmpFixture {
  int32_t width = 0;
  int32_t height = 0;
  uint16_t bits_per_pixel = 8;
  uint32_t compression = 0;
  // 12 writes the OS/2 header: 16-bit sides, no compression field, 3-byte table entries.
  uint32_t info_header_bytes = 40;
  // Colour-table entries written; 0 means one for every index of the bits (256 for 8 or more).
  // A smaller table is announced in the "colours used" field. The pixel data follows the table.
  std::size_t table_entries = 0;
  // 0 means the packed width rounded up to a multiple of 4 bytes.
  std::size_t row_length = 0;
  // Bytes appended after the pixel rows (a colour profile, say).
  std::size_t trailing_bytes = 0;
  uint8_t signature0 = 'B';
  uint8_t signature1 = 'M';
  // The table's colours, each value times 4; without it, TableByte's pattern.
  std::optional<Palette> palette = std::nullopt;
  // Stored as the pixel data instead of the built rows (hand-made RLE, say).
  std::optional<Bytes> pixel_data = std::nullopt;
};

// The colour-table entry of palette index i in a test BMP: blue, green, red, 0 in 8-bit units.
inline uint8_t TableByte(std::size_t i, std::size_t component) {
  if (component == 3) return 0;
  return static_cast<uint8_t>(((i * 5 + component * 11) % 64) * 4 + component);
}

// The palette a test BMP's table of `entries` entries gives (each 8-bit value shifted right by
// 2); the entries past it are 0.
inline Palette PaletteOfTestTable(std::size_t entries = 256) {
  Palette palette{};
  for (std::size_t i = 0; i < entries && i < 256; ++i) {
    palette[3 * i] = static_cast<uint8_t>(TableByte(i, 2) >> 2);
    palette[3 * i + 1] = static_cast<uint8_t>(TableByte(i, 1) >> 2);
    palette[3 * i + 2] = static_cast<uint8_t>(TableByte(i, 0) >> 2);
  }
  return palette;
}

namespace detail {

// One row of pixels as RLE8 or RLE4 runs: repeats become runs, other stretches of at least 3
// pixels literal runs, single pixels runs of 1. Written plainly, apart from any reader.
inline void EncodeRleRow(const Bytes& row, bool four_bits, Bytes& out) {
  std::size_t i = 0;
  while (i < row.size()) {
    std::size_t run = 1;
    while (i + run < row.size() && run < 255 && row[i + run] == row[i]) ++run;
    if (run >= 2) {
      out.push_back(static_cast<uint8_t>(run));
      out.push_back(four_bits ? static_cast<uint8_t>(row[i] << 4 | row[i]) : row[i]);
      i += run;
      continue;
    }
    // A literal stretch up to the next repeat.
    std::size_t literal = 1;
    while (i + literal < row.size() && literal < 255 &&
           !(i + literal + 1 < row.size() && row[i + literal] == row[i + literal + 1])) {
      ++literal;
    }
    if (literal < 3) {
      for (std::size_t k = 0; k < literal; ++k) {
        out.push_back(1);
        out.push_back(four_bits ? static_cast<uint8_t>(row[i + k] << 4) : row[i + k]);
      }
    } else {
      out.push_back(0);
      out.push_back(static_cast<uint8_t>(literal));
      std::size_t bytes = 0;
      for (std::size_t k = 0; k < literal; k += four_bits ? 2 : 1, ++bytes) {
        if (!four_bits) {
          out.push_back(row[i + k]);
        } else {
          const uint8_t low = k + 1 < literal ? row[i + k + 1] : 0;
          out.push_back(static_cast<uint8_t>(row[i + k] << 4 | low));
        }
      }
      if (bytes % 2 != 0) out.push_back(0);
    }
    i += literal;
  }
}

}  // namespace detail

// Builds the BMP file of `fixture` with pixel (x, y) = `pixel(x, y)` of the picture (top row
// y = 0), each value kept to the bits per pixel.
template <typename PixelFn>
Bytes BuildBmp(const BmpFixture& fixture, PixelFn pixel) {
  const bool core = fixture.info_header_bytes == 12;
  const std::size_t width = static_cast<std::size_t>(fixture.width < 0 ? 0 : fixture.width);
  const std::size_t rows = static_cast<std::size_t>(fixture.height < 0 ? -int64_t{fixture.height}
                                                                       : int64_t{fixture.height});
  const std::size_t bits = fixture.bits_per_pixel;
  const bool packed = bits == 1 || bits == 4;
  const std::size_t full_table = packed ? (std::size_t{1} << bits) : 256;
  const std::size_t entries = fixture.table_entries != 0 ? fixture.table_entries : full_table;
  const std::size_t entry_bytes = core ? 3 : 4;
  const auto mask = static_cast<uint8_t>(packed ? (1u << bits) - 1 : 0xFFu);

  // The pixel data.
  Bytes data;
  if (fixture.pixel_data) {
    data = *fixture.pixel_data;
  } else {
    const std::size_t packed_bytes = packed ? (width * bits + 7) / 8 : width;
    const std::size_t row_length =
        fixture.row_length != 0 ? fixture.row_length : (packed_bytes + 3) / 4 * 4;
    for (std::size_t s = 0; s < rows; ++s) {
      const std::size_t y = fixture.height < 0 ? s : rows - 1 - s;
      Bytes row(width);
      for (std::size_t x = 0; x < width; ++x) row[x] = static_cast<uint8_t>(pixel(x, y) & mask);
      if (fixture.compression == 1 || fixture.compression == 2) {
        detail::EncodeRleRow(row, fixture.compression == 2, data);
        data.push_back(0);  // end of line
        data.push_back(0);
        if (s + 1 == rows) {
          data.push_back(0);  // end of bitmap
          data.push_back(1);
        }
        continue;
      }
      Bytes stored(row_length, 0);
      for (std::size_t x = 0; x < width; ++x) {
        if (!packed) {
          if (x < row_length) stored[x] = row[x];
        } else if (x * bits / 8 < row_length) {
          stored[x * bits / 8] |= static_cast<uint8_t>(row[x] << (8 - bits - (x * bits) % 8));
        }
      }
      data.insert(data.end(), stored.begin(), stored.end());
    }
  }

  const std::size_t table_offset = 14 + fixture.info_header_bytes;
  const std::size_t data_offset = table_offset + entry_bytes * entries;
  Bytes bytes(std::max<std::size_t>(data_offset, core ? 26 : 54), 0);
  bytes[0] = fixture.signature0;
  bytes[1] = fixture.signature1;
  PutLe32(bytes, 10, static_cast<uint32_t>(data_offset));
  PutLe32(bytes, 14, fixture.info_header_bytes);
  if (core) {
    PutLe16(bytes, 18, static_cast<uint32_t>(fixture.width));
    PutLe16(bytes, 20, static_cast<uint32_t>(fixture.height));
    PutLe16(bytes, 22, 1);
    PutLe16(bytes, 24, fixture.bits_per_pixel);
  } else {
    PutLe32(bytes, 18, static_cast<uint32_t>(fixture.width));
    PutLe32(bytes, 22, static_cast<uint32_t>(fixture.height));
    PutLe16(bytes, 26, 1);
    PutLe16(bytes, 28, fixture.bits_per_pixel);
    PutLe32(bytes, 30, fixture.compression);
    PutLe32(bytes, 34, static_cast<uint32_t>(data.size()));
    if (entries != full_table) PutLe32(bytes, 46, static_cast<uint32_t>(entries));
  }
  for (std::size_t i = 0; i < entries; ++i) {
    for (std::size_t c = 0; c < entry_bytes; ++c) {
      const std::size_t at = table_offset + entry_bytes * i + c;
      if (fixture.palette) {
        // blue, green, red from the palette's red, green, blue.
        bytes[at] =
            c == 3 || i >= 256 ? 0 : static_cast<uint8_t>((*fixture.palette)[3 * i + 2 - c] * 4);
      } else {
        bytes[at] = TableByte(i, c);
      }
    }
  }
  bytes.resize(data_offset, 0);
  bytes.insert(bytes.end(), data.begin(), data.end());
  for (std::size_t i = 0; i < fixture.trailing_bytes; ++i) {
    bytes.push_back(static_cast<uint8_t>(0xC3 + i));
  }
  PutLe32(bytes, 2, static_cast<uint32_t>(bytes.size()));
  return bytes;
}

inline Bytes BuildBmp(const BmpFixture& fixture) {
  return BuildBmp(fixture, [](std::size_t x, std::size_t y) { return PatternPixel(x, y); });
}

// A BMP of `pixels` (width x height, rows from the top) with the 768-byte `palette`, as SaveBmp
// writes one: 40-byte header, 256 table entries, rows bottom-up padded to 4 bytes.
inline Bytes BmpBytes(int width, int height, const Bytes& palette, const Bytes& pixels,
                      uint16_t bits_per_pixel = 8) {
  Palette colours{};
  std::copy_n(palette.begin(), std::min(palette.size(), colours.size()), colours.begin());
  const auto row = static_cast<std::size_t>(width);
  return BuildBmp({.width = width,
                   .height = height,
                   .bits_per_pixel = bits_per_pixel,
                   .table_entries = 256,
                   .palette = colours},
                  [&](std::size_t x, std::size_t y) { return pixels[y * row + x]; });
}

}  // namespace px::test
