// The Text editor in whole Pixtor runs: a font chosen in the list and loaded by the sample box,
// text typed at the pointer with its advance, wrap and new lines, Undo, F2, and the font kept
// for a later visit.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "editing/editing_modules.h"
#include "files/picture_files.h"
#include "host/pc/cp866.h"
#include "pixtor_script.h"
#include "screen/cursor_shapes.h"
#include "support/golden_image.h"

namespace px::test {
namespace {

constexpr ScreenPoint kTextButton{105, 18};
// The Text editor at its start place (25, 50).
constexpr ScreenPoint kTextUndo{273, 69};
constexpr ScreenPoint kTexting{235, 69};
constexpr ScreenPoint kSampleBox{252, 97};
constexpr ScreenPoint kStepXUp{205, 85};
constexpr ScreenPoint kStepXDown{195, 85};
constexpr ScreenPoint kTextWindowBlank{150, 70};
constexpr ScreenPoint FontRow(int row) {
  return {50, 59 + 10 * row};
}
constexpr int kSampleX = 25 + 219;
constexpr int kSampleY = 50 + 39;

constexpr uint8_t kPaper = 0;  // TextColour: the colour of a new picture
constexpr uint8_t kFore = 10;
constexpr uint8_t kLight = 15;

// A font whose glyphs differ from code to code and use all 8 (or 16) columns and every stored
// row, so that drawing too few or too many columns or rows shows.
struct FixtureFont {
  uint8_t width;
  uint8_t height;
  std::vector<uint8_t> bytes;

  bool Large() const { return width > 8 || height > 8; }
  // Row r of glyph `code` as the leftmost pixel in bit 15 (large) or bit 7 (small).
  uint16_t Row(uint8_t code, int r) const {
    if (Large()) {
      const std::size_t at = 2 + 32 * std::size_t{code} + 2 * static_cast<std::size_t>(r);
      return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
    }
    return bytes[2 + 8 * std::size_t{code} + static_cast<std::size_t>(r)];
  }
  int Columns() const { return Large() ? 16 : 8; }
  bool Bit(uint8_t code, int r, int k) const { return (Row(code, r) >> (Columns() - 1 - k)) & 1; }
};

FixtureFont MakeFont(uint8_t width, uint8_t height) {
  FixtureFont font{width, height, {}};
  const std::size_t data = font.Large() ? 8192 : 2048;
  font.bytes.resize(2 + data);
  font.bytes[0] = width;
  font.bytes[1] = height;
  for (std::size_t i = 0; i < data; ++i) {
    font.bytes[2 + i] = static_cast<uint8_t>((i * 37 + i / 8 * 11) ^ 0x81);
  }
  return font;
}

// The screen pixels a glyph sets when drawn with its top-left corner at (x, y).
void AddGlyph(std::vector<uint8_t>& screen, const FixtureFont& font, uint8_t code, int x, int y,
              uint8_t colour) {
  for (int r = 0; r < font.height; ++r) {
    for (int k = 0; k < font.Columns(); ++k) {
      const int px = x + k;
      const int py = y + r;
      if (px < 0 || px >= 320 || py < 0 || py >= 200 || !font.Bit(code, r, k)) continue;
      screen[static_cast<std::size_t>(py * 320 + px)] = colour;
    }
  }
}

::testing::AssertionResult ScreenIs(const uint8_t* screen, const std::vector<uint8_t>& expected) {
  int differences = 0;
  std::string first;
  for (int i = 0; i < 64000; ++i) {
    if (screen[i] == expected[static_cast<std::size_t>(i)]) continue;
    if (differences++ < 8) {
      first += " (" + std::to_string(i % 320) + "," + std::to_string(i / 320) + ") expected " +
               std::to_string(expected[static_cast<std::size_t>(i)]) + " got " +
               std::to_string(screen[i]) + ";";
    }
  }
  if (differences == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differences << " pixels differ:" << first;
}

ScreenPoint PointerOf(const HeadlessHost& host) {
  return {host.Mouse().x / 2, host.Mouse().y};
}

bool SameShape(const CursorShape& a, const CursorShape& b) {
  return a.screen_mask == b.screen_mask && a.cursor_mask == b.cursor_mask;
}

class TextEditorRun : public PixtorRun {
 protected:
  // Settings with the picture and font directories in the test's directory (or no font
  // directory at all).
  void WriteSettings(bool with_font_directory = true) {
    std::ofstream ini(Settings(), std::ios::binary);
    ini << "[Options]\r\nBLKPath=" << Path() << "\r\n";
    if (with_font_directory) ini << "FNTPath=" << Path() << "\r\n";
  }
  void Start() {
    editing = EditingModules();
    Make();
    host.KeyNamed("Esc");  // the About window
  }
  // Opens the Text editor, chooses the list's first row and loads it with the sample box.
  void OpenAndLoadFirstFont() {
    host.ClickAt(kTextButton);
    host.ClickAt(FontRow(1));
    host.ClickAt(kTextWindowBlank);
    host.ClickAt(kSampleBox);
  }
  Control& TextControl(int slot) {
    return pixtor->EditingWindowRecord(EditingWindow::kText)
        .Controls[static_cast<std::size_t>(slot)];
  }
  int32_t StepX() { return *TextControl(10).NumVar; }
  int32_t StepY() { return *TextControl(11).NumVar; }
  void Quit() {
    host.KeyNamed("Alt-X");
    host.ClickAt(kNoButton);
  }
};

TEST_F(TextEditorRun, FontsWithUtf8NamesAreListedInCodePage866AndLoad) {
  // The folder has a Cyrillic name too: the font directory goes to the system in UTF-8.
  std::filesystem::create_directory(dir.Path() / "шрифты");
  WriteBytes(dir.File("шрифты/русский.fnt"), MakeFont(6, 7).bytes);
  WriteBytes(dir.File("шрифты/字.fnt"), MakeFont(5, 9).bytes);
  {
    std::ofstream ini(Settings(), std::ios::binary);
    ini << "[Options]\r\nBLKPath=" << Path() << "\r\nFNTPath=" << Cp866FromUtf8(Path() + "шрифты/")
        << "\r\n";
  }
  Start();
  for (const auto& [row, shown, width] : {std::tuple{1, Cp866FromUtf8("русский.fnt"), 6},
                                          std::tuple{2, std::string("\xFE.fnt"), 5}}) {
    SCOPED_TRACE(row);
    host.ClickAt(kTextButton);
    host.ClickAt(FontRow(row));
    host.ClickAt(kTextWindowBlank);
    host.ClickAt(kSampleBox);
    host.Idle(5);
    host.Call([&, shown = shown, width = width] {
      EXPECT_EQ(pixtor->Doc().FileName(), shown);
      EXPECT_EQ(StepX(), width) << "the font loaded";
    });
    host.KeyNamed("Esc");
  }
  host.KeyNamed("Alt-X");  // nothing was drawn: no question
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_EQ(host.StepsLeft(), 0);
}

TEST_F(TextEditorRun, ALongFontNameIsListedByItsFirstTwelveCharactersAndChosenWhole) {
  // The thirteenth character, "W", has pixels in its left columns: drawn, it would reach the
  // scroll bar.
  const FixtureFont font = MakeFont(6, 7);
  const std::vector<std::string> names = {"twelve_charsW1.fnt", "twelve_charsW2.fnt",
                                          "twelve_charsW3.fnt"};
  for (const std::string& name : names) WriteBytes(dir.File(name), font.bytes);
  WriteSettings();
  Start();
  host.ClickAt(kTextButton);
  host.Idle(20);
  host.Snapshot("long names");
  host.ClickAt(FontRow(1));
  host.ClickAt(kTextWindowBlank);
  host.Call(
      [this] { EXPECT_EQ(pixtor->Doc().FileName().size(), 18u) << pixtor->Doc().FileName(); });
  host.KeyNamed("Esc");
  host.Call([this, names] {
    for (const std::string& name : names) std::filesystem::remove(dir.File(name));
  });
  host.ClickAt(kTextButton);
  host.Idle(20);
  host.Snapshot("no names");
  host.KeyNamed("Esc");
  Quit();
  EXPECT_EQ(Run(), kExitOk);

  ASSERT_EQ(host.Snapshots().size(), 2u);
  const auto& with_names = host.Snapshots()[0].screen;
  const auto& without = host.Snapshots()[1].screen;
  // The list is at (28, 64), 90 x 42 on the screen; its scroll bar takes the right 13 columns,
  // and the column of the text area before it stays blank either way.
  for (int y = 64; y < 64 + 42; ++y) {
    for (int x = 28 + 90 - 14; x < 28 + 90; ++x) {
      ASSERT_EQ(with_names[y * 320 + x], without[y * 320 + x]) << x << "," << y;
    }
  }
}

TEST_F(TextEditorRun, TypedTextAdvancesWrapsStartsNewLinesAndUndoRemovesIt) {
  const FixtureFont font = MakeFont(6, 7);
  WriteBytes(dir.File("tiny.fnt"), font.bytes);
  WriteSettings();
  Start();
  host.ClickAt(kTextButton);
  host.Idle(20);
  host.Call([this] {
    EXPECT_EQ(pixtor->Doc().FileName(), "latrus3.fnt") << "no font loaded yet";
    EXPECT_EQ(pixtor->FileTable().Count(), 1);
    EXPECT_EQ(pixtor->FileTable().Entry(1), "tiny.fnt");
  });
  host.ClickAt(FontRow(1));
  host.ClickAt(kTextWindowBlank);
  host.Call([this] { EXPECT_EQ(pixtor->Doc().FileName(), "tiny.fnt"); });
  host.ClickAt(kSampleBox);
  host.Idle(20);
  host.Call([this] {
    EXPECT_EQ(StepX(), 6);
    EXPECT_EQ(StepY(), 7);
  });
  // Two steps up: step X 8, as a user sets it.
  host.ClickAt(kStepXUp);
  host.ClickAt(kStepXUp);
  host.ClickAt(kTextWindowBlank);
  host.Call([this] { EXPECT_EQ(StepX(), 8); });

  std::vector<uint8_t> expected(64000, kPaper);
  // The press on "Texting", held long, starts no new line: the pointer stays where it was.
  host.MoveMouse(kTexting);
  host.HoldButton(MouseButton::kLeft, 30);
  host.Idle(20);
  host.Call([&] { EXPECT_EQ(PointerOf(host), kTexting); });
  host.MoveMouse(100, 50);
  host.Text("ab");
  host.Call([&] {
    EXPECT_EQ(PointerOf(host), (ScreenPoint{116, 50}));
    EXPECT_TRUE(SameShape(host.PointerShape(), SmallFrameCursor));
    AddGlyph(expected, font, 'a', 101, 51, kFore);
    AddGlyph(expected, font, 'b', 109, 51, kFore);
    EXPECT_TRUE(ScreenIs(host.ScreenMemory(), expected)) << "a and b";
  });
  // At x = 315 a character goes to the start of the next line first.
  host.MoveMouse(315, 80);
  host.KeyChar('c');
  host.Call([&] {
    EXPECT_EQ(PointerOf(host), (ScreenPoint{9, 87}));
    AddGlyph(expected, font, 'c', 2, 88, kFore);
    EXPECT_TRUE(ScreenIs(host.ScreenMemory(), expected)) << "c wrapped";
  });
  // A click starts a new line; a button held for many polls starts only one.
  host.Click(MouseButton::kLeft);
  host.Call([&] { EXPECT_EQ(PointerOf(host), (ScreenPoint{1, 94})); });
  host.HoldButton(MouseButton::kLeft, 6);
  host.Idle(20);
  host.Call([&] { EXPECT_EQ(PointerOf(host), (ScreenPoint{1, 101})); });
  host.KeyNamed("Enter");
  host.Call([&] { EXPECT_EQ(PointerOf(host), (ScreenPoint{1, 108})); });
  // Below the screen the new line starts at the top.
  host.MoveMouse(50, 195);
  host.Click(MouseButton::kLeft);
  host.Call([&] { EXPECT_EQ(PointerOf(host), (ScreenPoint{1, 1})); });
  // Function and cursor keys, Backspace and Tab type nothing.
  host.KeyNamed("F5");
  host.KeyNamed("Left");
  host.KeyNamed("Backspace");
  host.KeyNamed("Tab");
  host.Call([&] {
    EXPECT_EQ(PointerOf(host), (ScreenPoint{1, 1}));
    EXPECT_TRUE(ScreenIs(host.ScreenMemory(), expected)) << "after the other keys";
  });
  // A wrap at the bottom keeps the pointer on the screen, and the glyph falls below it.
  host.MoveMouse(315, 196);
  host.KeyChar('d');
  host.Call([&] {
    EXPECT_EQ(PointerOf(host), (ScreenPoint{9, 199}));
    EXPECT_TRUE(ScreenIs(host.ScreenMemory(), expected)) << "d below the screen";
  });
  host.Click(MouseButton::kRight);
  host.Idle(20);
  host.Call([&] { EXPECT_TRUE(SameShape(host.PointerShape(), ArrowCursor)); });
  // Undo, then Esc: the screen is the picture as it was before "Texting" (below the menu bar,
  // which the window's command covered).
  host.ClickAt(kTextUndo);
  host.KeyNamed("Esc");
  host.Idle(20);
  host.Call([&] {
    EXPECT_EQ(pixtor->Doc().FileName(), "newpage.blk") << "the picture's name back";
    for (int i = 26 * 320; i < 64000; ++i) {
      ASSERT_EQ(host.ScreenMemory()[i], kPaper) << "at " << i % 320 << "," << i / 320;
    }
  });
  // Undo took the text away: the picture is as it was, and the quit asks nothing.
  host.KeyNamed("Alt-X");
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_EQ(host.StepsLeft(), 0);
}

TEST_F(TextEditorRun, TypedTextIsStoredAndSavedWithThePicture) {
  const FixtureFont font = MakeFont(5, 8);
  WriteBytes(dir.File("five.fnt"), font.bytes);
  WriteSettings();
  Start();
  OpenAndLoadFirstFont();
  host.ClickAt(kTexting);
  host.MoveMouse(10, 150);
  host.Text("Hi!");
  host.Click(MouseButton::kRight);
  host.KeyNamed("Esc");
  host.ClickAt(kFileButton);
  host.ClickAt(kSaveButton);
  host.KeyNamed("Esc");
  host.KeyNamed("Alt-X");
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_EQ(host.StepsLeft(), 0);

  std::vector<uint8_t> expected(64000, kPaper);
  AddGlyph(expected, font, 'H', 11, 151, kFore);
  AddGlyph(expected, font, 'i', 16, 151, kFore);
  AddGlyph(expected, font, '!', 21, 151, kFore);
  PictureFiles files;
  Palette palette{};
  Picture saved = MakePicture();
  files.LoadBlk(dir.File("newpage.blk"), palette, saved);
  ASSERT_EQ(files.TakePictureFileError(), PictureFileCode::kOk);
  ASSERT_EQ(saved.width, 320);
  ASSERT_EQ(saved.height, 200);
  EXPECT_TRUE(ScreenIs(saved.pixels.data(), expected));
}

TEST(TextEditorSample, ShowsAaForLowFontsOneAForHighOnesAndNothingForLargerOnes) {
  const struct {
    uint8_t width;
    uint8_t height;
  } cases[] = {{8, 8}, {4, 3}, {12, 8}, {16, 16}, {9, 12}, {17, 8}, {8, 200}, {255, 255}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    TempDir case_dir;
    const FixtureFont font = MakeFont(c.width, c.height);
    WriteBytes(case_dir.File("f.fnt"), font.bytes);
    HeadlessHost case_host;
    PixtorOptions options;
    options.settings_file = case_dir.File("kelvo.ini");
    std::ofstream(options.settings_file, std::ios::binary)
        << "[Options]\r\nFNTPath=" << case_dir.Path().string() << "/\r\n";
    options.data_directories = std::vector<std::string>{PX_ASSETS_DIR};
    options.editing = EditingModules();
    Pixtor case_pixtor(case_host, options);
    case_host.KeyNamed("Esc");
    case_host.ClickAt(kTextButton);
    case_host.ClickAt(FontRow(1));
    case_host.ClickAt(kTextWindowBlank);
    case_host.ClickAt(kSampleBox);
    case_host.MoveMouse(300, 190);
    case_host.Idle(20);
    case_host.Call([&] {
      std::vector<uint8_t> box(64000, 0);
      for (int y = kSampleY; y <= kSampleY + 16; ++y) {
        for (int x = kSampleX; x <= kSampleX + 16; ++x) box[y * 320 + x] = kLight;
      }
      if (c.width > 16 || c.height > 16) {
        // Too large to show: the box stays empty, and nothing is read past the glyph data.
      } else if (c.height > 8) {
        AddGlyph(box, font, 'A', kSampleX, kSampleY, kFore);
      } else {
        AddGlyph(box, font, 'A', kSampleX, kSampleY + 8, kFore);
        AddGlyph(box, font, 'a', kSampleX + c.width, kSampleY + 8, kFore);
      }
      const uint8_t* screen = case_host.ScreenMemory();
      for (int y = kSampleY; y <= kSampleY + 16; ++y) {
        for (int x = kSampleX; x <= kSampleX + 16; ++x) {
          ASSERT_EQ(screen[y * 320 + x], box[y * 320 + x]) << "at " << x << "," << y;
        }
      }
    });
    case_host.KeyNamed("Esc");
    case_host.KeyNamed("Alt-X");
    EXPECT_EQ(case_pixtor.Run({"pixtor"}), kExitOk);
    EXPECT_EQ(case_host.StepsLeft(), 0);
  }
}

TEST_F(TextEditorRun, AHighFontTypesWithTheLargeFrameAndATooLargeOneTypesNothing) {
  const FixtureFont high = MakeFont(16, 16);
  WriteBytes(dir.File("high.fnt"), high.bytes);
  WriteSettings();
  Start();
  OpenAndLoadFirstFont();
  host.ClickAt(kTexting);
  host.MoveMouse(40, 160);
  host.KeyChar('Q');
  host.Call([&] {
    EXPECT_TRUE(SameShape(host.PointerShape(), LargeFrameCursor));
    EXPECT_EQ(PointerOf(host), (ScreenPoint{56, 160}));
    std::vector<uint8_t> expected(64000, kPaper);
    AddGlyph(expected, high, 'Q', 41, 161, kFore);
    EXPECT_TRUE(ScreenIs(host.ScreenMemory(), expected));
  });
  host.Click(MouseButton::kRight);
  // A font 17 wide loads, but "Texting" then only stores the screen.
  FixtureFont wide = MakeFont(17, 16);
  host.Call([&] { WriteBytes(dir.File("high.fnt"), wide.bytes); });
  host.ClickAt(kSampleBox);
  host.Idle(20);
  host.Call([this] { EXPECT_EQ(StepX(), 17); });
  host.ClickAt(kTexting);
  host.MoveMouse(40, 100);
  host.KeyChar('Q');
  host.Idle(20);
  host.Call([&] {
    EXPECT_TRUE(SameShape(host.PointerShape(), ArrowCursor));
    EXPECT_EQ(PointerOf(host), (ScreenPoint{40, 100})) << "Q went to the window, not the picture";
  });
  host.KeyNamed("Esc");
  Quit();
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_EQ(host.StepsLeft(), 0);
}

TEST_F(TextEditorRun, TheDefaultFontIsFoundAmongTheShippedDataWhenNoFontDirectoryIsSet) {
  WriteSettings(false);
  Start();
  host.ClickAt(kTextButton);
  host.ClickAt(kSampleBox);
  host.MoveMouse(300, 190);
  host.Idle(20);
  host.Call([this] {
    EXPECT_EQ(pixtor->Doc().FileName(), "latrus3.fnt");
    EXPECT_EQ(StepX(), 8);
    EXPECT_EQ(StepY(), 8);
    // The sample shows A and a of the shipped font.
    const std::vector<uint8_t> bytes = ReadBytes(std::string(PX_ASSETS_DIR) + "/latrus3.fnt");
    FixtureFont shipped{bytes[0], bytes[1], bytes};
    std::vector<uint8_t> box(64000, 0);
    for (int y = kSampleY; y <= kSampleY + 16; ++y) {
      for (int x = kSampleX; x <= kSampleX + 16; ++x) box[y * 320 + x] = kLight;
    }
    AddGlyph(box, shipped, 'A', kSampleX, kSampleY + 8, kFore);
    AddGlyph(box, shipped, 'a', kSampleX + 8, kSampleY + 8, kFore);
    for (int y = kSampleY; y <= kSampleY + 16; ++y) {
      for (int x = kSampleX; x <= kSampleX + 16; ++x) {
        ASSERT_EQ(host.ScreenMemory()[y * 320 + x], box[y * 320 + x]) << x << "," << y;
      }
    }
  });
  host.KeyNamed("Esc");
  host.KeyNamed("Alt-X");
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_EQ(host.StepsLeft(), 0);
}

TEST_F(TextEditorRun, AFontThatDoesNotLoadSaysSoAndTextingThenTypesNothing) {
  WriteSettings();  // the font directory holds no latrus3.fnt
  Start();
  host.ClickAt(kTextButton);
  host.ClickAt(kSampleBox);
  host.MoveMouse(300, 190);
  host.Idle(20);
  host.Snapshot("font not found");
  host.KeyNamed("Enter");
  host.Idle(20);
  host.ClickAt(kTexting);
  host.MoveMouse(100, 160);
  host.KeyChar('x');
  host.Idle(20);
  host.Call([this] {
    // The x went to the window (nothing), not onto the picture.
    EXPECT_EQ(PointerOf(host), (ScreenPoint{100, 160}));
    for (int i = 0; i < 64000; ++i) {
      const int x = i % 320;
      const int y = i / 320;
      if (x >= 25 && x < 290 && y >= 50 && y < 132) continue;  // the window
      ASSERT_EQ(host.ScreenMemory()[i], kPaper) << x << "," << y;
    }
    EXPECT_EQ(StepX(), 8) << "the spacing stays";
  });
  // Nothing was typed: the quit asks nothing.
  host.KeyNamed("Esc");
  host.KeyNamed("Alt-X");
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_EQ(host.StepsLeft(), 0);
  ASSERT_EQ(host.Snapshots().size(), 1u);
  EXPECT_TRUE(ShowsGolden(host.Snapshots()[0], MessageArea(7, 14), "pixtor_font_not_found"));
}

TEST_F(TextEditorRun, ALaterVisitOffersTheFontThatLoadedAndF2SavesThePicture) {
  const FixtureFont font = MakeFont(6, 7);
  WriteBytes(dir.File("tiny.fnt"), font.bytes);
  WriteSettings();
  Start();
  OpenAndLoadFirstFont();
  host.KeyNamed("Esc");
  host.Idle(20);
  host.Call([this] { EXPECT_EQ(pixtor->Doc().FileName(), "newpage.blk"); });
  host.ClickAt(kTextButton);
  host.Idle(20);
  host.Call([this] { EXPECT_EQ(pixtor->Doc().FileName(), "tiny.fnt"); });
  // The sample box loads the font again, not the picture's name (which would fail).
  host.ClickAt(kSampleBox);
  host.ClickAt(kTexting);
  host.MoveMouse(60, 160);
  host.KeyChar('z');
  host.Click(MouseButton::kRight);
  host.Idle(20);
  // F2 writes the picture as the screen shows it under the picture's name, the z typed after
  // "Texting" stored the undo copy included; the font file is left alone.
  host.KeyNamed("F2");
  host.Idle(20);
  host.Call([&] {
    EXPECT_EQ(pixtor->Doc().FileName(), "tiny.fnt");
    EXPECT_EQ(ReadBytes(dir.File("tiny.fnt")), font.bytes);
    PictureFiles files;
    Palette palette{};
    Picture saved = MakePicture();
    files.LoadBlk(dir.File("newpage.blk"), palette, saved);
    EXPECT_EQ(files.TakePictureFileError(), PictureFileCode::kOk);
    EXPECT_LT(std::count(saved.pixels.begin(), saved.pixels.begin() + 64000, kPaper), 64000);
    EXPECT_TRUE(std::equal(saved.pixels.begin() + 150 * 320, saved.pixels.begin() + 64000,
                           host.ScreenMemory() + 150 * 320))
        << "the rows of the z, below the Text editor window, as the screen shows them";
  });
  host.KeyNamed("Esc");
  host.Idle(20);
  host.Call([this] { EXPECT_EQ(pixtor->Doc().FileName(), "newpage.blk"); });
  // The window stored the screen F2 wrote: nothing is unsaved, Alt-X ends without a question.
  host.KeyNamed("Alt-X");
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_EQ(host.StepsLeft(), 0);
}

}  // namespace
}  // namespace px::test
