#pragma once
// The two data types every part of the suite exchanges: the Picture record and the Palette.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace px {

// 256 entries of red, green and blue, each 0..63 (the DAC's 6-bit units); entry i at 3i.
using Palette = std::array<uint8_t, 768>;

inline constexpr std::size_t kPictureHeaderBytes = 4;
inline constexpr std::size_t kMaxPicturePixels = 64000;
// Full-size picture buffers hold the 4-byte header and 64000 pixels, with the same slack the
// programs always reserved.
inline constexpr std::size_t kFullPictureBytes = 64165;

// The picture record: in a BLK file it is the 16-bit little-endian width and height followed by
// the pixels, rows from the top, no padding. `pixels` is the caller's fixed storage: no operation
// of the file or screen layers resizes it, so its size is the buffer's capacity.
struct Picture {
  uint16_t width = 0;
  uint16_t height = 0;
  std::vector<uint8_t> pixels;
};

// A picture whose whole record (header and pixels) fits in `record_bytes`.
inline Picture MakePicture(std::size_t record_bytes = kFullPictureBytes) {
  Picture picture;
  picture.pixels.assign(record_bytes > kPictureHeaderBytes ? record_bytes - kPictureHeaderBytes : 0,
                        0);
  return picture;
}

}  // namespace px
