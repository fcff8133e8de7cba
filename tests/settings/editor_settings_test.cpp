// kelvo.ini: the file written with the start values, values read from hand-edited files, the
// fit rule for window positions, and a failed write.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/file_services.h"
#include "settings/editor_settings.h"
#include "support/temp_dir.h"

namespace px {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// The file a first run writes, line by line.
constexpr const char* kDefaultLines[] = {
    "[Options]",   "BMPPath=",      "VGAPath=",    "BLKPath=",      "PALPath=",    "FNTPath=",
    "CmainX=0",    "CmainY=0",      "CfileX=0",    "CfileY=0",      "CeditX=0",    "CeditY=120",
    "CblocksX=0",  "CblocksY=170",  "CtextX=25",   "CtextY=50",     "ChelpX=62",   "ChelpY=15",
    "ChmenuX=110", "ChmenuY=80",    "CmagmenuX=0", "CmagmenuY=0",   "CpmenuX=25",  "CpmenuY=50",
    "CfontX=60",   "CfontY=50",     "CrepmenuX=0", "CrepmenuY=160", "ComenuX=25",  "ComenuY=50",
    "CrotmenuX=0", "CrotmenuY=160", "Esetbox=1",   "Tsetbox=1",     "Magsetbox=0", "Psetbox=0",
    "Repsetbox=0", "Printcoord=0",
};

// Every line gets a CR LF, the last one too, because the tests compare this text byte for byte
// with what the writer puts on disk.
std::string DefaultFile() {
  std::string text;
  for (const char* line : kDefaultLines) text += std::string(line) + "\r\n";
  return text;
}

std::string FileText(const std::string& name) {
  const std::vector<uint8_t> bytes = ReadBytes(name);
  return {bytes.begin(), bytes.end()};
}

// The settings begin with their start values, so whatever the text does not set, or sets badly,
// shows up as a start value in the result. The read has to return 0 even then: an unusable entry
// is not an error.
EditorSettings ReadFromText(const std::string& text) {
  TempDir dir;
  const std::string name = dir.File("kelvo.ini");
  WriteBytes(name, std::vector<uint8_t>(text.begin(), text.end()));
  EditorSettings settings;
  EXPECT_EQ(ReadSettings(settings, name), 0);
  return settings;
}

TEST(EditorSettings, FirstRunWritesThe38LinesOfStartValues) {
  static_assert(std::size(kDefaultLines) == 38);
  TempDir dir;
  const std::string name = dir.File("kelvo.ini");
  EditorSettings settings;
  EXPECT_EQ(ReadSettings(settings, name), 0);  // no file: every start value stays
  EXPECT_EQ(settings, EditorSettings{});
  ASSERT_EQ(WriteSettings(settings, name), 0);
  EXPECT_EQ(FileText(name), DefaultFile());
  EXPECT_EQ(SettingsFileBytes(settings), DefaultFile());
}

// The start value CblocksY=170 leaves that window hanging below the screen, so this also needs the
// fit rule's exception for a start position. The five empty path entries leave the paths as they
// were.
TEST(EditorSettings, ReadsTheDefaultFileBackUnchanged) {
  EXPECT_EQ(ReadFromText(DefaultFile()), EditorSettings{});
}

// A save builds the file from the settings alone and does not patch the old text, so the comment,
// the unknown Zoom entry and the whole [Other] section vanish. CmainY=9 stands under [Other], so
// Cmain keeps its start row 0.
TEST(EditorSettings, WritesWhatItReadsAndDropsWhatItDoesNotKnow) {
  TempDir dir;
  const std::string name = dir.File("kelvo.ini");
  const std::string text =
      "; a comment\r\n[Options]\r\nBMPPath=/home/u/[old] pics/\r\nCeditY=100\r\nZoom=4\r\n"
      "Printcoord=1\r\nEsetbox=0\r\n[Other]\r\nCmainY=9\r\n";
  WriteBytes(name, std::vector<uint8_t>(text.begin(), text.end()));
  EditorSettings settings;
  ASSERT_EQ(ReadSettings(settings, name), 0);
  EditorSettings expected;
  expected.BMPPath = "/home/u/[old] pics/";
  expected.Cedit = {0, 100};
  expected.Printcoord = 1;
  expected.Esetbox = 0;
  EXPECT_EQ(settings, expected);
  ASSERT_EQ(WriteSettings(settings, name), 0);
  // The expected keys stand in the order of the default file, although the input had Printcoord
  // before Esetbox. The path is inserted just after the 8 characters of "BMPPath="; the other
  // three edits swap strings of equal length.
  std::string rewritten = DefaultFile();
  rewritten.replace(rewritten.find("BMPPath=") + 8, 0, "/home/u/[old] pics/");
  rewritten.replace(rewritten.find("CeditY=120"), 10, "CeditY=100");
  rewritten.replace(rewritten.find("Printcoord=0"), 12, "Printcoord=1");
  rewritten.replace(rewritten.find("Esetbox=1"), 9, "Esetbox=0");
  EXPECT_EQ(FileText(name), rewritten);
}

TEST(EditorSettings, RoundTripsEveryValue) {
  EditorSettings settings;
  settings.BMPPath = "/b/";
  settings.VGAPath = "C:\\VGA\\";
  settings.BLKPath = " blanks ";
  // This path has 201 characters, which with "PALPath=" make a line of 209, under the 255 at which
  // the INI reader cuts a key line.
  settings.PALPath = std::string(200, 'p') + "/";
  settings.FNTPath = "fonts/";
  uint16_t n = 1;
  // Each position has to pass the fit rule on reading, or the start position would replace it and
  // the comparison would fail. The column is half of the free width. The free height is divided by
  // 2, 3, 1 and again 2, 3, 1 as n counts up; a divisor of 1 puts the window on the last row that
  // fits.
  for (const SettingsWindow& w : kSettingsWindows) {
    settings.*w.position = {static_cast<uint16_t>((320 - w.width) / 2),
                            static_cast<uint16_t>((200 - w.height) / (1 + n++ % 3))};
  }
  settings.Esetbox = 0;
  settings.Tsetbox = 0;
  settings.Magsetbox = 1;
  // Options are kept as whole bytes, so values other than 0 and 1 must survive too.
  settings.Psetbox = 255;
  settings.Repsetbox = 7;
  settings.Printcoord = 1;
  TempDir dir;
  const std::string name = dir.File("kelvo.ini");
  ASSERT_EQ(WriteSettings(settings, name), 0);
  EditorSettings read;
  ASSERT_EQ(ReadSettings(read, name), 0);
  EXPECT_EQ(read, settings);
}

// One entry of "[Options]" and where it lands.
TEST(EditorSettings, ReadsEntriesWithTruncationFitAndBadValues) {
  // A position is taken or refused as a pair: CblocksX=3 with CblocksY=170 gives {0, 170}, because
  // row 170 is accepted only together with the start column. An entry for one coordinate leaves
  // the other at its start value. In the 16-bit rows, 65546 - 65536, -65526 + 65536 and the low
  // word of $10000A all give 10.
  const struct {
    const char* entry;
    WindowPosition EditorSettings::*position;
    WindowPosition expected;
  } positions[] = {
      {"CeditY=100", &EditorSettings::Cedit, {0, 100}},
      {"CeditY= 100", &EditorSettings::Cedit, {0, 100}},
      {"CeditY=$64", &EditorSettings::Cedit, {0, 100}},
      {"CeditY=70 ", &EditorSettings::Cedit, {0, 120}},  // a trailing blank fails
      {"CeditY=", &EditorSettings::Cedit, {0, 120}},
      {"CeditY=abc", &EditorSettings::Cedit, {0, 120}},
      {"CeditX=5\r\nCeditY=140", &EditorSettings::Cedit, {5, 140}},  // the last row that fits
      {"CeditY=141", &EditorSettings::Cedit, {0, 120}},
      {"CeditX=6", &EditorSettings::Cedit, {0, 120}},
      // Coordinates are the low 16 bits of the 32-bit value read.
      {"ChmenuX=65546", &EditorSettings::Chmenu, {10, 80}},
      {"ChmenuX=-65526", &EditorSettings::Chmenu, {10, 80}},
      {"ChmenuX=$10000A", &EditorSettings::Chmenu, {10, 80}},
      {"ChmenuX=-1", &EditorSettings::Chmenu, {110, 80}},  // 65535: off the screen
      {"ChmenuX=227\r\nChmenuY=160", &EditorSettings::Chmenu, {227, 160}},
      {"ChmenuX=228", &EditorSettings::Chmenu, {110, 80}},
      // The Blocks manipulator starts hanging below the screen; that start stands, nothing else
      // off the screen does.
      {"CblocksY=170", &EditorSettings::Cblocks, {0, 170}},
      {"CblocksX=3\r\nCblocksY=170", &EditorSettings::Cblocks, {0, 170}},
      {"CblocksY=171", &EditorSettings::Cblocks, {0, 170}},
      {"CblocksY=161", &EditorSettings::Cblocks, {0, 161}},
      {"CblocksX=5\r\nCblocksY=100", &EditorSettings::Cblocks, {5, 100}},
      {"CfileX=1", &EditorSettings::Cfile, {0, 0}},  // the full-screen File window never moves
      {"ChelpX=118\r\nChelpY=30", &EditorSettings::Chelp, {118, 30}},
      {"ChelpY=31", &EditorSettings::Chelp, {62, 15}},
      {"CmagmenuX=6\r\nCmagmenuY=9", &EditorSettings::Cmagmenu, {6, 9}},
      {"CmagmenuY=10", &EditorSettings::Cmagmenu, {0, 0}},
  };
  for (const auto& c : positions) {
    SCOPED_TRACE(c.entry);
    const EditorSettings settings = ReadFromText(std::string("[Options]\r\n") + c.entry + "\r\n");
    EXPECT_EQ(settings.*c.position, c.expected);
  }

  // Options have no range check: the low 8 bits are taken, so 257 gives 1, and -1 and $1FF both
  // give 255. The row "Tsetbox=0 " shows that a trailing blank fails, since its 0 would otherwise
  // replace the start value 1; "Esetbox=1 " ends at 1 either way.
  const struct {
    const char* entry;
    uint8_t EditorSettings::*option;
    uint8_t expected;
  } options[] = {
      {"Esetbox= 1", &EditorSettings::Esetbox, 1},
      {"Esetbox=0", &EditorSettings::Esetbox, 0},
      {"Esetbox=1 ", &EditorSettings::Esetbox, 1},
      {"Tsetbox=0 ", &EditorSettings::Tsetbox, 1},
      {"Tsetbox=", &EditorSettings::Tsetbox, 1},
      {"Magsetbox=257", &EditorSettings::Magsetbox, 1},
      {"Psetbox=-1", &EditorSettings::Psetbox, 255},
      {"Repsetbox=$1FF", &EditorSettings::Repsetbox, 255},
      {"Printcoord=1", &EditorSettings::Printcoord, 1},
      {"Printcoord=x", &EditorSettings::Printcoord, 0},
  };
  for (const auto& c : options) {
    SCOPED_TRACE(c.entry);
    const EditorSettings settings = ReadFromText(std::string("[Options]\r\n") + c.entry + "\r\n");
    EXPECT_EQ(settings.*c.option, c.expected);
  }
}

// Each value after the bracketed path differs from its start value, so a section closed too early
// would show.
TEST(EditorSettings, ReadsFilesEditedOnLinuxAndPathsHoldingBrackets) {
  // Every line ends with a bare LF, and a path holds "[": no setting after them is lost.
  const EditorSettings settings = ReadFromText(
      "[Options]\nBMPPath=/pics/[2024]/\nVGAPath=/vga/\nCeditY=100\nEsetbox=0\nPrintcoord=1\n");
  EXPECT_EQ(settings.BMPPath, "/pics/[2024]/");
  EXPECT_EQ(settings.VGAPath, "/vga/");
  EXPECT_EQ(settings.Cedit, (WindowPosition{0, 100}));
  EXPECT_EQ(settings.Esetbox, 0);
  EXPECT_EQ(settings.Printcoord, 1);
}

TEST(EditorSettings, ReadsAFileThatStartsWithAByteOrderMark) {
  TempDir dir;
  const std::string name = dir.File("kelvo.ini");
  // The mark puts the header at offset 3 instead of 0; it is still found because a header needs no
  // line start.
  const std::string text = "\xEF\xBB\xBF[Options]\r\nVGAPath=/vga/\r\nCeditY=100\r\n";
  WriteBytes(name, std::vector<uint8_t>(text.begin(), text.end()));
  EditorSettings settings;
  EXPECT_EQ(ReadSettings(settings, name), kErrorNone);
  EXPECT_EQ(settings.VGAPath, "/vga/");
  EXPECT_EQ(settings.Cedit, (WindowPosition{0, 100}));
}

// Section names are case-sensitive, so [options] does not count, and a key outside [Options] is
// ignored even when its name is right.
TEST(EditorSettings, AFileWithoutTheSectionChangesNothing) {
  for (const char* text : {"", "[options]\r\nCeditY=100\r\n", "CeditY=100\r\n",
                           "[Other]\r\nCeditY=100\r\n", "\xff\xfe[\0]"}) {
    EXPECT_EQ(ReadFromText(text), EditorSettings{});
  }
}

TEST(EditorSettings, AFailedWriteKeepsWhatWasThereAndSaysWhy) {
  TempDir dir;
  // A directory where the file should be.
  const std::string name = dir.File("kelvo.ini");
  // A directory cannot be replaced by a plain file, and the file put inside keeps it from being
  // removed as empty. That file's bytes then show that the failed save touched nothing.
  std::filesystem::create_directory(name);
  std::filesystem::path inside = std::filesystem::path(name) / "keep";
  WriteBytes(inside.string(), {1, 2, 3});
  const uint16_t code = WriteSettings(EditorSettings{}, name);
  EXPECT_EQ(code, kErrorAccessDenied);
  EXPECT_TRUE(std::filesystem::is_directory(name));
  EXPECT_EQ(ReadBytes(inside.string()), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(SettingsWriteFailureLine("kelvo.ini", code),
            "Settings not saved: cannot write kelvo.ini (Access denied)");
  // Nothing is left behind beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                          std::filesystem::directory_iterator()),
            1);

  // A missing directory.
  EXPECT_EQ(WriteSettings(EditorSettings{}, dir.File("no/kelvo.ini")), kErrorPathNotFound);
  // The name is printed as passed, directory part included, and the code picks the words in the
  // parentheses.
  EXPECT_EQ(SettingsWriteFailureLine("no/kelvo.ini", kErrorPathNotFound),
            "Settings not saved: cannot write no/kelvo.ini (Path not found)");
  EXPECT_EQ(SettingsWriteFailureLine("kelvo.ini", kErrorWriteFault),
            "Settings not saved: cannot write kelvo.ini (Write error)");
}

}  // namespace
}  // namespace px
