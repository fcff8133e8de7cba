// The Palette editor in whole Pixtor runs: the spinners change the screen's colours at once; a
// pick, closing the window and F2 commit the edits the screen shows into the picture palette
// that a save writes; Undo takes the edits back; and the interface palette shown by F11 is never
// taken for the picture's.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "editing/editing_modules.h"
#include "files/palette_files.h"
#include "files/picture_files.h"
#include "pixtor_script.h"
#include "support/param_names.h"

namespace px::test {
namespace {

constexpr ScreenPoint kPaletteButton{142, 18};
// The Palette editor at its start place (25, 50).
constexpr ScreenPoint kRedUp{205, 70};
constexpr ScreenPoint kRedDown{195, 70};
constexpr ScreenPoint kBlueUp{205, 100};
constexpr ScreenPoint kPaletteUndo{273, 69};
constexpr ScreenPoint kPaletteForeBox{275, 97};
constexpr ScreenPoint kPaletteWindowBlank{60, 80};
constexpr ScreenPoint kPaletteCloseBox{281, 58};
// The centre of the strip's cell of colour k.
constexpr ScreenPoint PaletteStripCell(int k) {
  return {29 + 4 * (k % 64) + 2, 111 + 4 * (k / 64) + 2};
}

std::vector<uint8_t> Bytes(const Palette& palette) {
  return {palette.begin(), palette.end()};
}

Palette PatternPalette() {
  Palette palette{};
  for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint8_t>(i * 5 % 64);
  return palette;
}

class PaletteEditorRun : public PixtorRun {
 protected:
  void Start() {
    std::ofstream(Settings(), std::ios::binary) << "[Options]\r\nBLKPath=" << Path() << "\r\n";
    editing = EditingModules();
    Make();
    host.KeyNamed("Esc");  // the About window
    host.Idle(20);
    host.Call([this] { start = pixtor->Doc().PicturePalette(); });
  }
  Control& PaletteControl(int slot) {
    return pixtor->EditingWindowRecord(EditingWindow::kPalette)
        .Controls[static_cast<std::size_t>(slot)];
  }
  // The Red, Green and Blue spinners' values.
  std::vector<int32_t> Spinners() {
    return {*PaletteControl(7).NumVar, *PaletteControl(8).NumVar, *PaletteControl(9).NumVar};
  }
  std::vector<int32_t> EntryOf(const Palette& palette, int colour) {
    const auto at = static_cast<std::size_t>(colour) * 3;
    return {palette[at], palette[at + 1], palette[at + 2]};
  }
  Palette Dac() const {
    Palette dac{};
    std::copy_n(host.DacRegisters(), dac.size(), dac.begin());
    return dac;
  }
  // Closes the Palette editor, saves the picture palette as out.pal from the File window, and
  // ends the program without saving the picture, which the quit question asks about when the
  // palette changed.
  void CloseSavePaletteAndQuit(bool changed = true) {
    host.KeyNamed("Esc");
    host.ClickAt(kFileButton);
    TypeInField(host, kNameField, "out.pal");
    host.ClickAt(kSaveButton);
    host.ClickAt(kQuitButton);
    if (changed) host.ClickAt(kNoButton);
  }
  // Clicks a spinner arrow `times` times, then leaves the spinner.
  void Step(ScreenPoint arrow, int times) {
    for (int i = 0; i < times; ++i) host.ClickAt(arrow);
    host.ClickAt(kPaletteWindowBlank);
  }
  std::vector<uint8_t> SavedPalette() { return ReadBytes(dir.File("out.pal")); }

  Palette start{};
};

TEST_F(PaletteEditorRun, SpinnersChangeTheScreenAtOnceAndAPickCommitsTheEdits) {
  Start();
  host.ClickAt(kPaletteButton);
  host.Idle(20);
  host.Call([this] {
    EXPECT_EQ(PaletteControl(10).Text, "color 10");
    EXPECT_EQ(Spinners(), EntryOf(start, 10));
  });
  Step(kRedUp, 3);
  host.Call([this] {
    Palette expected = start;
    expected[30] = static_cast<uint8_t>(start[30] + 3);
    EXPECT_EQ(Dac(), expected) << "the screen shows the edit at once";
    EXPECT_EQ(pixtor->Doc().PicturePalette(), start) << "not committed yet";
  });
  // Held, the arrow steps once a tick up to the limit.
  host.MoveMouse(kRedUp);
  host.HoldButton(MouseButton::kLeft, 70);
  host.ClickAt(kPaletteWindowBlank);
  host.Call([this] { EXPECT_EQ(Dac()[30], 63); });
  host.ClickAt(PaletteStripCell(20));
  host.MoveMouse(kPaletteWindowBlank);
  host.Idle(20);
  Palette committed{};
  host.Call([&] {
    committed = start;
    committed[30] = 63;
    EXPECT_EQ(pixtor->Doc().ForeColour, 20);
    EXPECT_EQ(PaletteControl(10).Text, "color 20");
    EXPECT_EQ(Spinners(), EntryOf(start, 20));
    EXPECT_EQ(pixtor->Doc().PicturePalette(), committed);
    EXPECT_EQ(Dac(), committed);
  });
  CloseSavePaletteAndQuit();
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_EQ(host.StepsLeft(), 0);
  EXPECT_EQ(SavedPalette(), Bytes(committed));
}

TEST_F(PaletteEditorRun, UndoTakesTheEditsBackSoALaterPickCommitsNoneOfThem) {
  Start();
  host.ClickAt(kPaletteButton);
  Step(kRedUp, 2);
  host.ClickAt(kPaletteUndo);
  host.Idle(20);
  host.Call([this] {
    EXPECT_EQ(Dac(), start);
    EXPECT_EQ(pixtor->Doc().PaletteEditorPalette(), start);
    EXPECT_EQ(Spinners(), EntryOf(start, 10));
  });
  // The next change starts from the picture palette: the undone Red is not in it.
  Step(kBlueUp, 1);
  // The start palette is known once the program runs.
  Palette edited{};
  host.Call([&] {
    edited = start;
    edited[32] = static_cast<uint8_t>(start[32] + 1);
    EXPECT_EQ(Dac(), edited);
  });
  host.ClickAt(PaletteStripCell(20));
  host.MoveMouse(kPaletteWindowBlank);
  host.Idle(20);
  host.Call([&] { EXPECT_EQ(pixtor->Doc().PicturePalette(), edited); });
  CloseSavePaletteAndQuit();
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_EQ(host.StepsLeft(), 0);
  EXPECT_EQ(SavedPalette(), Bytes(edited));
}

TEST_F(PaletteEditorRun, TheColourBoxPicksAnyPixelAndACancelledPickKeepsBothColours) {
  Start();
  host.ClickAt(kPaletteButton);
  host.ClickAt(kPaletteForeBox);
  host.KeyNamed("Esc");
  host.Idle(20);
  host.Call([this] {
    EXPECT_EQ(pixtor->Doc().ForeColour, 10);
    EXPECT_EQ(pixtor->Doc().BackColour, 9);
    EXPECT_EQ(pixtor->Doc().PicturePalette(), start);
  });
  host.ClickAt(kPaletteForeBox);
  host.ClickAt(PaletteStripCell(33));
  host.MoveMouse(kPaletteWindowBlank);
  host.Idle(20);
  host.Call([this] {
    EXPECT_EQ(pixtor->Doc().ForeColour, 33);
    EXPECT_EQ(pixtor->Doc().BackColour, 10);
    EXPECT_EQ(PaletteControl(10).Text, "color 33");
    EXPECT_EQ(Spinners(), EntryOf(start, 33));
  });
  CloseSavePaletteAndQuit(false);
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_EQ(host.StepsLeft(), 0);
  EXPECT_EQ(SavedPalette(), Bytes(start));
}

TEST_F(PaletteEditorRun, TheInterfacePaletteShownByF11IsNeverTakenForThePictures) {
  const Palette loaded = PatternPalette();
  PaletteFiles palettes;
  palettes.SavePal(dir.File("in.pal"), loaded);
  Start();
  host.ClickAt(kFileButton);
  TypeInField(host, kNameField, "in.pal");
  host.ClickAt(kLoadButton);
  host.KeyNamed("Esc");
  host.ClickAt(kPaletteButton);
  host.KeyNamed("F11");
  host.Idle(20);
  host.Call([this] { EXPECT_EQ(Dac(), pixtor->Doc().InterfacePalette()); });
  // A cancelled pick commits what the screen shows, which is not the picture's palette now.
  host.ClickAt(kPaletteForeBox);
  host.KeyNamed("Esc");
  host.Idle(20);
  host.Call([&] {
    EXPECT_EQ(pixtor->Doc().PicturePalette(), loaded);
    EXPECT_EQ(Spinners(), EntryOf(loaded, 10));
  });
  host.KeyNamed("Esc");
  // On a later visit with the interface palette still shown, the work palette is the picture's.
  host.ClickAt(kPaletteButton);
  host.Idle(20);
  host.Call([&] { EXPECT_EQ(Spinners(), EntryOf(loaded, 10)); });
  Step(kRedDown, 1);
  host.ClickAt(PaletteStripCell(11));
  host.Idle(20);
  Palette committed = loaded;
  host.Call([&] {
    committed[30] = static_cast<uint8_t>(loaded[30] - 1);
    EXPECT_EQ(pixtor->Doc().PicturePalette(), committed);
  });
  CloseSavePaletteAndQuit();
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_EQ(host.StepsLeft(), 0);
  EXPECT_EQ(SavedPalette(), Bytes(committed));
}

TEST_F(PaletteEditorRun, EditingTheLightColourMakesTheWindowsPickAnotherOneUntilUndo) {
  Start();
  host.ClickAt(kPaletteButton);
  host.ClickAt(PaletteStripCell(15));
  host.Idle(20);
  host.Call([this] {
    EXPECT_EQ(pixtor->Tk().LightColour, 15);
    EXPECT_EQ(Spinners(), (std::vector<int32_t>{63, 63, 63}));
  });
  host.MoveMouse(kRedDown);
  // One step at the press, then one a tick once the repeat delay is over.
  host.HoldButton(MouseButton::kLeft, 30);
  host.ClickAt(kPaletteWindowBlank);
  host.Call([this] {
    EXPECT_EQ(Spinners(), (std::vector<int32_t>{42, 63, 63}));
    // Entry 31 of the start palette is the first white left.
    EXPECT_EQ(pixtor->Tk().LightColour, 31);
  });
  // The screen shows the picture palette again, and the windows its white.
  host.ClickAt(kPaletteUndo);
  host.Idle(20);
  host.Call([this] {
    EXPECT_EQ(pixtor->Tk().LightColour, 15);
    EXPECT_EQ(Spinners(), (std::vector<int32_t>{63, 63, 63}));
  });
  // Nothing was kept: the quit asks nothing.
  host.KeyNamed("Esc");
  host.KeyNamed("Alt-X");
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_EQ(host.StepsLeft(), 0);
}

// --- What the screen shows is what is kept ---

// Steps after Red of colour 10 went up by 3, before the window closes or F2 saves: whether the
// screen still shows the edit.
struct ShownCase {
  const char* name;
  void (*before)(HeadlessHost& host);
  bool shown;
};

void PrintTo(const ShownCase& c, std::ostream* out) {
  *out << c.name;
}

const ShownCase kShownCases[] = {
    {"the edit", [](HeadlessHost&) {}, true},
    {"Undo", [](HeadlessHost& h) { h.ClickAt(kPaletteUndo); }, false},
    {"F12", [](HeadlessHost& h) { h.KeyNamed("F12"); }, false},
    {"F11", [](HeadlessHost& h) { h.KeyNamed("F11"); }, false},
};

// How the window closes.
struct CloseCase {
  const char* name;
  void (*close)(HeadlessHost& host);
  bool quits;
};

void PrintTo(const CloseCase& c, std::ostream* out) {
  *out << c.name;
}

const CloseCase kCloseCases[] = {
    {"Esc", [](HeadlessHost& h) { h.KeyNamed("Esc"); }, false},
    {"close box", [](HeadlessHost& h) { h.ClickAt(kPaletteCloseBox); }, false},
    {"right click", [](HeadlessHost& h) { h.Click(MouseButton::kRight); }, false},
    {"Alt-X", [](HeadlessHost& h) { h.KeyNamed("Alt-X"); }, true},
};

// The start palette with the edit, or without it.
Palette Expected(const Palette& start, bool kept) {
  Palette expected = start;
  if (kept) expected[30] = static_cast<uint8_t>(start[30] + 3);
  return expected;
}

Palette PaletteOfPicture(const std::string& file) {
  PictureFiles files;
  Palette palette{};
  Picture picture = MakePicture();
  if (file.ends_with(".blk")) {
    files.LoadBlk(file, palette, picture);
  } else {
    files.LoadBmp(file, palette, picture);
  }
  EXPECT_EQ(files.TakePictureFileError(), PictureFileCode::kOk) << file;
  return palette;
}

class ShownPalette : public PaletteEditorRun,
                     public ::testing::WithParamInterface<std::tuple<ShownCase, CloseCase>> {};

TEST_P(ShownPalette, IsKeptWhenTheWindowClosesAndSavedWithThePicture) {
  const auto& [shown, close] = GetParam();
  Start();
  host.ClickAt(kPaletteButton);
  Step(kRedUp, 3);
  shown.before(host);
  close.close(host);
  if (close.quits) {
    // Only kept edits leave anything to ask about.
    if (shown.shown) host.ClickAt(kYesButton);
  } else {
    host.Idle(20);
    host.Call([&] {
      EXPECT_EQ(pixtor->Doc().PicturePalette(), Expected(start, shown.shown));
      EXPECT_EQ(pixtor->Doc().IsSaved(), !shown.shown);
    });
    host.ClickAt(kFileButton);
  }
  if (!close.quits || shown.shown) {
    TypeInField(host, kNameField, "out.bmp");
    host.ClickAt(kSaveButton);
    host.ClickAt(kQuitButton);
  }
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_EQ(host.StepsLeft(), 0);
  if (!close.quits || shown.shown) {
    EXPECT_EQ(PaletteOfPicture(dir.File("out.bmp")), Expected(start, shown.shown));
  }
}

INSTANTIATE_TEST_SUITE_P(Closes, ShownPalette,
                         ::testing::Combine(::testing::ValuesIn(kShownCases),
                                            ::testing::ValuesIn(kCloseCases)),
                         test::PrintedName());

class ShownPaletteF2 : public PaletteEditorRun, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownPaletteF2, IsWhatF2Writes) {
  const ShownCase& shown = GetParam();
  Start();
  host.ClickAt(kPaletteButton);
  Step(kRedUp, 3);
  shown.before(host);
  host.KeyNamed("F2");
  host.Idle(20);
  host.Call([&] {
    EXPECT_EQ(pixtor->Doc().PicturePalette(), Expected(start, shown.shown));
    EXPECT_TRUE(pixtor->Doc().IsSaved());
  });
  // The file holds what was kept: closing keeps nothing more, and the quit asks nothing.
  host.KeyNamed("Esc");
  host.KeyNamed("Alt-X");
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_EQ(host.StepsLeft(), 0);
  EXPECT_EQ(PaletteOfPicture(dir.File("newpage.blk")), Expected(start, shown.shown));
}

INSTANTIATE_TEST_SUITE_P(F2, ShownPaletteF2, ::testing::ValuesIn(kShownCases), test::PrintedName());

}  // namespace
}  // namespace px::test
