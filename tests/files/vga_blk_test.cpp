#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "files/file_services.h"
#include "files/picture_files.h"
#include "picture_fixtures.h"
#include "support/temp_dir.h"

namespace px {
namespace {

using test::ExpectSamePicture;
using test::PatternPalette;
using test::PatternPicture;
using test::ReadBytes;
using test::SentinelPicture;
using test::TempDir;
using test::WriteBytes;

std::vector<uint8_t> Sequence(std::size_t size, uint8_t seed) {
  std::vector<uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 11 + seed + i / 251);
  return bytes;
}

TEST(PictureFileErrorText, GivesTheTableTexts) {
  const struct {
    uint16_t code;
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
      {kUnreadablePicture, "Error"},
      {kUnwritablePicture, "Error"},
      {kErrorReadFault, "Error"},
      {kErrorWriteFault, "Error"},
  };
  for (const auto& c : cases) EXPECT_EQ(PictureFileErrorText(c.code), c.text) << c.code;
}

class VgaFiles : public ::testing::Test {
 protected:
  TempDir m_dir;
  PictureFiles m_files;
};

TEST_F(VgaFiles, LoadsPaletteThenPixels) {
  const std::vector<uint8_t> content = Sequence(64768, 3);
  for (const char* name : {"pic.vga", "PIC.VGA", "pic.vga.old", "dir.vga/pic.dat"}) {
    std::filesystem::create_directories(std::filesystem::path(m_dir.File(name)).parent_path());
    WriteBytes(m_dir.File(name), content);
    Palette palette{};
    Picture picture = SentinelPicture();
    m_files.LoadVga(m_dir.File(name), palette, picture);
    EXPECT_EQ(m_files.TakePictureFileError(), 0) << name;
    EXPECT_TRUE(std::equal(palette.begin(), palette.end(), content.begin())) << name;
    EXPECT_TRUE(std::equal(content.begin() + 768, content.end(), picture.pixels.begin())) << name;
    EXPECT_EQ(picture.width, 320);
    EXPECT_EQ(picture.height, 200);
    // The buffer's slack after the 64000 pixels is not touched.
    EXPECT_EQ(picture.pixels[64000], SentinelPicture().pixels[64000]);
  }
}

TEST_F(VgaFiles, ShortFileKeepsWhatItLacks) {
  const std::vector<uint8_t> content = Sequence(1000, 9);
  WriteBytes(m_dir.File("short.vga"), content);
  Palette palette = PatternPalette();
  Picture picture = SentinelPicture();
  Picture expected = SentinelPicture();
  std::copy(content.begin() + 768, content.end(), expected.pixels.begin());
  expected.width = 320;
  expected.height = 200;
  m_files.LoadVga(m_dir.File("short.vga"), palette, picture);
  EXPECT_EQ(m_files.TakePictureFileError(), 0);
  EXPECT_TRUE(std::equal(palette.begin(), palette.end(), content.begin()));
  ExpectSamePicture(picture, expected);
}

TEST_F(VgaFiles, LongFileIgnoresTheRest) {
  const std::vector<uint8_t> content = Sequence(70000, 1);
  WriteBytes(m_dir.File("long.vga"), content);
  Palette palette{};
  Picture picture = SentinelPicture();
  Picture expected = SentinelPicture();
  std::copy(content.begin() + 768, content.begin() + 64768, expected.pixels.begin());
  expected.width = 320;
  expected.height = 200;
  m_files.LoadVga(m_dir.File("long.vga"), palette, picture);
  EXPECT_EQ(m_files.TakePictureFileError(), 0);
  ExpectSamePicture(picture, expected);
}

TEST_F(VgaFiles, RefusalsChangeNothing) {
  WriteBytes(m_dir.File("pic.Vga"), Sequence(64768, 2));
  WriteBytes(m_dir.File("pic.vga"), Sequence(64768, 2));
  const struct {
    std::string name;
    std::size_t record_bytes;
    uint16_t code;
  } cases[] = {
      {m_dir.File("pic.Vga"), kFullPictureBytes, kNeedVgaFile},
      {m_dir.File("missing.vga"), kFullPictureBytes, kErrorFileNotFound},
      {m_dir.File("nodir/pic.vga"), kFullPictureBytes, kErrorPathNotFound},
      {m_dir.Path().string() + "/", kFullPictureBytes, kErrorAccessDenied},
      // A buffer that cannot hold a whole screen.
      {m_dir.File("pic.vga"), 4 + 63999, kUnreadablePicture},
  };
  for (const auto& c : cases) {
    Palette palette = PatternPalette();
    Picture picture = SentinelPicture(c.record_bytes);
    m_files.LoadVga(c.name, palette, picture);
    EXPECT_EQ(m_files.TakePictureFileError(), c.code) << c.name;
    EXPECT_EQ(m_files.TakePictureFileError(), 0) << "the code is taken once";
    EXPECT_EQ(palette, PatternPalette()) << c.name;
    ExpectSamePicture(picture, SentinelPicture(c.record_bytes));
  }
}

TEST_F(VgaFiles, SaveWritesPaletteAndFirstScreenOfPixels) {
  const Palette palette = PatternPalette(5);
  // Whatever the picture's size, the first 64000 bytes of its pixel area are written.
  Picture picture = PatternPicture(10, 3);
  for (std::size_t i = 30; i < picture.pixels.size(); ++i) picture.pixels[i] = uint8_t(i);
  m_files.SaveVga(m_dir.File("out.vga"), palette, picture);
  EXPECT_EQ(m_files.TakePictureFileError(), 0);
  std::vector<uint8_t> expected(palette.begin(), palette.end());
  expected.insert(expected.end(), picture.pixels.begin(), picture.pixels.begin() + 64000);
  EXPECT_EQ(ReadBytes(m_dir.File("out.vga")), expected);
}

TEST_F(VgaFiles, SaveOfASmallBufferIsCompletedWithZeros) {
  const Palette palette = PatternPalette(5);
  const Picture picture = PatternPicture(10, 3, 4 + 30);
  m_files.SaveVga(m_dir.File("small.vga"), palette, picture);
  EXPECT_EQ(m_files.TakePictureFileError(), 0);
  std::vector<uint8_t> expected(palette.begin(), palette.end());
  expected.insert(expected.end(), picture.pixels.begin(), picture.pixels.end());
  expected.resize(64768, 0);
  EXPECT_EQ(ReadBytes(m_dir.File("small.vga")), expected);
}

TEST_F(VgaFiles, SaveThenLoadRestoresPaletteAndPixels) {
  const Palette palette = PatternPalette(3);
  const Picture picture = PatternPicture(320, 200);
  m_files.SaveVga(m_dir.File("round.vga"), palette, picture);
  EXPECT_EQ(m_files.TakePictureFileError(), 0);
  Palette loaded_palette{};
  Picture loaded = SentinelPicture();
  m_files.LoadVga(m_dir.File("round.vga"), loaded_palette, loaded);
  EXPECT_EQ(m_files.TakePictureFileError(), 0);
  EXPECT_EQ(loaded_palette, palette);
  EXPECT_EQ(loaded.width, 320);
  EXPECT_EQ(loaded.height, 200);
  EXPECT_TRUE(
      std::equal(picture.pixels.begin(), picture.pixels.begin() + 64000, loaded.pixels.begin()));
}

TEST_F(VgaFiles, SaveReportsOpenErrors) {
  m_files.SaveVga(m_dir.File("nodir/out.vga"), PatternPalette(), PatternPicture(320, 200));
  EXPECT_EQ(m_files.TakePictureFileError(), kErrorPathNotFound);
}

class BlkFiles : public ::testing::Test {
 protected:
  std::vector<uint8_t> BlkBytes(const Palette& palette, uint16_t width, uint16_t height,
                                const std::vector<uint8_t>& pixels) {
    std::vector<uint8_t> bytes(palette.begin(), palette.end());
    bytes.push_back(static_cast<uint8_t>(width));
    bytes.push_back(static_cast<uint8_t>(width >> 8));
    bytes.push_back(static_cast<uint8_t>(height));
    bytes.push_back(static_cast<uint8_t>(height >> 8));
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    return bytes;
  }

  TempDir m_dir;
  PictureFiles m_files;
};

TEST_F(BlkFiles, SaveWritesPaletteHeaderAndPixels) {
  const Palette palette = PatternPalette(1);
  const Picture picture = PatternPicture(10, 3);
  m_files.SaveBlk(m_dir.File("out.blk"), palette, picture);
  EXPECT_EQ(m_files.TakePictureFileError(), 0);
  const std::vector<uint8_t> bytes = ReadBytes(m_dir.File("out.blk"));
  ASSERT_EQ(bytes.size(), 802u);
  EXPECT_TRUE(std::equal(palette.begin(), palette.end(), bytes.begin()));
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 768, bytes.begin() + 772),
            (std::vector<uint8_t>{0x0A, 0x00, 0x03, 0x00}));
  EXPECT_TRUE(std::equal(bytes.begin() + 772, bytes.end(), picture.pixels.begin()));
}

TEST_F(BlkFiles, SaveThenLoadIsIdentical) {
  for (const auto& [width, height] :
       {std::pair<uint16_t, uint16_t>{10, 3}, {320, 200}, {1, 1}, {64000, 1}, {1, 64000}, {0, 0}}) {
    const Palette palette = PatternPalette(static_cast<uint8_t>(width));
    const Picture picture = PatternPicture(width, height);
    m_files.SaveBlk(m_dir.File("round.blk"), palette, picture);
    EXPECT_EQ(m_files.TakePictureFileError(), 0);
    Palette loaded_palette{};
    Picture loaded = SentinelPicture();
    m_files.LoadBlk(m_dir.File("round.blk"), loaded_palette, loaded);
    EXPECT_EQ(m_files.TakePictureFileError(), 0) << width << "x" << height;
    EXPECT_EQ(loaded_palette, palette);
    EXPECT_EQ(loaded.width, width);
    EXPECT_EQ(loaded.height, height);
    const std::size_t count = std::size_t{width} * height;
    EXPECT_TRUE(
        std::equal(picture.pixels.begin(), picture.pixels.begin() + count, loaded.pixels.begin()));
  }
}

TEST_F(BlkFiles, RecordIsReadAsTheFileHoldsIt) {
  const Palette palette = PatternPalette(4);
  const struct {
    const char* what;
    std::size_t file_bytes;  // of a 10 x 3 file with 5 surplus bytes (807)
    uint16_t width, height;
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
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(200 + i);
  const std::vector<uint8_t> full = BlkBytes(palette, 10, 3, pixels);
  for (const auto& c : cases) {
    WriteBytes(m_dir.File("in.blk"), {full.begin(), full.begin() + c.file_bytes});
    Palette loaded_palette = PatternPalette(9);
    Picture picture = SentinelPicture();
    Picture expected = SentinelPicture();
    expected.width = c.width;
    expected.height = c.height;
    std::copy_n(pixels.begin(), c.pixel_bytes, expected.pixels.begin());
    Palette expected_palette = PatternPalette(9);
    std::copy_n(full.begin(), std::min<std::size_t>(c.file_bytes, 768), expected_palette.begin());

    m_files.LoadBlk(m_dir.File("in.blk"), loaded_palette, picture);
    EXPECT_EQ(m_files.TakePictureFileError(), 0) << c.what;
    EXPECT_EQ(loaded_palette, expected_palette) << c.what;
    ExpectSamePicture(picture, expected);
  }
}

TEST_F(BlkFiles, EmptyPicture) {
  WriteBytes(m_dir.File("empty.blk"), BlkBytes(PatternPalette(), 0, 0, {}));
  Palette palette{};
  Picture picture = SentinelPicture();
  m_files.LoadBlk(m_dir.File("empty.blk"), palette, picture);
  EXPECT_EQ(m_files.TakePictureFileError(), 0);
  EXPECT_EQ(picture.width, 0);
  EXPECT_EQ(picture.height, 0);
  EXPECT_EQ(palette, PatternPalette());
}

TEST_F(BlkFiles, SmallBufferTakesARecordThatFits) {
  const std::vector<uint8_t> pixels(30, 0x42);
  WriteBytes(m_dir.File("small.blk"), BlkBytes(PatternPalette(), 10, 3, pixels));
  Palette palette{};
  Picture picture = SentinelPicture(4 + 30);
  m_files.LoadBlk(m_dir.File("small.blk"), palette, picture);
  EXPECT_EQ(m_files.TakePictureFileError(), 0);
  EXPECT_EQ(picture.width, 10);
  EXPECT_EQ(picture.pixels, pixels);
  EXPECT_EQ(picture.pixels.size(), 30u);
}

TEST_F(BlkFiles, RefusalsChangeNothing) {
  const Palette palette = PatternPalette(7);
  WriteBytes(m_dir.File("pic.Blk"), BlkBytes(palette, 10, 3, std::vector<uint8_t>(30)));
  // One byte more than a full-size buffer holds.
  WriteBytes(m_dir.File("huge.blk"), BlkBytes(palette, 320, 200, std::vector<uint8_t>(64162)));
  // Far larger than any record: its size minus the palette does not even fit 16 bits.
  WriteBytes(m_dir.File("giant.blk"), BlkBytes(palette, 320, 200, std::vector<uint8_t>(65600)));
  // Header claims more pixels than the buffer holds, the file itself is small.
  WriteBytes(m_dir.File("claims.blk"), BlkBytes(palette, 400, 200, std::vector<uint8_t>(10)));
  WriteBytes(m_dir.File("wide.blk"), BlkBytes(palette, 64001, 1, {}));
  WriteBytes(m_dir.File("fits.blk"), BlkBytes(palette, 10, 3, std::vector<uint8_t>(30)));
  const struct {
    const char* name;
    std::size_t record_bytes;
    uint16_t code;
  } cases[] = {
      {"pic.Blk", kFullPictureBytes, kNeedBlkFile},
      {"missing.blk", kFullPictureBytes, kErrorFileNotFound},
      {"huge.blk", kFullPictureBytes, kUnreadablePicture},
      {"giant.blk", kFullPictureBytes, kUnreadablePicture},
      {"claims.blk", kFullPictureBytes, kUnreadablePicture},
      {"wide.blk", kFullPictureBytes, kUnreadablePicture},
      {"fits.blk", 4 + 29, kUnreadablePicture},
      {"claims.blk", 4 + 100, kUnreadablePicture},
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
  picture.height = 4;
  m_files.SaveBlk(m_dir.File("keep.blk"), PatternPalette(), picture);
  EXPECT_EQ(m_files.TakePictureFileError(), kUnwritablePicture);
  EXPECT_EQ(ReadBytes(m_dir.File("keep.blk")), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(BlkFiles, SaveReportsOpenErrors) {
  std::filesystem::create_directory(m_dir.Path() / "taken.blk");
  m_files.SaveBlk(m_dir.File("taken.blk"), PatternPalette(), PatternPicture(2, 2));
  EXPECT_EQ(m_files.TakePictureFileError(), kErrorAccessDenied);
  m_files.SaveBlk(m_dir.File("nodir/x.blk"), PatternPalette(), PatternPicture(2, 2));
  EXPECT_EQ(m_files.TakePictureFileError(), kErrorPathNotFound);
}

}  // namespace
}  // namespace px
