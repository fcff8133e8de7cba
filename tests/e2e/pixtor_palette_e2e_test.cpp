// The Palette editor in whole Pixtor runs: the spinners change the screen's colours at once, a
// pick commits the edits into the picture palette that a PAL save writes, Undo and closing the
// window leave the picture palette alone, and the interface palette shown by F11 is never taken
// for the picture's.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "editing/editing_modules.h"
#include "files/palette_files.h"
#include "pixtor_script.h"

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
  // ends the program without saving the picture.
  void CloseSavePaletteAndQuit() {
    host.KeyNamed("Esc");
    host.ClickAt(kFileButton);
    TypeInField(host, kNameField, "out.pal");
    host.ClickAt(kSaveButton);
    host.ClickAt(kQuitButton);
    host.ClickAt(kNoButton);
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

TEST_F(PaletteEditorRun, AnEditWithoutAPickIsShownButNeverSavedAndUndoShowsThePicturePalette) {
  Start();
  host.ClickAt(kPaletteButton);
  Step(kRedUp, 2);
  host.ClickAt(kPaletteUndo);
  host.Idle(20);
  host.Call([this] { EXPECT_EQ(Dac(), start); });
  // The next change brings the work palette back with all its edits.
  Step(kBlueUp, 1);
  host.Call([this] {
    Palette expected = start;
    expected[30] = static_cast<uint8_t>(start[30] + 2);
    expected[32] = static_cast<uint8_t>(start[32] + 1);
    EXPECT_EQ(Dac(), expected);
  });
  CloseSavePaletteAndQuit();
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_EQ(host.StepsLeft(), 0);
  EXPECT_EQ(SavedPalette(), Bytes(start));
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
  CloseSavePaletteAndQuit();
  EXPECT_EQ(Run(), kExitOk);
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

TEST_F(PaletteEditorRun, EditingTheLightColourMakesTheWindowsPickAnotherOne) {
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
  host.KeyNamed("Esc");
  host.KeyNamed("Alt-X");
  host.ClickAt(kNoButton);
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_EQ(host.StepsLeft(), 0);
}

}  // namespace
}  // namespace px::test
