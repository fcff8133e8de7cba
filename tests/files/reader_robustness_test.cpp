// The readers over cut, lengthened and random files, from memory: nothing may be read or written
// outside the caller's buffers (the sanitizer build watches that), the buffers keep their
// capacity, a loaded picture never claims more pixels than its buffer holds, and every refusal
// leaves palette and picture exactly as they were.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "files/byte_source.h"
#include "files/palette_files.h"
#include "files/picture_files.h"
#include "support/file_fixtures.h"
#include "support/refused_load.h"

namespace px {
namespace {

using Code = PictureFileCode;
using test::BmpFixture;
using test::BuildBmp;
using test::Bytes;
using test::PatternPalette;
using test::PatternPicture;
using test::PutLe16;
using test::PutLe32;
using test::SentinelPicture;

// Feeds damaged or random file bytes to the VGA, BLK, BMP and palette readers and checks the code
// and the buffers afterwards. Most picture tests go through LoadAndCheck, which copies a known
// palette and a cached sentinel picture, loads from memory into the copies, takes the code, and
// compares against the originals if the load was refused. A test that knows the right outcome also
// checks the returned code; random input often relies on LoadAndCheck alone. The last test
// bypasses the fixture's loader, because it needs a source that fails while reading rather than
// one that is merely short.
enum class Reader { kVga, kBlk, kBmp };

class ReaderRobustness : public ::testing::Test {
 protected:
  // Loads `bytes` and checks what must hold whatever the file held; returns the code.
  Code LoadAndCheck(Reader reader, const Bytes& bytes,
                    std::size_t record_bytes = kFullPictureBytes) {
    // The reference stays valid when later sizes are added, because std::map never moves its
    // elements.
    const Picture& sentinel = Sentinel(record_bytes);
    Palette palette = m_palette;
    Picture picture = sentinel;
    MemorySource source(bytes);
    switch (reader) {
      case Reader::kVga:
        m_files.LoadVga(source, palette, picture);
        break;
      case Reader::kBlk:
        m_files.LoadBlk(source, palette, picture);
        break;
      case Reader::kBmp:
        m_files.LoadBmp(source, palette, picture);
        break;
    }
    // m_files serves all loads of a test, so the code is taken after each one, before the next
    // load can report its own.
    const Code code = m_files.TakePictureFileError();
    EXPECT_EQ(picture.pixels.size(), sentinel.pixels.size());
    if (code == Code::kOk) {
      // Widening one side first makes the whole product a std::size_t product, so two large sides
      // cannot overflow a narrower type and slip under the limit.
      EXPECT_LE(std::size_t{picture.width} * picture.height, picture.pixels.size())
          << "size " << bytes.size();
      EXPECT_LE(std::size_t{picture.width} * picture.height, kMaxPicturePixels);
    } else {
      EXPECT_EQ(test::ChangesSince(test::StateOf(m_palette, sentinel), palette, picture), "")
          << "code " << code << ", size " << bytes.size();
    }
    return code;
  }

  // The sentinel picture of a buffer size, built once: the loops load thousands of files.
  const Picture& Sentinel(std::size_t record_bytes) {
    // try_emplace adds an empty Picture only if the size is new; `added` then tells that it still
    // has to be filled.
    auto [it, added] = m_sentinels.try_emplace(record_bytes);
    if (added) it->second = SentinelPicture(record_bytes);
    return it->second;
  }

  // `bytes` cut to `length`, or lengthened with filler bytes.
  static Bytes Resized(const Bytes& bytes, std::size_t length) {
    // The min keeps the end iterator inside `bytes` when lengthening. An 802-byte file resized to
    // 805 is copied whole and gets three filler bytes; resized to 100 it is cut here and the
    // resize changes nothing.
    Bytes cut(bytes.begin(),
              bytes.begin() + static_cast<std::ptrdiff_t>(std::min(length, bytes.size())));
    cut.resize(length, 0x77);
    return cut;
  }

  PictureFiles m_files;
  // Loads get copies of this, so it stays the reference that refused loads are compared with.
  const Palette m_palette = PatternPalette();
  std::map<std::size_t, Picture> m_sentinels;
};

TEST_F(ReaderRobustness, EveryTruncationOfSmallFixtures) {
  // 10 x 3 pictures as the writers make them, and BMPs as other tools write them.
  const Bytes blk = *BlkFileBytes(PatternPalette(), PatternPicture(10, 3));
  for (std::size_t length = 0; length <= blk.size() + 8; ++length) {
    const Bytes cut = Resized(blk, length);
    EXPECT_EQ(LoadAndCheck(Reader::kBlk, cut), Code::kOk) << length;
    // A buffer just large enough for the fixture refuses only what runs past it.
    EXPECT_EQ(LoadAndCheck(Reader::kBlk, cut, 4 + 30),
              length <= 802 ? Code::kOk : Code::kUnreadablePicture)
        << length;
  }
  const struct {
    Bytes bytes;
    // How much must be there before the header counts as read: 14 bytes of file header plus 40 of
    // info header, or plus 12 for the short form. The 124-byte header also needs only its first 40
    // bytes to get past kReadFault.
    std::size_t header_bytes;
  } bmps[] = {
      {*BmpFileBytes(PatternPalette(), PatternPicture(10, 3)), 54},
      {BuildBmp({.width = 10, .height = -3}), 54},
      {BuildBmp({.width = 13, .height = 5, .info_header_bytes = 124, .trailing_bytes = 40}), 54},
      {BuildBmp({.width = 10, .height = 3, .table_entries = 16}), 54},
      {BuildBmp({.width = 13, .height = 5, .bits_per_pixel = 1}), 54},
      {BuildBmp({.width = 13, .height = 5, .bits_per_pixel = 4, .table_entries = 9}), 54},
      {BuildBmp({.width = 13, .height = 5, .compression = 1}), 54},
      {BuildBmp({.width = 13, .height = -5, .bits_per_pixel = 4, .compression = 2}), 54},
      {BuildBmp({.width = 13, .height = 5, .bits_per_pixel = 1, .info_header_bytes = 12}), 26},
      {BuildBmp({.width = 9, .height = 4, .info_header_bytes = 12}), 26},
  };
  for (const auto& bmp : bmps) {
    for (std::size_t length = 0; length <= bmp.bytes.size() + 8; ++length) {
      const Bytes cut = Resized(bmp.bytes, length);
      // Pixel data that would start past the end is refused; short pixel data is read.
      const Code expected = length < bmp.header_bytes               ? Code::kReadFault
                            : length < test::GetLe32(bmp.bytes, 10) ? Code::kUnreadablePicture
                                                                    : Code::kOk;
      EXPECT_EQ(LoadAndCheck(Reader::kBmp, cut), expected) << length;
    }
  }
}

TEST_F(ReaderRobustness, TruncationsOfFullScreenFixtures) {
  const Bytes vga = *VgaFileBytes(PatternPalette(), PatternPicture(320, 200));
  // Byte by byte across the end of the palette at 768 and into the pixels, then in steps of 997 to
  // keep the number of full-screen loads small.
  for (std::size_t length = 0; length <= vga.size() + 100; length += (length < 1100 ? 1 : 997)) {
    const Bytes cut = Resized(vga, length);
    EXPECT_EQ(LoadAndCheck(Reader::kVga, cut), Code::kOk) << length;
    // Read as a BLK, the pixels make a header of far more pixels than any buffer holds.
    const Code code = LoadAndCheck(Reader::kBlk, cut);
    EXPECT_TRUE(code == Code::kOk || code == Code::kUnreadablePicture) << length;
  }
  const Bytes bmps[] = {
      BuildBmp({.width = 640, .height = 400}),
      BuildBmp({.width = 641, .height = 401, .trailing_bytes = 999}),
      BuildBmp({.width = 641, .height = 401, .bits_per_pixel = 4}),
      BuildBmp({.width = 641, .height = 401, .compression = 1}),
      BuildBmp({.width = 333, .height = -201, .bits_per_pixel = 4, .compression = 2}),
  };
  for (const Bytes& bmp : bmps) {
    // A pixel offset below 1200 puts both changes of the expected code in the part that is walked
    // byte by byte.
    for (std::size_t length = 0; length <= bmp.size(); length += (length < 1200 ? 1 : 4999)) {
      const Code expected = length < 54                       ? Code::kReadFault
                            : length < test::GetLe32(bmp, 10) ? Code::kUnreadablePicture
                                                              : Code::kOk;
      EXPECT_EQ(LoadAndCheck(Reader::kBmp, Resized(bmp, length)), expected) << length;
    }
  }
}

TEST_F(ReaderRobustness, RandomBmpHeaders) {
  // A fixed seed repeats the same files on every run, so a failing round can be reproduced.
  std::mt19937 random(12345);
  const int32_t sizes[] = {INT32_MIN, -70000, -401, -3,   -1,    0,     1,     2,
                           3,         10,     199,  200,  201,   320,   400,   641,
                           1700,      1701,   1702, 1703, 64000, 65535, 65536, INT32_MAX};
  const uint32_t headers[] = {0, 12, 40, 52, 56, 64, 108, 124, 0xFFFFFFFF};
  // Repeated values weight the draw: 8 bits comes up three times in ten, and compression 0 three
  // times in seven.
  const uint16_t bits[] = {0, 1, 2, 4, 8, 8, 8, 16, 24, 32};
  const uint32_t compressions[] = {0, 0, 0, 1, 2, 3, 4};
  const auto pick = [&](const auto& values) {
    // The distribution includes its upper bound, hence the size minus one.
    return values[std::uniform_int_distribution<std::size_t>(0, std::size(values) - 1)(random)];
  };
  for (int round = 0; round < 1500; ++round) {
    // At least 54 bytes, so that the fields written below, the last ending at byte 33, lie inside
    // the file.
    Bytes bytes(std::uniform_int_distribution<std::size_t>(54, 9000)(random));
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    const uint32_t header = pick(headers);
    PutLe32(bytes, 14, header);
    // The 12-byte header has 16-bit sides at 18 and 20 and its bit count at 24; the longer ones
    // have 32-bit sides at 18 and 22. Fields not set here keep their random bytes.
    if (header == 12) {
      PutLe16(bytes, 18, static_cast<uint32_t>(pick(sizes)));
      PutLe16(bytes, 20, static_cast<uint32_t>(pick(sizes)));
      PutLe16(bytes, 24, pick(bits));
    } else {
      PutLe16(bytes, 28, pick(bits));
      PutLe32(bytes, 30, pick(compressions));
      PutLe32(bytes, 18, static_cast<uint32_t>(pick(sizes)));
      PutLe32(bytes, 22, static_cast<uint32_t>(pick(sizes)));
    }
    // Built anew each round because the last entry is drawn. The offsets reach from inside the
    // header to far past the longest file of 9000 bytes.
    const uint32_t offsets[] = {0,          54,         1078,
                                1162,       4000,       8999,
                                0x7FFFFFFF, 0xFFFFFFFF, static_cast<uint32_t>(random() % 10000)};
    PutLe32(bytes, 10, pick(offsets));
    // Four record header bytes plus pixels: room for exactly 320 x 200, for one pixel less, for
    // 30, and for none.
    const std::size_t capacities[] = {kFullPictureBytes, 4 + 64000, 4 + 63999, 4 + 30, 4};
    // Either code may be right for such headers, so only the checks inside LoadAndCheck count.
    LoadAndCheck(Reader::kBmp, bytes, pick(capacities));
  }
}

TEST_F(ReaderRobustness, RandomRunLengthData) {
  // Valid headers over random RLE data: runs, moves and literal runs anywhere, cut anywhere.
  std::mt19937 random(4242);
  for (int round = 0; round < 800; ++round) {
    const bool four_bits = round % 2 == 1;
    const auto width = static_cast<int32_t>(1 + random() % 700);
    // The cast comes before the sign, so that the product is signed. Rounds 0, 10, 20 give
    // negative heights with 8 bits, rounds 5, 15, 25 with 4 bits.
    const auto height = static_cast<int32_t>(1 + random() % 300) * (round % 5 == 0 ? -1 : 1);
    Bytes data(random() % 3000);
    for (uint8_t& b : data) {
      // Mostly small values, so that escapes and short runs are frequent.
      b = static_cast<uint8_t>(random() % 4 == 0 ? random() : random() % 4);
    }
    const Bytes bytes = BuildBmp({.width = width,
                                  .height = height,
                                  .bits_per_pixel = static_cast<uint16_t>(four_bits ? 4 : 8),
                                  .compression = four_bits ? 2u : 1u,
                                  .pixel_data = data});
    // Once the headers are valid, no run-length data is a reason to refuse, however broken or
    // short.
    EXPECT_EQ(LoadAndCheck(Reader::kBmp, bytes), Code::kOk) << round;
  }
}

TEST_F(ReaderRobustness, RandomBlkRecords) {
  std::mt19937 random(777);
  for (int round = 0; round < 600; ++round) {
    const std::size_t length = std::uniform_int_distribution<std::size_t>(0, 66000)(random);
    Bytes bytes(length);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    // The palette and both sides take 772 bytes, so a shorter file has no room for the header
    // written here.
    if (length >= 772 && round % 2 == 0) {
      // Headers that agree with the file's length now and then.
      const std::size_t pixels = length - 772;
      const auto width = static_cast<uint16_t>(1 + random() % 400);
      PutLe16(bytes, 768, width);
      // The width is at least 1, and the longest file leaves 65228 pixels, so the height fits 16
      // bits even at width 1. For 1000 pixels and width 30 the height is 33, which leaves ten
      // bytes over.
      PutLe16(bytes, 770, static_cast<uint16_t>(pixels / width));
    }
    const std::size_t capacities[] = {kFullPictureBytes, 4 + 1000, 4 + 30, 4, 0};
    // Five capacities against alternating rounds: each capacity meets both random headers and
    // fitted ones. Capacity 0 has no room even for the record header.
    LoadAndCheck(Reader::kBlk, bytes, capacities[round % 5]);
  }
}

TEST_F(ReaderRobustness, PalettesOfEveryLength) {
  PaletteFiles palettes;
  const Palette before = PatternPalette();
  for (std::size_t length = 0; length <= 800; ++length) {
    Bytes bytes(length);
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(i * 3);
    Palette palette = before;
    MemorySource source(bytes);
    palettes.LoadPal(source, palette);
    EXPECT_EQ(palettes.TakePaletteFileError(), PaletteFileCode::kOk);
    for (std::size_t i = 0; i < palette.size(); ++i) {
      // A short palette file replaces only the entries it has and is no error; bytes beyond the
      // palette's end are ignored.
      ASSERT_EQ(palette[i], i < length ? bytes[i] : before[i]) << length << " " << i;
    }
  }
}

// A file whose reads fail with an I/O error after `good` bytes.
class FailingSource final : public ByteSource {
 public:
  // Only a view of the bytes is kept, so they must outlive the source.
  FailingSource(std::span<const uint8_t> bytes, std::size_t good) : m_bytes(bytes), m_good(good) {}
  std::size_t Read(void* buffer, std::size_t n) override {
    // The comparison keeps the unsigned subtraction from wrapping once the position is past
    // `good`. With `good` 400, a first read of 768 delivers 400 bytes and sets the fault; the next
    // delivers none.
    const std::size_t count = std::min(n, m_good > m_position ? m_good - m_position : 0);
    std::copy_n(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position), count,
                static_cast<uint8_t*>(buffer));
    m_position += count;
    if (count < n) m_fault = kReadFault;
    return count;
  }
  // Reports the full size, so a reader cannot tell from it that reading will fail.
  int64_t Size() override { return static_cast<int64_t>(m_bytes.size()); }
  void Seek(int64_t position) override { m_position = static_cast<std::size_t>(position); }
  uint16_t Fault() const override { return m_fault; }

 private:
  static constexpr uint16_t kReadFault = 30;
  std::span<const uint8_t> m_bytes;
  std::size_t m_good;
  std::size_t m_position = 0;
  // Stays set once a read has come up short; seeking does not clear it.
  uint16_t m_fault = 0;
};

TEST_F(ReaderRobustness, AReadFailingHalfwayLeavesPaletteAndPictureAsTheyWere) {
  const Bytes file(768 + 64000, 0xAB);
  // Failing at the first byte, inside the palette, and 1000 bytes into the pixels. In the last
  // case the whole palette has been delivered, yet it must not reach the caller.
  for (const std::size_t good : {std::size_t{0}, std::size_t{400}, std::size_t{768 + 1000}}) {
    SCOPED_TRACE(good);
    PictureFiles pictures;
    Palette palette = PatternPalette();
    Picture picture = PatternPicture(10, 3);
    FailingSource vga(file, good);
    pictures.LoadVga(vga, palette, picture);
    EXPECT_EQ(pictures.TakePictureFileError(), Code::kReadFault);
    EXPECT_EQ(palette, PatternPalette());
    EXPECT_EQ(picture.width, 10);
    EXPECT_EQ(picture.pixels, PatternPicture(10, 3).pixels);

    PaletteFiles palettes;
    // Capped at 700, below the 768 bytes of a palette, so that the palette load fails for the
    // largest `good` too.
    FailingSource pal{std::span(file).first(768), std::min<std::size_t>(good, 700)};
    palettes.LoadPal(pal, palette);
    EXPECT_EQ(palettes.TakePaletteFileError(), PaletteFileCode::kReadFault);
    EXPECT_EQ(palette, PatternPalette());
  }
}

}  // namespace
}  // namespace px
