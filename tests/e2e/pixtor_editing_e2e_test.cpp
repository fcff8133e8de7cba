// Whole-program runs of Pixtor's painting windows on the headless host: the user opens the
// Editor from the menu bar, draws with a tool, closes the Editor and saves through the File
// window; the saved file is then compared with an independent model of what the tool draws.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "editing/editing_modules.h"
#include "files/picture_files.h"
#include "host/headless_host.h"
#include "paint_models.h"
#include "screen/default_palette.h"
#include "screen/primitives.h"
#include "screen/shapes.h"
#include "screen/vga.h"
#include "shell/pixtor.h"
#include "support/file_fixtures.h"
#include "support/temp_dir.h"

namespace px {
namespace {

using test::ModelPixels;

constexpr uint8_t kPaper = 0;  // TextColour: the colour of a new picture
constexpr uint8_t kFore = 10;
constexpr uint8_t kBack = 9;

// The Editor's buttons, at the Editor's start position (0, 120).
constexpr ScreenPoint kEditButton{43, 18};
constexpr ScreenPoint kFileButton{15, 18};
constexpr ScreenPoint kSaveButton{113, 99};
// The Information window at (50, 30).
constexpr ScreenPoint kNoButton{204, 100};
constexpr ScreenPoint kDraw{15, 138};
constexpr ScreenPoint kLine{43, 138};
constexpr ScreenPoint kEline{74, 138};
constexpr ScreenPoint kBox{102, 138};
constexpr ScreenPoint kBar{124, 138};
constexpr ScreenPoint kCircle{155, 138};
constexpr ScreenPoint kArc{186, 138};
constexpr ScreenPoint kPaint{214, 138};
constexpr ScreenPoint kFigure{251, 138};
constexpr ScreenPoint kLastic{291, 138};
constexpr ScreenPoint kMagnify{24, 150};
constexpr ScreenPoint kHBrush{67, 150};
constexpr ScreenPoint kVBrush{107, 150};
constexpr ScreenPoint kUndo{298, 150};
constexpr ScreenPoint kBackColourBox{300, 167};
constexpr ScreenPoint kForeColourBox{275, 167};
// The centre of the Editor strip's cell of colour k.
constexpr ScreenPoint StripCell(int k) {
  return {4 + 4 * (k % 64) + 2, 159 + 4 * (k / 64) + 2};
}

// One run of Pixtor from its start to its end, with its settings file in a fresh directory
// whose path the File window saves into.
class PixtorSession {
 public:
  PixtorSession() {
    std::ofstream ini(dir.File("kelvo.ini"), std::ios::binary);
    ini << "[Options]\r\nBLKPath=" << dir.Path().string() << "/\r\n";
  }

  // The About window greets the user; Esc takes it away and the menu bar is shown.
  void Start() { host.KeyNamed("Esc"); }
  void OpenEditor() { host.ClickAt(kEditButton); }
  void Press(ScreenPoint button) { host.ClickAt(button); }
  void EndTool() { host.Click(MouseButton::kRight); }
  // Esc closes the Editor, which stores the screen; "File", "Save", Esc, then Alt-X ends the
  // program (nothing is unsaved after the save).
  void CloseEditorSaveAndQuit() {
    host.KeyNamed("Esc");
    host.ClickAt(kFileButton);
    host.ClickAt(kSaveButton);
    host.KeyNamed("Esc");
    host.KeyNamed("Alt-X");
  }

  int Run(const std::vector<std::string>& args = {"pixtor"}) {
    PixtorOptions options;
    options.settings_file = dir.File("kelvo.ini");
    options.data_directories = {PX_ASSETS_DIR};
    options.editing = EditingModules();
    Pixtor pixtor(host, options);
    running = &pixtor;
    const int code = pixtor.Run(args);
    running = nullptr;
    // Every step was taken (a click that ends the program is not seen released).
    EXPECT_EQ(host.StepsLeft(), 0);
    return code;
  }

  Picture Saved(const std::string& name = "newpage.blk") {
    PictureFiles files;
    Palette palette{};
    Picture picture = MakePicture();
    files.LoadBlk(dir.File(name), palette, picture);
    EXPECT_EQ(files.TakePictureFileError(), PictureFileCode::kOk) << name;
    return picture;
  }

  test::TempDir dir;
  HeadlessHost host;
  // The program while Run runs it, for Call steps that reach into it.
  Pixtor* running = nullptr;
};

// The picture as the model says: paper, and each group of pixels in its colour.
struct ModelPicture {
  std::vector<std::pair<ModelPixels, uint8_t>> layers;
};

::testing::AssertionResult PictureIs(const Picture& picture, const ModelPicture& model) {
  if (picture.width != 320 || picture.height != 200) {
    return ::testing::AssertionFailure()
           << "picture is " << picture.width << " x " << picture.height;
  }
  std::vector<uint8_t> expected(64000, kPaper);
  for (const auto& [pixels, colour] : model.layers) {
    for (const auto& [x, y] : pixels) expected[static_cast<std::size_t>(y * 320 + x)] = colour;
  }
  int differences = 0;
  std::string first;
  for (int i = 0; i < 64000; ++i) {
    if (expected[static_cast<std::size_t>(i)] == picture.pixels[static_cast<std::size_t>(i)]) {
      continue;
    }
    if (differences++ < 10) {
      first += " (" + std::to_string(i % 320) + "," + std::to_string(i / 320) + ") expected " +
               std::to_string(expected[static_cast<std::size_t>(i)]) + " got " +
               std::to_string(picture.pixels[static_cast<std::size_t>(i)]) + ";";
    }
  }
  if (differences == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differences << " pixels differ:" << first;
}

// The pixels that the screen layer's own drawing sets on a blank screen.
template <typename Draw>
ModelPixels FromScreenLayer(Draw draw) {
  Vga vga;
  vga.Memory().fill(0);
  draw(vga);
  ModelPixels out;
  for (int i = 0; i < 64000; ++i) {
    if (vga.Memory()[static_cast<std::size_t>(i)] != 0) out.insert({i % 320, i / 320});
  }
  return out;
}

// --- The two windows' controls ---

struct ControlRow {
  uint16_t slot;
  ControlKind kind;
  uint16_t x, y, w, h;
  const char* text;
  uint16_t help_topic;
  uint16_t key;  // a hot key's code
};

// Compares the window's slots 1..Count with the rows, one failure per differing slot.
void ExpectControls(const Window& window, const std::vector<ControlRow>& rows) {
  ASSERT_EQ(window.Count, rows.size());
  for (const ControlRow& row : rows) {
    const Control& c = window.Controls[row.slot];
    EXPECT_EQ(c.Kind, row.kind) << "slot " << row.slot;
    if (row.kind == ControlKind::HotKey) {
      EXPECT_EQ(c.Max, row.key) << "slot " << row.slot;
      continue;
    }
    EXPECT_EQ((std::vector<int>{c.X, c.Y, c.W, c.H}),
              (std::vector<int>{row.x, row.y, row.w, row.h}))
        << "slot " << row.slot;
    EXPECT_EQ(c.Text, row.text) << "slot " << row.slot;
    EXPECT_EQ(c.HelpTopic, row.help_topic) << "slot " << row.slot;
  }
}

TEST(PixtorEditing, TheEditorAndMagnifyWindowsHoldTheirControlsWhereTheyBelong) {
  using enum ControlKind;
  PixtorSession s;
  s.Start();
  s.host.Call([&] {
    const Window& editor = s.running->EditingWindowRecord(EditingWindow::kEditor);
    EXPECT_EQ(editor.Title, " Editor");
    EXPECT_EQ((std::vector<int>{*editor.PosX, *editor.PosY, editor.Width, editor.Height}),
              (std::vector<int>{0, 120, 315, 60}));
    ExpectControls(editor, {
                               {1, Area, 3, 38, 256, 18, "", 0, 0},
                               {2, Area, 264, 38, 22, 18, "", 0, 0},
                               {3, Area, 289, 38, 22, 18, "", 0, 0},
                               {4, HotKey, 0, 0, 0, 0, "", 0, KeyF11},
                               {5, HotKey, 0, 0, 0, 0, "", 0, KeyF12},
                               {6, HotKey, 0, 0, 0, 0, "", 0, KeyF2},
                               {7, Button, 285, 25, 27, 10, "Undo", 699, 0},
                               {8, Button, 2, 13, 27, 10, "Draw", 518, 0},
                               {9, Button, 30, 13, 27, 10, "Line", 529, 0},
                               {10, Button, 58, 13, 33, 10, "Eline", 540, 0},
                               {11, Button, 92, 13, 21, 10, "Box", 552, 0},
                               {12, Button, 114, 13, 21, 10, "Bar", 564, 0},
                               {13, Button, 136, 13, 39, 10, "Circle", 577, 0},
                               {14, Button, 176, 13, 21, 10, "Arc", 589, 0},
                               {15, Button, 198, 13, 33, 10, "Paint", 600, 0},
                               {16, Button, 232, 13, 39, 10, "Figure", 613, 0},
                               {17, Button, 2, 25, 45, 10, "Magnify", 637, 0},
                               {18, Button, 272, 13, 39, 10, "Lastic", 625, 0},
                               {19, Button, 48, 25, 39, 10, "HBrush", 675, 0},
                               {20, Button, 88, 25, 39, 10, "VBrush", 687, 0},
                           });
    const Window& magnify = s.running->EditingWindowRecord(EditingWindow::kMagnify);
    EXPECT_EQ(magnify.Title, " Magnify");
    EXPECT_EQ((std::vector<int>{*magnify.PosX, *magnify.PosY, magnify.Width, magnify.Height}),
              (std::vector<int>{0, 0, 314, 191}));
    ExpectControls(magnify, {
                                {1, Area, 3, 14, 52, 32, "", 0, 0},
                                {2, Area, 58, 14, 252, 150, "", 0, 0},
                                {3, Area, 3, 169, 256, 18, "", 0, 0},
                                {4, Area, 264, 169, 46, 18, "", 0, 0},
                                {5, Button, 3, 49, 53, 10, "Undo", 699, 0},
                            });
  });
  s.host.KeyNamed("Alt-X");
  EXPECT_EQ(s.Run(), 0);
}

// --- Every tool, drawn with a scripted drag or click ---

struct ToolRun {
  const char* name;
  ScreenPoint button;
  std::function<void(HeadlessHost&)> script;
  std::function<ModelPicture()> model;
};

ModelPixels Union(std::initializer_list<ModelPixels> parts) {
  ModelPixels out;
  for (const ModelPixels& part : parts) test::AddPixels(out, part);
  return out;
}

const std::vector<ToolRun>& ToolRuns() {
  static const std::vector<ToolRun> runs{
      {"Draw", kDraw,
       [](HeadlessHost& h) {
         h.Drag({10, 10}, {14, 10}, 4);
       },
       [] {
         return ModelPicture{{{test::ModelRect(10, 10, 14, 10), kFore}}};
       }},
      {"Line", kLine,
       [](HeadlessHost& h) {
         h.Drag({20, 30}, {90, 70}, 4);
       },
       [] {
         return ModelPicture{{{test::ModelLine(20, 30, 90, 70), kFore}}};
       }},
      {"Line upwards and left", kLine,
       [](HeadlessHost& h) {
         h.Drag({200, 90}, {150, 5}, 3);
       },
       [] {
         return ModelPicture{{{test::ModelLine(200, 90, 150, 5), kFore}}};
       }},
      {"Eline", kEline,
       [](HeadlessHost& h) {
         h.Drag({100, 100}, {140, 60}, 2);
       },
       [] {
         return ModelPicture{
             {{Union({test::ModelLine(100, 100, 120, 80), test::ModelLine(100, 100, 140, 60)}),
               kFore}}};
       }},
      {"Box", kBox,
       [](HeadlessHost& h) {
         h.Drag({80, 60}, {30, 30}, 3);
       },
       [] {
         return ModelPicture{{{test::ModelOutline(30, 30, 80, 60), kFore}}};
       }},
      {"Bar", kBar,
       [](HeadlessHost& h) {
         h.Drag({10, 10}, {20, 15}, 2);
       },
       [] {
         return ModelPicture{{{test::ModelOutline(10, 10, 20, 15), kFore},
                              {test::ModelRect(11, 11, 19, 14), kBack}}};
       }},
      {"Circle", kCircle,
       [](HeadlessHost& h) {
         h.Drag({160, 100}, {190, 110}, 3);
       },
       [] {
         return ModelPicture{
             {{FromScreenLayer([](Vga& v) { Circle(v, 160, 100, 30, 1); }), kFore}}};
       }},
      {"Circle too small", kCircle,
       [](HeadlessHost& h) {
         h.Drag({50, 50}, {51, 51}, 1);
       },
       [] { return ModelPicture{}; }},
      {"Arc", kArc,
       [](HeadlessHost& h) {
         h.Drag({160, 60}, {200, 80}, 3);
       },
       [] {
         return ModelPicture{
             {{FromScreenLayer([](Vga& v) { Ellipse(v, 160, 60, 40, 20, 1); }), kFore}}};
       }},
      {"Arc one pixel down", kArc,
       [](HeadlessHost& h) {
         h.Drag({60, 60}, {70, 61}, 1);
       },
       [] { return ModelPicture{}; }},
      {"Figure from one-poll clicks", kFigure,
       [](HeadlessHost& h) {
         h.ClickAt(20, 20);
         h.ClickAt(80, 30);
         h.ClickAt(60, 90);
         h.MoveMouse(150, 20);
       },
       [] {
         return ModelPicture{
             {{Union({test::ModelLine(20, 20, 80, 30), test::ModelLine(80, 30, 60, 90)}), kFore}}};
       }},
      {"Lastic", kLastic,
       [](HeadlessHost& h) {
         h.ClickAt(100, 50);
         h.ClickAt(315, 195);
       },
       [] {
         return ModelPicture{
             {{Union({test::ModelRect(100, 50, 109, 59), test::ModelRect(315, 195, 319, 199)}),
               kFore}}};
       }},
      {"HBrush", kHBrush,
       [](HeadlessHost& h) {
         h.ClickAt(40, 20);
         h.ClickAt(317, 10);
       },
       [] {
         return ModelPicture{
             {{Union({test::ModelRect(40, 20, 45, 20), test::ModelRect(317, 10, 319, 10)}),
               kFore}}};
       }},
      {"VBrush", kVBrush,
       [](HeadlessHost& h) {
         h.ClickAt(40, 20);
         h.ClickAt(5, 197);
       },
       [] {
         return ModelPicture{
             {{Union({test::ModelRect(40, 20, 40, 25), test::ModelRect(5, 197, 5, 199)}), kFore}}};
       }},
  };
  return runs;
}

class EveryToolSaved : public ::testing::TestWithParam<std::size_t> {};

TEST_P(EveryToolSaved, MatchesTheModelOfItsShape) {
  const ToolRun& run = ToolRuns()[GetParam()];
  PixtorSession s;
  s.Start();
  s.OpenEditor();
  s.Press(run.button);
  run.script(s.host);
  s.EndTool();
  s.CloseEditorSaveAndQuit();
  EXPECT_EQ(s.Run(), 0) << run.name;
  EXPECT_TRUE(PictureIs(s.Saved(), run.model())) << run.name;
}

INSTANTIATE_TEST_SUITE_P(Tools, EveryToolSaved, ::testing::Range<std::size_t>(0, 14),
                         [](const auto& test) {
                           std::string name = ToolRuns()[test.param].name;
                           for (char& c : name) {
                             if (c == ' ' || c == '-') c = '_';
                           }
                           return name;
                         });

// --- Undo, F2, the colour selector ---

TEST(PixtorEditing, UndoAfterTwoLinesRemovesOnlyTheSecond) {
  PixtorSession s;
  s.Start();
  s.OpenEditor();
  s.Press(kLine);
  s.host.Drag({10, 10}, {100, 20}, 2);
  s.host.Drag({10, 40}, {100, 90}, 2);
  s.EndTool();
  s.Press(kUndo);
  s.CloseEditorSaveAndQuit();
  EXPECT_EQ(s.Run(), 0);
  EXPECT_TRUE(PictureIs(s.Saved(), {{{test::ModelLine(10, 10, 100, 20), kFore}}}));
}

TEST(PixtorEditing, F2RightAfterAStrokeSavesWhatTheScreenShowsAndUndoStillWorks) {
  PixtorSession s;
  s.Start();
  s.OpenEditor();
  s.Press(kLine);
  s.host.Drag({10, 10}, {100, 20}, 1);
  s.EndTool();
  s.Press(kBox);
  s.host.Drag({30, 30}, {60, 60}, 1);
  s.EndTool();
  // The main picture is the snapshot the box tool took when it started; F2 writes the screen.
  s.host.KeyNamed("F2");
  s.host.Call([&] {
    const ModelPicture line{{{test::ModelLine(10, 10, 100, 20), kFore}}};
    EXPECT_TRUE(PictureIs(s.running->Doc().MainPicture(), line)) << "the undo copy is left alone";
    const Picture saved = s.Saved();
    EXPECT_TRUE(PictureIs(saved, {{{test::ModelLine(10, 10, 100, 20), kFore},
                                   {test::ModelOutline(30, 30, 60, 60), kFore}}}));
    // Byte for byte what the screen shows, wherever the Editor window does not cover it.
    const Window& editor = s.running->EditingWindowRecord(EditingWindow::kEditor);
    const uint8_t* screen = s.host.ScreenMemory();
    int differences = 0;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 320; ++x) {
        const bool covered = x >= *editor.PosX && x < *editor.PosX + editor.Width &&
                             y >= *editor.PosY && y < *editor.PosY + editor.Height;
        if (!covered && saved.pixels[static_cast<std::size_t>(y * 320 + x)] != screen[y * 320 + x])
          ++differences;
      }
    }
    EXPECT_EQ(differences, 0);
    EXPECT_EQ(s.running->Doc().SavedFlag(), kSaved);
  });
  // Undo still takes the box away; the picture then differs from the file again.
  s.Press(kUndo);
  s.host.KeyNamed("Esc");
  s.host.Idle(5);
  s.host.Call([&] {
    EXPECT_TRUE(
        PictureIs(s.running->Doc().MainPicture(), {{{test::ModelLine(10, 10, 100, 20), kFore}}}));
    EXPECT_EQ(s.running->Doc().SavedFlag(), kUnsaved);
  });
  s.host.KeyNamed("Alt-X");
  s.host.ClickAt(kNoButton);
  EXPECT_EQ(s.Run(), 0);
  EXPECT_TRUE(PictureIs(s.Saved(), {{{test::ModelLine(10, 10, 100, 20), kFore},
                                     {test::ModelOutline(30, 30, 60, 60), kFore}}}));
}

TEST(PixtorEditing, F11ShowsTheInterfacePaletteAndF12ThePicturesWithoutChangingAPixel) {
  PixtorSession s;
  const std::string picture = s.dir.File("pattern.blk");
  {
    const test::Bytes bytes =
        test::BlkBytes(320, 200, test::TestPalette(3), test::TestPixels(320, 200));
    std::ofstream(picture, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  // Started with a picture, Pixtor shows no About window.
  s.OpenEditor();
  s.host.Idle(20);
  s.host.KeyNamed("F11");
  s.host.Idle(20);
  s.host.Snapshot("F11");
  s.host.KeyNamed("F12");
  s.host.Idle(20);
  s.host.Snapshot("F12");
  s.host.KeyNamed("Esc");
  s.host.KeyNamed("Alt-X");
  EXPECT_EQ(s.Run({"pixtor", picture}), 0);
  ASSERT_EQ(s.host.Snapshots().size(), 2u);
  const ScreenSnapshot& f11 = s.host.Snapshots()[0];
  const ScreenSnapshot& f12 = s.host.Snapshots()[1];
  EXPECT_TRUE(f11.screen == f12.screen);
  const Palette own = test::PatternPalette(3);
  EXPECT_TRUE(std::equal(own.begin(), own.end(), f12.dac.begin()));
  // The interface palette is the screen's start palette with the entries of TitleColour,
  // FaceColour and ShadowColour (1, 7 and 8 at the start) set.
  const Palette& start = DefaultPalette();
  for (std::size_t entry = 0; entry < 256; ++entry) {
    const std::array<uint8_t, 3> shown{f11.dac[3 * entry], f11.dac[3 * entry + 1],
                                       f11.dac[3 * entry + 2]};
    const std::array<uint8_t, 3> expected =
        entry == 1   ? std::array<uint8_t, 3>{0, 0, 32}
        : entry == 7 ? std::array<uint8_t, 3>{48, 48, 48}
        : entry == 8
            ? std::array<uint8_t, 3>{32, 32, 32}
            : std::array<uint8_t, 3>{start[3 * entry], start[3 * entry + 1], start[3 * entry + 2]};
    EXPECT_EQ(shown, expected) << "entry " << entry;
  }
}

TEST(PixtorEditing, ASmallerPictureIsShownOnAScreenClearedToTextColour) {
  PixtorSession s;
  const std::string picture = s.dir.File("small.blk");
  {
    const test::Bytes bytes =
        test::BlkBytes(100, 50, test::TestPalette(3), test::TestPixels(100, 50));
    std::ofstream(picture, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  uint8_t text_colour = 0;
  s.host.Call([&] { text_colour = s.running->Tk().TextColour; });
  s.OpenEditor();
  s.host.Idle(20);
  s.host.Snapshot("editor");
  s.host.KeyNamed("Esc");
  // The Editor stored the whole screen, but it shows only the picture on the cleared screen:
  // nothing was done to it, and Alt-X ends at once.
  s.host.KeyNamed("Alt-X");
  EXPECT_EQ(s.Run({"pixtor", picture}), 0);
  ASSERT_EQ(s.host.Snapshots().size(), 1u);
  const auto& screen = s.host.Snapshots()[0].screen;
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 320; ++x) {
      const uint8_t expected = x < 100 && y < 50 ? test::PatternPixel(static_cast<std::size_t>(x),
                                                                      static_cast<std::size_t>(y))
                                                 : text_colour;
      ASSERT_EQ(screen[static_cast<std::size_t>(y * 320 + x)], expected) << x << "," << y;
    }
  }
}

TEST(PixtorEditing, StripPickTheColourSwapAndPaintInsideABox) {
  PixtorSession s;
  s.Start();
  s.OpenEditor();
  s.Press(StripCell(77));  // ForeColour 77, BackColour 10
  s.Press(kBox);
  s.host.Drag({40, 40}, {100, 90}, 1);
  s.EndTool();
  s.Press(kBackColourBox);  // ForeColour 10, BackColour 77
  s.Press(kPaint);
  s.host.ClickAt(40, 60);  // on the outline: nothing
  s.host.ClickAt(70, 60);
  s.EndTool();
  s.CloseEditorSaveAndQuit();
  EXPECT_EQ(s.Run(), 0);
  EXPECT_TRUE(PictureIs(s.Saved(), {{{test::ModelOutline(40, 40, 100, 90), 77},
                                     {test::ModelRect(41, 41, 99, 89), kFore}}}));
}

// A click on a tool's button, of any usual length or held long, is not the tool's first press:
// the saved picture is unchanged.
TEST(PixtorEditing, AClickOnAToolButtonLeavesThePictureUnchanged) {
  for (const ScreenPoint button : {kDraw, kLine, kEline, kBox, kBar, kCircle, kArc, kPaint, kFigure,
                                   kLastic, kHBrush, kVBrush}) {
    for (const int ticks : {1, 2, 3, 5, 12, 30}) {
      PixtorSession s;
      s.Start();
      s.OpenEditor();
      s.host.MoveMouse(button);
      s.host.HoldButton(MouseButton::kLeft, ticks);
      s.EndTool();
      s.CloseEditorSaveAndQuit();
      EXPECT_EQ(s.Run(), 0);
      EXPECT_TRUE(PictureIs(s.Saved(), {})) << button.x << ", " << button.y << ": " << ticks;
    }
  }
}

// The ForeColour box's pick waits for a click after its own: its own press, however long, takes
// nothing (taking the box's own colour would make BackColour the ForeColour), and a right click
// then cancels it.
TEST(PixtorEditing, TheForeColourBoxPickIgnoresThePressThatStartedIt) {
  for (const int ticks : {1, 2, 3, 5, 12, 30}) {
    PixtorSession s;
    s.Start();
    s.OpenEditor();
    s.host.MoveMouse(kForeColourBox);
    s.host.HoldButton(MouseButton::kLeft, ticks);
    s.host.Click(MouseButton::kRight);
    s.Press(kBar);
    s.host.Drag({10, 10}, {20, 15}, 1);
    s.EndTool();
    s.CloseEditorSaveAndQuit();
    EXPECT_EQ(s.Run(), 0);
    EXPECT_TRUE(PictureIs(s.Saved(), {{{test::ModelRect(10, 10, 20, 15), kFore},
                                       {test::ModelRect(11, 11, 19, 14), kBack}}}))
        << ticks;
  }
}

TEST(PixtorEditing, HoldingAStripCellPicksItOnce) {
  PixtorSession s;
  s.Start();
  s.OpenEditor();
  s.host.MoveMouse(StripCell(77));
  s.host.HoldButton(MouseButton::kLeft, 30);
  s.Press(kBar);
  s.host.Drag({10, 10}, {20, 15}, 1);
  s.EndTool();
  s.CloseEditorSaveAndQuit();
  EXPECT_EQ(s.Run(), 0);
  // One pick however long the press: the old ForeColour became BackColour, the bar's inside.
  EXPECT_TRUE(PictureIs(s.Saved(), {{{test::ModelRect(10, 10, 20, 15), 77},
                                     {test::ModelRect(11, 11, 19, 14), kFore}}}));
}

TEST(PixtorEditing, TheForeColourBoxTakesThePixelOfTheNextClickOnly) {
  PixtorSession s;
  s.Start();
  s.OpenEditor();
  s.Press(StripCell(200));  // ForeColour 200, BackColour 10
  s.Press(kLastic);
  s.host.ClickAt(50, 50);
  s.EndTool();
  s.Press(kForeColourBox);
  s.host.KeyNamed("F5");  // a key changes nothing
  s.Press(kForeColourBox);
  s.host.ClickAt(55, 55);  // the square: 200 again, and BackColour 200
  s.Press(kBar);
  s.host.Drag({10, 10}, {20, 15}, 1);
  s.EndTool();
  s.CloseEditorSaveAndQuit();
  EXPECT_EQ(s.Run(), 0);
  EXPECT_TRUE(PictureIs(s.Saved(), {{{test::ModelRect(50, 50, 59, 59), 200},
                                     {test::ModelRect(10, 10, 20, 15), 200}}}));
}

// --- Magnify ---

// The Magnify window at (0, 0): the middle of grid cell (c, r), the preview, Undo.
constexpr ScreenPoint MagnifyCell(int c, int r) {
  return {60 + 5 * c + 1, 16 + 5 * r + 1};
}
constexpr ScreenPoint kMagnifyPreview{29, 30};
constexpr ScreenPoint kMagnifyUndo{29, 54};

TEST(PixtorMagnify, KeyboardPaintsCellsAndSpaceAdvancesAfterTheSecondArrow) {
  PixtorSession s;
  s.Start();
  s.OpenEditor();
  s.Press(kMagnify);
  s.host.MoveMouse(MagnifyCell(0, 0));
  s.host.HoldButton(MouseButton::kLeft, 2);
  for (const char* key : {"Right", "Space", "Right", "Space", "Space", "Down", "Enter", "Esc"}) {
    s.host.KeyNamed(key);
  }
  s.host.KeyNamed("Esc");  // closes Magnify: the area goes back onto the screen
  s.CloseEditorSaveAndQuit();
  EXPECT_EQ(s.Run(), 0);
  // Cell 0 by the click, 1 to 3 by Space; the last Space moved on to cell 4, Down to (4, 1),
  // where Enter paints.
  EXPECT_TRUE(PictureIs(s.Saved(), {{{Union({test::ModelRect(0, 0, 3, 0), {{4, 1}}}), kFore}}}));
}

// After a click on a cell of any length the grid keeps the keyboard: Right then Space paints
// the next cell; F2 then reaches the window and saves.
TEST(PixtorMagnify, KeyboardPaintingWorksAfterShortAndLongClicks) {
  for (const int ticks : {1, 2, 3, 5, 12, 30}) {
    PixtorSession s;
    s.Start();
    s.OpenEditor();
    s.Press(kMagnify);
    s.host.MoveMouse(MagnifyCell(5, 5));
    s.host.HoldButton(MouseButton::kLeft, ticks);
    s.host.KeyNamed("Right");
    s.host.KeyNamed("Space");
    s.host.KeyNamed("Esc");  // the grid's loop ends
    s.host.KeyNamed("Esc");  // the window closes
    s.CloseEditorSaveAndQuit();
    EXPECT_EQ(s.Run(), 0);
    EXPECT_TRUE(PictureIs(s.Saved(), {{{{{5, 5}, {6, 5}}, kFore}}})) << ticks << " ticks";
  }
}

// The click on the preview, however long, does not place the area: the next click does (here a
// right click cancels, and the area stays at the origin).
TEST(PixtorMagnify, ThePreviewClickIsNotTheAreaChoice) {
  for (const int ticks : {1, 2, 3, 5, 12, 30}) {
    PixtorSession s;
    s.Start();
    s.OpenEditor();
    s.Press(kMagnify);
    s.host.MoveMouse(kMagnifyPreview);
    s.host.HoldButton(MouseButton::kLeft, ticks);
    s.host.Idle(20);
    s.host.Click(MouseButton::kRight);
    s.host.ClickAt(MagnifyCell(0, 0));
    s.host.KeyNamed("Esc");  // the grid's loop ends
    s.host.KeyNamed("Esc");  // the window closes
    s.CloseEditorSaveAndQuit();
    EXPECT_EQ(s.Run(), 0);
    EXPECT_TRUE(PictureIs(s.Saved(), {{{{{0, 0}}, kFore}}})) << ticks << " ticks";
  }
}

TEST(PixtorMagnify, UndoGoesBackToBeforeTheLastStroke) {
  PixtorSession s;
  s.Start();
  s.OpenEditor();
  s.Press(kMagnify);
  s.host.ClickAt(MagnifyCell(5, 5));
  s.host.ClickAt(MagnifyCell(6, 6));
  s.host.ClickAt(kMagnifyUndo);
  s.host.KeyNamed("Esc");
  s.CloseEditorSaveAndQuit();
  EXPECT_EQ(s.Run(), 0);
  EXPECT_TRUE(PictureIs(s.Saved(), {{{{{5, 5}}, kFore}}}));
}

TEST(PixtorMagnify, AnAreaPastTheEdgesShowsTextColourThereAndWritesBackOnlyTheScreen) {
  PixtorSession s;
  s.Start();
  s.OpenEditor();
  s.Press(kBar);  // a picture that is not TextColour near the corner
  s.host.Drag({250, 150}, {319, 199}, 1);
  s.EndTool();
  s.Press(kMagnify);
  s.host.ClickAt(kMagnifyPreview);
  s.host.ClickAt(300, 185);  // the area's corner: 20 x 15 of its cells lie on the screen
  s.host.Idle(20);
  s.host.Snapshot("chosen");
  s.host.ClickAt(MagnifyCell(19, 14));  // screen (319, 199)
  s.host.ClickAt(MagnifyCell(20, 0));   // off the screen: nothing comes back
  s.host.ClickAt(MagnifyCell(49, 29));
  s.host.ClickAt(MagnifyCell(0, 0));  // screen (300, 185)
  s.host.Idle(20);
  s.host.Snapshot("painted");
  s.host.KeyNamed("Esc");  // the grid's loop ends
  s.host.KeyNamed("Esc");  // the window closes
  s.CloseEditorSaveAndQuit();
  EXPECT_EQ(s.Run(), 0);
  ASSERT_EQ(s.host.Snapshots().size(), 2u);
  const auto cell = [&](std::size_t snapshot, int c, int r) {
    const ScreenPoint p = MagnifyCell(c, r);
    return s.host.Snapshots()[snapshot].screen[static_cast<std::size_t>(p.y * 320 + p.x)];
  };
  EXPECT_EQ(cell(0, 0, 0), kBack);    // inside the bar
  EXPECT_EQ(cell(0, 19, 14), kFore);  // its outline at the screen's corner
  EXPECT_EQ(cell(0, 20, 0), kPaper);  // past the right edge
  EXPECT_EQ(cell(0, 0, 15), kPaper);  // below the bottom edge
  EXPECT_EQ(cell(1, 20, 0), kFore);   // painted in the grid, yet not on the screen
  EXPECT_EQ(cell(1, 0, 0), kFore);
  ModelPicture model{{{test::ModelOutline(250, 150, 319, 199), kFore},
                      {test::ModelRect(251, 151, 318, 198), kBack},
                      {{{300, 185}}, kFore}}};
  EXPECT_TRUE(PictureIs(s.Saved(), model));
}

// A colour for every screen pixel, none of them an interface colour.
uint8_t PatternColour(int x, int y) {
  return static_cast<uint8_t>(16 + (x * 7 + y * 13) % 200);
}

TEST(PixtorMagnify, TheWindowShowsThePreviewAndTheGridOfTheAreaAtTheOrigin) {
  PixtorSession s;
  s.Start();
  s.OpenEditor();
  // The picture under the window's place becomes a pattern; the Editor's own background (from
  // row 120 down) stays as it was saved, and comes back when Magnify takes the Editor away.
  uint8_t shadow = 0;
  uint8_t light = 0;
  s.host.Call([&] {
    shadow = s.running->Tk().ShadowColour;
    light = s.running->Tk().LightColour;
    auto& screen = s.running->Tk().vga.Memory();
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 320; ++x)
        screen[static_cast<std::size_t>(y * 320 + x)] = PatternColour(x, y);
    }
  });
  s.Press(kMagnify);
  s.host.Idle(20);
  s.host.Snapshot("magnify");
  s.host.KeyNamed("Esc");
  s.host.KeyNamed("Esc");
  s.host.KeyNamed("Alt-X");
  s.host.ClickAt(kNoButton);
  EXPECT_EQ(s.Run(), 0);
  ASSERT_EQ(s.host.Snapshots().size(), 1u);
  const auto& screen = s.host.Snapshots()[0].screen;
  const auto at = [&](int x, int y) { return screen[static_cast<std::size_t>(y * 320 + x)]; };
  // The preview: the area at real size inside its sunken frame.
  for (int y = 16; y <= 45; ++y) {
    for (int x = 5; x <= 54; ++x)
      ASSERT_EQ(at(x, y), PatternColour(x - 5, y - 16)) << x << "," << y;
  }
  // The grid: lines every fifth pixel in TextColour, the cells 4 x 4 between them.
  for (int y = 15; y <= 165; ++y) {
    for (int x = 59; x <= 309; ++x) {
      const bool line = (x - 59) % 5 == 0 || (y - 15) % 5 == 0;
      const uint8_t expected = line ? kPaper : PatternColour((x - 60) / 5, (y - 16) / 5);
      ASSERT_EQ(at(x, y), expected) << x << "," << y;
    }
  }
  // The sunken frames round the preview and the grid, and the ForeColour box.
  EXPECT_EQ(at(3, 14), shadow);
  EXPECT_EQ(at(55, 46), light);
  EXPECT_EQ(at(58, 14), shadow);
  EXPECT_EQ(at(310, 166), light);
  EXPECT_EQ(at(264, 169), shadow);
  EXPECT_EQ(at(265, 170), kFore);
  EXPECT_EQ(at(309, 186), kFore);
  EXPECT_EQ(at(310, 187), light);
  // The strip one pixel inside its frame, with the ForeColour cell marked (Magsetbox is 0).
  EXPECT_EQ(at(3, 169), shadow);
  EXPECT_EQ(at(4, 170), 0);
  EXPECT_EQ(at(4 + 4 * 10 + 1, 171), kFore);
  EXPECT_EQ(at(4 + 4 * 10 - 1, 169), light);
  EXPECT_EQ(at(260, 186), 255);
}

TEST(PixtorMagnify, ThePointerIsShownWhileTheAreaIsChosen) {
  PixtorSession s;
  s.Start();
  s.OpenEditor();
  s.Press(kMagnify);
  s.host.ClickAt(kMagnifyPreview);
  s.host.MoveMouse(100, 80);
  s.host.Idle(20);
  s.host.Snapshot("choosing");
  s.host.ClickAt(100, 80);
  s.host.KeyNamed("Esc");
  s.CloseEditorSaveAndQuit();
  EXPECT_EQ(s.Run(), 0);
  ASSERT_EQ(s.host.Snapshots().size(), 1u);
  const ScreenSnapshot& choosing = s.host.Snapshots()[0];
  EXPECT_TRUE(choosing.pointer.visible);
  // The frame follows the pointer's hot spot, and the window is off the screen.
  EXPECT_EQ(choosing.screen[80 * 320 + 100], kFore);
  EXPECT_EQ(choosing.screen[109 * 320 + 149], kFore);
  EXPECT_EQ(choosing.screen[30 * 320 + 29], kPaper);
}

TEST(PixtorMagnify, ControlAInTheGridClosesEveryWindowLikeAltX) {
  PixtorSession s;
  s.Start();
  s.OpenEditor();
  s.Press(kMagnify);
  s.host.MoveMouse(MagnifyCell(2, 2));
  s.host.HoldButton(MouseButton::kLeft, 2);
  s.host.KeyNamed("Ctrl-A");
  // Magnify, the Editor and the menu bar close; the quit procedure asks about the painted cell.
  s.host.ClickAt(kNoButton);
  EXPECT_EQ(s.Run(), 0);
}

}  // namespace
}  // namespace px
