// The palette bitmaps beyond the classic 8-bit form, built in code: 1 and 4 bits per pixel, RLE8
// and RLE4, the OS/2 header, rows from the top; directly and scaled; and the refusals that stay.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/byte_source.h"
#include "files/picture_files.h"
#include "support/file_expectations.h"
#include "support/file_fixtures.h"
#include "support/refused_load.h"

namespace px {
namespace {

using Code = PictureFileCode;
using test::BmpFixture;
using test::BuildBmp;
using test::Bytes;
using test::ExpectSamePicture;
using test::PaletteOfTestTable;
using test::PatternPalette;
using test::PatternPixel;
using test::SentinelPicture;

// Each call loads through a new PictureFiles, so a code left behind by one load cannot be mistaken
// for the result of the next. The outcome is read from the code taken afterwards; palette and
// picture are filled in place for the caller to compare.
Code Load(const Bytes& bytes, Palette& palette, Picture& picture) {
  PictureFiles files;
  MemorySource source(bytes);
  files.LoadBmp(source, palette, picture);
  return files.TakePictureFileError();
}

// The largest value a pixel of this depth can hold: 1 for 1 bit, 15 for 4 bits, 255 from 8 bits
// up. Expected pixels are cut with it because one pattern serves all the depths.
uint8_t Mask(uint16_t bits) {
  return static_cast<uint8_t>(bits < 8 ? (1u << bits) - 1 : 0xFFu);
}

// A count of 0 in the fixture stands for a full table: 2 entries at 1 bit, 16 at 4 bits, 256 at 8.
// A stated count such as 9 or 200 wins, and the palette is then expected to be black after it.
int TableEntries(const BmpFixture& fixture) {
  if (fixture.table_entries != 0) return static_cast<int>(fixture.table_entries);
  return fixture.bits_per_pixel < 8 ? 1 << fixture.bits_per_pixel : 256;
}

// The pattern pixels of a width x height bitmap, kept to its bits, rows from the top.
Bytes PatternRows(int width, int height, uint16_t bits) {
  // One byte per pixel and no padding, whatever the row length in the file: pixel (2, 1) of a
  // bitmap 13 wide is at 1 * 13 + 2 = 15.
  Bytes pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels[static_cast<std::size_t>(y * width + x)] = PatternPixel(x, y) & Mask(bits);
    }
  }
  return pixels;
}

// Width and height are left out, since the tests that walk this list set them on their own copies.
// The plain uncompressed 8-bit form is absent on purpose of the rules: a short table there keeps
// the caller's colours, while the forms here must turn the lacking entries black.
const BmpFixture kForms[] = {
    {.bits_per_pixel = 1},
    {.bits_per_pixel = 4},
    {.bits_per_pixel = 4, .table_entries = 9},
    {.compression = 1},
    {.compression = 1, .info_header_bytes = 124, .table_entries = 200},
    {.bits_per_pixel = 4, .compression = 2},
    {.info_header_bytes = 12},
    {.bits_per_pixel = 4, .info_header_bytes = 12},
    {.bits_per_pixel = 1, .info_header_bytes = 12},
};

// Goes into the trace of the loops below, where many fixtures share the same checks and a failure
// would otherwise not tell which one it belongs to.
std::string Describe(const BmpFixture& f) {
  return std::to_string(f.bits_per_pixel) + " bits, compression " + std::to_string(f.compression) +
         ", header " + std::to_string(f.info_header_bytes) + ", height " + std::to_string(f.height);
}

// Runs each form in both row orders. 13 x 5 is 65 pixels, far below the 64000 above which a bitmap
// is scaled, so the picture keeps its size, and a negative height must still come out as 5.
TEST(BmpForms, ReadDirectlyAsEightBitPicturesWithTheirPalette) {
  for (BmpFixture fixture : kForms) {
    for (const int32_t height : {5, -5}) {
      // The OS/2 header has no top-down form.
      if (height < 0 && fixture.info_header_bytes == 12) continue;
      // An odd width leaves the last byte of a row partly used below 8 bits: 13 pixels take 7
      // bytes at 4 bits and 2 bytes at 1 bit, padded to 8 and 4. A reader that miscounts either
      // would shift the following rows.
      fixture.width = 13;
      fixture.height = height;
      SCOPED_TRACE(Describe(fixture));
      // The palette starts with other colours rather than zeros, so that an entry the reader
      // leaves alone shows up in the comparison.
      Palette palette = PatternPalette(3);
      Picture picture = SentinelPicture();
      EXPECT_EQ(Load(BuildBmp(fixture), palette, picture), Code::kOk);
      // The table's entries, then black: nothing of the caller's palette stays.
      EXPECT_EQ(palette, PaletteOfTestTable(TableEntries(fixture)));
      ExpectSamePicture(picture,
                        test::SentinelWith(13, 5, PatternRows(13, 5, fixture.bits_per_pixel)));
    }
  }
}

TEST(BmpForms, LargeBitmapsAreScaledLikeTheClassicOnes) {
  // Output (x, y) samples source column trunc(x * 641 / 320) of the stored row the classic
  // reader takes for it, by the same accumulated steps.
  for (BmpFixture fixture : kForms) {
    for (const int32_t height : {401, -401}) {
      if (height < 0 && fixture.info_header_bytes == 12) continue;
      fixture.width = 641;
      fixture.height = height;
      SCOPED_TRACE(Describe(fixture));
      Palette palette{};
      Picture picture = SentinelPicture();
      EXPECT_EQ(Load(BuildBmp(fixture), palette, picture), Code::kOk);
      EXPECT_EQ(palette, PaletteOfTestTable(TableEntries(fixture)));
      Bytes expected(64000);
      // The step is 401 / 200 = 2.005, so k = 1 takes stored row 2 and k = 199 takes row 398, the
      // fraction being cut off. Adding the step once per output row copies how the reader gets
      // there.
      double stored_row = 0;
      for (int k = 0; k < 200; ++k) {
        const auto s = static_cast<int>(stored_row);
        // Bottom-up files fill the output from its last row: k = 0 gives output row 199 from
        // picture row 400, and k = 199 gives output row 0 from picture row 2. With a negative
        // height both counts run from the top instead.
        const int y = height < 0 ? k : 199 - k;
        const int row = height < 0 ? s : 400 - s;
        for (int x = 0; x < 320; ++x) {
          expected[static_cast<std::size_t>(y * 320 + x)] =
              PatternPixel(static_cast<std::size_t>(x * (641.0 / 320)), row) &
              Mask(fixture.bits_per_pixel);
        }
        stored_row += 401.0 / 200;
      }
      ExpectSamePicture(picture, test::SentinelWith(320, 200, expected));
    }
  }
}

TEST(BmpForms, ScaledRunLengthDataMatchesTheUncompressedBitmap) {
  // The value stays the same over 7 columns and 3 rows, which gives the encoder real runs to work
  // with. At 1000 x 300 the two parts reach 142 and 99, so their combination fits a byte without
  // being cut.
  const auto pixel = [](std::size_t x, std::size_t y) { return uint8_t((x / 7) ^ (y / 3)); };
  Palette palette{};
  Picture plain = SentinelPicture();
  Picture encoded = SentinelPicture();
  // Both files hold 300000 pixels and are therefore scaled. The uncompressed load serves as the
  // reference, so this test shows that the two paths agree; the sampling itself is checked by the
  // test above.
  EXPECT_EQ(Load(BuildBmp({.width = 1000, .height = 300}, pixel), palette, plain), Code::kOk);
  EXPECT_EQ(
      Load(BuildBmp({.width = 1000, .height = 300, .compression = 1}, pixel), palette, encoded),
      Code::kOk);
  ExpectSamePicture(encoded, plain);
}

TEST(BmpForms, PixelsAndColoursTheFileLacksAreZero) {
  // A 4-bit file cut inside its pixel data, read into buffers that held another picture: the
  // rest is colour 0, never that picture's pixels.
  Bytes bytes = BuildBmp({.width = 13, .height = 5, .bits_per_pixel = 4});
  // Offset 10 of the file header holds the start of the pixel data, which depends on the table's
  // size, so it is read back instead of being assumed.
  const std::size_t data = test::GetLe32(bytes, 10);
  bytes.resize(data + 8 + 3);  // the first stored row (8 bytes) and 6 pixels of the next
  Palette palette = PatternPalette(1);
  Picture picture = SentinelPicture();
  EXPECT_EQ(Load(bytes, palette, picture), Code::kOk);
  Bytes expected(13 * 5, 0);
  const Bytes full = PatternRows(13, 5, 4);
  std::copy_n(full.begin() + 4 * 13, 13, expected.begin() + 4 * 13);  // bottom row
  std::copy_n(full.begin() + 3 * 13, 6, expected.begin() + 3 * 13);
  ExpectSamePicture(picture, test::SentinelWith(13, 5, expected));
  EXPECT_EQ(palette, PaletteOfTestTable(16));

  // Cut inside the table of a file whose pixel data starts inside it (a damaged offset): the
  // entries it lacks are black too.
  Bytes cut = BuildBmp({.width = 2, .height = 1, .bits_per_pixel = 4});
  // The table should have 16 entries from byte 54, but the pixel data now starts at byte 66, after
  // three of them, and the file ends at byte 68. Since 66 still lies inside the file, the load is
  // not refused.
  test::PutLe32(cut, 10, 54 + 4 * 3);
  cut.resize(54 + 4 * 3 + 2);
  palette = PatternPalette(1);
  EXPECT_EQ(Load(cut, palette, picture), Code::kOk);
  Palette expected_palette = PaletteOfTestTable(3);
  // Entry 3 has only its first two bytes, blue at 66 and green at 67. Its red is missing and must
  // become 0, while the other two are reduced from 8 to 6 bits by the shift.
  expected_palette[9] = 0;
  expected_palette[10] = static_cast<uint8_t>(cut[54 + 13] >> 2);
  expected_palette[11] = static_cast<uint8_t>(cut[54 + 12] >> 2);
  EXPECT_EQ(palette, expected_palette);
}

// Hand-made run-length data for a bitmap of 6 x 3 pixels; `rows` are the stored rows expected,
// the first stored row being the bottom one.
struct RleCase {
  const char* what;
  uint16_t bits;
  Bytes data;
  std::vector<Bytes> rows;
};

TEST(BmpRunLengths, EveryCodeAndEveryWayOutOfThePicture) {
  const Bytes zero(6, 0);
  // A pair is a count and a value; a count of 0 introduces an end of line (0), an end of bitmap
  // (1), a move (2, then columns and rows) or a literal run of that many pixels. In the second
  // case 2, 7 fills columns 0 and 1, the move 2, 1 leads to column 4 of the next row, and 1, 9
  // puts the 9 there.
  const RleCase cases[] = {
      {"runs, end of line, end of bitmap",
       8,
       {2, 7, 1, 8, 0, 0, 6, 9, 0, 0, 3, 1, 0, 1},
       {{7, 7, 8, 0, 0, 0}, {9, 9, 9, 9, 9, 9}, {1, 1, 1, 0, 0, 0}}},
      {"a move right and up skips pixels",
       8,
       {2, 7, 0, 2, 2, 1, 1, 9, 0, 1},
       {{7, 7, 0, 0, 0, 0}, {0, 0, 0, 0, 9, 0}, zero}},
      {"a move up two rows keeps the column",
       8,
       {1, 5, 0, 2, 0, 2, 1, 6, 0, 1},
       {{5, 0, 0, 0, 0, 0}, zero, {0, 6, 0, 0, 0, 0}}},
      {"a literal run of odd length is padded",
       8,
       {0, 3, 1, 2, 3, 0, 1, 4, 0, 1},
       {{1, 2, 3, 4, 0, 0}, zero, zero}},
      {"a literal run of even length has no pad",
       8,
       {0, 4, 1, 2, 3, 4, 2, 5, 0, 1},
       {{1, 2, 3, 4, 5, 5}, zero, zero}},
      {"pixels past the right edge are dropped, the decoding goes on",
       8,
       {4, 1, 4, 2, 0, 0, 0, 8, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 1, 3},
       {{1, 1, 1, 1, 2, 2}, {1, 2, 3, 4, 5, 6}, {3, 0, 0, 0, 0, 0}}},
      {"runs that start past the right edge are dropped too",
       8,
       {6, 1, 3, 2, 0, 0, 1, 3},
       {{1, 1, 1, 1, 1, 1}, {3, 0, 0, 0, 0, 0}, zero}},
      {"literal runs past the right edge are read and dropped",
       8,
       {6, 1, 0, 3, 1, 2, 3, 0, 0, 0, 1, 5},
       {{1, 1, 1, 1, 1, 1}, {5, 0, 0, 0, 0, 0}, zero}},
      {"a move past the right edge ends the decoding",
       8,
       {1, 1, 0, 2, 6, 0, 1, 4, 0, 0, 1, 5},
       {{1, 0, 0, 0, 0, 0}, zero, zero}},
      {"a move to the right edge is allowed",
       8,
       {1, 1, 0, 2, 5, 0, 0, 0, 1, 5},
       {{1, 0, 0, 0, 0, 0}, {5, 0, 0, 0, 0, 0}, zero}},
      {"a move below the last row ends the decoding",
       8,
       {1, 1, 0, 2, 0, 3, 1, 4},
       {{1, 0, 0, 0, 0, 0}, zero, zero}},
      {"an end of line on the last row ends the decoding",
       8,
       {0, 0, 0, 0, 1, 7, 0, 0, 1, 5},
       {zero, zero, {7, 0, 0, 0, 0, 0}}},
      {"data after the end of bitmap is not read",
       8,
       {1, 1, 0, 1, 1, 2},
       {{1, 0, 0, 0, 0, 0}, zero, zero}},
      {"data cut inside a literal run", 8, {3, 3, 0, 5, 1, 2}, {{3, 3, 3, 1, 2, 0}, zero, zero}},
      {"data cut inside a move", 8, {3, 3, 0, 2, 1}, {{3, 3, 3, 0, 0, 0}, zero, zero}},
      {"no data", 8, {}, {zero, zero, zero}},
      {"RLE4 runs alternate the two indices, high first",
       4,
       {5, 0xAB, 0, 0, 6, 0x0F, 0, 1},
       {{0xA, 0xB, 0xA, 0xB, 0xA, 0}, {0, 0xF, 0, 0xF, 0, 0xF}, zero}},
      {"RLE4 literal runs are padded to whole words",
       4,
       {0, 5, 0x12, 0x34, 0x50, 0, 1, 0x60, 0, 1},
       {{1, 2, 3, 4, 5, 6}, zero, zero}},
      {"RLE4 literal run of four pixels has no pad",
       4,
       {0, 4, 0x12, 0x34, 2, 0x77, 0, 1},
       {{1, 2, 3, 4, 7, 7}, zero, zero}},
      {"RLE4 pixels past the right edge are dropped",
       4,
       {7, 0x21, 0, 0, 1, 0x30, 0, 1},
       {{2, 1, 2, 1, 2, 1}, {3, 0, 0, 0, 0, 0}, zero}},
  };
  for (const RleCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The same stream is read in both row orders: the sign of the height must change only where a
    // stored row lands, not how the codes are decoded.
    for (const int32_t height : {3, -3}) {
      Palette palette{};
      Picture picture = SentinelPicture();
      const Bytes bytes = BuildBmp({.width = 6,
                                    .height = height,
                                    .bits_per_pixel = c.bits,
                                    .compression = c.bits == 8 ? 1u : 2u,
                                    .pixel_data = c.data});
      EXPECT_EQ(Load(bytes, palette, picture), Code::kOk);
      Bytes expected;
      for (int y = 0; y < 3; ++y) {
        // Picks the stored row that belongs at output row y: for y = 0 that is the last one,
        // rows[2], when the file is bottom-up, and rows[0] when it is top-down.
        const Bytes& row = c.rows[static_cast<std::size_t>(height < 0 ? y : 2 - y)];
        expected.insert(expected.end(), row.begin(), row.end());
      }
      ExpectSamePicture(picture, test::SentinelWith(6, 3, expected));
    }
  }
}

TEST(BmpRunLengths, ScaledDecodingLeavesSkippedRowsBlack) {
  // 700 x 300: the first stored row all colour 9, then a move to row 250, column 5, three pixels
  // of colour 4 there, and the end.
  const Bytes data = {255, 9, 255, 9, 190, 9, 0, 0, 0, 2, 5, 249, 3, 4, 0, 1};
  Palette palette{};
  Picture picture = SentinelPicture();
  EXPECT_EQ(Load(BuildBmp({.width = 700, .height = 300, .compression = 1, .pixel_data = data}),
                 palette, picture),
            Code::kOk);
  Bytes expected(64000, 0);
  double stored_row = 0;
  for (int k = 0; k < 200; ++k) {
    const auto s = static_cast<int>(stored_row);
    for (int x = 0; x < 320; ++x) {
      // Of the stored columns 5 to 7 only column 6 is sampled: x = 3 gives 6.56, while x = 2 gives
      // 4.375 and x = 4 gives 8.75. Stored row 250 is taken by k = 167 alone (250.5), so a single
      // output pixel, (3, 32), has colour 4.
      const auto column = static_cast<int>(x * (700.0 / 320));
      uint8_t value = 0;
      if (s == 0) value = 9;
      if (s == 250 && column >= 5 && column <= 7) value = 4;
      expected[static_cast<std::size_t>((199 - k) * 320 + x)] = value;
    }
    stored_row += 300.0 / 200;
  }
  ExpectSamePicture(picture, test::SentinelWith(320, 200, expected));
}

TEST(BmpForms, WhatCannotBeReadKeepsItsRefusal) {
  // The file header of 14 bytes and the OS/2 header of 12 make 26; at 25 bytes the last one is
  // missing, which must count as a failed read and not as a wrong format.
  Bytes os2_short = BuildBmp({.width = 4, .height = 2, .info_header_bytes = 12});
  os2_short.resize(25);
  // Where both the depth and the compression are unusable, as with 32 bits and bit fields, the
  // code for the depth is expected. The compression code is for depths that could be read but do
  // not go with that compression, such as RLE8 at 4 bits.
  const struct {
    const char* what;
    Bytes bytes;
    Code code;
  } cases[] = {
      {"16 bits", BuildBmp({.width = 4, .height = 2, .bits_per_pixel = 16}), Code::kNeedBmp8Bits},
      {"24 bits", BuildBmp({.width = 4, .height = 2, .bits_per_pixel = 24}), Code::kNeedBmp8Bits},
      {"32 bits with bit fields",
       BuildBmp({.width = 4, .height = 2, .bits_per_pixel = 32, .compression = 3}),
       Code::kNeedBmp8Bits},
      {"OS/2 24 bits",
       BuildBmp({.width = 4, .height = 2, .bits_per_pixel = 24, .info_header_bytes = 12}),
       Code::kNeedBmp8Bits},
      {"0 bits (a JPEG or PNG inside)",
       BuildBmp({.width = 4, .height = 2, .bits_per_pixel = 0, .compression = 4}),
       Code::kNeedBmp8Bits},
      {"RLE8 with 4 bits",
       BuildBmp({.width = 4, .height = 2, .bits_per_pixel = 4, .compression = 1}),
       Code::kNeedBmpUncompressed},
      {"RLE4 with 8 bits", BuildBmp({.width = 4, .height = 2, .compression = 2}),
       Code::kNeedBmpUncompressed},
      {"RLE with 1 bit", BuildBmp({.width = 4, .height = 2, .bits_per_pixel = 1, .compression = 1}),
       Code::kNeedBmpUncompressed},
      {"JPEG compression", BuildBmp({.width = 4, .height = 2, .compression = 4}),
       Code::kNeedBmpUncompressed},
      {"OS/2 header cut short", os2_short, Code::kReadFault},
      {"OS/2 width 0", BuildBmp({.width = 0, .height = 2, .info_header_bytes = 12}),
       Code::kUnreadablePicture},
      {"4 bits, pixel data past the end",
       [] {
         Bytes bytes = BuildBmp({.width = 4, .height = 2, .bits_per_pixel = 4});
         // One byte past the end is the nearest offset that must be refused; an offset equal to
         // the file's size counts as short data instead.
         test::PutLe32(bytes, 10, static_cast<uint32_t>(bytes.size() + 1));
         return bytes;
       }(),
       Code::kUnreadablePicture},
      {"RLE8 into a buffer too small", BuildBmp({.width = 300, .height = 200, .compression = 1}),
       Code::kUnreadablePicture},
  };
  for (const auto& c : cases) {
    Palette palette = PatternPalette();
    // A buffer of 50000 pixels: too small only for the last case.
    Picture picture = SentinelPicture(4 + 50000);
    // Taken before the load, because a refusal must leave both the palette and the picture as they
    // were; an empty list of changes afterwards proves it. The last case needs 300 x 200 = 60000
    // pixels and finds room for 50000.
    const test::LoadState before = test::StateOf(palette, picture);
    EXPECT_EQ(Load(c.bytes, palette, picture), c.code) << c.what;
    EXPECT_EQ(test::ChangesSince(before, palette, picture), "") << c.what;
  }
}

}  // namespace
}  // namespace px
