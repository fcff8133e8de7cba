// LoadPng and SavePng: PNG files as ImageMagick writes them (made once by
// data/tool_pngs/make.sh and kept, each compared with ImageMagick's own reading), PNG files built
// here for the cases no tool writes, damaged ones, and the round trip of a picture.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "files/byte_source.h"
#include "files/picture_files.h"
#include "support/file_fixtures.h"
#include "support/png_fixtures.h"
#include "support/ppm_reference.h"
#include "support/refused_load.h"
#include "support/temp_dir.h"

namespace px {
namespace {

using Code = PictureFileCode;
using test::BuildPng;
using test::PatternPalette;
using test::PngFixture;
using test::SentinelPicture;
using Bytes = std::vector<uint8_t>;

// Exercises the PNG loader and writer of PictureFiles on whole files, on bytes in memory and on
// deliberately broken input. Loads start from a palette and picture already filled with other
// values, so a field the loader fails to set, or sets when it should refuse, shows up in the
// comparison. Input comes either from the directory named here or from BuildPng, whose PngFixture
// describes one small file. After each load or save through the fixture's PictureFiles, the result
// code is fetched with TakePictureFileError before the outputs are examined.
const std::string kData = PIXTOR_TOOL_PNGS;

using test::ExpectColour;
using test::ExpectSameAsReference;
using test::ReadPpm;
using test::Rgb;

class PngFiles : public ::testing::Test {
 protected:
  // Reads from memory, so there is no file name and no extension check on this path. The palette
  // and picture belong to the caller, which can then inspect what a refused load left in them.
  Code Load(const Bytes& bytes, Palette& palette, Picture& picture) {
    MemorySource source(bytes);
    m_files.LoadPng(source, palette, picture);
    return m_files.TakePictureFileError();
  }

  PictureFiles m_files;
};

// Each PNG has a .ppm of the same base name holding the expected colours. Comparison is by colour,
// because a PPM stores RGB values and has no palette indices.
TEST_F(PngFiles, ReadsImageMagicksPngsAsImageMagickDoes) {
  for (const char* name :
       {"im_png8", "im_depth4", "im_2bit", "im_1bit", "im_grey8", "im_grey4", "im_interlaced"}) {
    SCOPED_TRACE(name);
    const Rgb expected = ReadPpm(kData + "/" + name + ".ppm");
    Palette palette = PatternPalette();
    Picture picture = SentinelPicture();
    m_files.LoadPng(kData + "/" + name + ".png", palette, picture);
    ASSERT_EQ(m_files.TakePictureFileError(), Code::kOk);
    ExpectSameAsReference(palette, picture, expected);
  }
}

TEST_F(PngFiles, LargePngsAreSampledDownAsLargeBitmapsAre) {
  // 435 x 255: im_png8's picture with every pixel repeated 15 times each way. Output pixel (x, y)
  // is source column trunc(x * 435 / 320) of source row trunc(y * 255 / 200), the row position
  // accumulated by addition; rows are stored from the top.
  const Rgb small = ReadPpm(kData + "/im_png8.ppm");
  // Interlacing changes only the order in which pixels are stored, so both files must give the
  // same sampled picture.
  for (const char* name : {"im_large.png", "im_large_interlaced.png"}) {
    SCOPED_TRACE(name);
    Palette palette = PatternPalette();
    Picture picture = SentinelPicture();
    m_files.LoadPng(kData + "/" + name, palette, picture);
    ASSERT_EQ(m_files.TakePictureFileError(), Code::kOk);
    ASSERT_EQ(picture.width, 320);
    ASSERT_EQ(picture.height, 200);
    // The step is 255 / 200 = 1.275, so output row 100 lies at about 127.5 and reads source row
    // 127. The sum reaches a whole number only near rows 40, 80, 120 and 160 (51, 102, 153, 204);
    // none of these is a multiple of 15, so rounding in the sum cannot move the expected block.
    double row = 0.0;
    for (std::size_t y = 0; y < 200; ++y, row += 255.0 / 200) {
      for (std::size_t x = 0; x < 320; ++x) {
        // For x = 100 this is 100 * 1.359375 = 135.9375, cut to column 135; dividing by 15 gives
        // column 9 of the small picture.
        const auto column = static_cast<std::size_t>(static_cast<double>(x) * (435.0 / 320));
        ExpectColour(palette, picture, x, y, small, column / 15,
                     static_cast<std::size_t>(row) / 15);
      }
    }
  }
}

// Covers the unpacking of pixels narrower than a byte and the conversion of 8-bit colours to the
// palette's 6-bit range. The whole palette is compared, so entries the file does not define must
// be overwritten with black instead of keeping the earlier pattern.
TEST_F(PngFiles, CraftedPalettesGreyLevelsAndDepths) {
  const struct {
    const char* what;
    PngFixture png;
    Palette palette;  // the whole palette expected
  } cases[] = {
      // Two PLTE entries: the others are black; index 3 has no entry and shows black.
      {"2-bit palette, short PLTE",
       {.width = 5,
        .height = 2,
        .bit_depth = 2,
        .plte = {255, 128, 4, 8, 12, 252},
        .pixels = {0, 1, 3, 2, 1, 1, 0, 0, 3, 1}},
       [] {
         // Each 8-bit component loses its two low bits: 255 gives 63, 128 gives 32, 4 gives 1 and
         // 252 gives 63.
         Palette p{};
         p[0] = 63, p[1] = 32, p[2] = 1, p[3] = 2, p[4] = 3, p[5] = 63;
         return p;
       }()},
      {"1-bit grey: black and white",
       {.width = 9,
        .height = 1,
        .bit_depth = 1,
        .colour_type = 0,
        .pixels = {1, 0, 1, 1, 0, 0, 0, 1, 1}},
       [] {
         // Grey files carry no PLTE here, so the palette is made from the levels: index 0 stays
         // black and index 1 is 255 >> 2 = 63 in all three components.
         Palette p{};
         p[3] = p[4] = p[5] = 63;
         return p;
       }()},
      {"2-bit grey: four even levels",
       {.width = 4, .height = 1, .bit_depth = 2, .colour_type = 0, .pixels = {3, 2, 1, 0}},
       [] {
         // The multiplication binds tighter than the shift: levels 0, 85, 170 and 255 become 0,
         // 21, 42 and 63.
         Palette p{};
         for (int i = 0; i < 4; ++i) p[3 * i] = p[3 * i + 1] = p[3 * i + 2] = uint8_t(i * 85 >> 2);
         return p;
       }()},
      // tRNS is ignored, and an unknown ancillary chunk is skipped.
      {"8-bit palette with tRNS and a private chunk",
       {.width = 2,
        .height = 2,
        .plte = {0, 0, 0, 40, 80, 120},
        .pixels = {1, 0, 0, 1},
        .extra = {{"tRNS", {0, 128}}, {"prVt", {1, 2, 3}}}},
       [] {
         Palette p{};
         p[3] = 10, p[4] = 20, p[5] = 30;
         return p;
       }()},
  };
  for (const auto& c : cases) {
    Palette palette = PatternPalette();
    Picture picture = SentinelPicture();
    ASSERT_EQ(Load(BuildPng(c.png), palette, picture), Code::kOk) << c.what;
    EXPECT_EQ(palette, c.palette) << c.what;
    EXPECT_EQ(picture.width, c.png.width) << c.what;
    EXPECT_EQ(picture.height, c.png.height) << c.what;
    // Loaded pixels take one byte each whatever the bit depth, so the fixture's unpacked indices
    // can be compared directly. Nine 1-bit pixels, for example, fill one packed byte and one bit
    // of the next, yet occupy nine bytes here. Storage past the picture is not compared.
    EXPECT_TRUE(std::equal(c.png.pixels.begin(), c.png.pixels.end(), picture.pixels.begin()))
        << c.what;
  }
}

// The limit is on the pixel count, 320 * 200 = 64000, not on either side: a width far above 320 is
// kept as long as the product fits.
TEST_F(PngFiles, APictureOfExactly64000PixelsKeepsItsSize) {
  // 64000 x 1 is read as it is; one pixel more and it is sampled to 320 x 200.
  for (const uint32_t width : {64000u, 64001u}) {
    PngFixture png{.width = width, .height = 1, .plte = {0, 0, 0, 252, 252, 252}};
    for (uint32_t x = 0; x < width; ++x) png.pixels.push_back(x % 7 == 0 ? 1 : 0);
    Palette palette = PatternPalette();
    Picture picture = SentinelPicture();
    ASSERT_EQ(Load(BuildPng(png), palette, picture), Code::kOk) << width;
    if (width == 64000) {
      EXPECT_EQ(picture.width, 64000);
      EXPECT_EQ(picture.height, 1);
      EXPECT_TRUE(std::equal(png.pixels.begin(), png.pixels.end(), picture.pixels.begin()));
    } else {
      ASSERT_EQ(picture.width, 320);
      ASSERT_EQ(picture.height, 200);
      // Every output row samples the one source row.
      for (std::size_t y = 0; y < 200; ++y) {
        for (std::size_t x = 0; x < 320; ++x) {
          // The step is 200.003125, so the last output column, 319, reads source column 63800.
          const auto column = static_cast<std::size_t>(static_cast<double>(x) * (64001.0 / 320));
          ASSERT_EQ(picture.pixels[y * 320 + x], png.pixels[column]) << x << "," << y;
        }
      }
    }
  }
}

TEST_F(PngFiles, RefusalsAndDamageChangeNothing) {
  const PngFixture good{.width = 4,
                        .height = 3,
                        .plte = {10, 20, 30, 40, 50, 60},
                        .pixels = {0, 1, 1, 0, 1, 0, 0, 1, 1, 1, 0, 0}};
  const Bytes png = BuildPng(good);
  // Replaces one byte and leaves the checksums as they were. IHDR's CRC begins at byte 29: 8
  // signature bytes, 8 for the chunk's length and type, and 13 of data.
  const auto with = [&png](std::size_t at, uint8_t value) {
    Bytes bytes = png;
    bytes.at(at) = value;
    return bytes;
  };
  const auto cut = [&png](std::size_t size) { return Bytes(png.begin(), png.begin() + size); };
  // The offset is that of the chunk's length field, so the data begins 8 bytes further on, after
  // length and type.
  const std::size_t idat = test::ChunkOffset(png, "IDAT");
  const std::size_t iend = test::ChunkOffset(png, "IEND");
  // Changes a copy of the good description and builds the file anew, which allows faults in the
  // meaning of the file and not just in its bytes.
  const auto fixture = [&good](auto change) {
    PngFixture f = good;
    change(f);
    return BuildPng(f);
  };
  // A file that claims a huge picture in a few bytes: sides at libpng's limit or a pixel count
  // past the reader's; the data need not be there, the header is refused first.
  const auto huge = [&good](uint32_t width, uint32_t height) {
    PngFixture f = good;
    f.width = width;
    f.height = height;
    f.raw = {0, 0};
    return BuildPng(f);
  };
  const struct {
    const char* what;
    Bytes bytes;
    Code code;
    // A record is 4 bytes of width and height followed by the pixels. 4 + 11 is one byte short for
    // the 12 pixels of the 4 x 3 picture, and 4 + 63999 one short for a sampled 320 x 200 picture.
    std::size_t record_bytes = kFullPictureBytes;
  } cases[] = {
      {"true colour", test::ReadBytes(kData + "/im_truecolour.png"), Code::kNeedPngPalette},
      {"16-bit grey", test::ReadBytes(kData + "/im_grey16.png"), Code::kNeedPngPalette},
      {"grey and alpha", fixture([](PngFixture& f) { f.colour_type = 4; }), Code::kNeedPngPalette},
      {"empty file", {}, Code::kUnreadablePicture},
      {"not a PNG signature", with(1, 'Q'), Code::kUnreadablePicture},
      {"CRC error in IHDR", with(29, png[29] ^ 1), Code::kUnreadablePicture},
      {"CRC error in IDAT", with(idat + 8, png[idat + 8] ^ 0x40), Code::kUnreadablePicture},
      {"cut in the signature", cut(5), Code::kUnreadablePicture},
      {"cut in IHDR", cut(20), Code::kUnreadablePicture},
      {"cut in IDAT", cut(idat + 10), Code::kUnreadablePicture},
      {"cut before IEND", cut(iend), Code::kUnreadablePicture},
      {"no PLTE", fixture([](PngFixture& f) { f.plte.clear(); }), Code::kUnreadablePicture},
      {"too few pixel rows",
       fixture([](PngFixture& f) { f.raw = test::PackedRows(f.pixels, 4, 2, 8); }),
       Code::kUnreadablePicture},
      {"unknown filter", fixture([](PngFixture& f) {
         f.raw = test::PackedRows(f.pixels, 4, 3, 8);
         // A row is one filter byte and four pixels, so index 5 is the filter byte of the second
         // row. PNG defines filter types 0 to 4 only.
         f.raw[5] = 9;
       }),
       Code::kUnreadablePicture},
      {"width 0", huge(0, 3), Code::kUnreadablePicture},
      {"width past 16 bits", huge(65536, 1), Code::kUnreadablePicture},
      {"more pixels than the reader takes", huge(40000, 40000), Code::kUnreadablePicture},
      {"direct read larger than the buffer", png, Code::kUnreadablePicture, 4 + 11},
      {"scaled read into a small buffer", huge(640, 400), Code::kUnreadablePicture, 4 + 63999},
  };
  for (const auto& c : cases) {
    Palette palette = PatternPalette();
    Picture picture = SentinelPicture(c.record_bytes);
    // Taken after the sentinels are set and before the load; an empty string from ChangesSince
    // then means that the refused load left palette and picture alone.
    const test::LoadState before = test::StateOf(palette, picture);
    EXPECT_EQ(Load(c.bytes, palette, picture), c.code) << c.what;
    EXPECT_EQ(test::ChangesSince(before, palette, picture), "") << c.what;
  }
}

TEST_F(PngFiles, ACompressedTextBombIsSkippedAndThePictureRead) {
  // A zTXt chunk of 16 MB of text in 16 KB: libpng may not inflate it past its chunk limit, so it
  // is dropped and the picture is read all the same.
  Bytes ztxt = {'b', 'o', 'm', 'b', 0, 0};
  // The six bytes before this text are the keyword "bomb", its terminating zero and compression
  // method 0, as a zTXt chunk is laid out.
  const Bytes text = test::Deflate(Bytes(16u << 20, 'A'));
  ztxt.insert(ztxt.end(), text.begin(), text.end());
  const PngFixture png{.width = 2,
                       .height = 1,
                       .plte = {0, 0, 0, 252, 0, 0},
                       .pixels = {1, 0},
                       .extra = {{"zTXt", ztxt}}};
  Palette palette = PatternPalette();
  Picture picture = SentinelPicture();
  ASSERT_EQ(Load(BuildPng(png), palette, picture), Code::kOk);
  EXPECT_EQ(picture.pixels[0], 1);
  EXPECT_EQ(palette[3], 63);
}

TEST_F(PngFiles, NameWithoutThePngExtensionIsRefused) {
  test::TempDir dir;
  const Bytes png = BuildPng({.width = 1, .height = 1, .plte = {0, 0, 0}, .pixels = {0}});
  for (const char* name : {"a.Png", "a.bmp"}) {
    // The content is valid in both loops, so only the name can decide the outcome. The extension
    // must be wholly lower or wholly upper case.
    test::WriteBytes(dir.File(name), png);
    Palette palette = PatternPalette();
    Picture picture = SentinelPicture();
    m_files.LoadPng(dir.File(name), palette, picture);
    EXPECT_EQ(m_files.TakePictureFileError(), Code::kNeedPngFile) << name;
  }
  for (const char* name : {"a.png", "B.PNG"}) {
    test::WriteBytes(dir.File(name), png);
    Palette palette = PatternPalette();
    Picture picture = SentinelPicture();
    m_files.LoadPng(dir.File(name), palette, picture);
    EXPECT_EQ(m_files.TakePictureFileError(), Code::kOk) << name;
  }
  EXPECT_EQ(PictureFileErrorText(Code::kNeedPngFile), "Need .png file");
  EXPECT_EQ(PictureFileErrorText(Code::kNeedPngPalette), "Need .png file with palette or grey");
  // The number and text of this code are checked directly, without provoking the condition.
  EXPECT_EQ(static_cast<int>(Code::kNoPngSupport), 59);
  EXPECT_EQ(PictureFileErrorText(Code::kNoPngSupport), "No PNG support in this build");
}

TEST_F(PngFiles, VgaToPngToVgaGivesBackTheSameBytes) {
  // Every 6-bit value in the palette, and pixels of all 256 indices.
  Palette palette{};
  // Since 5 and 64 have no common factor, any 64 successive entries take every value from 0 to 63
  // once.
  for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint8_t>(i * 5 % 64);
  const Picture picture = test::PatternPicture(320, 200);
  test::TempDir dir;
  m_files.SavePng(dir.File("p.png"), palette, picture);
  ASSERT_EQ(m_files.TakePictureFileError(), Code::kOk);
  // Seeded differently from the saved palette, so a load that left it untouched could not pass.
  Palette loaded_palette = PatternPalette(3);
  Picture loaded = SentinelPicture();
  m_files.LoadPng(dir.File("p.png"), loaded_palette, loaded);
  ASSERT_EQ(m_files.TakePictureFileError(), Code::kOk);
  EXPECT_EQ(VgaFileBytes(loaded_palette, loaded), VgaFileBytes(palette, picture));

  // The file is an 8-bit palette PNG of 256 entries: IHDR depth 8, colour type 3, PLTE 768 bytes.
  const Bytes bytes = test::ReadBytes(dir.File("p.png"));
  ASSERT_GT(bytes.size(), 33u);
  // Width and height fill bytes 16 to 23, which puts the bit depth at 24 and the colour type at
  // 25.
  EXPECT_EQ(bytes[24], 8);
  EXPECT_EQ(bytes[25], 3);
  const std::size_t plte = test::ChunkOffset(bytes, "PLTE");
  ASSERT_NE(plte, 0u);
  // Chunk lengths are big-endian over four bytes; these are the lower two, 3 and 0 for 768.
  EXPECT_EQ(bytes[plte + 2] << 8 | bytes[plte + 3], 768);
  // This is the green component of entry 7: palette[22] is 22 * 5 % 64 = 46, stored as 184, and
  // loading shifts it back to 46.
  EXPECT_EQ(bytes[plte + 8 + 3 * 7 + 1], palette[3 * 7 + 1] * 4);
}

TEST_F(PngFiles, SmallPicturesRoundTripAndEmptyOnesAreRefused) {
  // The 10 x 3 and 3 x 10 pair would expose swapped sides, and 1000 x 64 is exactly the 64000
  // pixels that are still read without sampling.
  for (const auto& [width, height] : {std::pair{1, 1}, {10, 3}, {3, 10}, {1000, 64}}) {
    const Palette palette = PatternPalette(1);
    const Picture picture =
        test::PatternPicture(static_cast<uint16_t>(width), static_cast<uint16_t>(height));
    const auto bytes = PngFileBytes(palette, picture);
    // Must stop the test here, because the optional is dereferenced below.
    ASSERT_TRUE(bytes.has_value());
    Palette loaded_palette{};
    Picture loaded = SentinelPicture();
    ASSERT_EQ(Load(*bytes, loaded_palette, loaded), Code::kOk);
    EXPECT_EQ(BlkFileBytes(loaded_palette, loaded), BlkFileBytes(palette, picture));
  }
  // PNG has no picture of 0 pixels; a header larger than the buffer cannot be written either.
  test::TempDir dir;
  Picture empty = MakePicture();
  m_files.SavePng(dir.File("e.png"), PatternPalette(), empty);
  EXPECT_EQ(m_files.TakePictureFileError(), Code::kUnwritablePicture);
  Picture claims_too_much = MakePicture(4 + 100);
  // 11 x 10 claims 110 pixels where the record has room for 100.
  claims_too_much.width = 11;
  claims_too_much.height = 10;
  EXPECT_FALSE(PngFileBytes(PatternPalette(), claims_too_much).has_value());
}

}  // namespace
}  // namespace px
