// Bitmaps as ImageMagick and netpbm write them by default (RLE8, 4 and 1 bits, the OS/2 header),
// made once by data/tool_bitmaps/make.sh and kept, each compared pixel by pixel with what
// ImageMagick itself reads from it.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "files/picture_files.h"
#include "support/file_fixtures.h"
#include "support/ppm_reference.h"
#include "support/temp_dir.h"

namespace px {
namespace {

using test::Bytes;

const std::string kData = PIXTOR_TOOL_BITMAPS;

using test::ExpectColour;
using test::ExpectSameAsReference;
using test::ReadPpm;
using test::Rgb;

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
    ExpectSameAsReference(palette, picture, expected);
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
