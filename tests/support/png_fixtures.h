#pragma once
// PNG files built in a test from their parts (zlib for the compressed data and the CRCs), so that
// a test can make exactly the file it needs, damaged ones included.

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace px::test {

struct PngFixture {
  uint32_t width = 4;
  uint32_t height = 3;
  uint8_t bit_depth = 8;
  uint8_t colour_type = 3;  // 0 grey, 2 true colour, 3 palette
  uint8_t interlace = 0;
  // PLTE entries as red, green, blue bytes; none for no PLTE chunk.
  std::vector<uint8_t> plte{};
  // The image data before compression: each row a filter byte and its packed samples. Empty:
  // made from `pixels` (one sample a byte, packed to the depth, filter 0, no interlace).
  std::vector<uint8_t> raw{};
  std::vector<uint8_t> pixels{};
  // Chunks (type and data) put between PLTE and IDAT.
  std::vector<std::pair<std::string, std::vector<uint8_t>>> extra{};
};

inline void PutBe32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

inline void AppendChunk(std::vector<uint8_t>& out, const std::string& type,
                        const std::vector<uint8_t>& data) {
  PutBe32(out, static_cast<uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
  PutBe32(out, static_cast<uint32_t>(crc));
}

inline std::vector<uint8_t> Deflate(const std::vector<uint8_t>& raw) {
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> out(size);
  compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9);
  out.resize(size);
  return out;
}

// Rows of `pixels` (one sample a byte) packed to `bits`, each after a filter byte 0.
inline std::vector<uint8_t> PackedRows(const std::vector<uint8_t>& pixels, uint32_t width,
                                       uint32_t height, int bits) {
  std::vector<uint8_t> raw{};
  const std::size_t row_bytes = (std::size_t{width} * static_cast<std::size_t>(bits) + 7) / 8;
  for (uint32_t y = 0; y < height; ++y) {
    raw.push_back(0);
    std::vector<uint8_t> row(row_bytes, 0);
    for (uint32_t x = 0; x < width; ++x) {
      const std::size_t bit = std::size_t{x} * static_cast<std::size_t>(bits);
      const auto value = pixels[std::size_t{y} * width + x];
      row[bit / 8] = static_cast<uint8_t>(row[bit / 8] | value << (8 - bits - bit % 8));
    }
    raw.insert(raw.end(), row.begin(), row.end());
  }
  return raw;
}

inline std::vector<uint8_t> BuildPng(const PngFixture& f) {
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  PutBe32(ihdr, f.width);
  PutBe32(ihdr, f.height);
  ihdr.insert(ihdr.end(), {f.bit_depth, f.colour_type, 0, 0, f.interlace});
  AppendChunk(out, "IHDR", ihdr);
  if (!f.plte.empty()) AppendChunk(out, "PLTE", f.plte);
  for (const auto& [type, data] : f.extra) AppendChunk(out, type, data);
  const std::vector<uint8_t> raw =
      f.raw.empty() ? PackedRows(f.pixels, f.width, f.height, f.bit_depth) : f.raw;
  AppendChunk(out, "IDAT", Deflate(raw));
  AppendChunk(out, "IEND", {});
  return out;
}

// The offset of the first chunk of `type` (its length field), or 0.
inline std::size_t ChunkOffset(const std::vector<uint8_t>& png, const std::string& type) {
  std::size_t at = 8;
  while (at + 8 <= png.size()) {
    const uint32_t length = uint32_t{png[at]} << 24 | uint32_t{png[at + 1]} << 16 |
                            uint32_t{png[at + 2]} << 8 | png[at + 3];
    if (std::string(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                    png.begin() + static_cast<std::ptrdiff_t>(at + 8)) == type) {
      return at;
    }
    at += 12 + length;
  }
  return 0;
}

}  // namespace px::test
