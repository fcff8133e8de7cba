// Bitmaps as ImageMagick and netpbm write them by default (RLE8, 4 and 1 bits, the OS/2 header),
// made once by data/tool_bitmaps/make.sh and kept, each compared pixel by pixel with what
// ImageMagick itself reads from it.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "files/picture_files.h"
#include "support/file_fixtures.h"
#include "support/temp_dir.h"

namespace px {
namespace {

using test::Bytes;

const std::string kData = PIXTOR_TOOL_BITMAPS;

// The pixels of a binary PPM file as ImageMagick writes it: "P6\n<w> <h>\n255\n" and RGB bytes.
struct Rgb {
  int width = 0;
  int height = 0;
  Bytes pixels;
};

Rgb ReadPpm(const std::string& path) {
  const Bytes bytes = test::ReadBytes(path);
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

// The picture's colour at (x, y) must be ImageMagick's, in the palette's 6-bit units.
void ExpectColour(const Palette& palette, const Picture& picture, std::size_t x, std::size_t y,
                  const Rgb& expected, std::size_t ex, std::size_t ey) {
  const uint8_t index = picture.pixels[y * picture.width + x];
  for (std::size_t c = 0; c < 3; ++c) {
    ASSERT_EQ(palette[3 * index + c], expected.pixels[3 * (ey * expected.width + ex) + c] >> 2)
        << "pixel " << x << "," << y << " colour " << c << " index " << int(index);
  }
}

TEST(BmpOfOtherTools, ReadsAsImageMagickDoes) {
  for (const char* name :
       {"im_rle8", "im_rle8_bmp3", "im_4bit", "im_1bit", "netpbm_8bit", "netpbm_4bit",
        "netpbm_1bit", "netpbm_os2_8bit", "netpbm_os2_4bit", "netpbm_os2_1bit"}) {
    SCOPED_TRACE(name);
    const Rgb expected = ReadPpm(kData + "/" + name + ".ppm");
    PictureFiles files;
    Palette palette = test::PatternPalette();
    Picture picture = test::SentinelPicture();
    files.LoadBmp(kData + "/" + name + ".bmp", palette, picture);
    ASSERT_EQ(files.TakePictureFileError(), PictureFileCode::kOk);
    ASSERT_EQ(picture.width, expected.width);
    ASSERT_EQ(picture.height, expected.height);
    for (std::size_t y = 0; y < picture.height; ++y) {
      for (std::size_t x = 0; x < picture.width; ++x) {
        ExpectColour(palette, picture, x, y, expected, x, y);
      }
    }
  }
}

TEST(BmpOfOtherTools, ALargeRle8BitmapIsScaled) {
  // 435 x 255, ImageMagick's RLE8 of im_rle8's picture with every pixel repeated 15 times each
  // way: more than 64000 pixels, so it is sampled down to 320 x 200 while it is decoded.
  const Rgb small = ReadPpm(kData + "/im_rle8.ppm");
  PictureFiles files;
  Palette palette{};
  Picture picture = test::SentinelPicture();
  files.LoadBmp(kData + "/im_rle8_large.bmp", palette, picture);
  ASSERT_EQ(files.TakePictureFileError(), PictureFileCode::kOk);
  ASSERT_EQ(picture.width, 320);
  ASSERT_EQ(picture.height, 200);
  const double x_step = 435.0 / 320;
  const double y_step = 255.0 / 200;
  double stored_row = 0;
  // Output row 199 samples the first stored row (the bottom one), and so on upwards.
  for (int y = 199; y >= 0; --y) {
    const auto row = 254 - static_cast<std::size_t>(stored_row);
    for (std::size_t x = 0; x < 320; ++x) {
      const auto column = static_cast<std::size_t>(static_cast<double>(x) * x_step);
      ExpectColour(palette, picture, x, static_cast<std::size_t>(y), small, column / 15, row / 15);
    }
    stored_row += y_step;
  }
}

}  // namespace
}  // namespace px
