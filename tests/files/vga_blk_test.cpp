/*
 * Checks loading and saving of two picture formats down to single bytes. A .vga file is a 768-byte
 * palette and 64000 pixels with no stored size; a .blk file puts a four-byte width and height
 * between palette and pixels. Load and save calls return no status: the outcome waits in
 * PictureFiles until TakePictureFileError fetches and clears it, so the tests take it after each
 * call. Targets are filled with known patterns beforehand, which shows exactly which bytes a load
 * replaced and that a refused load replaced none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "files/file_services.h"
#include "files/picture_files.h"
#include "support/file_expectations.h"
#include "support/file_fixtures.h"
#include "support/temp_dir.h"

namespace px {
namespace {

using Code = PictureFileCode;
using test::BlkBytes;
using test::Bytes;
using test::ExpectSamePicture;
using test::PatternPalette;
using test::PatternPicture;
using test::ReadBytes;
using test::SentinelPicture;
using test::Sequence;
using test::TempDir;
using test::WriteBytes;

// Pins both directions: the text given for a number, and the number behind each named code.
TEST(PictureFileErrorText, GivesTheTableTexts) {
  // The numbers are those the programs have always used; the texts are the layer's own.
  const struct {
    uint16_t number;
    const char* text;
  } cases[] = {
      {0, "Ok"},
      {2, "File not found"},
      {3, "Path not found"},
      {4, "Files open too much"},
      {5, "Access denied"},
      {12, "Incorrect access code to file"},
      {50, "Need .vga file"},
      {51, "Need .blk file"},
      {52, "Need .bmp file"},
      {53, "Need .bmp file with 8 bits per color"},
      {54, "Need .bmp file with compression=0"},
      {7, "Error"},
      {100, "Error"},
      {255, "Error"},
      {55, "Error"},
      {56, "Error"},
      {29, "Error"},
      {30, "Error"},
      {1013, "Error"},
  };
  // The cast lets numbers without a named code reach the function too. Those, and named codes
  // without a text of their own such as 55 and 56, must give the general "Error".
  for (const auto& c : cases) {
    EXPECT_EQ(PictureFileErrorText(static_cast<Code>(c.number)), c.text) << c.number;
  }
  const struct {
    Code code;
    uint16_t number;
  } numbers[] = {
      {Code::kOk, 0},
      {Code::kFileNotFound, 2},
      {Code::kPathNotFound, 3},
      {Code::kTooManyOpenFiles, 4},
      {Code::kAccessDenied, 5},
      {Code::kInvalidAccess, 12},
      {Code::kWriteFault, kErrorWriteFault},
      {Code::kReadFault, kErrorReadFault},
      {Code::kNeedVgaFile, 50},
      {Code::kNeedBlkFile, 51},
      {Code::kNeedBmpFile, 52},
      {Code::kNeedBmp8Bits, 53},
      {Code::kNeedBmpUncompressed, 54},
      {Code::kUnreadablePicture, 55},
      {Code::kUnwritablePicture, 56},
  };
  // A renumbered enumerator would pass unnoticed by the loop above, which starts from plain
  // numbers, so the values are compared here.
  for (const auto& n : numbers) EXPECT_EQ(static_cast<uint16_t>(n.code), n.number);
}

// Each test gets a new directory and a new PictureFiles, so neither files nor a pending error code
// carry over from one test to another.
class VgaFiles : public ::testing::Test {
 protected:
  TempDir m_dir;
  PictureFiles m_files;
};

TEST_F(VgaFiles, LoadsPaletteThenPixels) {
  // 768 palette bytes plus 320 x 200 = 64000 pixels make 64768, exactly one full file.
  const std::vector<uint8_t> content = Sequence(64768, 3);
  // The accepted names show that the mark may stand anywhere in the path, even in a directory
  // name, and may be all lower or all upper case. The mixed "pic.Vga" is refused in
  // RefusalsChangeNothing.
  for (const char* name : {"pic.vga", "PIC.VGA", "pic.vga.old", "dir.vga/pic.dat"}) {
    // Needed for "dir.vga/pic.dat", whose directory does not exist yet; for the other names the
    // directory is already there and the call changes nothing.
    std::filesystem::create_directories(std::filesystem::path(m_dir.File(name)).parent_path());
    WriteBytes(m_dir.File(name), content);
    Palette palette{};
    Picture picture = SentinelPicture();
    m_files.LoadVga(m_dir.File(name), palette, picture);
    EXPECT_EQ(m_files.TakePictureFileError(), Code::kOk) << name;
    EXPECT_TRUE(std::equal(palette.begin(), palette.end(), content.begin())) << name;
    EXPECT_TRUE(std::equal(content.begin() + 768, content.end(), picture.pixels.begin())) << name;
    EXPECT_EQ(picture.width, 320);
    EXPECT_EQ(picture.height, 200);
    // The buffer's slack after the 64000 pixels is not touched.
    EXPECT_EQ(picture.pixels[64000], SentinelPicture().pixels[64000]);
  }
}

TEST_F(VgaFiles, ShortFileKeepsWhatItLacks) {
  // 1000 bytes hold the whole palette and only 232 pixels. Pixels from 232 on keep their old
  // values, yet the load succeeds and sets the size to 320 x 200, because the format has no size
  // to read.
  const std::vector<uint8_t> content = Sequence(1000, 9);
  WriteBytes(m_dir.File("short.vga"), content);
  Palette palette = PatternPalette();
  Picture picture = SentinelPicture();
  Picture expected = SentinelPicture();
  std::copy(content.begin() + 768, content.end(), expected.pixels.begin());
  expected.width = 320;
  expected.height = 200;
  m_files.LoadVga(m_dir.File("short.vga"), palette, picture);
  EXPECT_EQ(m_files.TakePictureFileError(), Code::kOk);
  EXPECT_TRUE(std::equal(palette.begin(), palette.end(), content.begin()));
  ExpectSamePicture(picture, expected);
}

TEST_F(VgaFiles, LongFileIgnoresTheRest) {
  const std::vector<uint8_t> content = Sequence(70000, 1);
  WriteBytes(m_dir.File("long.vga"), content);
  Palette palette{};
  Picture picture = SentinelPicture();
  Picture expected = SentinelPicture();
  // Only bytes 768 to 64767 count as pixels; the 5232 bytes after them must not spill into the
  // space behind the screen's pixels.
  std::copy(content.begin() + 768, content.begin() + 64768, expected.pixels.begin());
  expected.width = 320;
  expected.height = 200;
  m_files.LoadVga(m_dir.File("long.vga"), palette, picture);
  EXPECT_EQ(m_files.TakePictureFileError(), Code::kOk);
  ExpectSamePicture(picture, expected);
}

TEST_F(VgaFiles, RefusalsChangeNothing) {
  // Both spellings exist side by side, which takes a case-sensitive file system. The first is
  // therefore refused for its name, not because the file is absent.
  WriteBytes(m_dir.File("pic.Vga"), Sequence(64768, 2));
  WriteBytes(m_dir.File("pic.vga"), Sequence(64768, 2));
  const struct {
    std::string name;
    // Counts the four bytes of width and height as well as the pixels, so 4 + 63999 is one pixel
    // short of a screen.
    std::size_t record_bytes;
    Code code;
  } cases[] = {
      {m_dir.File("pic.Vga"), kFullPictureBytes, Code::kNeedVgaFile},
      {m_dir.File("missing.vga"), kFullPictureBytes, Code::kFileNotFound},
      {m_dir.File("nodir/pic.vga"), kFullPictureBytes, Code::kPathNotFound},
      {m_dir.Path().string() + "/", kFullPictureBytes, Code::kAccessDenied},
      // A buffer that cannot hold a whole screen.
      {m_dir.File("pic.vga"), 4 + 63999, Code::kUnreadablePicture},
  };
  for (const auto& c : cases) {
    Palette palette = PatternPalette();
    Picture picture = SentinelPicture(c.record_bytes);
    m_files.LoadVga(c.name, palette, picture);
    EXPECT_EQ(m_files.TakePictureFileError(), c.code) << c.name;
    EXPECT_EQ(m_files.TakePictureFileError(), Code::kOk) << "the code is taken once";
    // Palette and picture are compared in full, since a load that filled the palette before
    // finding the picture unusable would leave the two mismatched.
    EXPECT_EQ(palette, PatternPalette()) << c.name;
    ExpectSamePicture(picture, SentinelPicture(c.record_bytes));
  }
}

TEST_F(VgaFiles, SaveWritesThePictureThenZeros) {
  // A picture smaller than the screen: its own width x height pixels, then zeros to a whole
  // screen, never what the buffer holds past the picture (the previous picture of a pattern run).
  const Palette palette = PatternPalette(5);
  // The size is not stored in a .vga file, so only the product matters: 64000 x 1 fills the screen
  // area just as 320 x 200 does. The cases with 4 + 30 and 4 + 1 have buffers that end with the
  // picture, so the zeros cannot come from reading on in the buffer.
  const struct {
    uint16_t width, height;
    std::size_t record_bytes;
  } cases[] = {
      {320, 200, kFullPictureBytes},
      {10, 3, kFullPictureBytes},
      {10, 3, 4 + 30},
      {0, 0, kFullPictureBytes},
      {1, 1, 4 + 1},
      {64000, 1, kFullPictureBytes},
  };
  for (const auto& c : cases) {
    Picture picture = PatternPicture(c.width, c.height, c.record_bytes);
    // Widened before multiplying, because two 16-bit factors are otherwise multiplied as int,
    // which large sizes could overflow.
    const std::size_t count = std::size_t{c.width} * c.height;
    // Setting the lowest bit makes each byte past the picture nonzero. If the save copied any of
    // them, they would differ from the expected zeros.
    for (std::size_t i = count; i < picture.pixels.size(); ++i) picture.pixels[i] = uint8_t(i | 1);
    m_files.SaveVga(m_dir.File("out.vga"), palette, picture);
    EXPECT_EQ(m_files.TakePictureFileError(), Code::kOk);
    std::vector<uint8_t> expected(palette.begin(), palette.end());
    expected.insert(expected.end(), picture.pixels.begin(), picture.pixels.begin() + count);
    // For 10 x 3 this extends 768 + 30 = 798 bytes with 63970 zeros; for 320 x 200 it adds none.
    expected.resize(64768, 0);
    EXPECT_EQ(ReadBytes(m_dir.File("out.vga")), expected) << c.width << "x" << c.height;
  }
}

TEST_F(VgaFiles, SaveRefusesAPictureLargerThanItsBuffer) {
  WriteBytes(m_dir.File("keep.vga"), {1, 2, 3});
  Picture picture = PatternPicture(10, 3, 4 + 30);
  // 11 x 3 needs 33 pixels while the buffer holds 30.
  picture.width = 11;
  m_files.SaveVga(m_dir.File("keep.vga"), PatternPalette(), picture);
  EXPECT_EQ(m_files.TakePictureFileError(), Code::kUnwritablePicture);
  // The old content survives, so the size has to be checked before the file is created, which
  // would empty it.
  EXPECT_EQ(ReadBytes(m_dir.File("keep.vga")), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(VgaFiles, SaveThenLoadRestoresPaletteAndPixels) {
  const Palette palette = PatternPalette(3);
  const Picture picture = PatternPicture(320, 200);
  m_files.SaveVga(m_dir.File("round.vga"), palette, picture);
  EXPECT_EQ(m_files.TakePictureFileError(), Code::kOk);
  // Starts from zeros and a sentinel picture, so that the matches below can only come from the
  // file.
  Palette loaded_palette{};
  Picture loaded = SentinelPicture();
  m_files.LoadVga(m_dir.File("round.vga"), loaded_palette, loaded);
  EXPECT_EQ(m_files.TakePictureFileError(), Code::kOk);
  EXPECT_EQ(loaded_palette, palette);
  EXPECT_EQ(loaded.width, 320);
  EXPECT_EQ(loaded.height, 200);
  EXPECT_TRUE(
      std::equal(picture.pixels.begin(), picture.pixels.begin() + 64000, loaded.pixels.begin()));
}

TEST_F(VgaFiles, SaveReportsOpenErrors) {
  m_files.SaveVga(m_dir.File("nodir/out.vga"), PatternPalette(), PatternPicture(320, 200));
  EXPECT_EQ(m_files.TakePictureFileError(), Code::kPathNotFound);
}

// The .blk tests get the same fresh directory and fresh PictureFiles for each test.
class BlkFiles : public ::testing::Test {
 protected:
  TempDir m_dir;
  PictureFiles m_files;
};

TEST_F(BlkFiles, SaveWritesPaletteHeaderAndPixels) {
  const Palette palette = PatternPalette(1);
  const Picture picture = PatternPicture(10, 3);
  m_files.SaveBlk(m_dir.File("out.blk"), palette, picture);
  EXPECT_EQ(m_files.TakePictureFileError(), Code::kOk);
  const std::vector<uint8_t> bytes = ReadBytes(m_dir.File("out.blk"));
  // 768 palette bytes, 4 header bytes and 10 x 3 = 30 pixels. The ASSERT stops the test here on a
  // different size, as the ranges below would run outside a shorter vector.
  ASSERT_EQ(bytes.size(), 802u);
  EXPECT_TRUE(std::equal(palette.begin(), palette.end(), bytes.begin()));
  // Width comes before height, each as 16 bits with the low byte first: 10 is 0A 00 and 3 is 03
  // 00.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 768, bytes.begin() + 772),
            (std::vector<uint8_t>{0x0A, 0x00, 0x03, 0x00}));
  EXPECT_TRUE(std::equal(bytes.begin() + 772, bytes.end(), picture.pixels.begin()));
}

TEST_F(BlkFiles, SaveThenLoadIsIdentical) {
  // The pairs cover both ends of the range: an empty picture, a single pixel, and 64000 pixels as
  // one row and as one column. Sizes above 255 also need the high byte of their header field.
  for (const auto& [width, height] :
       {std::pair<uint16_t, uint16_t>{10, 3}, {320, 200}, {1, 1}, {64000, 1}, {1, 64000}, {0, 0}}) {
    // The width serves only as a seed that varies the palette, and the cast keeps its low byte:
    // 320 gives 64.
    const Palette palette = PatternPalette(static_cast<uint8_t>(width));
    const Picture picture = PatternPicture(width, height);
    m_files.SaveBlk(m_dir.File("round.blk"), palette, picture);
    EXPECT_EQ(m_files.TakePictureFileError(), Code::kOk);
    Palette loaded_palette{};
    Picture loaded = SentinelPicture();
    m_files.LoadBlk(m_dir.File("round.blk"), loaded_palette, loaded);
    EXPECT_EQ(m_files.TakePictureFileError(), Code::kOk) << width << "x" << height;
    EXPECT_EQ(loaded_palette, palette);
    EXPECT_EQ(loaded.width, width);
    EXPECT_EQ(loaded.height, height);
    const std::size_t count = std::size_t{width} * height;
    EXPECT_TRUE(
        std::equal(picture.pixels.begin(), picture.pixels.begin() + count, loaded.pixels.begin()));
  }
}

// The file after the palette is one run of bytes laid over the picture record: width, height, then
// pixels. Where the file stops, the record keeps its old content, and this is not an error.
TEST_F(BlkFiles, RecordIsReadAsTheFileHoldsIt) {
  const Palette palette = PatternPalette(4);
  const struct {
    const char* what;
    std::size_t file_bytes;  // of a 10 x 3 file with 5 surplus bytes (807)
    uint16_t width, height;
    // How many pixels the load replaces: the file size less 772, or 0 when it ends sooner. So 790
    // bytes give 18, and 807 give 35, five more than 10 x 3.
    std::size_t pixel_bytes;
  } cases[] = {
      {"surplus bytes land after the pixels", 807, 10, 3, 35},
      {"a whole file", 802, 10, 3, 30},
      {"a short file keeps the tail", 790, 10, 3, 18},
      {"a bare header", 772, 10, 3, 0},
      {"half a header replaces the width only", 770, 10, 2, 0},
      {"no record leaves the picture", 768, 3, 2, 0},
      {"a short palette", 500, 3, 2, 0},
  };
  std::vector<uint8_t> pixels(35);
  // The values run from 200 to 234, still inside a byte and all different, so a shifted copy would
  // show.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(200 + i);
  const std::vector<uint8_t> full = BlkBytes(10, 3, Bytes(palette.begin(), palette.end()), pixels);
  for (const auto& c : cases) {
    // The input is the first `file_bytes` bytes of the 807-byte file, cut anywhere, even inside
    // the header or the palette.
    WriteBytes(m_dir.File("in.blk"), {full.begin(), full.begin() + c.file_bytes});
    Palette loaded_palette = PatternPalette(9);
    Picture picture = SentinelPicture();
    // Starting from the sentinel makes each byte the file does not supply an expected leftover. At
    // 770 bytes only the width arrives, and the height stays at the sentinel's 2.
    Picture expected = SentinelPicture();
    expected.width = c.width;
    expected.height = c.height;
    std::copy_n(pixels.begin(), c.pixel_bytes, expected.pixels.begin());
    Palette expected_palette = PatternPalette(9);
    // A file of 500 bytes replaces the first 500 palette bytes and leaves the last 268 as they
    // were; longer files stop at the palette's 768.
    std::copy_n(full.begin(), std::min<std::size_t>(c.file_bytes, 768), expected_palette.begin());

    m_files.LoadBlk(m_dir.File("in.blk"), loaded_palette, picture);
    EXPECT_EQ(m_files.TakePictureFileError(), Code::kOk) << c.what;
    EXPECT_EQ(loaded_palette, expected_palette) << c.what;
    ExpectSamePicture(picture, expected);
  }
}

TEST_F(BlkFiles, EmptyPicture) {
  WriteBytes(m_dir.File("empty.blk"), BlkBytes(0, 0, test::TestPalette(), {}));
  Palette palette{};
  Picture picture = SentinelPicture();
  m_files.LoadBlk(m_dir.File("empty.blk"), palette, picture);
  EXPECT_EQ(m_files.TakePictureFileError(), Code::kOk);
  EXPECT_EQ(picture.width, 0);
  EXPECT_EQ(picture.height, 0);
  // The palette must be loaded even though no pixels follow it.
  EXPECT_EQ(palette, PatternPalette());
}

TEST_F(BlkFiles, SmallBufferTakesARecordThatFits) {
  const std::vector<uint8_t> pixels(30, 0x42);
  WriteBytes(m_dir.File("small.blk"), BlkBytes(10, 3, test::TestPalette(), pixels));
  Palette palette{};
  // The buffer holds exactly the header and 30 pixels, so this is the tightest fit that must be
  // accepted; one pixel less is refused in RefusalsChangeNothing.
  Picture picture = SentinelPicture(4 + 30);
  m_files.LoadBlk(m_dir.File("small.blk"), palette, picture);
  EXPECT_EQ(m_files.TakePictureFileError(), Code::kOk);
  EXPECT_EQ(picture.width, 10);
  EXPECT_EQ(picture.pixels, pixels);
  // Loading fills the buffer it is given and must not resize it.
  EXPECT_EQ(picture.pixels.size(), 30u);
}

// A load is refused for its name, a missing file, a file too large for the buffer, or a header
// claiming too many pixels. Either size check alone would miss a case: "claims.blk" is small but
// claims 80000 pixels, while "huge.blk" claims an ordinary 320 x 200.
TEST_F(BlkFiles, RefusalsChangeNothing) {
  const Palette palette = PatternPalette(7);
  WriteBytes(m_dir.File("pic.Blk"),
             BlkBytes(10, 3, Bytes(palette.begin(), palette.end()), std::vector<uint8_t>(30)));
  // One byte more than a full-size buffer holds.
  WriteBytes(m_dir.File("huge.blk"), BlkBytes(320, 200, Bytes(palette.begin(), palette.end()),
                                              std::vector<uint8_t>(64162)));
  // Far larger than any record: its size minus the palette does not even fit 16 bits.
  WriteBytes(m_dir.File("giant.blk"), BlkBytes(320, 200, Bytes(palette.begin(), palette.end()),
                                               std::vector<uint8_t>(65600)));
  // Header claims more pixels than the buffer holds, the file itself is small.
  WriteBytes(m_dir.File("claims.blk"),
             BlkBytes(400, 200, Bytes(palette.begin(), palette.end()), std::vector<uint8_t>(10)));
  // 64001 pixels would still fit the full buffer, which has room past 64000, so this pins a
  // separate limit of 64000 pixels. SaveThenLoadIsIdentical accepts 64000 x 1.
  WriteBytes(m_dir.File("wide.blk"), BlkBytes(64001, 1, Bytes(palette.begin(), palette.end()), {}));
  WriteBytes(m_dir.File("fits.blk"),
             BlkBytes(10, 3, Bytes(palette.begin(), palette.end()), std::vector<uint8_t>(30)));
  // The record of "giant.blk" is 65600 + 4 = 65604 bytes. Kept in 16 bits it would become 68 and
  // seem to fit, so the size has to be compared at full width. "fits.blk" is itself valid and is
  // refused only for a buffer one pixel too small.
  const struct {
    const char* name;
    std::size_t record_bytes;
    Code code;
  } cases[] = {
      {"pic.Blk", kFullPictureBytes, Code::kNeedBlkFile},
      {"missing.blk", kFullPictureBytes, Code::kFileNotFound},
      {"huge.blk", kFullPictureBytes, Code::kUnreadablePicture},
      {"giant.blk", kFullPictureBytes, Code::kUnreadablePicture},
      {"claims.blk", kFullPictureBytes, Code::kUnreadablePicture},
      {"wide.blk", kFullPictureBytes, Code::kUnreadablePicture},
      {"fits.blk", 4 + 29, Code::kUnreadablePicture},
      {"claims.blk", 4 + 100, Code::kUnreadablePicture},
  };
  for (const auto& c : cases) {
    Palette loaded_palette = PatternPalette();
    Picture picture = SentinelPicture(c.record_bytes);
    m_files.LoadBlk(m_dir.File(c.name), loaded_palette, picture);
    EXPECT_EQ(m_files.TakePictureFileError(), c.code) << c.name;
    EXPECT_EQ(loaded_palette, PatternPalette()) << c.name;
    ExpectSamePicture(picture, SentinelPicture(c.record_bytes));
  }
}

TEST_F(BlkFiles, SaveRefusesAPictureLargerThanItsBuffer) {
  WriteBytes(m_dir.File("keep.blk"), {1, 2, 3});
  Picture picture = PatternPicture(10, 3, 4 + 30);
  // 10 x 4 needs 40 pixels and the buffer holds 30. As with .vga files, the refusal must come
  // before the existing file is opened for writing.
  picture.height = 4;
  m_files.SaveBlk(m_dir.File("keep.blk"), PatternPalette(), picture);
  EXPECT_EQ(m_files.TakePictureFileError(), Code::kUnwritablePicture);
  EXPECT_EQ(ReadBytes(m_dir.File("keep.blk")), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(BlkFiles, SaveReportsOpenErrors) {
  // A directory already bearing the output name makes the open fail with access denied, which does
  // not depend on the permissions of the user running the tests.
  std::filesystem::create_directory(m_dir.Path() / "taken.blk");
  m_files.SaveBlk(m_dir.File("taken.blk"), PatternPalette(), PatternPicture(2, 2));
  EXPECT_EQ(m_files.TakePictureFileError(), Code::kAccessDenied);
  m_files.SaveBlk(m_dir.File("nodir/x.blk"), PatternPalette(), PatternPicture(2, 2));
  EXPECT_EQ(m_files.TakePictureFileError(), Code::kPathNotFound);
}

}  // namespace
}  // namespace px
