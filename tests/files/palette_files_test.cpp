/*
 * Checks the texts of the palette file codes, then the loading and saving of raw 768-byte palettes
 * through PaletteFiles. Each PalFiles test gets its own temporary directory and its own
 * PaletteFiles object. An operation leaves its outcome in that object, and the test fetches it
 * with TakePaletteFileError, which also sets it back to kOk, so each outcome must be taken before
 * the next operation is judged.
 */
#include "files/palette_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "files/file_services.h"
#include "support/file_expectations.h"
#include "support/file_fixtures.h"
#include "support/temp_dir.h"

namespace px {
namespace {

using test::PatternPalette;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

TEST(PaletteFileErrorText, GivesTheTableTexts) {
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
      {50, "Need .pal file"},
      {51, "Need .fnt file"},
      {52, "Error"},
      {7, "Error"},
      {29, "Error"},
      {30, "Error"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PaletteFileErrorText(static_cast<PaletteFileCode>(c.number)), c.text) << c.number;
  }
  // The enum values are tied to plain numbers, and the two fault codes must equal the constants of
  // the file services.
  EXPECT_EQ(static_cast<uint16_t>(PaletteFileCode::kNeedPalFile), 50);
  EXPECT_EQ(static_cast<uint16_t>(PaletteFileCode::kNeedFntFile), 51);
  EXPECT_EQ(static_cast<uint16_t>(PaletteFileCode::kReadFault), kErrorReadFault);
  EXPECT_EQ(static_cast<uint16_t>(PaletteFileCode::kWriteFault), kErrorWriteFault);
}

class PalFiles : public ::testing::Test {
 protected:
  TempDir m_dir;
  PaletteFiles m_files;
};

TEST_F(PalFiles, SaveThenLoadReturnsTheSame768Bytes) {
  const Palette palette = PatternPalette(11);
  m_files.SavePal(m_dir.File("round.pal"), palette);
  EXPECT_EQ(m_files.TakePaletteFileError(), PaletteFileCode::kOk);
  // The file is the palette array byte for byte, with no header or padding.
  EXPECT_EQ(ReadBytes(m_dir.File("round.pal")),
            std::vector<uint8_t>(palette.begin(), palette.end()));
  Palette loaded{};
  m_files.LoadPal(m_dir.File("round.pal"), loaded);
  EXPECT_EQ(m_files.TakePaletteFileError(), PaletteFileCode::kOk);
  EXPECT_EQ(loaded, palette);
}

TEST_F(PalFiles, ShortFileFillsTheFront) {
  std::vector<uint8_t> bytes(100);
  // The values count down from 63 to 0 and start again at index 64, so the last byte, index 99, is
  // 63 - 35 = 28.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(63 - i % 64);
  WriteBytes(m_dir.File("short.PAL"), bytes);
  Palette palette = PatternPalette();
  m_files.LoadPal(m_dir.File("short.PAL"), palette);
  EXPECT_EQ(m_files.TakePaletteFileError(), PaletteFileCode::kOk);
  // Entries 0 to 32 and the red value of entry 33 come from the file.
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), palette.begin()));
  // Index 100 is the green value of entry 33; from there on the caller's old values must survive.
  EXPECT_TRUE(std::equal(palette.begin() + 100, palette.end(), PatternPalette().begin() + 100));
}

TEST_F(PalFiles, LongFileIgnoresTheRest) {
  std::vector<uint8_t> bytes(900, 9);
  WriteBytes(m_dir.File("long.pal"), bytes);
  Palette palette{};
  m_files.LoadPal(m_dir.File("long.pal"), palette);
  EXPECT_EQ(m_files.TakePaletteFileError(), PaletteFileCode::kOk);
  EXPECT_TRUE(std::all_of(palette.begin(), palette.end(), [](uint8_t v) { return v == 9; }));
}

TEST_F(PalFiles, RefusalsChangeNothing) {
  // The file holds a full 768 bytes, so only the mixed-case extension can cause the refusal; other
  // tests load both .pal and .PAL.
  WriteBytes(m_dir.File("pic.Pal"), std::vector<uint8_t>(768, 1));
  // The directory's name passes the extension test, so the refusal has to come from its being a
  // directory.
  std::filesystem::create_directory(m_dir.Path() / "dir.pal");
  const struct {
    std::string name;
    PaletteFileCode code;
  } cases[] = {
      {m_dir.File("pic.Pal"), PaletteFileCode::kNeedPalFile},
      {m_dir.File("missing.pal"), PaletteFileCode::kFileNotFound},
      {m_dir.File("nodir/x.pal"), PaletteFileCode::kPathNotFound},
      {m_dir.File("dir.pal"), PaletteFileCode::kAccessDenied},
  };
  for (const auto& c : cases) {
    // A fresh palette for each case keeps a change made by one refusal from hiding in the next.
    Palette palette = PatternPalette();
    m_files.LoadPal(c.name, palette);
    EXPECT_EQ(m_files.TakePaletteFileError(), c.code) << c.name;
    EXPECT_EQ(m_files.TakePaletteFileError(), PaletteFileCode::kOk) << "the code is taken once";
    EXPECT_EQ(palette, PatternPalette()) << c.name;
  }
}

TEST_F(PalFiles, SaveReportsOpenErrorsAndTakesNoExtensionTest) {
  m_files.SavePal(m_dir.File("nodir/x.pal"), PatternPalette());
  EXPECT_EQ(m_files.TakePaletteFileError(), PaletteFileCode::kPathNotFound);
  // Saving accepts an extension that loading would refuse with kNeedPalFile.
  m_files.SavePal(m_dir.File("colours.dat"), PatternPalette());
  EXPECT_EQ(m_files.TakePaletteFileError(), PaletteFileCode::kOk);
  EXPECT_EQ(ReadBytes(m_dir.File("colours.dat")).size(), 768u);
}

TEST_F(PalFiles, FontOperationsReportThroughTheSameCode) {
  m_files.SetPaletteFileCode(PaletteFileCode::kNeedFntFile);
  EXPECT_EQ(m_files.TakePaletteFileError(), PaletteFileCode::kNeedFntFile);
  EXPECT_EQ(m_files.TakePaletteFileError(), PaletteFileCode::kOk);
}

}  // namespace
}  // namespace px
