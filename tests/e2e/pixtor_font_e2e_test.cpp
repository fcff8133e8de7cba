// Whole-program runs of the Font editor: a font loaded through the File window, glyph cells
// toggled in the grid, the code and sizes changed with the spinners, and the font image saved
// back through the File window or with F2; the files are then compared byte for byte with the
// FNT layout.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editing/editing_modules.h"
#include "editing/font_editor.h"
#include "fonts/fonts.h"
#include "fonts/text_drawing.h"
#include "pixtor_script.h"
#include "screen/vga.h"
#include "support/param_names.h"
#include "support/temp_dir.h"

namespace px::test {
namespace {

// TextColour and LightColour over the start palette.
constexpr uint8_t kInk = 0;
constexpr uint8_t kPaper = 15;

// The Font editor at its start place (60, 50).
constexpr ScreenPoint kFontButton{179, 18};
constexpr ScreenPoint kClearButton{239, 95};
constexpr ScreenPoint kSizeXUp{250, 109};
constexpr ScreenPoint kSizeXDown{240, 109};
constexpr ScreenPoint kSizeYUp{250, 124};
constexpr ScreenPoint kCodeUp{250, 139};
// A place of the window with no control: a click there ends a spinner's run.
constexpr ScreenPoint kEmpty{160, 120};
// The middle of grid cell (c, r), and the first pixel of the "This simbol" preview.
constexpr ScreenPoint Cell(int c, int r) {
  return {66 + 5 * c, 67 + 5 * r};
}
constexpr ScreenPoint kPreview{149, 72};

// A font file of the given header whose glyph bytes are a pattern.
std::vector<uint8_t> PatternFont(uint8_t width, uint8_t height) {
  std::vector<uint8_t> font(FontDataSize(width, height));
  font[0] = width;
  font[1] = height;
  for (std::size_t i = 2; i < font.size(); ++i) font[i] = static_cast<uint8_t>(i * 37 + i / 251);
  return font;
}

class FontEditorRun : public PixtorRun {
 protected:
  FontEditorRun() {
    editing = EditingModules();
    editing[EditingWindow::kFont] = [this](const EditingContext& context, Window& window) {
      auto module = std::make_unique<FontEditor>(context, window);
      font_editor = module.get();
      return module;
    };
  }

  // Past the About window, with the File window's path at the test's directory.
  void Start() {
    host.KeyNamed("Esc");
    host.Idle(20);
    host.Call([this] { pixtor->Path() = Path(); });
  }
  void LoadFont(const std::string& name) {
    host.ClickAt(kFileButton);
    TypeInField(host, kNameField, name);
    host.ClickAt(kLoadButton);
    host.KeyNamed("Esc");
  }
  void SaveAs(const std::string& name) {
    host.ClickAt(kFileButton);
    TypeInField(host, kNameField, name);
    host.ClickAt(kSaveButton);
    host.KeyNamed("Esc");
  }
  void OpenFontEditor() { host.ClickAt(kFontButton); }
  // A spinner keeps running until the next click, and so does the grid once it has acted on more
  // than one event (a held press, keys): a click on an empty place ends either.
  void ClickEmpty() { host.ClickAt(kEmpty); }
  // Steps "simbol cod:" up from 0 to `code` by holding its increase arrow: one step at the
  // press, then, once the 8-tick repeat delay after it is over, one step a tick.
  void ChooseCode(int code) {
    host.MoveMouse(kCodeUp);
    host.HoldButton(MouseButton::kLeft, code <= 1 ? 1 : code + 9);
    ClickEmpty();
    host.Call([this, code] { EXPECT_EQ(font_editor->SymbolCode(), code); });
  }
  // Alt-X from anywhere, and "No" should the quit question come (font work not saved as a font).
  int Quit() {
    host.KeyNamed("Alt-X");
    host.ClickAt(kNoButton);
    return Run();
  }
  std::vector<uint8_t> Bytes(const std::string& name) { return ReadBytes(dir.File(name)); }

  FontEditor* font_editor = nullptr;
};

TEST_F(FontEditorRun, SmallGlyphCellsSetAndSavedWithF2AndThroughTheFileWindow) {
  std::vector<uint8_t> font = PatternFont(8, 8);
  font[2 + 520] = 0;  // code 65's first row, empty
  font[2 + 527] = 0;  // and its last
  WriteBytes(dir.File("small.fnt"), font);
  Start();
  LoadFont("small.fnt");
  OpenFontEditor();
  ChooseCode(65);
  host.ClickAt(Cell(0, 0));
  host.ClickAt(Cell(7, 7));
  host.ClickAt(Cell(8, 0));  // outside the small form's 8 x 8: not stored
  // The grid keeps the keyboard; F2 ends its loop and is the window's, which saves and redraws.
  host.KeyNamed("F2");
  host.MoveMouse(kEmpty);
  host.Idle(20);
  host.Snapshot("edited");
  host.KeyNamed("Esc");
  SaveAs("copy.fnt");
  EXPECT_EQ(Quit(), kExitOk);

  std::vector<uint8_t> expected = font;
  expected[2 + 520] = 0x80;
  expected[2 + 527] = 0x01;
  EXPECT_EQ(Bytes("small.fnt"), expected) << "F2 writes the font image under the .fnt name";
  EXPECT_EQ(Bytes("copy.fnt"), expected);

  ASSERT_EQ(host.Snapshots().size(), 1u);
  const auto& screen = host.Snapshots()[0].screen;
  const auto at = [&](ScreenPoint p) { return screen[static_cast<std::size_t>(p.y * 320 + p.x)]; };
  EXPECT_EQ(at(Cell(0, 0)), kInk);
  EXPECT_EQ(at(Cell(7, 7)), kInk);
  EXPECT_EQ(at(Cell(8, 0)), kPaper) << "the cell vanished at the window's redraw";
  EXPECT_EQ(at(kPreview), kInk) << "the preview's first pixel at (x + 89, y + 22)";
  EXPECT_EQ(at({kPreview.x + 1, kPreview.y}), kPaper);

  // "Standart" shows code 65 of the interface font, 6 x 8 at (x + 89, y + 43).
  Fonts fonts;
  std::vector<uint8_t> ui(2048);
  ASSERT_NE(fonts.LoadFont(std::string(PX_ASSETS_DIR) + "/px.fnt", ui), 0);
  HeadlessHost blank;
  Vga model(&blank);
  model.Memory().fill(kPaper);
  DrawGlyph(model, 149, 93, kInk, 6, 8, 65, ui);
  int ink = 0;
  for (int y = 86; y <= 101; ++y) {
    for (int x = 149; x <= 165; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * 320 + x);
      EXPECT_EQ(screen[i], model.Memory()[i]) << x << "," << y;
      ink += screen[i] == kInk;
    }
  }
  EXPECT_GT(ink, 5) << "the letter A is drawn";
}

TEST_F(FontEditorRun, LargeGlyphRowsAreLittleEndianWordsWithTheLeftmostPixelHighest) {
  std::vector<uint8_t> font = PatternFont(16, 16);
  for (std::size_t i = 2; i < 2 + 32; ++i) font[i] = 0;  // code 0 empty
  WriteBytes(dir.File("large.fnt"), font);
  Start();
  LoadFont("large.fnt");
  OpenFontEditor();
  host.ClickAt(Cell(0, 0));   // 1st pixel of row 0
  host.ClickAt(Cell(7, 1));   // 8th of row 1
  host.ClickAt(Cell(8, 2));   // 9th of row 2
  host.ClickAt(Cell(15, 3));  // 16th of row 3
  host.ClickAt(Cell(0, 15));  // 1st of row 15
  host.ClickAt(Cell(15, 15));
  host.KeyNamed("Esc");  // the grid's loop ends
  host.KeyNamed("Esc");  // the window closes
  SaveAs("out.fnt");
  EXPECT_EQ(Quit(), kExitOk);

  std::vector<uint8_t> expected = font;
  const std::vector<uint8_t> rows = {0x00, 0x80, 0x00, 0x01, 0x80, 0x00, 0x01, 0x00};
  std::copy(rows.begin(), rows.end(), expected.begin() + 2);
  expected[2 + 30] = 0x01;
  expected[2 + 31] = 0x80;
  const std::vector<uint8_t> saved = Bytes("out.fnt");
  EXPECT_EQ(saved.size(), 8194u);
  EXPECT_EQ(saved, expected);
}

TEST_F(FontEditorRun, ClearEmptiesTheGlyphOfTheShippedFontAndLeavesTheNextOne) {
  const std::vector<uint8_t> font = ReadBytes(std::string(PX_ASSETS_DIR) + "/latrus3.fnt");
  ASSERT_EQ(font.size(), 2050u);
  WriteBytes(dir.File("latrus3.fnt"), font);
  Start();
  LoadFont("latrus3.fnt");
  OpenFontEditor();
  ChooseCode(65);
  host.ClickAt(kClearButton);
  host.KeyNamed("Esc");
  SaveAs("cleared.fnt");
  EXPECT_EQ(Quit(), kExitOk);

  std::vector<uint8_t> expected = font;
  std::fill_n(expected.begin() + 2 + 8 * 65, 8, uint8_t{0});
  ASSERT_NE(std::vector<uint8_t>(font.begin() + 522, font.begin() + 530),
            std::vector<uint8_t>(8, 0))
      << "latrus3's A has pixels to clear";
  EXPECT_EQ(Bytes("cleared.fnt"), expected);
}

TEST_F(FontEditorRun, AHeldButtonTogglesItsCellOnceAndPaintsThatStateAlongADrag) {
  std::vector<uint8_t> font = PatternFont(8, 8);
  std::fill_n(font.begin() + 2, 8, uint8_t{0});
  font[2 + 2] = 0xF0;  // row 2: cells 0..3 set
  WriteBytes(dir.File("f.fnt"), font);
  Start();
  LoadFont("f.fnt");
  OpenFontEditor();
  // Holds of several lengths, each on its own cell of row 0: each press toggles once.
  for (int c = 0; c < 4; ++c) {
    host.MoveMouse(Cell(c, 0));
    host.HoldButton(MouseButton::kLeft, 1 + 3 * c);
  }
  // Held again, cell 3 goes back to clear.
  host.MoveMouse(Cell(3, 0));
  host.HoldButton(MouseButton::kLeft, 4);
  // A drag from a clear cell sets every cell it passes; one from a set cell clears them.
  host.Drag(Cell(0, 1), Cell(5, 1), 5);
  host.Drag(Cell(1, 2), Cell(6, 2), 5);
  ClickEmpty();
  host.KeyNamed("Esc");
  SaveAs("out.fnt");
  EXPECT_EQ(Quit(), kExitOk);

  std::vector<uint8_t> expected = font;
  expected[2 + 0] = 0xE0;  // cells 0..2
  expected[2 + 1] = 0xFC;  // cells 0..5
  expected[2 + 2] = 0x80;  // cell 0 was not passed
  EXPECT_EQ(Bytes("out.fnt"), expected);
}

TEST_F(FontEditorRun, TheEnterKeyTogglesOncePerPressAndSpaceTogglesAsItMoves) {
  std::vector<uint8_t> font = PatternFont(8, 8);
  std::fill_n(font.begin() + 2, 8, uint8_t{0});
  WriteBytes(dir.File("f.fnt"), font);
  Start();
  LoadFont("f.fnt");
  OpenFontEditor();
  host.MoveMouse(Cell(2, 0));
  // The Enter key activates the grid (one toggle), then toggles again at each press.
  host.KeyNamed("Enter");
  host.MoveMouse(Cell(4, 0));
  host.KeyNamed("Enter");
  host.KeyNamed("Enter");
  host.KeyNamed("Enter");
  host.MoveMouse(Cell(0, 1));
  host.KeyNamed("Enter");
  // Right, Space, Right, Space, Space: cells 1, 2 and 3 of row 1 (the second Space moves on).
  for (const char* key : {"Right", "Space", "Right", "Space", "Space", "Esc"}) host.KeyNamed(key);
  host.KeyNamed("Esc");
  SaveAs("out.fnt");
  EXPECT_EQ(Quit(), kExitOk);

  std::vector<uint8_t> expected = font;
  expected[2 + 0] = 0x28;  // cells 2 and 4
  expected[2 + 1] = 0xF0;  // Enter on cell 0, Space on 1, 2, 3
  EXPECT_EQ(Bytes("out.fnt"), expected);
}

TEST_F(FontEditorRun, AClickThatEndsTheCodeSpinnerEditsTheNewCodesGlyph) {
  std::vector<uint8_t> font = PatternFont(8, 8);
  const std::vector<uint8_t> original = font;
  WriteBytes(dir.File("f.fnt"), font);
  Start();
  LoadFont("f.fnt");
  OpenFontEditor();
  host.ClickAt(kCodeUp);  // code 1; the spinner runs on
  // The press that ends the spinner also reaches the grid, before the window is redrawn.
  host.MoveMouse(Cell(3, 2));
  host.HoldButton(MouseButton::kLeft, 2);
  ClickEmpty();
  host.KeyNamed("Esc");
  SaveAs("out.fnt");
  EXPECT_EQ(Quit(), kExitOk);

  std::vector<uint8_t> expected = original;
  expected[2 + 8 + 2] ^= 0x10;  // code 1, row 2, cell 3; code 0 untouched
  EXPECT_EQ(Bytes("out.fnt"), expected);
}

TEST_F(FontEditorRun, AClickThatEndsASizeSpinnerEditsTheGlyphInTheNewForm) {
  std::vector<uint8_t> font = PatternFont(8, 8);
  WriteBytes(dir.File("f.fnt"), font);
  Start();
  LoadFont("f.fnt");
  OpenFontEditor();
  host.ClickAt(kSizeXUp);  // 9 x 8: the large form, read from the same bytes
  host.MoveMouse(Cell(12, 5));
  host.HoldButton(MouseButton::kLeft, 2);
  ClickEmpty();
  host.KeyNamed("Esc");
  SaveAs("out.fnt");
  EXPECT_EQ(Quit(), kExitOk);

  // The whole large image: the 2050 bytes loaded, then what the buffer held beyond them (the
  // glyph data of a new image is zero).
  std::vector<uint8_t> expected = font;
  expected.resize(8194, 0);
  expected[0] = 9;
  expected[2 + 10] ^= 0x08;  // code 0, row 5 is bytes 10 and 11; cell 12 is bit 3 of the first
  EXPECT_EQ(Bytes("out.fnt"), expected);
}

TEST_F(FontEditorRun, F2RightAfterASizeChangeWritesTheNewSize) {
  const std::vector<uint8_t> font = PatternFont(8, 8);
  WriteBytes(dir.File("f.fnt"), font);
  Start();
  LoadFont("f.fnt");
  OpenFontEditor();
  host.ClickAt(kSizeYUp);  // 8 x 9
  // The press that ends the spinner is still down when F2 comes, before the window is redrawn.
  host.MoveMouse(kEmpty);
  host.PressButton(MouseButton::kLeft);
  host.KeyNamed("F2");
  host.ReleaseButton(MouseButton::kLeft);
  host.KeyNamed("Esc");
  EXPECT_EQ(Quit(), kExitOk);

  std::vector<uint8_t> expected = font;
  expected.resize(8194, 0);
  expected[1] = 9;
  EXPECT_EQ(Bytes("f.fnt"), expected);
}

TEST_F(FontEditorRun, SizeSpinnersSetTheHeaderAtOnceAndKeepToThreeToSixteen) {
  WriteBytes(dir.File("f.fnt"), PatternFont(3, 16));
  Start();
  LoadFont("f.fnt");
  OpenFontEditor();
  host.ClickAt(kSizeXDown);  // 3 stays 3
  ClickEmpty();
  host.MoveMouse(kSizeYUp);
  host.HoldButton(MouseButton::kLeft, 3);  // 16 stays 16
  ClickEmpty();
  host.Call([this] {
    EXPECT_EQ(font_editor->SizeX(), 3);
    EXPECT_EQ(font_editor->SizeY(), 16);
  });
  host.MoveMouse(kSizeXUp);
  host.HoldButton(MouseButton::kLeft, 30);
  ClickEmpty();
  host.Call([this] {
    EXPECT_EQ(font_editor->SizeX(), 16);
    EXPECT_EQ(pixtor->Doc().FontImage()[0], 16) << "the header follows while the window is open";
  });
  host.KeyNamed("Esc");
  EXPECT_EQ(Quit(), kExitOk);
}

TEST_F(FontEditorRun, TheGridsRightBorderIsNoCell) {
  std::vector<uint8_t> font = PatternFont(16, 16);
  WriteBytes(dir.File("f.fnt"), font);
  Start();
  LoadFont("f.fnt");
  OpenFontEditor();
  // A held press on cell (5, 5) keeps the grid's loop running after it; then x + 84, which the
  // loop's test counts as inside, is clicked on the rows of cells 0, 6 and 15: past the last
  // column, so no cell (the cell after it, column 0 of the next row, least of all).
  host.MoveMouse(Cell(5, 5));
  host.HoldButton(MouseButton::kLeft, 2);
  for (int y : {67, 100, 143}) host.ClickAt(144, y);
  ClickEmpty();
  host.KeyNamed("Esc");
  SaveAs("out.fnt");
  EXPECT_EQ(Quit(), kExitOk);
  std::vector<uint8_t> expected = font;
  expected[2 + 11] ^= 0x04;  // row 5 is bytes 10 and 11; cell 5 is bit 2 of the second
  EXPECT_EQ(Bytes("out.fnt"), expected);
}

// Font files whose sizes lie outside 3..16 are shown, edited and saved within their glyph data:
// the last bit of the last glyph is set, and a cell past the small form's 8 x 8 is not stored.
struct OddSize {
  uint8_t width, height;
  int last;            // the last column and row of the form
  std::size_t offset;  // the byte of that cell in code 255, from the start of the glyph data
};

void PrintTo(const OddSize& s, std::ostream* out) {
  *out << "width " << int{s.width} << " height " << int{s.height};
}

class FontEditorSizes : public FontEditorRun, public ::testing::WithParamInterface<OddSize> {};

TEST_P(FontEditorSizes, FontsOfAnySizeAreEditedWithinTheirGlyphData) {
  const OddSize c = GetParam();
  const std::vector<uint8_t> font = PatternFont(c.width, c.height);
  WriteBytes(dir.File("odd.fnt"), font);
  Start();
  LoadFont("odd.fnt");
  OpenFontEditor();
  ChooseCode(255);
  host.ClickAt(Cell(c.last, c.last));
  if (c.last != 15) host.ClickAt(Cell(15, 15));
  host.MoveMouse(kEmpty);
  host.Idle(20);
  host.KeyNamed("F2");
  host.Idle(5);
  host.Call([this, c] {
    EXPECT_EQ(font_editor->SizeX(), c.width);
    EXPECT_EQ(font_editor->SizeY(), c.height);
  });
  host.KeyNamed("Esc");
  EXPECT_EQ(Quit(), kExitOk);

  std::vector<uint8_t> expected = font;
  expected[2 + c.offset] ^= 0x01;
  EXPECT_EQ(Bytes("odd.fnt"), expected);
}

INSTANTIATE_TEST_SUITE_P(Headers, FontEditorSizes,
                         ::testing::Values(OddSize{0, 0, 7, 2047}, OddSize{1, 2, 7, 2047},
                                           OddSize{2, 200, 15, 8190}, OddSize{255, 255, 15, 8190},
                                           OddSize{17, 1, 15, 8190}),
                         test::PrintedName());

}  // namespace
}  // namespace px::test
