/*
 * Exercises loading fonts into a table of slots numbered from 1. LoadFont takes a file name or a
 * byte source plus the caller's buffer, puts the glyph bytes into that buffer and returns the slot
 * number, or 0 on failure with the reason left in FontError. The tests fill buffers with a known
 * value beforehand, so that both missing and excess writes show up. The last tests check the
 * lookup limits, the error texts and the file size for each form.
 */
#include "fonts/fonts.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "files/byte_source.h"
#include "files/file_services.h"
#include "support/file_fixtures.h"
#include "support/font_table_state.h"
#include "support/temp_dir.h"

namespace px {
namespace {

using test::Bytes;
using test::FntBytes;

// The framework builds a new fixture for each test, so every test starts with an empty table and
// its first successful load gets slot 1.
class LoadFontTest : public ::testing::Test {
 protected:
  // Returns the full path so that a call can stand directly as LoadFont's argument.
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = m_dir.File(name);
    test::WriteBytes(path, bytes);
    return path;
  }

  test::TempDir m_dir;
  Fonts m_fonts;
};

struct FormCase {
  uint8_t width, height;
  std::size_t read;  // glyph bytes taken from the file
};

// The small form needs both width and height to be at most 8; one larger dimension is enough for
// the large form, as 9x8 and 8x9 show. A 0x0 header counts as small.
TEST_F(LoadFontTest, TheHeaderChoosesHowMuchIsRead) {
  // The file always holds 8192 glyph bytes; the small form takes only the first 2048.
  for (const FormCase c : {FormCase{8, 8, 2048}, FormCase{0, 0, 2048}, FormCase{6, 8, 2048},
                           FormCase{9, 8, 8192}, FormCase{8, 9, 8192}, FormCase{16, 16, 8192}}) {
    // The casts to int make the sizes print as numbers; a uint8_t would print as a character.
    SCOPED_TRACE(testing::Message() << int(c.width) << "x" << int(c.height));
    Fonts fonts;
    // Larger than either form needs, so the bytes after the glyph data must still hold 0xEE.
    std::vector<uint8_t> buffer(8195, 0xEE);
    const std::string path = Write("f.fnt", FntBytes(c.width, c.height, 8192));
    ASSERT_EQ(fonts.LoadFont(path, buffer), 1);
    EXPECT_EQ(fonts.FontError(), FontCode::kOk);
    EXPECT_EQ(fonts.FontWidth(1), c.width);
    EXPECT_EQ(fonts.FontHeight(1), c.height);
    for (std::size_t i = 0; i < buffer.size(); ++i) {
      // Glyph bytes count up from 1 and wrap at 256, so byte 255 is 0. Byte 2048 would be 1 if it
      // were read, which tells it apart from the 0xEE expected in the small form.
      const uint8_t expected = i < c.read ? static_cast<uint8_t>(1 + i) : 0xEE;
      ASSERT_EQ(buffer[i], expected) << "byte " << i;
    }
    // The slot refers to the caller's buffer rather than to a copy, and spans all of it, not just
    // the bytes read. The buffer therefore has to outlive any use of the font.
    EXPECT_EQ(fonts.FontData(1).data(), buffer.data());
    EXPECT_EQ(fonts.FontData(1).size(), buffer.size());
  }
}

TEST_F(LoadFontTest, AShortFileKeepsTheRestOfTheBuffer) {
  std::vector<uint8_t> buffer(2049, 0xEE);
  // Only 100 of the 2048 glyph bytes exist, yet the load counts as a success.
  ASSERT_EQ(m_fonts.LoadFont(Write("short.fnt", FntBytes(8, 8, 100)), buffer), 1);
  EXPECT_EQ(m_fonts.FontError(), FontCode::kOk);
  for (std::size_t i = 0; i < buffer.size(); ++i) {
    ASSERT_EQ(buffer[i], i < 100 ? static_cast<uint8_t>(1 + i) : 0xEE) << "byte " << i;
  }
}

TEST_F(LoadFontTest, AShortHeaderKeepsTheSlotsPreviousValues) {
  std::vector<uint8_t> buffer(2049, 0xEE);
  // A new slot starts empty: a one-byte file sets only the width, an empty one nothing.
  ASSERT_EQ(m_fonts.LoadFont(Write("one.fnt", {7}), buffer), 1);
  EXPECT_EQ(m_fonts.FontWidth(1), 7);
  EXPECT_EQ(m_fonts.FontHeight(1), 0);
  ASSERT_EQ(m_fonts.LoadFont(Write("full.fnt", FntBytes(6, 8, 2048)), buffer), 1);
  // The same buffer means the same slot, so the 6x8 header and the glyphs of the previous file
  // must survive a file that supplies nothing.
  ASSERT_EQ(m_fonts.LoadFont(Write("empty.fnt", {}), buffer), 1);
  EXPECT_EQ(m_fonts.FontError(), FontCode::kOk);
  EXPECT_EQ(m_fonts.FontWidth(1), 6);
  EXPECT_EQ(m_fonts.FontHeight(1), 8);
  EXPECT_EQ(buffer[0], 1);
  // Byte 2047 holds 2048 cut to 8 bits, which is 0 and so differs from the 0xEE fill.
  EXPECT_EQ(buffer[2047], static_cast<uint8_t>(2048));
}

TEST_F(LoadFontTest, NeverWritesPastTheBuffer) {
  // A large-form file into the interface font's 2049-byte buffer: only what fits is read. The
  // buffer is exactly that size, so the address sanitizer would see any byte beyond.
  std::vector<uint8_t> buffer(2049, 0);
  ASSERT_EQ(m_fonts.LoadFont(Write("large.fnt", FntBytes(16, 16, 8192)), buffer), 1);
  EXPECT_EQ(m_fonts.FontWidth(1), 16);
  // The last byte of the buffer is filled too: 2049 cut to 8 bits is 1, while the buffer started
  // as zeros.
  EXPECT_EQ(buffer[2048], static_cast<uint8_t>(2049));
  std::vector<uint8_t> tiny(3, 0);
  // A different buffer takes the next slot, and even three bytes of room are no error.
  ASSERT_EQ(m_fonts.LoadFont(Write("small.fnt", FntBytes(8, 8, 2048)), tiny), 2);
  EXPECT_EQ(tiny, (std::vector<uint8_t>{1, 2, 3}));
}

// A slot is tied to its buffer, not to the file: one file loaded into three buffers takes three
// slots.
TEST_F(LoadFontTest, ABufferKeepsItsSlot) {
  std::vector<uint8_t> a(2049), b(8195), c(8195);
  const std::string small = Write("small.fnt", FntBytes(6, 8, 2048));
  // The last argument sets the first glyph byte, so b[0] becoming 50 proves that the glyphs were
  // replaced along with the header.
  const std::string large = Write("large.fnt", FntBytes(12, 14, 8192, 50));
  ASSERT_EQ(m_fonts.LoadFont(small, a), 1);
  ASSERT_EQ(m_fonts.LoadFont(small, b), 2);
  ASSERT_EQ(m_fonts.LoadFont(small, c), 3);
  EXPECT_EQ(m_fonts.FontCount(), 3);
  // Another file into a buffer that already holds a font replaces that font in its slot.
  EXPECT_EQ(m_fonts.LoadFont(large, b), 2);
  EXPECT_EQ(m_fonts.FontCount(), 3);
  EXPECT_EQ(m_fonts.FontWidth(2), 12);
  EXPECT_EQ(m_fonts.FontHeight(2), 14);
  EXPECT_EQ(b[0], 50);
  EXPECT_EQ(m_fonts.LoadFont(small, a), 1);
  EXPECT_EQ(m_fonts.FontWidth(1), 6);
  EXPECT_EQ(m_fonts.FontCount(), 3);
}

TEST_F(LoadFontTest, AFullTableRefusesEvenAReload) {
  // Ten buffers fill the table; the eleventh is the one that finds no room.
  std::vector<std::vector<uint8_t>> buffers(11, std::vector<uint8_t>(2049));
  const std::string path = Write("f.fnt", FntBytes(6, 8, 2048));
  for (uint8_t i = 0; i < 10; ++i) ASSERT_EQ(m_fonts.LoadFont(path, buffers[i]), i + 1);
  EXPECT_EQ(m_fonts.FontCount(), 10);
  const std::string other = Write("g.fnt", FntBytes(8, 8, 2048, 9));
  // Taken before the four refused loads below and compared after the last one, so a change made by
  // any of them would show.
  const test::FontTableState before = test::StateOf(m_fonts, buffers[3]);
  EXPECT_EQ(m_fonts.LoadFont(other, buffers[10]), 0);
  EXPECT_EQ(m_fonts.FontError(), FontCode::kFontTableFull);
  EXPECT_EQ(FontErrorText(m_fonts.FontError()), "Font table is full");
  // The table is checked before the file is even opened, and before a buffer's own slot is
  // looked for.
  EXPECT_EQ(m_fonts.LoadFont(other, buffers[3]), 0);
  EXPECT_EQ(m_fonts.FontError(), FontCode::kFontTableFull);
  EXPECT_EQ(m_fonts.LoadFont(m_dir.File("missing.fnt"), buffers[3]), 0);
  EXPECT_EQ(m_fonts.FontError(), FontCode::kFontTableFull);
  // Loading from memory must meet the same table check as loading by name.
  const Bytes bytes = FntBytes(8, 8, 2048, 9);
  MemorySource source(bytes);
  EXPECT_EQ(m_fonts.LoadFont(source, buffers[3]), 0);
  EXPECT_EQ(m_fonts.FontError(), FontCode::kFontTableFull);
  EXPECT_EQ(test::ChangesSince(before, m_fonts, buffers[3]), "");
}

TEST_F(LoadFontTest, OpenFailuresGiveTheSystemsNumber) {
  std::vector<uint8_t> buffer(2049, 0xEE);
  // A directory that bears a font's name exists but cannot be loaded, which gives the access
  // error.
  std::filesystem::create_directory(m_dir.Path() / "dir.fnt");
  struct Case {
    std::string name;
    FontCode code;
    const char* text;
  };
  for (const Case& c :
       {Case{m_dir.File("missing.fnt"), FontCode::kFontNotFound, "Font not found"},
        Case{m_dir.File("no/such/dir/px.fnt"), FontCode::kPathNotFound, "Path not found"},
        Case{m_dir.File("dir.fnt"), FontCode::kAccessDenied, "Access denied"}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(m_fonts.LoadFont(c.name, buffer), 0);
    EXPECT_EQ(m_fonts.FontError(), c.code);
    EXPECT_EQ(m_fonts.FontError(), c.code) << "reading the code does not reset it";
    EXPECT_EQ(FontErrorText(m_fonts.FontError()), c.text);
    EXPECT_EQ(m_fonts.FontCount(), 0);
  }
  EXPECT_EQ(buffer, std::vector<uint8_t>(2049, 0xEE));
  // The failed loads used up no slot, so this one gets number 1, and its success clears the old
  // error.
  ASSERT_EQ(m_fonts.LoadFont(Write("ok.fnt", FntBytes(6, 8, 2048)), buffer), 1);
  EXPECT_EQ(m_fonts.FontError(), FontCode::kOk);
}

TEST_F(LoadFontTest, AReadFaultChangesNothing) {
  // The process's own memory opens for reading, but reading at offset 0 fails: a fault after a
  // successful open.
  std::vector<uint8_t> buffer(2049, 0xEE);
  EXPECT_EQ(m_fonts.LoadFont("/proc/self/mem", buffer), 0);
  EXPECT_EQ(m_fonts.FontError(), FontCode::kReadFault);
  EXPECT_EQ(FontErrorText(m_fonts.FontError()), "Error");
  EXPECT_EQ(m_fonts.FontCount(), 0);
  EXPECT_EQ(buffer, std::vector<uint8_t>(2049, 0xEE));

  // Second round, with a font already in the slot: a failed reload must leave its header, its
  // glyphs and the count alone.
  ASSERT_EQ(m_fonts.LoadFont(Write("ok.fnt", FntBytes(6, 8, 2048)), buffer), 1);
  EXPECT_EQ(m_fonts.LoadFont("/proc/self/mem", buffer), 0);
  EXPECT_EQ(m_fonts.FontError(), FontCode::kReadFault);
  EXPECT_EQ(m_fonts.FontCount(), 1);
  EXPECT_EQ(m_fonts.FontWidth(1), 6);
  EXPECT_EQ(buffer[0], 1);
}

TEST_F(LoadFontTest, LoadsFromMemoryAsFromAFile) {
  // The same bytes from memory and from a file give the same slot and buffer.
  const Bytes bytes = FntBytes(12, 14, 8192, 7);
  std::vector<uint8_t> from_file(8195, 0xEE);
  std::vector<uint8_t> from_memory(8195, 0xEE);
  ASSERT_EQ(m_fonts.LoadFont(Write("f.fnt", bytes), from_file), 1);
  MemorySource source(bytes);
  ASSERT_EQ(m_fonts.LoadFont(source, from_memory), 2);
  EXPECT_EQ(m_fonts.FontError(), FontCode::kOk);
  // Comparing whole buffers also covers the last 3 bytes, which lie beyond the 8192 glyph bytes
  // and keep 0xEE in both.
  EXPECT_EQ(from_memory, from_file);
  EXPECT_EQ(m_fonts.FontWidth(2), 12);
  EXPECT_EQ(m_fonts.FontHeight(2), 14);
}

TEST_F(LoadFontTest, FontInitEmptiesTheTable) {
  std::vector<uint8_t> buffer(2049);
  ASSERT_EQ(m_fonts.LoadFont(Write("ok.fnt", FntBytes(6, 8, 2048)), buffer), 1);
  // Fails on purpose, to leave an error code that FontInit has to reset.
  m_fonts.LoadFont(m_dir.File("missing.fnt"), buffer);
  m_fonts.FontInit();
  EXPECT_EQ(m_fonts.FontCount(), 0);
  EXPECT_EQ(m_fonts.FontError(), FontCode::kOk);
  EXPECT_EQ(m_fonts.FontWidth(1), 0);
  EXPECT_TRUE(m_fonts.FontData(1).empty());
  // The same buffer now takes a new slot, number 1 again.
  EXPECT_EQ(m_fonts.LoadFont(m_dir.File("ok.fnt"), buffer), 1);
  EXPECT_EQ(m_fonts.FontCount(), 1);
}

TEST(FontTableTest, NumbersThatNameNoFont) {
  Fonts fonts;
  // Slots run from 1 to 10: 0, 11 and 255 lie outside the table, while 1 and 10 are its first and
  // last slots, still empty here. All must give zeros and empty data.
  for (uint8_t font : {uint8_t{0}, uint8_t{1}, uint8_t{10}, uint8_t{11}, uint8_t{255}}) {
    EXPECT_EQ(fonts.FontWidth(font), 0);
    EXPECT_EQ(fonts.FontHeight(font), 0);
    EXPECT_TRUE(fonts.FontData(font).empty());
  }
}

TEST(FontErrorTextTest, Table) {
  const std::vector<std::pair<uint16_t, std::string_view>> cases = {
      {0, "Ok"},
      {2, "Font not found"},
      {3, "Path not found"},
      {4, "Files open too much"},
      {5, "Access denied"},
      {12, "Incorrect access code to file"},
      {50, "Font table is full"},
      {1, "Error"},
      {6, "Error"},
      {kErrorWriteFault, "Error"},
      {kErrorReadFault, "Error"},
      {51, "Error"},
      {1028, "Error"},
      {65535, "Error"},
  };
  // Plain numbers are cast to FontCode, so values without a text of their own, such as 51 or
  // 65535, are tried too and must fall back to "Error".
  for (const auto& [number, text] : cases) {
    EXPECT_EQ(FontErrorText(static_cast<FontCode>(number)), text) << number;
  }
  EXPECT_EQ(static_cast<uint16_t>(FontCode::kFontTableFull), 50);
  // The font code must equal the file layer's number for the same fault.
  EXPECT_EQ(static_cast<uint16_t>(FontCode::kReadFault), kErrorReadFault);
}

// The size includes the 2 header bytes: 2 + 2048 = 2050 for the small form and 2 + 8192 = 8194 for
// the large one. It depends on the form alone, so 255x255 gives no more than 9x8.
TEST(FontDataSizeTest, WholeFileSizeByForm) {
  const std::vector<std::tuple<uint8_t, uint8_t, uint16_t>> cases = {
      {8, 8, 2050}, {0, 0, 2050}, {6, 8, 2050},   {1, 3, 2050},
      {9, 8, 8194}, {8, 9, 8194}, {16, 16, 8194}, {255, 255, 8194},
  };
  for (const auto& [w, h, size] : cases) {
    EXPECT_EQ(FontDataSize(w, h), size) << int(w) << "x" << int(h);
  }
}

}  // namespace
}  // namespace px
