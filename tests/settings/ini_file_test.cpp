// The INI reader's matching rules and number syntax, and the writer's lines.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "files/byte_source.h"
#include "files/file_services.h"
#include "settings/ini_reader.h"
#include "settings/ini_writer.h"
#include "support/temp_dir.h"

namespace px {
namespace {

using test::ReadBytes;
using test::TempDir;

IniReader Reader(const std::string& text) {
  return IniFromBytes(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

TEST(IniReader, ReadsStringsByTheMatchingRules) {
  const struct {
    const char* name;
    std::string text;
    const char* section;
    const char* key;
    std::string expected;
  } cases[] = {
      {"value keeps its final backslash", "[Options]\r\nBMPPath=C:\\PICS\\\r\n", "Options",
       "BMPPath", "C:\\PICS\\"},
      {"blanks are part of the value", "[Options]\r\nBMPPath= a b \r\n", "Options", "BMPPath",
       " a b "},
      {"only the first = splits", "[Options]\r\nBMPPath=a=b\r\n", "Options", "BMPPath", "a=b"},
      {"last line needs no ending", "[Options]\r\nBMPPath=/pics/", "Options", "BMPPath", "/pics/"},
      {"section names are case-sensitive", "[options]\r\nBMPPath=/pics/\r\n", "Options", "BMPPath",
       "default"},
      {"keys are case-sensitive", "[Options]\r\nbmppath=/pics/\r\n", "Options", "BMPPath",
       "default"},
      {"a blank inside the key", "[Options]\r\nBMP Path=/pics/\r\n", "Options", "BMPPath",
       "default"},
      {"a blank before the =", "[Options]\r\nBMPPath =/pics/\r\n", "Options", "BMPPath", "default"},
      {"an empty value keeps the default", "[Options]\r\nBMPPath=\r\nVGAPath=/v/\r\n", "Options",
       "BMPPath", "default"},
      {"a key before its section is not found", "BMPPath=/a/\r\n[Options]\r\n", "Options",
       "BMPPath", "default"},
      {"a key matches the tail of a longer key", "[Options]\r\nBMPPath=/b/\r\n", "Options", "Path",
       "/b/"},
      {"keys are searched in their own section", "[A]\r\nK=1\r\n[B]\r\nK=2\r\n", "B", "K", "2"},
      {"a section ends at the next header", "[A]\r\nX=1\r\n[B]\r\nK=2\r\n", "A", "K", "default"},
      // A file edited on Linux: every value ends at its line feed.
      {"a lone LF ends a value", "[Options]\nBMPPath=/pics/\nVGAPath=/vga/\n", "Options", "VGAPath",
       "/vga/"},
      {"a lone LF ends the first value", "[Options]\nBMPPath=/pics/\nVGAPath=/vga/\n", "Options",
       "BMPPath", "/pics/"},
      // A "[" inside a value is a character of the value, not the start of another section.
      {"a [ inside a value keeps the section open",
       "[Options]\r\nBMPPath=/a/[old]/\r\nVGAPath=/v/\r\n", "Options", "VGAPath", "/v/"},
      {"a value holding [", "[Options]\r\nBMPPath=/a/[old]/\r\n", "Options", "BMPPath",
       "/a/[old]/"},
      // The header counts at its first place, wherever it stands; its section still ends at the
      // next "[" that begins a line.
      {"a header after a UTF-8 byte-order mark", "\xEF\xBB\xBF[Options]\r\nBMPPath=/p/\r\n",
       "Options", "BMPPath", "/p/"},
      {"a header needs no line start", "X=[Options]\r\nBMPPath=/p/\r\n", "Options", "BMPPath",
       "/p/"},
      {"the first header counts, and a line's [ ends it",
       "[Other]\r\nX=[Options]\r\n[Options]\r\nBMPPath=/p/\r\n", "Options", "BMPPath", "default"},
      {"a header after a lone CR", "X=1\r[Options]\rBMPPath=/p/\r", "Options", "BMPPath", "/p/"},
      {"an empty file", "", "Options", "BMPPath", "default"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const IniReader reader = Reader(c.text);
    EXPECT_EQ(IniReadString(reader, c.section, c.key, "default"), c.expected);
    // A section found once answers as the lookup by name does.
    const IniSection section = IniFindSectionKeys(reader, c.section);
    EXPECT_EQ(IniReadString(reader, section, c.key, "default"), c.expected);
  }
}

TEST(IniReader, ReadsIntegersAndBytesByTheNumberSyntax) {
  const struct {
    const char* value;
    int32_t integer;  // with the default -7
    uint8_t byte;     // with the default 9
  } cases[] = {
      {"0", 0, 0},
      {"120", 120, 120},
      {" 1", 1, 1},     // leading blanks are skipped
      {"   +5", 5, 5},  // then a sign
      {"-1", -1, 255},  // bytes are the low 8 bits
      {"257", 257, 1},
      {"$10", 16, 16},
      {"$ff", 255, 255},
      {"$Ff", 255, 255},
      {"$FFFFFFFF", -1, 255},  // hexadecimal fills all 32 bits
      {"$80000000", INT32_MIN, 0},
      {"$000000010", 16, 16},  // leading zeros count nothing
      {"-$10", -16, 240},
      {"2147483647", 2147483647, 255},
      {"-2147483647", -2147483647, 1},
      {"007", 7, 7},
      // Conversion failures give the default.
      {"1 ", -7, 9},  // a trailing blank
      {"70 ", -7, 9},
      {"2147483648", -7, 9},  // outside the decimal range
      {"-2147483648", -7, 9},
      {"99999999999", -7, 9},
      {"$100000000", -7, 9},  // more than 32 bits
      {"$", -7, 9},
      {"+", -7, 9},
      {"-", -7, 9},
      {" ", -7, 9},
      {"1a", -7, 9},
      {"0x10", -7, 9},
      {"$1g", -7, 9},
      {"- 5", -7, 9},
      {"+-5", -7, 9},
      {"$-5", -7, 9},
      {"1.5", -7, 9},
      {"\t1", -7, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const IniReader reader = Reader(std::string("[S]\r\nK=") + c.value + "\r\n");
    EXPECT_EQ(IniReadInteger(reader, "S", "K", -7), c.integer);
    EXPECT_EQ(IniReadByte(reader, "S", "K", 9), c.byte);
    const IniSection section = IniFindSectionKeys(reader, "S");
    EXPECT_EQ(IniReadInteger(reader, section, "K", -7), c.integer);
    EXPECT_EQ(IniReadByte(reader, section, "K", 9), c.byte);
  }
}

TEST(IniReader, FindsSectionsAndKeyLinesAtTheirPositions) {
  const IniReader reader = Reader("\xEF\xBB\xBF[S]\r\nAB=1\r\n");
  // The header counts where it first stands, even behind a byte-order mark.
  EXPECT_EQ(IniFindSection(reader, "S"), 3);
  EXPECT_EQ(IniFindSection(reader, "T"), -1);
  EXPECT_EQ(IniFindKeyLine(reader, "AB", 6), "AB=1");
  EXPECT_EQ(IniFindKeyLine(reader, "B", 6), "B=1");
  EXPECT_EQ(IniFindKeyLine(reader, "AB", 12), "");
  EXPECT_EQ(IniFindKeyLine(reader, "AB", 1000), "");
  EXPECT_EQ(IniValue("AB=1"), "1");
  EXPECT_EQ(IniValue("AB"), "");
  EXPECT_EQ(IniFindSection(IniReader{}, "S"), -1);
  // The keys of [S] start after its header and run to the end (no "[" begins a line after it).
  const IniSection s = IniFindSectionKeys(reader, "S");
  EXPECT_TRUE(s.found);
  EXPECT_EQ(s.start, 6u);
  EXPECT_EQ(s.end, std::string_view::npos);
  EXPECT_FALSE(IniFindSectionKeys(reader, "T").found);
  const IniSection a = IniFindSectionKeys(Reader("[A]\r\nK=1\r\n[B]\r\n"), "A");
  EXPECT_EQ(a.start, 3u);
  EXPECT_EQ(a.end, 10u);
}

TEST(IniReader, CutsAKeyLineAt255Bytes) {
  const std::string value(300, 'v');
  const IniReader reader = Reader("[S]\r\nK=" + value + "\r\n");
  const std::string line = IniFindKeyLine(reader, "K", 3);
  EXPECT_EQ(line, "K=" + std::string(253, 'v'));
  EXPECT_EQ(IniReadString(reader, "S", "K", ""), std::string(253, 'v'));
}

TEST(IniReader, LoadsAtMostTheFirst32767BytesOfAFile) {
  TempDir dir;
  // A key whose value crosses the end of the window is read cut there; a key beyond it is not
  // found at all. 65536 + 100 bytes would have wrapped to 100 bytes by a 16-bit size.
  std::string text = "[S]\r\nA=1\r\n";
  text += std::string(kIniWindowBytes - text.size() - 5, ';');
  text += "\r\nB=234\r\nC=5\r\n";
  text.resize(65536 + 100, ';');
  const std::string name = dir.File("big.ini");
  test::WriteBytes(name, std::vector<uint8_t>(text.begin(), text.end()));
  IniReader reader = IniOpen(name);
  EXPECT_EQ(reader.fault, 0);
  EXPECT_EQ(reader.text.size(), kIniWindowBytes);
  EXPECT_EQ(IniReadInteger(reader, "S", "A", 0), 1);
  EXPECT_EQ(IniReadInteger(reader, "S", "B", 0), 2);
  EXPECT_EQ(IniReadInteger(reader, "S", "C", 0), 0);
  IniClose(reader);
  EXPECT_TRUE(reader.text.empty());
}

TEST(IniReader, AnUnopenableFileGivesAnEmptyReader) {
  TempDir dir;
  for (const std::string& name : {dir.File("missing.ini"), dir.Path().string()}) {
    const IniReader reader = IniOpen(name);
    EXPECT_TRUE(reader.text.empty());
    EXPECT_EQ(reader.fault, 0);
    EXPECT_EQ(IniReadInteger(reader, "S", "K", 42), 42);
  }
}

// A file that another program cuts short while it is read: the size promises more than the reads
// give.
class ShrinkingSource final : public ByteSource {
 public:
  explicit ShrinkingSource(std::span<const uint8_t> bytes) : m_inner(bytes), m_size(bytes.size()) {}
  std::size_t Read(void* buffer, std::size_t n) override { return m_inner.Read(buffer, n); }
  int64_t Size() override { return static_cast<int64_t>(m_size + 10); }
  void Seek(int64_t position) override { m_inner.Seek(position); }
  uint16_t Fault() const override { return m_inner.Fault(); }

 private:
  MemorySource m_inner;
  std::size_t m_size;
};

TEST(IniReader, AFileThatShrankWhileReadIsAReadFault) {
  const std::string text = "[Options]\r\nK=1\r\n";
  const std::span bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  ShrinkingSource shrinking(bytes);
  const IniReader reader = IniRead(shrinking);
  EXPECT_EQ(reader.fault, kErrorReadFault);
  EXPECT_TRUE(reader.text.empty());
  MemorySource whole(bytes);
  EXPECT_EQ(IniRead(whole).fault, kErrorNone);
}

TEST(IniReader, ANamedPipeIsNeverOpenedToWait) {
  TempDir dir;
  const std::string name = dir.File("kelvo.ini");
  ASSERT_EQ(mkfifo(name.c_str(), 0600), 0);
  // In a child with an alarm, so that a hanging open fails the test instead of stopping it.
  EXPECT_EXIT(
      {
        alarm(10);
        const IniReader reader = IniOpen(name);
        _exit(reader.text.empty() && reader.fault == 0 ? 0 : 2);
      },
      ::testing::ExitedWithCode(0), "");
  // Nor is it written: the save is refused before anything is opened.
  EXPECT_EXIT(
      {
        alarm(10);
        IniWriter writer = IniCreate(name);
        IniWriteSection(writer, "Options");
        _exit(IniFinish(writer) == kErrorAccessDenied ? 0 : 2);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(IniWriter, WritesLinesWithCrLf) {
  TempDir dir;
  const std::string name = dir.File("out.ini");
  IniWriter writer = IniCreate(name);
  IniWriteSection(writer, "Options");
  IniWriteString(writer, "Path", "C:\\A B\\");
  IniWriteString(writer, "Empty", "");
  IniWriteInteger(writer, "Neg", -2147483647);
  IniWriteInteger(writer, "Pos", 65535);
  IniWriteByte(writer, "Byte", 255);
  IniWriteSection(writer, std::string(300, 's'));
  IniWriteString(writer, std::string(300, 'k'), "v");
  // The key with its "=" is cut to 255 characters, and so is the value.
  IniWriteString(writer, std::string(254, 'a'), std::string(300, 'w'));
  IniWriteString(writer, std::string(255, 'b'), "v");
  ASSERT_EQ(IniFinish(writer), 0);
  const std::string expected =
      "[Options]\r\nPath=C:\\A B\\\r\nEmpty=\r\nNeg=-2147483647\r\n"
      "Pos=65535\r\nByte=255\r\n[" +
      std::string(254, 's') + "\r\n" + std::string(255, 'k') + "v\r\n" + std::string(254, 'a') +
      "=" + std::string(255, 'w') + "\r\n" + std::string(255, 'b') + "v\r\n";
  const std::vector<uint8_t> bytes = ReadBytes(name);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
}

}  // namespace
}  // namespace px
