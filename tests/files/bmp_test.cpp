/*
 * Checks writing and reading of 8-bit bitmaps by comparing whole files, palettes and pictures with
 * values worked out independently in the tests. Bitmaps are built in memory or written to a
 * temporary directory, passed to one PictureFiles object per test, and judged by the error code
 * taken after each operation. Buffers usually start with sentinel contents, so that bytes a load
 * should leave alone are checked along with those it should change. Up to 64000 pixels a bitmap is
 * expected at its own size; larger ones are sampled to 320 x 200. Refused loads must leave palette
 * and picture unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "files/byte_source.h"
#include "files/file_services.h"
#include "files/picture_files.h"
#include "support/file_expectations.h"
#include "support/file_fixtures.h"
#include "support/refused_load.h"
#include "support/temp_dir.h"

namespace px {
namespace {

using Code = PictureFileCode;
using test::BmpFixture;
using test::BuildBmp;
using test::ExpectSamePicture;
using test::PaletteOfTestTable;
using test::PatternPalette;
using test::PatternPicture;
using test::PatternPixel;
using test::PutLe16;
using test::PutLe32;
using test::ReadBytes;
using test::SentinelPicture;
using test::TempDir;
using test::WriteBytes;

// GoogleTest makes a new object for each test, so the directory and the error state are not shared
// between tests. Within one test m_files is reused, and a code has to be taken after each
// operation before the next one is judged.
class BmpFiles : public ::testing::Test {
 protected:
  // Loads `bytes` from memory.
  Code Load(const std::vector<uint8_t>& bytes, Palette& palette, Picture& picture) {
    MemorySource source(bytes);
    m_files.LoadBmp(source, palette, picture);
    const Code code = m_files.TakePictureFileError();
    // Taking the code also clears it: a second take must give kOk, otherwise an old failure would
    // be blamed on a later load.
    EXPECT_EQ(m_files.TakePictureFileError(), Code::kOk) << "the code is taken once";
    return code;
  }

  // Loads `bytes` from a file of that name.
  Code LoadNamed(const std::vector<uint8_t>& bytes, Palette& palette, Picture& picture,
                 const char* name) {
    // Goes through the overload that takes a path, so the name's extension takes part in the
    // result; loading from memory has no name to check.
    WriteBytes(m_dir.File(name), bytes);
    m_files.LoadBmp(m_dir.File(name), palette, picture);
    return m_files.TakePictureFileError();
  }

  // The picture a bitmap of width x height pattern pixels reads into.
  static Picture ExpectedPattern(uint16_t width, uint16_t height) {
    // Starts from the sentinel and replaces only the first width x height pixels, so a comparison
    // also fails when a load writes beyond the picture. It describes unscaled loads only.
    Picture expected = SentinelPicture();
    expected.width = width;
    expected.height = height;
    for (std::size_t y = 0; y < height; ++y) {
      for (std::size_t x = 0; x < width; ++x) expected.pixels[y * width + x] = PatternPixel(x, y);
    }
    return expected;
  }

  TempDir m_dir;
  PictureFiles m_files;
};

TEST_F(BmpFiles, SaveWritesHeaderTableAndPaddedRowsBottomUp) {
  const Palette palette = PatternPalette(2);
  const Picture picture = PatternPicture(10, 3);
  m_files.SaveBmp(m_dir.File("out.bmp"), palette, picture);
  EXPECT_EQ(m_files.TakePictureFileError(), Code::kOk);

  // 54 bytes of headers, 256 table entries of 4 bytes and 3 rows of 10 pixels padded to 12 make 54
  // + 1024 + 36 = 1114. Bytes not set below stay 0, so padding and unused header fields are
  // required to be 0 too.
  std::vector<uint8_t> expected(1114, 0);
  expected[0] = 'B';
  expected[1] = 'M';
  PutLe32(expected, 2, 1114);
  PutLe32(expected, 10, 1078);
  PutLe32(expected, 14, 40);
  PutLe32(expected, 18, 10);
  PutLe32(expected, 22, 3);
  PutLe16(expected, 26, 1);
  PutLe16(expected, 28, 8);
  PutLe32(expected, 34, 36);
  // The palette holds red, green, blue in 6 bits; the file holds blue, green, red in 8 bits and a
  // fourth byte of 0. Hence the swapped indices and the factor 4: 63 becomes 252.
  for (std::size_t i = 0; i < 256; ++i) {
    expected[54 + 4 * i] = static_cast<uint8_t>(palette[3 * i + 2] * 4);
    expected[54 + 4 * i + 1] = static_cast<uint8_t>(palette[3 * i + 1] * 4);
    expected[54 + 4 * i + 2] = static_cast<uint8_t>(palette[3 * i] * 4);
  }
  // Stored row s is picture row 2 - s, so the bottom row comes first, and rows start 12 bytes
  // apart although only 10 bytes are pixels.
  for (std::size_t s = 0; s < 3; ++s) {
    for (std::size_t x = 0; x < 10; ++x) expected[1078 + s * 12 + x] = PatternPixel(x, 2 - s);
  }
  const std::vector<uint8_t> written = ReadBytes(m_dir.File("out.bmp"));
  // Sizes must agree before the loop, which indexes both arrays by the expected length. Comparing
  // byte by byte then names the first offset that differs.
  ASSERT_EQ(written.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(written[i], expected[i]) << i;
}

// The sizes cover the largest unscaled picture, a single pixel, and widths with and without
// padding. Colours survive the trip because the writer multiplies 6-bit values by 4 and the reader
// divides by 4 again.
TEST_F(BmpFiles, SaveThenLoadGivesTheSamePicture) {
  for (const auto& [width, height] :
       {std::pair<uint16_t, uint16_t>{320, 200}, {10, 3}, {1, 1}, {13, 7}, {4, 5}}) {
    const Palette palette = PatternPalette(static_cast<uint8_t>(width));
    m_files.SaveBmp(m_dir.File("round.bmp"), palette, PatternPicture(width, height));
    EXPECT_EQ(m_files.TakePictureFileError(), Code::kOk);
    // The width is rounded up to a multiple of 4: 13 becomes 16, so 13 x 7 takes 1078 + 16 * 7 =
    // 1190 bytes.
    EXPECT_EQ(ReadBytes(m_dir.File("round.bmp")).size(), 1078u + (width + 3u) / 4 * 4 * height);
    Palette loaded_palette{};
    Picture loaded = SentinelPicture();
    m_files.LoadBmp(m_dir.File("round.bmp"), loaded_palette, loaded);
    EXPECT_EQ(m_files.TakePictureFileError(), Code::kOk);
    EXPECT_EQ(loaded_palette, palette) << width << "x" << height;
    ExpectSamePicture(loaded, ExpectedPattern(width, height));
  }
}

TEST_F(BmpFiles, SaveOfAWidePictureWritesWholeRows) {
  // Wider than the 1702-byte row buffer of the classic writer: 2000 x 2, padded to 2000.
  const Picture picture = PatternPicture(2000, 2);
  m_files.SaveBmp(m_dir.File("wide.bmp"), PatternPalette(), picture);
  EXPECT_EQ(m_files.TakePictureFileError(), Code::kOk);
  const std::vector<uint8_t> bytes = ReadBytes(m_dir.File("wide.bmp"));
  ASSERT_EQ(bytes.size(), 1078u + 4000u);
  // The first 2000 stored bytes are the lower picture row, y = 1, and the upper row follows
  // directly, because 2000 is already a multiple of 4.
  for (std::size_t x = 0; x < 2000; ++x) {
    ASSERT_EQ(bytes[1078 + x], PatternPixel(x, 1)) << x;
    ASSERT_EQ(bytes[1078 + 2000 + x], PatternPixel(x, 0)) << x;
  }
}

TEST_F(BmpFiles, SaveRefusesAPictureLargerThanItsBuffer) {
  // The buffer has 4 bytes besides the pixels and room for exactly 10 x 3 = 30 of them. Raising
  // the width to 11 asks for 33, which the writer must notice before it reads past the end.
  Picture picture = PatternPicture(10, 3, 4 + 30);
  picture.width = 11;
  m_files.SaveBmp(m_dir.File("no.bmp"), PatternPalette(), picture);
  EXPECT_EQ(m_files.TakePictureFileError(), Code::kUnwritablePicture);
  EXPECT_TRUE(ReadBytes(m_dir.File("no.bmp")).empty());
}

TEST_F(BmpFiles, SaveRefusesAPictureWithoutWidthOrHeight) {
  // A bitmap without pixels is one no reader takes; a zero-sized BLK is still written.
  for (const auto& [width, height] : {std::pair{0, 5}, std::pair{5, 0}, std::pair{0, 0}}) {
    Picture picture = PatternPicture(4, 4);
    picture.width = static_cast<uint16_t>(width);
    picture.height = static_cast<uint16_t>(height);
    // An earlier file under the same name must survive the refusal, so the picture has to be
    // checked before the file is opened for writing, which would empty it.
    WriteBytes(m_dir.File("old.bmp"), {1, 2, 3});
    m_files.SaveBmp(m_dir.File("old.bmp"), PatternPalette(), picture);
    EXPECT_EQ(m_files.TakePictureFileError(), Code::kUnwritablePicture) << width << "x" << height;
    EXPECT_EQ(ReadBytes(m_dir.File("old.bmp")), (test::Bytes{1, 2, 3}));
    m_files.SaveBlk(m_dir.File("a.blk"), PatternPalette(), picture);
    EXPECT_EQ(m_files.TakePictureFileError(), Code::kOk);
  }
}

// Each row of 10 pixels is stored in 12 bytes. The two extra bytes must not reach the picture,
// where they would push the next row two pixels to the right.
TEST_F(BmpFiles, DirectReadSkipsRowPadding) {
  Palette palette = PatternPalette();
  Picture picture = SentinelPicture();
  EXPECT_EQ(Load(BuildBmp({.width = 10, .height = 3}), palette, picture), Code::kOk);
  EXPECT_EQ(palette, PaletteOfTestTable());
  ExpectSamePicture(picture, ExpectedPattern(10, 3));
}

TEST_F(BmpFiles, DirectReadOfRowsWithoutPadding) {
  // Data size equals width x height, so the row length stays the width.
  Palette palette{};
  Picture picture = SentinelPicture();
  // The pixel data is 30 bytes here. With rows taken as 12 bytes long, the second would start 2
  // pixels too late.
  EXPECT_EQ(Load(BuildBmp({.width = 10, .height = 3, .row_length = 10}), palette, picture),
            Code::kOk);
  ExpectSamePicture(picture, ExpectedPattern(10, 3));
}

TEST_F(BmpFiles, ShortPixelDataKeepsWhatItLacks) {
  std::vector<uint8_t> bytes = BuildBmp({.width = 10, .height = 3});
  bytes.resize(bytes.size() - 12 - 5);  // the top row and 5 bytes of the middle row are missing
  Palette palette{};
  Picture picture = SentinelPicture();
  // Only 19 bytes of pixel data: less than 10 x 3, so rows are taken 10 bytes long.
  EXPECT_EQ(Load(bytes, palette, picture), Code::kOk);
  Picture expected = SentinelPicture();
  expected.width = 10;
  expected.height = 3;
  // The file still holds one full 12-byte row and 7 bytes of the next, but they are read 10 at a
  // time. The second row read therefore begins with the padding of the first. Its 9 bytes leave
  // the last pixel of output row 1, and the whole of row 0, at the sentinel's values.
  const std::vector<uint8_t> data(bytes.begin() + 1078, bytes.end());
  std::copy_n(data.begin(), 10, expected.pixels.begin() + 20);
  std::copy_n(data.begin() + 10, 9, expected.pixels.begin() + 10);
  ExpectSamePicture(picture, expected);
}

TEST_F(BmpFiles, ScaledReadSamplesEveryOtherPixelOf640By400) {
  Palette palette{};
  Picture picture = SentinelPicture();
  // Neighbouring columns differ by 5 and neighbouring rows by 3, so sampling one column or row too
  // far changes the result even though the values wrap at 256.
  const auto pixel = [](std::size_t x, std::size_t y) { return uint8_t(x * 5 + y * 3); };
  EXPECT_EQ(Load(BuildBmp({.width = 640, .height = 400}, pixel), palette, picture), Code::kOk);
  EXPECT_EQ(palette, PaletteOfTestTable());
  Picture expected = SentinelPicture();
  expected.width = 320;
  expected.height = 200;
  // Output (x, y) is source column 2x of stored row 2 x (199 - y), that is picture row 2y + 1.
  for (std::size_t y = 0; y < 200; ++y) {
    for (std::size_t x = 0; x < 320; ++x) expected.pixels[y * 320 + x] = pixel(2 * x, 2 * y + 1);
  }
  ExpectSamePicture(picture, expected);
}

TEST_F(BmpFiles, ScaledReadStretchesASmallSide) {
  // 100 x 1000: columns are repeated (x step 0.3125), rows are taken every fifth.
  Palette palette{};
  Picture picture = SentinelPicture();
  const auto pixel = [](std::size_t x, std::size_t y) { return uint8_t(x + y * 7); };
  EXPECT_EQ(Load(BuildBmp({.width = 100, .height = 1000}, pixel), palette, picture), Code::kOk);
  EXPECT_EQ(picture.width, 320);
  EXPECT_EQ(picture.height, 200);
  for (std::size_t y = 0; y < 200; ++y) {
    // Output row 199 takes stored row 0, which is picture row 999, and output row 0 takes stored
    // row 995, picture row 4. For the columns, x = 3 still gives column 0 and x = 4 gives column
    // 1; the integer division matches the reader's step because 0.3125 has an exact binary value.
    const std::size_t stored_row = 5 * (199 - y);
    for (std::size_t x = 0; x < 320; ++x) {
      ASSERT_EQ(picture.pixels[y * 320 + x], pixel(x * 100 / 320, 999 - stored_row))
          << x << "," << y;
    }
  }
}

TEST_F(BmpFiles, TopDownBitmapsAreReadTheRightWayUp) {
  // A negative height means the first stored row is the top one.
  Palette palette{};
  Picture picture = SentinelPicture();
  EXPECT_EQ(Load(BuildBmp({.width = 10, .height = -3}), palette, picture), Code::kOk);
  EXPECT_EQ(palette, PaletteOfTestTable());
  ExpectSamePicture(picture, ExpectedPattern(10, 3));

  // Scaled: the samples count from the top, so output row y is picture row 2y.
  Picture scaled = SentinelPicture();
  EXPECT_EQ(Load(BuildBmp({.width = 640, .height = -400}), palette, scaled), Code::kOk);
  EXPECT_EQ(scaled.width, 320);
  EXPECT_EQ(scaled.height, 200);
  // The order of the rows decides which half of each pair is sampled: output row 199 is picture
  // row 398 here, but row 399 in a bottom-up file of the same size.
  for (std::size_t y = 0; y < 200; ++y) {
    for (std::size_t x = 0; x < 320; ++x) {
      ASSERT_EQ(scaled.pixels[y * 320 + x], PatternPixel(2 * x, 2 * y)) << x << "," << y;
    }
  }
}

TEST_F(BmpFiles, SixteenColourTableIsReadAs256EntriesAndPixelsFromTheirOffset) {
  // The pixel data starts at 54 + 16 * 4 = 118. A plain 8-bit file is read as if it had 256
  // entries whatever its count says, unlike the other forms, which stop at the count and fill up
  // with black.
  const std::vector<uint8_t> bytes = BuildBmp({.width = 10, .height = 3, .table_entries = 16});
  Palette palette = PatternPalette();
  Picture picture = SentinelPicture();
  EXPECT_EQ(Load(bytes, palette, picture), Code::kOk);
  // Entries 0..15 come from the table, the rest from whatever bytes follow it (pixels here).
  const Palette from_table = PaletteOfTestTable();
  EXPECT_TRUE(std::equal(palette.begin(), palette.begin() + 48, from_table.begin()));
  // Entry 16 lies on the first pixel bytes, taken in table order: blue from byte 118, green from
  // 119, red from 120.
  EXPECT_EQ(palette[48], bytes[118 + 2] >> 2);
  EXPECT_EQ(palette[49], bytes[118 + 1] >> 2);
  EXPECT_EQ(palette[50], bytes[118] >> 2);
  // The file ends inside the table: the entries it lacks keep the caller's values.
  EXPECT_EQ(palette[3 * 255], PatternPalette()[3 * 255]);
  ExpectSamePicture(picture, ExpectedPattern(10, 3));
}

TEST_F(BmpFiles, ColourTableCutInsideAnEntryKeepsEveryValueItLacks) {
  // The file ends two bytes into entry 25: its blue and green come from the file, its red and
  // all later entries keep the caller's values exactly, even values above 63 such as a VGA
  // file's raw palette may hold. The pixel data is said to start at the table, so that the file
  // still holds it.
  std::vector<uint8_t> bytes = BuildBmp({.width = 10, .height = 3});
  bytes.resize(54 + 4 * 25 + 2);
  PutLe32(bytes, 10, 54);
  Palette before{};
  // Values run from 128 to 224, more than 6 bits hold. A reader that converted the whole palette
  // in place after a short read would shift these too, and the comparison would show it.
  for (std::size_t i = 0; i < before.size(); ++i) before[i] = static_cast<uint8_t>(0x80 + i % 97);
  Palette palette = before;
  Picture picture = SentinelPicture();
  EXPECT_EQ(Load(bytes, palette, picture), Code::kOk);
  Palette expected = before;
  const Palette from_table = PaletteOfTestTable();
  // 25 whole entries are 75 palette values. Of entry 25, index 75 is red and stays as it was,
  // while 76 and 77 come from the two bytes left in the file.
  std::copy_n(from_table.begin(), 3 * 25, expected.begin());
  expected[3 * 25 + 1] = from_table[3 * 25 + 1];  // green
  expected[3 * 25 + 2] = from_table[3 * 25 + 2];  // blue
  EXPECT_EQ(palette, expected);
}

// Other letters in place of B and M do not stop a load; what decides is the contents of the header
// fields.
TEST_F(BmpFiles, SignatureIsIgnored) {
  Palette palette{};
  Picture picture = SentinelPicture();
  EXPECT_EQ(Load(BuildBmp({.width = 10, .height = 3, .signature0 = 'X', .signature1 = 'Y'}),
                 palette, picture),
            Code::kOk);
  ExpectSamePicture(picture, ExpectedPattern(10, 3));
}

// With these header sizes the table follows the longer header, for instance at 14 + 124 = 138.
// Reading it at 54 would take header fields for colours, so the palette is compared as well as the
// pixels.
TEST_F(BmpFiles, CurrentHeadersShowTheirTrueColours) {
  for (uint32_t info : {52u, 56u, 108u, 124u}) {
    Palette palette{};
    Picture picture = SentinelPicture();
    EXPECT_EQ(
        Load(BuildBmp({.width = 10, .height = 3, .info_header_bytes = info}), palette, picture),
        Code::kOk)
        << info;
    EXPECT_EQ(palette, PaletteOfTestTable()) << info;
    ExpectSamePicture(picture, ExpectedPattern(10, 3));
  }
}

TEST_F(BmpFiles, UnknownHeaderSizeTakesTheTableAt54) {
  // An information header of 64 bytes is not one the reader knows: the table is read at 54.
  const std::vector<uint8_t> bytes = BuildBmp({.width = 10, .height = 3, .info_header_bytes = 64});
  Palette palette{};
  Picture picture = SentinelPicture();
  EXPECT_EQ(Load(bytes, palette, picture), Code::kOk);
  EXPECT_EQ(palette[0], bytes[54 + 2] >> 2);
  EXPECT_EQ(palette[2], bytes[54] >> 2);
  ExpectSamePicture(picture, ExpectedPattern(10, 3));
}

// The row length must not be worked out from the bytes left in the file: for 10 x 3 with 7
// trailing bytes, 43 bytes over 3 rows would give 14 instead of 12, and the picture would slant.
TEST_F(BmpFiles, ColourProfileAfterThePixelsDoesNotShearThePicture) {
  const struct {
    int32_t width, height;
    std::size_t trailing;
  } cases[] = {
      {10, 3, 7}, {10, 3, 3000}, {250, 250, 3112}, {320, 200, 3144}, {13, 5, 1},
  };
  for (const auto& c : cases) {
    Palette palette{};
    Picture picture = SentinelPicture();
    EXPECT_EQ(Load(BuildBmp({.width = c.width,
                             .height = c.height,
                             .info_header_bytes = 124,
                             .trailing_bytes = c.trailing}),
                   palette, picture),
              Code::kOk);
    EXPECT_EQ(palette, PaletteOfTestTable());
    ExpectSamePicture(
        picture, ExpectedPattern(static_cast<uint16_t>(c.width), static_cast<uint16_t>(c.height)));
  }
}

TEST_F(BmpFiles, ColourProfileAfterAScaledBitmapIsIgnored) {
  Palette palette{};
  Picture picture = SentinelPicture();
  Palette plain_palette{};
  Picture plain = SentinelPicture();
  EXPECT_EQ(Load(BuildBmp({.width = 641, .height = 400, .trailing_bytes = 4000}), palette, picture),
            Code::kOk);
  EXPECT_EQ(Load(BuildBmp({.width = 641, .height = 400}), plain_palette, plain), Code::kOk);
  ExpectSamePicture(picture, plain);
  // Compares one pixel with the pattern itself, so that two loads wrong in the same way do not
  // pass. Output row 0 samples stored row 398 of 400, which is picture row 1.
  EXPECT_EQ(picture.pixels[0], PatternPixel(0, 1));
}

TEST_F(BmpFiles, WrongFormatsAreRefusedUntouched) {
  std::vector<uint8_t> short_header = BuildBmp({.width = 10, .height = 3});
  // The headers take 54 bytes, so this file is one byte short of them.
  short_header.resize(53);
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* name;
    Code code;
  } cases[] = {
      {"2 bits", BuildBmp({.width = 10, .height = 3, .bits_per_pixel = 2}), "in.bmp",
       Code::kNeedBmp8Bits},
      {"24 bits", BuildBmp({.width = 10, .height = 3, .bits_per_pixel = 24}), "in.bmp",
       Code::kNeedBmp8Bits},
      {"bit fields", BuildBmp({.width = 10, .height = 3, .compression = 3}), "in.bmp",
       Code::kNeedBmpUncompressed},
      {"both wrong: bits first",
       BuildBmp({.width = 10, .height = 3, .bits_per_pixel = 24, .compression = 1}), "in.bmp",
       Code::kNeedBmp8Bits},
      {"mixed-case extension", BuildBmp({.width = 10, .height = 3}), "in.Bmp", Code::kNeedBmpFile},
      {"short header", short_header, "in.bmp", Code::kReadFault},
      {"empty file", {}, "in.bmp", Code::kReadFault},
  };
  // One PictureFiles object serves all the cases, so each expected code also depends on the
  // previous one having been cleared. Depth is judged before compression, as the case with both
  // wrong shows.
  for (const auto& c : cases) {
    Palette palette = PatternPalette();
    Picture picture = SentinelPicture();
    EXPECT_EQ(LoadNamed(c.bytes, palette, picture, c.name), c.code) << c.what;
    EXPECT_EQ(palette, PatternPalette()) << c.what;
    ExpectSamePicture(picture, SentinelPicture());
  }
  // The extension is accepted in capitals as well as in small letters; only the mixed form above
  // is refused, though its contents are the same. A missing file has a code of its own, distinct
  // from an empty one.
  Palette palette{};
  Picture picture = SentinelPicture();
  EXPECT_EQ(LoadNamed(BuildBmp({.width = 10, .height = 3}), palette, picture, "IN.BMP"), Code::kOk);
  m_files.LoadBmp(m_dir.File("missing.bmp"), palette, picture);
  EXPECT_EQ(m_files.TakePictureFileError(), Code::kFileNotFound);
}

TEST_F(BmpFiles, UnsafeBitmapsAreRefusedUntouched) {
  // A header alone says everything the checks need: nothing may be read for these.
  const auto header = [](int32_t width, int32_t height, uint32_t data_offset = 1078) {
    // The base file is 1078 + 4 = 1082 bytes long, and only its width, height and data offset are
    // overwritten. An offset of 1083 is thus the first one past the end. Negative sizes are stored
    // as their 32-bit two's complement.
    std::vector<uint8_t> bytes = BuildBmp({.width = 1, .height = 1});
    PutLe32(bytes, 18, static_cast<uint32_t>(width));
    PutLe32(bytes, 22, static_cast<uint32_t>(height));
    PutLe32(bytes, 10, data_offset);
    return bytes;
  };
  // The limits are approached closely: the small buffers lack a single pixel, 63999 of 64000 and
  // 29 of 30. 65536 x 65536 is 0 in 32-bit arithmetic and would pass as a tiny picture, and
  // INT32_MIN has no positive counterpart when the sign is dropped.
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    std::size_t record_bytes;
  } cases[] = {
      {"width 0", header(0, 3), kFullPictureBytes},
      {"height 0", header(10, 0), kFullPictureBytes},
      {"negative width", header(-10, 3), kFullPictureBytes},
      {"most negative height", header(10, INT32_MIN), kFullPictureBytes},
      {"width beyond 16 bits", header(65536, 1), kFullPictureBytes},
      {"height beyond 16 bits", header(1, 65536), kFullPictureBytes},
      {"product wraps 32 bits", header(65536, 65536), kFullPictureBytes},
      {"scaled read into a small buffer", BuildBmp({.width = 640, .height = 400}), 4 + 63999},
      {"direct read larger than the buffer", BuildBmp({.width = 10, .height = 3}), 4 + 29},
      // A damaged file, not a black picture: its pixels would start past its end.
      {"pixel data past the end", header(10, 3, 100000), kFullPictureBytes},
      {"pixel data one byte past the end", header(1, 1, 1083), kFullPictureBytes},
      {"scaled pixel data past the end", header(640, 400, 0xFFFFFFFF), kFullPictureBytes},
  };
  for (const auto& c : cases) {
    Palette palette = PatternPalette();
    Picture picture = SentinelPicture(c.record_bytes);
    // Each case has a buffer of its own size, so the state is recorded anew and compared after the
    // refusal.
    const test::LoadState before = test::StateOf(palette, picture);
    EXPECT_EQ(Load(c.bytes, palette, picture), Code::kUnreadablePicture) << c.what;
    EXPECT_EQ(test::ChangesSince(before, palette, picture), "") << c.what;
  }
}

TEST_F(BmpFiles, ScaledReadOfRowsWiderThanTheClassicRowBuffer) {
  // 1700 fits the classic 1702-byte row buffer; 1703 (stored as 1704) and 5000 do not, and are
  // read all the same.
  for (const int32_t width : {1700, 1703, 5000}) {
    Palette palette{};
    Picture picture = SentinelPicture();
    const auto pixel = [](std::size_t x, std::size_t y) { return uint8_t(x ^ (y * 3)); };
    EXPECT_EQ(Load(BuildBmp({.width = width, .height = 200}, pixel), palette, picture), Code::kOk);
    EXPECT_EQ(palette, PaletteOfTestTable());
    EXPECT_EQ(picture.width, 320);
    EXPECT_EQ(picture.height, 200);
    // The column is the product cut to a whole number: at width 5000 the step is 15.625, and x =
    // 319 gives 4984. With a height of 200 the row step is 1, so output row y is simply picture
    // row y.
    const double x_step = width / 320.0;
    for (std::size_t y = 0; y < 200; ++y) {
      for (std::size_t x = 0; x < 320; ++x) {
        ASSERT_EQ(picture.pixels[y * 320 + x],
                  pixel(static_cast<std::size_t>(static_cast<double>(x) * x_step), y))
            << width << ": " << x << "," << y;
      }
    }
  }
}

TEST_F(BmpFiles, PixelDataEndingAtTheEndOfTheFileIsAShortRead) {
  // Pixel data that starts right at the end of the file is short data, read as far as it goes.
  std::vector<uint8_t> bytes = BuildBmp({.width = 10, .height = 3});
  // An offset equal to the size is the last one accepted. No pixel is read, so the picture gets
  // its new size of 10 x 3 but keeps its old pixels, while the palette is read in full.
  PutLe32(bytes, 10, static_cast<uint32_t>(bytes.size()));
  Palette palette{};
  Picture picture = SentinelPicture();
  EXPECT_EQ(Load(bytes, palette, picture), Code::kOk);
  ExpectSamePicture(picture, test::SentinelWith(10, 3, {}));
  EXPECT_EQ(palette, PaletteOfTestTable());
}

}  // namespace
}  // namespace px
