#pragma once
// ImageMagick's own reading of a picture, kept as a binary PPM file beside the fixture, and the
// check of a loaded picture against it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "files/picture.h"
#include "support/file_fixtures.h"
#include "support/temp_dir.h"

namespace px::test {

struct Rgb {
  int width = 0;
  int height = 0;
  Bytes pixels;
};

// A binary PPM file as ImageMagick writes it: "P6\n<w> <h>\n255\n" and RGB bytes.
inline Rgb ReadPpm(const std::string& path) {
  const Bytes bytes = ReadBytes(path);
  Rgb rgb;
  int max = 0;
  int header = 0;
  const std::string text(bytes.begin(), bytes.begin() + std::min<std::size_t>(bytes.size(), 32));
  if (std::sscanf(text.c_str(), "P6 %d %d %d%n", &rgb.width, &rgb.height, &max, &header) != 3 ||
      max != 255) {
    ADD_FAILURE() << path << " is not a PPM file of 8-bit samples";
    return rgb;
  }
  rgb.pixels.assign(bytes.begin() + header + 1, bytes.end());
  EXPECT_EQ(rgb.pixels.size(), std::size_t(3) * rgb.width * rgb.height) << path;
  return rgb;
}

// The colour of picture pixel (x, y) is ImageMagick's of (ex, ey), in the palette's 6-bit units.
inline void ExpectColour(const Palette& palette, const Picture& picture, std::size_t x,
                         std::size_t y, const Rgb& expected, std::size_t ex, std::size_t ey) {
  const uint8_t index = picture.pixels[y * picture.width + x];
  for (std::size_t c = 0; c < 3; ++c) {
    ASSERT_EQ(palette[3 * index + c], expected.pixels[3 * (ey * expected.width + ex) + c] >> 2)
        << "pixel " << x << "," << y << " colour " << c << " index " << int(index);
  }
}

// The whole picture is ImageMagick's reading: the same sides and every pixel's colour.
inline void ExpectSameAsReference(const Palette& palette, const Picture& picture,
                                  const Rgb& expected) {
  ASSERT_EQ(picture.width, expected.width);
  ASSERT_EQ(picture.height, expected.height);
  for (std::size_t y = 0; y < picture.height; ++y) {
    for (std::size_t x = 0; x < picture.width; ++x) {
      ExpectColour(palette, picture, x, y, expected, x, y);
    }
  }
}

}  // namespace px::test
