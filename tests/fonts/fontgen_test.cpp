// tools/fontgen, the build's compiler of glyph sources into FNT files: the bytes it writes for
// both forms, read back through LoadFont and DrawGlyph, and the sources it refuses.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fonts/fonts.h"
#include "fonts/text_drawing.h"
#include "support/screen_probe.h"
#include "support/temp_dir.h"

#ifndef PX_FONTGEN_PATH
#error "PX_FONTGEN_PATH names the built fontgen (assets/CMakeLists.txt sets it)"
#endif

namespace px {
namespace {

using test::Pixels;
using test::PixelsNot;

// Runs fontgen with `args` and returns its exit status (-1 when it did not exit normally). Its
// messages go to /dev/null.
int RunFontgen(const std::vector<std::string>& args) {
  // Owns the strings that `argv` points into, so it must stay unchanged from the filling of `argv`
  // until execv.
  std::vector<std::string> all = {PX_FONTGEN_PATH};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : all) argv.push_back(arg.data());
  // execv finds the end of the arguments by this null pointer.
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    // Returns only on failure. The child then leaves through _exit, which skips the exit handlers
    // and buffered output copied from the test process; 127 differs from the statuses 0, 1 and 2
    // that the tests expect.
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// A glyph source: the header, then one block per code. Codes without a picture of their own are
// blank; `rows` rows of `rows` columns each.
std::string Source(int width, int height, int rows,
                   const std::map<int, std::vector<std::string>>& glyphs,
                   const std::set<int>& codes) {
  std::string text =
      "# a test font\nwidth " + std::to_string(width) + " height " + std::to_string(height) + "\n";
  for (const int code : codes) {
    text += "\nchar " + std::to_string(code) + " label\n";
    const auto it = glyphs.find(code);
    for (int r = 0; r < rows; ++r) {
      // A picture may list only its top rows, and the rest are filled with blanks. Its own rows go
      // out unchecked, which lets a test supply a row that is too short or has a wrong mark.
      if (it != glyphs.end() && r < static_cast<int>(it->second.size())) {
        text += it->second[r] + "\n";
      } else {
        // Blank rows are as long as the cell is tall, 8 or 16, whatever `width` says: a font 6
        // wide still has rows of 8 columns.
        text += std::string(rows, '.') + "\n";
      }
    }
  }
  return text;
}

// A font needs all 256 codes; tests remove some to move them to another source or to provoke a
// refusal.
std::set<int> AllCodes() {
  std::set<int> codes;
  for (int code = 0; code < 256; ++code) codes.insert(code);
  return codes;
}

class FontgenTest : public ::testing::Test {
 protected:
  std::string WriteSource(const std::string& name, const std::string& text) {
    const std::string path = m_dir.File(name);
    // The temporary stream closes at the end of this statement, so the text is completely on disk
    // before fontgen starts.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  std::string Output() const { return m_dir.File("out.fnt"); }
  bool OutputExists() const { return std::filesystem::exists(Output()); }

  test::TempDir m_dir;
};

TEST_F(FontgenTest, SmallFormOneByteARowLeftmostPixelInBit7) {
  const std::string source = WriteSource(
      "small.txt", Source(6, 8, 8, {{0x41, {"#.......", ".......#", "#.#....."}}}, AllCodes()));
  ASSERT_EQ(RunFontgen({Output(), source}), 0);
  const std::vector<uint8_t> file = test::ReadBytes(Output());
  // Two header bytes and 256 glyphs of 8 bytes: 2 + 2048.
  ASSERT_EQ(file.size(), 2050u);
  EXPECT_EQ(file[0], 6);
  EXPECT_EQ(file[1], 8);
  // Glyphs lie in code order after the header, so 0x41 starts at 2 + 8 * 65 = 522.
  const std::size_t at = 2 + 8 * 0x41;
  EXPECT_EQ(file[at], 0x80);
  EXPECT_EQ(file[at + 1], 0x01);
  // "#.#....." sets bits 7 and 5: 0x80 + 0x20.
  EXPECT_EQ(file[at + 2], 0xA0);
  std::size_t set_bytes = 0;
  for (const uint8_t byte : file) set_bytes += byte != 0;
  EXPECT_EQ(set_bytes, 2u + 3u) << "the header and the three rows, nothing else";
}

TEST_F(FontgenTest, LargeFormWordsReadBackAsDrawn) {
  // The 1st, 8th, 9th and 16th pixels of four rows: the little-endian word has bit 15 leftmost,
  // so the row's second byte holds the left half.
  const std::vector<std::string> picture = {
      "#...............",
      ".......#........",
      "........#.......",
      "...............#",
  };
  const std::string source =
      WriteSource("large.txt", Source(16, 12, 16, {{1, picture}}, AllCodes()));
  ASSERT_EQ(RunFontgen({Output(), source}), 0);
  const std::vector<uint8_t> file = test::ReadBytes(Output());
  // Each glyph takes 16 rows of 2 bytes although the font is 12 high: 2 + 256 * 32.
  ASSERT_EQ(file.size(), 8194u);
  EXPECT_EQ(file[0], 16);
  EXPECT_EQ(file[1], 12);
  // Skips the header and glyph 0, then takes four rows of two bytes. The first row is the word
  // 0x8000, stored as 00 80.
  const std::vector<uint8_t> rows(file.begin() + 2 + 32, file.begin() + 2 + 32 + 8);
  EXPECT_EQ(rows, (std::vector<uint8_t>{0x00, 0x80, 0x00, 0x01, 0x80, 0x00, 0x01, 0x00}));

  // The font the programs load draws the picture as it was drawn in the source.
  Fonts fonts;
  std::vector<uint8_t> buffer(8195, 0);
  ASSERT_EQ(fonts.LoadFont(Output(), buffer), 1);
  Vga vga;
  DrawGlyph(vga, 10, 20, 1, fonts.FontWidth(1), fonts.FontHeight(1), 1, fonts.FontData(1));
  // The glyph is drawn at (10, 20), so the 8th pixel of the second row, column 7 and row 1,
  // appears at (17, 21).
  EXPECT_EQ(PixelsNot(vga), (Pixels{{10, 20}, {17, 21}, {18, 22}, {25, 23}}));
}

TEST_F(FontgenTest, SeveralSourcesMakeOneFont) {
  // Neither source is a complete font: the first lacks code 3 and the second has nothing else. The
  // set is checked over all the sources together.
  std::set<int> first = AllCodes();
  first.erase(3);
  const std::string a = WriteSource("a.txt", Source(8, 8, 8, {}, first));
  const std::string b = WriteSource("b.txt", Source(8, 8, 8, {{3, {"........", "...##..."}}}, {3}));
  ASSERT_EQ(RunFontgen({Output(), a, b}), 0);
  const std::vector<uint8_t> file = test::ReadBytes(Output());
  ASSERT_EQ(file.size(), 2050u);
  // Row 1 of code 3; "...##..." sets bits 4 and 3, 0x10 + 0x08.
  EXPECT_EQ(file[2 + 8 * 3 + 1], 0x18);
}

TEST_F(FontgenTest, CodesAreDecimalOrHexadecimal) {
  // "065" is the decimal 65, not an octal number; "0x42" is 66.
  std::set<int> codes = AllCodes();
  // Both codes are left out of the generated text, because the blocks added below would otherwise
  // define them twice, which is refused.
  codes.erase(65);
  codes.erase(66);
  std::string text = Source(8, 8, 8, {}, codes);
  text +=
      "\nchar 065 A\n#.......\n........\n........\n........\n........\n........\n"
      "........\n........\n";
  text +=
      "\nchar 0x42 B\n.#......\n........\n........\n........\n........\n........\n"
      "........\n........\n";
  ASSERT_EQ(RunFontgen({Output(), WriteSource("codes.txt", text)}), 0);
  const std::vector<uint8_t> file = test::ReadBytes(Output());
  ASSERT_EQ(file.size(), 2050u);
  EXPECT_EQ(file[2 + 8 * 65], 0x80);
  EXPECT_EQ(file[2 + 8 * 66], 0x40);
}

TEST_F(FontgenTest, RefusesFaultySources) {
  std::set<int> missing_one = AllCodes();
  missing_one.erase(200);
  const std::string full = Source(8, 8, 8, {}, AllCodes());
  // Each source is built to break one rule. Where a case has two sources or an added block, the
  // removed code 200 is supplied there, so that a missing code is not the reason for the refusal.
  const struct {
    const char* name;
    std::vector<std::string> sources;
  } cases[] = {
      {"a code missing", {Source(8, 8, 8, {}, missing_one)}},
      {"a code twice", {full, Source(8, 8, 8, {}, {7})}},
      {"headers differ", {Source(8, 8, 8, {}, missing_one), Source(6, 8, 8, {}, {200})}},
      {"a row too short", {Source(8, 8, 8, {{9, {"#......"}}}, AllCodes())}},
      {"a row with another mark", {Source(8, 8, 8, {{9, {"#..x...."}}}, AllCodes())}},
      {"a small row in a large font", {Source(9, 8, 8, {}, AllCodes())}},
      {"no header", {full.substr(full.find("\nchar"))}},
      {"a code out of range", {full + "\nchar 256\n"}},
      {"a glyph cut short", {Source(8, 8, 8, {}, missing_one) + "\nchar 200\n........\n"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = {Output()};
    for (std::size_t i = 0; i < c.sources.size(); ++i) {
      // The names repeat from case to case, and each write replaces the earlier text.
      args.push_back(WriteSource("s" + std::to_string(i) + ".txt", c.sources[i]));
    }
    EXPECT_EQ(RunFontgen(args), 1);
    EXPECT_FALSE(OutputExists()) << "no font is written from a faulty source";
  }
  // An output name without any source is a wrong call, told apart by status 2 from the 1 given for
  // a faulty source.
  EXPECT_EQ(RunFontgen({Output()}), 2) << "usage";
}

}  // namespace
}  // namespace px
