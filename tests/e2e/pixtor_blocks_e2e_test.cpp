// Whole-program runs of Pixtor's Blocks manipulator, Rotate Block and Colour Replace windows on
// the headless host: Pixtor starts with a picture named on its command line, the user cuts,
// pastes, stretches, mirrors, turns and recolours blocks from the menu bar's "Bloks", closes the
// window and saves through the File window; the saved file is compared with independent models
// of the block operations.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editing/block_models.h"
#include "editing/editing_modules.h"
#include "files/picture_files.h"
#include "host/headless_host.h"
#include "screen/default_palette.h"
#include "shell/pixtor.h"
#include "support/golden_image.h"
#include "support/temp_dir.h"

namespace px {
namespace {

using test::ModelBlock;
using test::ModelScreen;

// The menu bar at (0, 0) and the File window.
constexpr ScreenPoint kBloksButton{74, 18};
constexpr ScreenPoint kFileButton{15, 18};
constexpr ScreenPoint kLoadButton{113, 84};
constexpr ScreenPoint kSaveButton{113, 99};
// The Information window, and the question before F3 replaces a file, both at (50, 30).
constexpr ScreenPoint kYesButton{114, 100};
constexpr ScreenPoint kNoButton{204, 100};
// The Blocks manipulator at its start position (0, 170); its second row of buttons lies partly
// below the screen and is pressed on its visible top.
constexpr ScreenPoint kBlock{18, 188};
constexpr ScreenPoint kCopy{49, 188};
constexpr ScreenPoint kResize{83, 188};
constexpr ScreenPoint kReplace{126, 188};
constexpr ScreenPoint kHMirror{172, 188};
constexpr ScreenPoint kVMirror{218, 188};
constexpr ScreenPoint kRotate{261, 188};
constexpr ScreenPoint kSprite{21, 198};
constexpr ScreenPoint kBlocksUndo{299, 198};
// The Rotate Block window at (0, 160).
constexpr ScreenPoint kAnglePlus{75, 179};
constexpr ScreenPoint kAngleMinus{85, 179};
constexpr ScreenPoint kStepPlus{150, 179};
constexpr ScreenPoint kStepMinus{160, 179};
constexpr ScreenPoint kCentre{185, 179};
constexpr ScreenPoint kRotateUndo{298, 179};
// The Colour Replace window at (0, 160): the centre of the strip's cell of colour k, the
// ForeColour box and the source colour box.
constexpr ScreenPoint StripCell(int k) {
  return {4 + 4 * (k % 64) + 2, 175 + 4 * (k / 64) + 2};
}
constexpr ScreenPoint kForeColourBox{275, 183};
constexpr ScreenPoint kSourceColourBox{300, 183};

constexpr uint8_t kFore = 10;  // ForeColour when Pixtor starts

// Every pixel tells where it lies in its 16 x 16 tile: row 16 (y mod 16) + column (x mod 16).
ModelScreen TilePicture() {
  ModelScreen screen(64000);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      screen[static_cast<std::size_t>(y * 320 + x)] = static_cast<uint8_t>((y % 16) * 16 + x % 16);
    }
  }
  return screen;
}

// One run of Pixtor from its start with a picture to its end. The picture is the file named on
// the command line, so "Save" writes the result back into it.
class BlocksSession {
 public:
  explicit BlocksSession(const ModelScreen& picture = TilePicture(), int width = 320,
                         int height = 200) {
    Picture record = MakePicture();
    record.width = static_cast<uint16_t>(width);
    record.height = static_cast<uint16_t>(height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        record.pixels[static_cast<std::size_t>(y * width + x)] =
            picture[static_cast<std::size_t>(y * 320 + x)];
      }
    }
    PictureFiles files;
    files.SaveBlk(file, DefaultPalette(), record);
    EXPECT_EQ(files.TakePictureFileError(), PictureFileCode::kOk);
  }

  void OpenBlocks() { host.ClickAt(kBloksButton); }
  void Press(ScreenPoint button) { host.ClickAt(button); }
  void PressTimes(ScreenPoint button, int times) {
    for (int i = 0; i < times; ++i) host.ClickAt(button);
  }
  void EndTool() { host.Click(MouseButton::kRight); }
  void SelectBlock(ScreenPoint from, ScreenPoint to) {
    Press(kBlock);
    host.Drag(from, to, 3);
    EndTool();
  }
  // Esc closes the Blocks manipulator, which stores the screen; "File", "Save", Esc, then Alt-X
  // ends the program (nothing is unsaved after the save).
  void CloseBlocksSaveAndQuit() {
    host.KeyNamed("Esc");
    host.ClickAt(kFileButton);
    host.ClickAt(kSaveButton);
    host.KeyNamed("Esc");
    host.KeyNamed("Alt-X");
  }

  int Run() {
    PixtorOptions options;
    options.settings_file = dir.File("kelvo.ini");
    options.data_directories = {PX_ASSETS_DIR};
    options.editing = EditingModules();
    Pixtor pixtor(host, options);
    program = &pixtor;
    const int code = pixtor.Run({"pixtor", file});
    program = nullptr;
    EXPECT_EQ(host.StepsLeft(), 0);
    return code;
  }

  Picture Saved() const {
    PictureFiles files;
    Palette palette{};
    Picture picture = MakePicture();
    files.LoadBlk(file, palette, picture);
    EXPECT_EQ(files.TakePictureFileError(), PictureFileCode::kOk);
    return picture;
  }

  test::TempDir dir;
  std::string file = dir.File("work.blk");
  HeadlessHost host;
  Pixtor* program = nullptr;  // while Run runs, for Call steps
};

::testing::AssertionResult PictureIs(const Picture& picture, const ModelScreen& model) {
  if (picture.width != 320 || picture.height != 200) {
    return ::testing::AssertionFailure()
           << "picture is " << picture.width << " x " << picture.height;
  }
  int differences = 0;
  std::string first;
  for (int i = 0; i < 64000; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (model[at] == picture.pixels[at]) continue;
    if (differences++ < 10) {
      first += " (" + std::to_string(i % 320) + "," + std::to_string(i / 320) + ") expected " +
               std::to_string(model[at]) + " got " + std::to_string(picture.pixels[at]) + ";";
    }
  }
  if (differences == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differences << " pixels differ:" << first;
}

// --- Block, Copy, Sprite, F3 ---

TEST(PixtorBlocks, OnlyTheLastDragSelectsAndCopiesPasteItClippedAtTheEdge) {
  BlocksSession s;
  s.OpenBlocks();
  s.Press(kBlock);
  s.host.Drag({10, 10}, {30, 30}, 2);
  s.host.Drag({100, 50}, {40, 20}, 3);  // corners in either order
  s.EndTool();
  // F3 writes the block under the current name, with the screen's palette, once the user has
  // agreed to replace the picture's file.
  s.host.KeyNamed("F3");
  s.host.ClickAt(kYesButton);
  s.host.Call([&] {
    PictureFiles files;
    Palette palette{};
    Picture block = MakePicture();
    files.LoadBlk(s.file, palette, block);
    EXPECT_EQ(files.TakePictureFileError(), PictureFileCode::kOk);
    EXPECT_EQ(block.width, 61);
    EXPECT_EQ(block.height, 31);
    EXPECT_EQ(block.pixels[0], (20 % 16) * 16 + 40 % 16);
    EXPECT_EQ(palette, DefaultPalette());
  });
  s.Press(kCopy);
  s.host.ClickAt(200, 120);
  s.host.ClickAt(300, 190);  // only 20 x 10 of the block lie on the screen
  s.EndTool();
  s.CloseBlocksSaveAndQuit();
  EXPECT_EQ(s.Run(), 0);

  ModelScreen model = TilePicture();
  const ModelBlock block = test::CutModel(model, 40, 20, 100, 50);
  test::PasteModel(model, block, 200, 120);
  test::PasteModel(model, block, 300, 190);
  // The selection frame and the coordinate read-out are gone.
  EXPECT_TRUE(PictureIs(s.Saved(), model));
}

TEST(PixtorBlocks, ACopyFollowsThePointerWhileHeldAndEachPressAddsOne) {
  BlocksSession s;
  s.OpenBlocks();
  s.SelectBlock({0, 0}, {15, 15});
  s.Press(kCopy);
  s.host.Drag({50, 50}, {120, 90}, 4);  // one copy, where the drag ended
  s.host.ClickAt(10, 150);
  s.EndTool();
  s.CloseBlocksSaveAndQuit();
  EXPECT_EQ(s.Run(), 0);
  ModelScreen model = TilePicture();
  const ModelBlock block = test::CutModel(model, 0, 0, 15, 15);
  test::PasteModel(model, block, 120, 90);
  test::PasteModel(model, block, 10, 150);
  EXPECT_TRUE(PictureIs(s.Saved(), model));
}

TEST(PixtorBlocks, SpriteLeavesThePictureVisibleThroughForeColourAndCopyCoversIt) {
  BlocksSession s;
  s.OpenBlocks();
  // Colour 10 lies in the tiles' first row, column 10: at (10, 0), (26, 0), (10, 16), (26, 16).
  s.SelectBlock({0, 0}, {31, 20});
  s.Press(kSprite);
  s.host.ClickAt(150, 100);
  s.host.ClickAt(310, 195);  // cut at the right and bottom edges
  s.EndTool();
  s.Press(kCopy);
  s.host.ClickAt(150, 140);
  s.EndTool();
  s.CloseBlocksSaveAndQuit();
  EXPECT_EQ(s.Run(), 0);
  ModelScreen model = TilePicture();
  const ModelBlock block = test::CutModel(model, 0, 0, 31, 20);
  test::PasteModel(model, block, 150, 100, kFore);
  test::PasteModel(model, block, 310, 195, kFore);
  test::PasteModel(model, block, 150, 140);
  EXPECT_TRUE(PictureIs(s.Saved(), model));
  // The model is not the plain paste: the picture does show through.
  ModelScreen opaque = TilePicture();
  test::PasteModel(opaque, block, 150, 100);
  EXPECT_NE(test::ScreenAt(opaque, 160, 100), test::ScreenAt(model, 160, 100));
}

TEST(PixtorBlocks, MirrorsPasteAtOnceAndStayInTheBlockUntilMirroredBack) {
  BlocksSession s;
  s.OpenBlocks();
  s.SelectBlock({20, 30}, {26, 34});  // 7 x 5: odd in both directions
  s.Press(kHMirror);
  s.host.ClickAt(100, 100);
  s.EndTool();
  s.Press(kVMirror);  // now mirrored both ways
  s.host.ClickAt(140, 100);
  s.EndTool();
  s.Press(kHMirror);  // only top to bottom is left
  s.host.ClickAt(180, 100);
  s.EndTool();
  s.Press(kCopy);
  s.host.ClickAt(220, 100);
  s.EndTool();
  s.CloseBlocksSaveAndQuit();
  EXPECT_EQ(s.Run(), 0);
  ModelScreen model = TilePicture();
  const ModelBlock block = test::CutModel(model, 20, 30, 26, 34);
  test::PasteModel(model, test::MirroredH(block), 100, 100);
  test::PasteModel(model, test::MirroredV(test::MirroredH(block)), 140, 100);
  test::PasteModel(model, test::MirroredV(block), 180, 100);
  test::PasteModel(model, test::MirroredV(block), 220, 100);
  EXPECT_TRUE(PictureIs(s.Saved(), model));
}

TEST(PixtorBlocks, ResizeSamplesTheBlockWithTheFixedPointSteps) {
  BlocksSession s;
  s.OpenBlocks();
  // One tile: the block's pixel (j, i) has the colour 16 i + j, so every stretched pixel names
  // the block pixel it sampled.
  s.SelectBlock({32, 32}, {47, 47});
  s.Press(kResize);
  s.host.Drag({150, 100}, {110, 60}, 3);   // 40 x 40, corners ordered
  s.host.Drag({200, 20}, {210, 26}, 2);    // shrunk to 10 x 6
  s.host.Drag({200, 100}, {232, 132}, 2);  // doubled: the last column and row sample beyond
  s.host.Drag({250, 150}, {250, 180}, 2);  // no width: nothing
  s.host.Drag({280, 160}, {319, 199}, 1);  // to the screen's last column and row (exclusive)
  s.EndTool();
  s.CloseBlocksSaveAndQuit();
  EXPECT_EQ(s.Run(), 0);
  ModelScreen model = TilePicture();
  const ModelBlock block = test::CutModel(model, 32, 32, 47, 47);
  test::StretchModel(model, block, 110, 60, 150, 100);
  test::StretchModel(model, block, 200, 20, 210, 26);
  test::StretchModel(model, block, 200, 100, 232, 132);
  test::StretchModel(model, block, 280, 160, 319, 199);
  EXPECT_TRUE(PictureIs(s.Saved(), model));
}

// The press that chose a tool is never the tool's first press, however long it is held (in the
// tool's five-tick wait or past it): the picture is unchanged.
TEST(PixtorBlocks, ThePressThatChoosesAToolIsNotItsFirstPress) {
  for (const ScreenPoint button : {kCopy, kSprite, kHMirror}) {
    for (const int ticks : {1, 2, 3, 5, 12, 30}) {
      BlocksSession s;
      s.OpenBlocks();
      s.SelectBlock({0, 0}, {15, 15});
      s.host.MoveMouse(button);
      s.host.HoldButton(MouseButton::kLeft, ticks);
      s.EndTool();
      s.CloseBlocksSaveAndQuit();
      EXPECT_EQ(s.Run(), 0) << button.x << ", " << ticks;
      EXPECT_TRUE(PictureIs(s.Saved(), TilePicture())) << button.x << ", " << ticks;
    }
  }
}

// "Block" ignores the press that chose it the same way: the block stays the one selected
// before.
TEST(PixtorBlocks, BlockIgnoresThePressThatChoseIt) {
  for (const int ticks : {4, 9, 30}) {
    BlocksSession s;
    s.OpenBlocks();
    s.SelectBlock({0, 0}, {15, 15});
    s.host.MoveMouse(kBlock);
    s.host.HoldButton(MouseButton::kLeft, ticks);
    s.EndTool();
    s.Press(kCopy);
    s.host.ClickAt(100, 100);
    s.EndTool();
    s.CloseBlocksSaveAndQuit();
    EXPECT_EQ(s.Run(), 0) << ticks;
    ModelScreen model = TilePicture();
    test::PasteModel(model, test::CutModel(model, 0, 0, 15, 15), 100, 100);
    EXPECT_TRUE(PictureIs(s.Saved(), model)) << ticks;
  }
}

TEST(PixtorBlocks, UndoGoesBackToBeforeTheLastPress) {
  BlocksSession s;
  s.OpenBlocks();
  s.SelectBlock({0, 0}, {9, 9});
  s.Press(kCopy);
  s.host.ClickAt(100, 100);
  s.host.ClickAt(150, 100);
  s.EndTool();
  s.Press(kBlocksUndo);
  s.CloseBlocksSaveAndQuit();
  EXPECT_EQ(s.Run(), 0);
  ModelScreen model = TilePicture();
  test::PasteModel(model, test::CutModel(model, 0, 0, 9, 9), 100, 100);
  EXPECT_TRUE(PictureIs(s.Saved(), model));
}

// --- Rotate Block ---

struct RotationRun {
  const char* name;
  ScreenPoint from;  // the block's corners as dragged
  ScreenPoint to;
  std::function<void(BlocksSession&)> script;  // in the Rotate Block window
  ScreenPoint centre;
  int angle;
};

const std::vector<RotationRun>& RotationRuns() {
  static const std::vector<RotationRun> runs{
      {"quarter_turn_about_the_corner",
       {100, 60},
       {129, 79},
       [](BlocksSession& s) { s.PressTimes(kAnglePlus, 9); },
       {100, 60},
       90},
      {"half_turn_about_the_corner",
       {129, 79},
       {100, 60},
       [](BlocksSession& s) { s.PressTimes(kAnglePlus, 18); },
       {100, 60},
       180},
      {"quarter_turn_about_a_chosen_centre",
       {100, 60},
       {129, 79},
       [](BlocksSession& s) {
         s.Press(kCentre);
         s.host.ClickAt(140, 100);
         s.PressTimes(kAnglePlus, 9);
       },
       {140, 100},
       90},
      {"centre_click_held_into_its_wait_still_waits_for_the_next_click",
       {100, 60},
       {129, 79},
       [](BlocksSession& s) {
         s.host.MoveMouse(kCentre);
         s.host.HoldButton(MouseButton::kLeft, 4);
         s.host.ClickAt(140, 100);
         s.PressTimes(kAnglePlus, 9);
       },
       {140, 100},
       90},
      {"centre_click_held_past_its_wait_still_waits_for_the_next_click",
       {100, 60},
       {129, 79},
       [](BlocksSession& s) {
         s.host.MoveMouse(kCentre);
         s.host.HoldButton(MouseButton::kLeft, 30);
         s.host.ClickAt(140, 100);
         s.PressTimes(kAnglePlus, 9);
       },
       {140, 100},
       90},
      {"five_clicks_of_five_ticks_on_plus_turn_five_steps",
       {100, 60},
       {129, 79},
       [](BlocksSession& s) {
         s.host.MoveMouse(kAnglePlus);
         for (int i = 0; i < 5; ++i) s.host.HoldButton(MouseButton::kLeft, 5);
       },
       {100, 60},
       50},
      {"half_turn_backwards_about_a_chosen_centre",
       {100, 60},
       {129, 79},
       [](BlocksSession& s) {
         s.Press(kCentre);
         s.host.ClickAt(115, 70);
         s.PressTimes(kAngleMinus, 18);
       },
       {115, 70},
       180},
      {"thirty_degrees_in_steps_of_three_shows_holes",
       {60, 40},
       {99, 69},
       [](BlocksSession& s) {
         s.PressTimes(kStepMinus, 7);
         s.PressTimes(kAnglePlus, 10);
       },
       {60, 40},
       30},
      {"steps_clamp_and_the_last_turn_counts",
       {60, 40},
       {99, 69},
       [](BlocksSession& s) {
         s.PressTimes(kStepPlus, 2);    // stays 10
         s.PressTimes(kAngleMinus, 1);  // 350
         s.PressTimes(kStepMinus, 12);  // 1
         s.PressTimes(kAngleMinus, 5);  // 345
       },
       {60, 40},
       345},
      {"off_every_edge",
       {0, 0},
       {60, 50},
       [](BlocksSession& s) {
         s.Press(kCentre);
         s.host.ClickAt(10, 190);
         s.PressTimes(kAnglePlus, 13);
       },
       {10, 190},
       130},
  };
  return runs;
}

class RotationSaved : public ::testing::TestWithParam<std::size_t> {};

TEST_P(RotationSaved, MatchesTheModelOfTheTurn) {
  const RotationRun& run = RotationRuns()[GetParam()];
  BlocksSession s;
  s.OpenBlocks();
  s.SelectBlock(run.from, run.to);
  s.Press(kRotate);
  run.script(s);
  s.host.KeyNamed("Esc");  // the turned block stays
  s.CloseBlocksSaveAndQuit();
  EXPECT_EQ(s.Run(), 0) << run.name;
  ModelScreen model = TilePicture();
  const int left = std::min(run.from.x, run.to.x);
  const int top = std::min(run.from.y, run.to.y);
  const ModelBlock block = test::CutModel(model, run.from.x, run.from.y, run.to.x, run.to.y);
  test::RotateModel(model, block, left, top, run.centre.x, run.centre.y, run.angle);
  EXPECT_TRUE(PictureIs(s.Saved(), model)) << run.name;
}

INSTANTIATE_TEST_SUITE_P(Turns, RotationSaved,
                         ::testing::Range<std::size_t>(0, RotationRuns().size()),
                         [](const auto& test) {
                           return std::string(RotationRuns()[test.param].name);
                         });

TEST(PixtorRotate, TheTurnIsDrawnOnThePictureWithTheLastPasteAndUndoGoesBackToIt) {
  for (const bool undo : {false, true}) {
    BlocksSession s;
    s.OpenBlocks();
    s.SelectBlock({100, 60}, {109, 69});
    s.Press(kCopy);
    s.host.ClickAt(200, 50);  // the last paste: not yet in the main picture
    s.EndTool();
    s.Press(kRotate);
    s.PressTimes(kAnglePlus, 9);
    if (undo) s.Press(kRotateUndo);
    s.host.KeyNamed("Esc");
    s.CloseBlocksSaveAndQuit();
    EXPECT_EQ(s.Run(), 0);
    ModelScreen model = TilePicture();
    const ModelBlock block = test::CutModel(model, 100, 60, 109, 69);
    test::PasteModel(model, block, 200, 50);
    if (!undo) test::RotateModel(model, block, 100, 60, 100, 60, 90);
    EXPECT_TRUE(PictureIs(s.Saved(), model)) << (undo ? "undone" : "turned");
  }
}

TEST(PixtorRotate, AfterASmallPictureEveryTurnIsDrawnOnACleanScreen) {
  // A 100 x 50 picture shows on a screen of TextColour (0 with this palette). The block turned
  // by 270 and then 260 degrees reaches below the picture: the first turn must not stay there.
  BlocksSession s(TilePicture(), 100, 50);
  s.OpenBlocks();
  s.SelectBlock({50, 20}, {99, 49});
  // Loading the picture again makes the main picture 100 x 50 once more.
  s.host.KeyNamed("Esc");
  s.Press(kFileButton);
  s.Press(kLoadButton);
  s.host.KeyNamed("Esc");
  s.OpenBlocks();
  s.Press(kRotate);
  s.PressTimes(kAngleMinus, 9);
  s.PressTimes(kStepMinus, 9);
  s.PressTimes(kAngleMinus, 10);
  s.host.KeyNamed("Esc");
  s.CloseBlocksSaveAndQuit();
  EXPECT_EQ(s.Run(), 0);
  const ModelScreen tiles = TilePicture();
  ModelScreen model(64000, 0);
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 100; ++x) {
      model[static_cast<std::size_t>(y * 320 + x)] = test::ScreenAt(tiles, x, y);
    }
  }
  test::RotateModel(model, test::CutModel(model, 50, 20, 99, 49), 50, 20, 50, 20, 260);
  EXPECT_TRUE(PictureIs(s.Saved(), model));
}

// --- Colour Replace ---

// The selection (9, 0)-(73, 48) holds colour 9 at x = 9, 25, 41, 57 and 73 (its right column)
// in rows 0, 16, 32 and 48 (its bottom row).
constexpr ScreenPoint kReplaceFrom{73, 48};
constexpr ScreenPoint kReplaceTo{9, 0};

// The model of a replacement over the selection (left, top)-(right, bottom), corners included.
ModelScreen ReplacedModel(ModelScreen model, uint8_t old_colour, uint8_t new_colour, int left = 9,
                          int top = 0, int right = 73, int bottom = 48) {
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      uint8_t& pixel = model[static_cast<std::size_t>(y * 320 + x)];
      if (pixel == old_colour) pixel = new_colour;
    }
  }
  return model;
}

TEST(PixtorReplace, StripPicksReplaceBackColourInsideTheSelectionAndOnlyTheLastPickShows) {
  BlocksSession s;
  s.OpenBlocks();
  s.SelectBlock(kReplaceFrom, kReplaceTo);
  s.Press(kReplace);  // the source colour is BackColour, 9
  s.Press(StripCell(77));
  s.Press(StripCell(200));  // 9 becomes 200; the replacement with 77 goes
  s.host.KeyNamed("Esc");
  s.CloseBlocksSaveAndQuit();
  EXPECT_EQ(s.Run(), 0);
  EXPECT_TRUE(PictureIs(s.Saved(), ReplacedModel(TilePicture(), 9, 200)));
}

// Every pixel of the selection is replaced, its right column and bottom row too, and nothing
// outside it: on a picture of BackColour alone, the replaced pixels are the selection.
TEST(PixtorReplace, ReplacesTheWholeSelectionBothCornersIncluded) {
  const struct {
    ScreenPoint from, to;
  } cases[] = {{{319, 199}, {0, 0}}, {{20, 12}, {10, 10}}, {{30, 40}, {30, 40}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from.x) + "," + std::to_string(c.from.y));
    const ModelScreen plain(64000, 9);
    BlocksSession s(plain);
    s.OpenBlocks();
    s.SelectBlock(c.from, c.to);
    s.Press(kReplace);
    s.Press(StripCell(77));
    s.host.KeyNamed("Esc");
    s.CloseBlocksSaveAndQuit();
    EXPECT_EQ(s.Run(), 0);
    EXPECT_TRUE(
        PictureIs(s.Saved(), ReplacedModel(plain, 9, 77, c.to.x, c.to.y, c.from.x, c.from.y)));
  }
}

TEST(PixtorReplace, TheSourceBoxPicksTheOldColourAndACancelledForeBoxStillReplaces) {
  BlocksSession s;
  s.OpenBlocks();
  s.SelectBlock(kReplaceFrom, kReplaceTo);
  s.Press(kReplace);
  s.Press(StripCell(77));  // 9 becomes 77 (BackColour is now 10)
  s.Press(kSourceColourBox);
  s.host.ClickAt(20, 5);  // colour 5 * 16 + 4 = 84: nothing is replaced yet
  s.Press(kForeColourBox);
  s.host.KeyNamed("F5");  // cancelled: ForeColour stays 77, the replacement shows for 84
  s.host.KeyNamed("Esc");
  s.CloseBlocksSaveAndQuit();
  EXPECT_EQ(s.Run(), 0);
  EXPECT_TRUE(PictureIs(s.Saved(), ReplacedModel(TilePicture(), 84, 77)));
}

TEST(PixtorReplace, ReplacesOnThePictureWithTheLastPaste) {
  BlocksSession s;
  s.OpenBlocks();
  s.SelectBlock({0, 0}, {15, 15});
  s.Press(kCopy);
  s.host.ClickAt(30, 20);  // inside the selection made next
  s.EndTool();
  s.SelectBlock(kReplaceFrom, kReplaceTo);
  s.Press(kReplace);
  s.Press(StripCell(77));
  s.host.KeyNamed("Esc");
  s.CloseBlocksSaveAndQuit();
  EXPECT_EQ(s.Run(), 0);
  ModelScreen model = TilePicture();
  test::PasteModel(model, test::CutModel(model, 0, 0, 15, 15), 30, 20);
  EXPECT_TRUE(PictureIs(s.Saved(), ReplacedModel(model, 9, 77)));
}

// --- Mends ---

TEST(PixtorBlocks, BlockEndedBeforeAnyPressKeepsTheBlockAndTheSelection) {
  BlocksSession s;
  s.OpenBlocks();
  s.SelectBlock(kReplaceFrom, kReplaceTo);
  s.Press(kBlock);
  s.EndTool();  // no press: nothing changes
  s.Press(kCopy);
  s.host.ClickAt(200, 120);
  s.EndTool();
  s.Press(kReplace);  // still inside (9, 0)-(73, 48)
  s.Press(StripCell(77));
  s.host.KeyNamed("Esc");
  s.CloseBlocksSaveAndQuit();
  EXPECT_EQ(s.Run(), 0);
  ModelScreen model = TilePicture();
  test::PasteModel(model, test::CutModel(model, 9, 0, 73, 48), 200, 120);
  EXPECT_TRUE(PictureIs(s.Saved(), ReplacedModel(model, 9, 77)));
}

TEST(PixtorBlocks, F3SavesTheBlockButLeavesTheWorkUnsaved) {
  BlocksSession s;
  s.OpenBlocks();
  s.SelectBlock({0, 0}, {15, 15});
  s.Press(kCopy);
  s.host.ClickAt(100, 100);
  s.EndTool();
  // The next tool stores the screen with the paste: the work is unsaved.
  s.SelectBlock({0, 0}, {15, 15});
  s.host.KeyNamed("F3");
  s.host.ClickAt(kYesButton);  // the picture's own file is replaced
  s.host.Call([&] { EXPECT_EQ(s.program->Doc().SavedFlag(), 0); });
  s.host.KeyNamed("Esc");
  // The quit procedure asks about the unsaved work; "No" ends the program.
  s.host.KeyNamed("Alt-X");
  s.host.ClickAt(kNoButton);
  EXPECT_EQ(s.Run(), 0);
  PictureFiles files;
  Palette palette{};
  Picture block = MakePicture();
  files.LoadBlk(s.file, palette, block);
  EXPECT_EQ(files.TakePictureFileError(), PictureFileCode::kOk);
  EXPECT_EQ(block.width, 16);
  EXPECT_EQ(block.height, 16);
}

TEST(PixtorBlocks, F3OntoAnExistingFileWritesOnlyAfterYes) {
  struct Case {
    const char* answer;
    std::function<void(HeadlessHost&)> give;
    bool replaced;
  };
  const std::vector<Case> cases = {
      {"Yes", [](HeadlessHost& h) { h.ClickAt(kYesButton); }, true},
      {"No", [](HeadlessHost& h) { h.ClickAt(kNoButton); }, false},
      {"Esc", [](HeadlessHost& h) { h.KeyNamed("Esc"); }, false},
      {"right click", [](HeadlessHost& h) { h.Click(MouseButton::kRight); }, false},
      {"close box", [](HeadlessHost& h) { h.ClickAt(261, 38); }, false},
      {"Alt-X", [](HeadlessHost& h) { h.KeyNamed("Alt-X"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    BlocksSession s;
    const std::vector<uint8_t> before = test::ReadBytes(s.file);
    s.OpenBlocks();
    s.SelectBlock({0, 0}, {15, 15});
    s.host.KeyNamed("F3");
    s.host.Idle(5);
    s.host.Call([&] {
      // The name as the file-name field holds it: the file named on the command line, without
      // its directory, which is the path.
      EXPECT_EQ(s.program->Files().Question().Record().Controls[4].Text, "Replace work.blk?");
      EXPECT_NE(s.program->Files().Question().Record().Background, nullptr) << "the question shows";
    });
    c.give(s.host);
    s.host.Idle(5);
    s.host.Call([&] {
      EXPECT_EQ(s.program->Files().Question().Record().Background, nullptr) << "the question went";
      const std::vector<uint8_t> after = test::ReadBytes(s.file);
      if (c.replaced) {
        EXPECT_EQ(after.size(), 768u + 4 + 16 * 16);
      } else {
        EXPECT_EQ(after, before);
      }
    });
    // Nothing changed the picture, but a block written over its file leaves it in no file: then
    // the quit asks, and "No" ends.
    s.host.KeyNamed("Esc");
    s.host.KeyNamed("Alt-X");
    if (c.replaced) {
      s.host.Idle(5);
      s.host.Call(
          [&] { EXPECT_NE(s.program->Information().Background, nullptr) << "the quit asks"; });
      s.host.ClickAt(kNoButton);
    }
    EXPECT_EQ(s.Run(), 0);
  }
}

TEST(PixtorBlocks, F3AsksNothingForANewName) {
  BlocksSession s;
  s.OpenBlocks();
  s.SelectBlock({0, 0}, {15, 15});
  s.host.Call([&] { s.program->Doc().FileName() = "block.blk"; });
  s.host.KeyNamed("F3");
  s.host.Idle(5);
  s.host.Call([&] {
    EXPECT_EQ(s.program->Files().Question().Record().Background, nullptr);
    EXPECT_EQ(test::ReadBytes(s.dir.File("block.blk")).size(), 768u + 4 + 16 * 16);
  });
  s.host.KeyNamed("Esc");
  s.host.KeyNamed("Alt-X");
  EXPECT_EQ(s.Run(), 0);
}

// --- The three windows as drawn ---

TEST(PixtorBlocks, TheWindowsAsTheyAreDrawn) {
  BlocksSession s;
  s.OpenBlocks();
  s.host.MoveMouse(160, 80);  // the pointer away from the windows
  s.host.Idle(20);
  s.host.Snapshot("blocks");
  s.Press(kRotate);
  s.PressTimes(kStepMinus, 5);
  s.Press(kAnglePlus);
  s.host.MoveMouse(160, 80);
  s.host.Idle(20);
  s.host.Snapshot("rotate");
  s.host.KeyNamed("Esc");
  s.Press(kReplace);
  s.host.MoveMouse(160, 80);
  s.host.Idle(20);
  s.host.Snapshot("replace");
  s.host.KeyNamed("Esc");
  s.host.KeyNamed("Esc");
  s.host.KeyNamed("Alt-X");
  s.host.ClickAt(kNoButton);
  EXPECT_EQ(s.Run(), 0);
  ASSERT_EQ(s.host.Snapshots().size(), 3u);
  EXPECT_TRUE(
      test::ShowsGolden(s.host.Snapshots()[0], test::ScreenArea{0, 170, 315, 30}, "blocks_window"));
  EXPECT_TRUE(
      test::ShowsGolden(s.host.Snapshots()[1], test::ScreenArea{0, 160, 315, 28}, "rotate_window"));
  EXPECT_TRUE(test::ShowsGolden(s.host.Snapshots()[2], test::ScreenArea{0, 160, 315, 36},
                                "replace_window"));
}

}  // namespace
}  // namespace px
