#pragma once
// Picture files for Viewcon's tests, built byte by byte from the formats' layouts so that the
// tests do not depend on the writers they check.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace px::test {

using Bytes = std::vector<uint8_t>;

// A palette whose 768 values are all different from their neighbours and all within 0..63.
inline Bytes TestPalette(int seed = 0) {
  Bytes palette(768);
  for (std::size_t i = 0; i < palette.size(); ++i) {
    palette[i] = static_cast<uint8_t>((i * 7 + static_cast<std::size_t>(seed) * 11 + i / 3) % 64);
  }
  return palette;
}

// width x height pixels, rows from the top; every pixel tells its position.
inline Bytes TestPixels(int width, int height, int seed = 0) {
  Bytes pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
             static_cast<std::size_t>(x)] = static_cast<uint8_t>(x * 3 + y * 5 + seed);
    }
  }
  return pixels;
}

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

// An 8-bit uncompressed Windows bitmap: 54-byte header, 256-entry colour table (blue, green, red
// and a zero, each 6-bit value times 4), rows bottom-up padded to a multiple of 4 bytes.
inline Bytes BmpBytes(int width, int height, const Bytes& palette, const Bytes& pixels,
                      uint16_t bits_per_pixel = 8) {
  const std::size_t row = (static_cast<std::size_t>(width) + 3) / 4 * 4;
  const std::size_t data = row * static_cast<std::size_t>(height);
  Bytes bytes(1078 + data, 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  PutLe32(bytes, 2, static_cast<uint32_t>(bytes.size()));
  PutLe32(bytes, 10, 1078);
  PutLe32(bytes, 14, 40);
  PutLe32(bytes, 18, static_cast<uint32_t>(width));
  PutLe32(bytes, 22, static_cast<uint32_t>(height));
  PutLe16(bytes, 26, 1);
  PutLe16(bytes, 28, bits_per_pixel);
  PutLe32(bytes, 34, static_cast<uint32_t>(data));
  for (std::size_t i = 0; i < 256; ++i) {
    bytes[54 + i * 4] = static_cast<uint8_t>(palette[i * 3 + 2] * 4);
    bytes[54 + i * 4 + 1] = static_cast<uint8_t>(palette[i * 3 + 1] * 4);
    bytes[54 + i * 4 + 2] = static_cast<uint8_t>(palette[i * 3] * 4);
  }
  for (int y = 0; y < height; ++y) {
    const std::size_t stored = static_cast<std::size_t>(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      bytes[1078 + stored * row + static_cast<std::size_t>(x)] =
          pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                 static_cast<std::size_t>(x)];
    }
  }
  return bytes;
}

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

inline BlkPicture ReadBlk(const std::string& path) {
  const Bytes bytes = ReadBytes(path);
  BlkPicture picture;
  if (bytes.size() < 772) return picture;
  picture.palette.assign(bytes.begin(), bytes.begin() + 768);
  picture.width = GetLe16(bytes, 768);
  picture.height = GetLe16(bytes, 770);
  picture.pixels.assign(bytes.begin() + 772, bytes.end());
  return picture;
}

}  // namespace px::test
