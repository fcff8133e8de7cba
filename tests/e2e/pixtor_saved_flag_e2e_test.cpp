// The quit question in whole Pixtor runs over a picture named on the command line: opening and
// closing an editing window, or starting a tool and ending it, leaves the work saved; a change
// that reaches the picture or its palette leaves it unsaved, also when the program is left with
// Alt-X from a window opened from another one.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "editing/editing_modules.h"
#include "files/picture_files.h"
#include "pixtor_script.h"
#include "screen/default_palette.h"
#include "support/param_names.h"

namespace px::test {
namespace {

constexpr ScreenPoint kTextButton{105, 18};
constexpr ScreenPoint kPaletteButton{142, 18};
// The Editor at (0, 125) and Magnify at (0, 0) opened from it.
constexpr ScreenPoint kLine{43, 138};
constexpr ScreenPoint kMagnify{24, 150};
constexpr ScreenPoint kEditorUndo{298, 150};
constexpr ScreenPoint kMagnifyCell{61, 17};
// The Blocks manipulator at (0, 170), Rotate Block and Colour Replace at (0, 160).
constexpr ScreenPoint kBlock{18, 188};
constexpr ScreenPoint kCopy{49, 188};
constexpr ScreenPoint kReplace{126, 188};
constexpr ScreenPoint kHMirror{172, 188};
constexpr ScreenPoint kRotate{261, 188};
constexpr ScreenPoint kAnglePlus{75, 179};
constexpr ScreenPoint kReplaceStrip77{58, 181};
// The Text editor and the Palette editor at (25, 50).
constexpr ScreenPoint kTexting{235, 69};
constexpr ScreenPoint kSampleBox{252, 97};
constexpr ScreenPoint kRedUp{205, 70};
constexpr ScreenPoint kPaletteWindowBlank{60, 80};
constexpr ScreenPoint kPaletteStrip20{111, 113};

// Steps from the menu bar; the run then ends with Alt-X wherever they leave the user.
struct FlagCase {
  const char* name;
  void (*steps)(HeadlessHost& host);
  bool changed;
};

void PrintTo(const FlagCase& c, std::ostream* out) {
  *out << c.name;
}

void EndTool(HeadlessHost& host) {
  host.Click(MouseButton::kRight);
}

void SelectBlock(HeadlessHost& host) {
  host.ClickAt(kBlock);
  host.Drag({20, 20}, {51, 35}, 3);
  EndTool(host);
}

void DrawLine(HeadlessHost& host) {
  host.ClickAt(kEditButton);
  host.ClickAt(kLine);
  host.Drag({10, 10}, {100, 50}, 2);
  EndTool(host);
}

const FlagCase kCases[] = {
    // Nothing reaches the picture.
    {"Editor opened and closed",
     [](HeadlessHost& h) {
       h.ClickAt(kEditButton);
       h.KeyNamed("Esc");
     },
     false},
    {"a tool ended before drawing",
     [](HeadlessHost& h) {
       h.ClickAt(kEditButton);
       h.ClickAt(kLine);
       EndTool(h);
       h.KeyNamed("Esc");
     },
     false},
    {"a line taken back by Undo",
     [](HeadlessHost& h) {
       DrawLine(h);
       h.ClickAt(kEditorUndo);
       h.KeyNamed("Esc");
     },
     false},
    {"Magnify opened, Alt-X there",
     [](HeadlessHost& h) {
       h.ClickAt(kEditButton);
       h.ClickAt(kMagnify);
     },
     false},
    {"Bloks opened and closed",
     [](HeadlessHost& h) {
       h.ClickAt(kBloksButton);
       h.KeyNamed("Esc");
     },
     false},
    {"a block chosen and mirrored, no paste",
     [](HeadlessHost& h) {
       h.ClickAt(kBloksButton);
       SelectBlock(h);
       h.ClickAt(kHMirror);
       EndTool(h);
       h.KeyNamed("Esc");
     },
     false},
    {"Rotate opened, Alt-X there",
     [](HeadlessHost& h) {
       h.ClickAt(kBloksButton);
       h.ClickAt(kRotate);
     },
     false},
    {"Replace opened, Alt-X there",
     [](HeadlessHost& h) {
       h.ClickAt(kBloksButton);
       h.ClickAt(kReplace);
     },
     false},
    {"Texting ended before typing",
     [](HeadlessHost& h) {
       h.ClickAt(kTextButton);
       h.ClickAt(kSampleBox);
       h.ClickAt(kTexting);
       EndTool(h);
       h.KeyNamed("Esc");
     },
     false},
    {"Palette editor opened and closed",
     [](HeadlessHost& h) {
       h.ClickAt(kPaletteButton);
       h.KeyNamed("Esc");
     },
     false},
    {"a colour picked without an edit",
     [](HeadlessHost& h) {
       h.ClickAt(kPaletteButton);
       h.ClickAt(kPaletteStrip20);
       h.KeyNamed("Esc");
     },
     false},
    // A real change.
    {"a line",
     [](HeadlessHost& h) {
       DrawLine(h);
       h.KeyNamed("Esc");
     },
     true},
    {"a line, Alt-X in the Editor", [](HeadlessHost& h) { DrawLine(h); }, true},
    // The second press stores the first line as the undo copy, so Undo keeps it.
    {"two lines, the second taken back by Undo",
     [](HeadlessHost& h) {
       h.ClickAt(kEditButton);
       h.ClickAt(kLine);
       h.Drag({10, 10}, {100, 50}, 2);
       h.Drag({10, 60}, {100, 90}, 2);
       EndTool(h);
       h.ClickAt(kEditorUndo);
       h.KeyNamed("Esc");
     },
     true},
    {"a magnify cell",
     [](HeadlessHost& h) {
       h.ClickAt(kEditButton);
       h.ClickAt(kMagnify);
       h.ClickAt(kMagnifyCell);
       h.KeyNamed("Esc");
       h.KeyNamed("Esc");
     },
     true},
    {"a magnify cell, Alt-X in Magnify",
     [](HeadlessHost& h) {
       h.ClickAt(kEditButton);
       h.ClickAt(kMagnify);
       h.ClickAt(kMagnifyCell);
     },
     true},
    {"a paste",
     [](HeadlessHost& h) {
       h.ClickAt(kBloksButton);
       SelectBlock(h);
       h.ClickAt(kCopy);
       h.ClickAt(150, 100);
       EndTool(h);
       h.KeyNamed("Esc");
     },
     true},
    {"a mirror pasted",
     [](HeadlessHost& h) {
       h.ClickAt(kBloksButton);
       SelectBlock(h);
       h.ClickAt(kHMirror);
       h.ClickAt(20, 20);
       EndTool(h);
       h.KeyNamed("Esc");
     },
     true},
    {"a rotation",
     [](HeadlessHost& h) {
       h.ClickAt(kBloksButton);
       SelectBlock(h);
       h.ClickAt(kRotate);
       h.ClickAt(kAnglePlus);
       h.KeyNamed("Esc");
       h.KeyNamed("Esc");
     },
     true},
    {"a rotation, Alt-X in Rotate",
     [](HeadlessHost& h) {
       h.ClickAt(kBloksButton);
       SelectBlock(h);
       h.ClickAt(kRotate);
       h.ClickAt(kAnglePlus);
     },
     true},
    {"a replace",
     [](HeadlessHost& h) {
       h.ClickAt(kBloksButton);
       SelectBlock(h);
       h.ClickAt(kReplace);
       h.ClickAt(kReplaceStrip77);
       h.KeyNamed("Esc");
       h.KeyNamed("Esc");
     },
     true},
    {"a replace, Alt-X in Replace",
     [](HeadlessHost& h) {
       h.ClickAt(kBloksButton);
       SelectBlock(h);
       h.ClickAt(kReplace);
       h.ClickAt(kReplaceStrip77);
     },
     true},
    {"a text line",
     [](HeadlessHost& h) {
       h.ClickAt(kTextButton);
       h.ClickAt(kSampleBox);
       h.ClickAt(kTexting);
       h.MoveMouse(100, 20);
       h.Text("Hi");
       EndTool(h);
       h.KeyNamed("Esc");
     },
     true},
    {"a palette edit kept on close",
     [](HeadlessHost& h) {
       h.ClickAt(kPaletteButton);
       h.ClickAt(kRedUp);
       h.ClickAt(kPaletteWindowBlank);
       h.KeyNamed("Esc");
     },
     true},
};

class SavedFlag : public PixtorRun, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(SavedFlag, IsClearedOnlyByARealChange) {
  // Every pixel differs from its neighbours, and colour 9 (BackColour, the colour Replace
  // replaces) is inside the block chosen.
  Picture picture = MakePicture();
  picture.width = 320;
  picture.height = 200;
  for (int i = 0; i < 64000; ++i) {
    picture.pixels[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i % 320 + i / 320 * 7);
  }
  picture.pixels[25 * 320 + 30] = 9;
  PictureFiles files;
  files.SaveBlk(dir.File("work.blk"), DefaultPalette(), picture);
  ASSERT_EQ(files.TakePictureFileError(), PictureFileCode::kOk);
  editing = EditingModules();
  GetParam().steps(host);
  host.KeyNamed("Alt-X");
  // Only unsaved work is asked about; "No" ends the program.
  if (GetParam().changed) host.ClickAt(kNoButton);
  EXPECT_EQ(Run({dir.File("work.blk")}), kExitOk);
  EXPECT_EQ(host.StepsLeft(), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, SavedFlag, ::testing::ValuesIn(kCases), PrintedName());

}  // namespace
}  // namespace px::test
