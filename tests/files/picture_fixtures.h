#pragma once
// Pictures, palettes and BMP files built in code for the file-layer tests.

#include <cstddef>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "files/picture.h"

namespace px::test {

// A palette whose every entry differs, all values within 0..63.
inline Palette PatternPalette(uint8_t seed = 0) {
  Palette palette{};
  for (std::size_t i = 0; i < palette.size(); ++i) {
    palette[i] = static_cast<uint8_t>((i * 7 + seed) % 64);
  }
  return palette;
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

// The pixel of a test picture at (x, y), distinct along rows and columns.
inline uint8_t PatternPixel(std::size_t x, std::size_t y) {
  return static_cast<uint8_t>(x * 3 + y * 17 + 1);
}

// A picture of `width` x `height` pattern pixels in a buffer of `record_bytes`.
inline Picture PatternPicture(uint16_t width, uint16_t height,
                              std::size_t record_bytes = kFullPictureBytes) {
  Picture picture = MakePicture(record_bytes);
  picture.width = width;
  picture.height = height;
  for (std::size_t y = 0; y < height; ++y) {
    for (std::size_t x = 0; x < width; ++x) picture.pixels[y * width + x] = PatternPixel(x, y);
  }
  return picture;
}

inline void PutU16(std::vector<uint8_t>& bytes, std::size_t offset, uint16_t value) {
  bytes[offset] = static_cast<uint8_t>(value);
  bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
}

inline void PutU32(std::vector<uint8_t>& bytes, std::size_t offset, uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

// The parts of a BMP file a test may vary. Rows are given top-down without padding; the builder
// stores them bottom-up (or top-down for a negative height), each padded to `row_length`.
struct BmpFixture {
  int32_t width = 0;
  int32_t height = 0;
  uint16_t bits_per_pixel = 8;
  uint32_t compression = 0;
  uint32_t info_header_bytes = 40;
  // Colour-table entries written (4 bytes each); the pixel data follows them.
  std::size_t table_entries = 256;
  // 0 means the width rounded up to a multiple of 4.
  std::size_t row_length = 0;
  // Bytes appended after the pixel rows (a colour profile, say).
  std::size_t trailing_bytes = 0;
  uint8_t signature0 = 'B';
  uint8_t signature1 = 'M';
};

// The colour-table entry of palette index i in a test BMP: blue, green, red, 0 in 8-bit units.
inline uint8_t TableByte(std::size_t i, std::size_t component) {
  if (component == 3) return 0;
  return static_cast<uint8_t>(((i * 5 + component * 11) % 64) * 4 + component);
}

// Builds the BMP file of `fixture` with pixel (x, y) = `pixel(x, y)` of the picture (top row y =
// 0).
template <typename PixelFn>
std::vector<uint8_t> BuildBmp(const BmpFixture& fixture, PixelFn pixel) {
  const std::size_t width = static_cast<std::size_t>(fixture.width < 0 ? 0 : fixture.width);
  const std::size_t rows = static_cast<std::size_t>(fixture.height < 0 ? -int64_t{fixture.height}
                                                                       : int64_t{fixture.height});
  const std::size_t row_length = fixture.row_length != 0 ? fixture.row_length : (width + 3) / 4 * 4;
  const std::size_t table_offset = 14 + fixture.info_header_bytes;
  const std::size_t data_offset = table_offset + 4 * fixture.table_entries;
  std::vector<uint8_t> bytes(data_offset + row_length * rows + fixture.trailing_bytes, 0);
  bytes[0] = fixture.signature0;
  bytes[1] = fixture.signature1;
  PutU32(bytes, 2, static_cast<uint32_t>(bytes.size()));
  PutU32(bytes, 10, static_cast<uint32_t>(data_offset));
  PutU32(bytes, 14, fixture.info_header_bytes);
  PutU32(bytes, 18, static_cast<uint32_t>(fixture.width));
  PutU32(bytes, 22, static_cast<uint32_t>(fixture.height));
  PutU16(bytes, 26, 1);
  PutU16(bytes, 28, fixture.bits_per_pixel);
  PutU32(bytes, 30, fixture.compression);
  PutU32(bytes, 34, static_cast<uint32_t>(row_length * rows));
  if (fixture.table_entries != 256) PutU32(bytes, 46, static_cast<uint32_t>(fixture.table_entries));
  for (std::size_t i = 0; i < fixture.table_entries; ++i) {
    for (std::size_t c = 0; c < 4; ++c) bytes[table_offset + 4 * i + c] = TableByte(i, c);
  }
  for (std::size_t s = 0; s < rows; ++s) {
    const std::size_t y = fixture.height < 0 ? s : rows - 1 - s;
    for (std::size_t x = 0; x < width && x < row_length; ++x) {
      bytes[data_offset + s * row_length + x] = pixel(x, y);
    }
  }
  for (std::size_t i = 0; i < fixture.trailing_bytes; ++i) {
    bytes[data_offset + row_length * rows + i] = static_cast<uint8_t>(0xC3 + i);
  }
  return bytes;
}

inline std::vector<uint8_t> BuildBmp(const BmpFixture& fixture) {
  return BuildBmp(fixture, PatternPixel);
}

// The palette a test BMP's colour table gives (each 8-bit value shifted right by 2).
inline Palette PaletteOfTestTable() {
  Palette palette{};
  for (std::size_t i = 0; i < 256; ++i) {
    palette[3 * i] = static_cast<uint8_t>(TableByte(i, 2) >> 2);
    palette[3 * i + 1] = static_cast<uint8_t>(TableByte(i, 1) >> 2);
    palette[3 * i + 2] = static_cast<uint8_t>(TableByte(i, 0) >> 2);
  }
  return palette;
}

// Width, height and the whole pixel storage, the bytes past the picture included.
inline void ExpectSamePicture(const Picture& actual, const Picture& expected) {
  EXPECT_EQ(actual.width, expected.width);
  EXPECT_EQ(actual.height, expected.height);
  EXPECT_TRUE(actual.pixels == expected.pixels);
}

}  // namespace px::test
