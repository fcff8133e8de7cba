// The readers over cut, lengthened and random files: nothing may be read or written outside the
// caller's buffers (the sanitizer build watches that), the buffers keep their capacity, and a
// loaded picture never claims more pixels than its buffer holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "files/file_services.h"
#include "files/palette_files.h"
#include "files/picture_files.h"
#include "picture_fixtures.h"
#include "support/temp_dir.h"

namespace px {
namespace {

using test::BmpFixture;
using test::BuildBmp;
using test::PatternPalette;
using test::PatternPicture;
using test::PutU16;
using test::PutU32;
using test::SentinelPicture;
using test::TempDir;
using test::WriteBytes;

enum class Reader { kVga, kBlk, kBmp };

class ReaderRobustness : public ::testing::Test {
 protected:
  // Loads `bytes` and checks what must hold whatever the file held; returns the code.
  uint16_t LoadAndCheck(Reader reader, const std::vector<uint8_t>& bytes,
                        std::size_t record_bytes = kFullPictureBytes) {
    const char* name = reader == Reader::kVga   ? "f.vga"
                       : reader == Reader::kBlk ? "f.blk"
                                                : "f.bmp";
    WriteBytes(m_dir.File(name), bytes);
    const Picture& sentinel = Sentinel(record_bytes);
    Palette palette = m_palette;
    Picture picture = sentinel;
    switch (reader) {
      case Reader::kVga:
        m_files.LoadVga(m_dir.File(name), palette, picture);
        break;
      case Reader::kBlk:
        m_files.LoadBlk(m_dir.File(name), palette, picture);
        break;
      case Reader::kBmp:
        m_files.LoadBmp(m_dir.File(name), palette, picture);
        break;
    }
    const uint16_t code = m_files.TakePictureFileError();
    EXPECT_EQ(picture.pixels.size(), sentinel.pixels.size());
    if (code == 0) {
      EXPECT_LE(std::size_t{picture.width} * picture.height, picture.pixels.size())
          << "size " << bytes.size();
      EXPECT_LE(std::size_t{picture.width} * picture.height, kMaxPicturePixels);
    } else {
      // Every refusal comes before anything is changed.
      EXPECT_EQ(palette, m_palette) << "code " << code << ", size " << bytes.size();
      EXPECT_TRUE(picture.pixels == sentinel.pixels) << code;
      EXPECT_EQ(picture.width, sentinel.width);
      EXPECT_EQ(picture.height, sentinel.height);
    }
    return code;
  }

  // The sentinel picture of a buffer size, built once: the loops load thousands of files.
  const Picture& Sentinel(std::size_t record_bytes) {
    auto [it, added] = m_sentinels.try_emplace(record_bytes);
    if (added) it->second = SentinelPicture(record_bytes);
    return it->second;
  }

  TempDir m_dir;
  PictureFiles m_files;
  const Palette m_palette = PatternPalette();
  std::map<std::size_t, Picture> m_sentinels;
};

std::vector<uint8_t> SavedFile(const std::string& path) {
  return test::ReadBytes(path);
}

TEST_F(ReaderRobustness, EveryTruncationOfSmallFixtures) {
  // 10 x 3 pictures as the writers make them, and BMPs as other tools write them.
  m_files.SaveBlk(m_dir.File("fixture.blk"), PatternPalette(), PatternPicture(10, 3));
  m_files.SaveBmp(m_dir.File("fixture.bmp"), PatternPalette(), PatternPicture(10, 3));
  ASSERT_EQ(m_files.TakePictureFileError(), 0);
  const std::vector<uint8_t> blk = SavedFile(m_dir.File("fixture.blk"));
  const std::vector<std::vector<uint8_t>> bmps = {
      SavedFile(m_dir.File("fixture.bmp")),
      BuildBmp({.width = 10, .height = -3}),
      BuildBmp({.width = 13, .height = 5, .info_header_bytes = 124, .trailing_bytes = 40}),
      BuildBmp({.width = 10, .height = 3, .table_entries = 16}),
  };
  for (std::size_t length = 0; length <= blk.size() + 8; ++length) {
    std::vector<uint8_t> cut(blk.begin(), blk.begin() + std::min(length, blk.size()));
    cut.resize(length, 0x77);
    EXPECT_EQ(LoadAndCheck(Reader::kBlk, cut), 0) << length;
    // A buffer just large enough for the fixture refuses only what runs past it.
    const uint16_t code = LoadAndCheck(Reader::kBlk, cut, 4 + 30);
    EXPECT_EQ(code, length <= 802 ? 0 : kUnreadablePicture) << length;
  }
  for (const auto& bmp : bmps) {
    for (std::size_t length = 0; length <= bmp.size() + 8; ++length) {
      std::vector<uint8_t> cut(bmp.begin(), bmp.begin() + std::min(length, bmp.size()));
      cut.resize(length, 0x77);
      EXPECT_EQ(LoadAndCheck(Reader::kBmp, cut), length < 54 ? kErrorReadFault : 0) << length;
    }
  }
}

TEST_F(ReaderRobustness, TruncationsOfFullScreenFixtures) {
  m_files.SaveVga(m_dir.File("fixture.vga"), PatternPalette(), PatternPicture(320, 200));
  ASSERT_EQ(m_files.TakePictureFileError(), 0);
  const std::vector<uint8_t> vga = SavedFile(m_dir.File("fixture.vga"));
  const std::vector<uint8_t> scaled = BuildBmp({.width = 640, .height = 400});
  const std::vector<uint8_t> sheared =
      BuildBmp({.width = 641, .height = 401, .trailing_bytes = 999});
  for (std::size_t length = 0; length <= vga.size() + 100; length += (length < 1100 ? 1 : 997)) {
    std::vector<uint8_t> cut(vga.begin(), vga.begin() + std::min(length, vga.size()));
    cut.resize(length, 0x77);
    EXPECT_EQ(LoadAndCheck(Reader::kVga, cut), 0) << length;
    // Read as a BLK, the pixels make a header of far more pixels than any buffer holds.
    const uint16_t code = LoadAndCheck(Reader::kBlk, cut);
    EXPECT_TRUE(code == 0 || code == kUnreadablePicture) << length;
  }
  for (const auto& bmp : {scaled, sheared}) {
    for (std::size_t length = 0; length <= bmp.size(); length += (length < 1200 ? 1 : 4999)) {
      const std::vector<uint8_t> cut(bmp.begin(), bmp.begin() + length);
      EXPECT_EQ(LoadAndCheck(Reader::kBmp, cut), length < 54 ? kErrorReadFault : 0) << length;
    }
  }
}

TEST_F(ReaderRobustness, RandomBmpHeaders) {
  std::mt19937 random(12345);
  const int32_t sizes[] = {INT32_MIN, -70000, -401, -3,   -1,    0,     1,     2,
                           3,         10,     199,  200,  201,   320,   400,   641,
                           1700,      1701,   1702, 1703, 64000, 65535, 65536, INT32_MAX};
  const uint32_t headers[] = {0, 12, 40, 52, 56, 64, 108, 124, 0xFFFFFFFF};
  const auto pick = [&](const auto& values) {
    return values[std::uniform_int_distribution<std::size_t>(0, std::size(values) - 1)(random)];
  };
  for (int round = 0; round < 1500; ++round) {
    std::vector<uint8_t> bytes(std::uniform_int_distribution<std::size_t>(54, 9000)(random));
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    PutU16(bytes, 28, round % 17 == 0 ? 4 : 8);
    PutU32(bytes, 30, round % 19 == 0 ? 1 : 0);
    PutU32(bytes, 14, pick(headers));
    PutU32(bytes, 18, static_cast<uint32_t>(pick(sizes)));
    PutU32(bytes, 22, static_cast<uint32_t>(pick(sizes)));
    const uint32_t offsets[] = {0,          54,         1078,
                                1162,       4000,       8999,
                                0x7FFFFFFF, 0xFFFFFFFF, static_cast<uint32_t>(random() % 10000)};
    PutU32(bytes, 10, pick(offsets));
    const std::size_t capacities[] = {kFullPictureBytes, 4 + 64000, 4 + 63999, 4 + 30, 4};
    LoadAndCheck(Reader::kBmp, bytes, pick(capacities));
  }
}

TEST_F(ReaderRobustness, RandomBlkRecords) {
  std::mt19937 random(777);
  for (int round = 0; round < 600; ++round) {
    const std::size_t length = std::uniform_int_distribution<std::size_t>(0, 66000)(random);
    std::vector<uint8_t> bytes(length);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    if (length >= 772 && round % 2 == 0) {
      // Headers that agree with the file's length now and then.
      const std::size_t pixels = length - 772;
      const uint16_t width = static_cast<uint16_t>(1 + random() % 400);
      PutU16(bytes, 768, width);
      PutU16(bytes, 770, static_cast<uint16_t>(pixels / width));
    }
    const std::size_t capacities[] = {kFullPictureBytes, 4 + 1000, 4 + 30, 4, 0};
    LoadAndCheck(Reader::kBlk, bytes, capacities[round % 5]);
  }
}

TEST_F(ReaderRobustness, PalettesOfEveryLength) {
  PaletteFiles palettes;
  const Palette before = PatternPalette();
  for (std::size_t length = 0; length <= 800; ++length) {
    std::vector<uint8_t> bytes(length);
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(i * 3);
    WriteBytes(m_dir.File("f.pal"), bytes);
    Palette palette = before;
    palettes.LoadPal(m_dir.File("f.pal"), palette);
    EXPECT_EQ(palettes.TakePaletteFileError(), 0);
    for (std::size_t i = 0; i < palette.size(); ++i) {
      ASSERT_EQ(palette[i], i < length ? bytes[i] : before[i]) << length << " " << i;
    }
  }
}

}  // namespace
}  // namespace px
