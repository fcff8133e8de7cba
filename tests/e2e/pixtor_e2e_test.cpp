// Pixtor from its start to its exit code: what the user sees first, the start-up failures, the
// quit question and the settings written at the end.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "files/file_services.h"
#include "files/picture_files.h"
#include "host/pc/cp866.h"
#include "pixtor_script.h"
#include "screen/key_codes.h"
#include "screen/primitives.h"
#include "settings/editor_settings.h"
#include "support/golden_image.h"
#include "toolkit/window_loop.h"

namespace px::test {
namespace {

using ::testing::ElementsAre;

// Stands in for an editing window: "Draw" works as a drawing tool does (the flag becomes 0, the
// screen is stored as the undo copy, then a pixel is drawn on the screen), F2 and F3 are the
// shell's, and the command stores the screen when the window closes.
class ScribbleModule : public EditingModule {
 public:
  // The constructor does all the registering: the window gets its button and two hot keys here,
  // and Run only hands the finished window to RunWindow. The lambdas capture this, so the module
  // must live as long as the window can still call them.
  ScribbleModule(const EditingContext& context, Window& window)
      : m_shell(context.commands), m_tk(context.tk), m_doc(context.document), m_window(window) {
    AddButton(
        1, 1, 2, 13, 27, "Draw", [this] { return Draw(); }, window);
    AddHotKey(
        2, KeyF2, [this] { return m_shell.F2Command(m_window); }, window);
    AddHotKey(
        3, KeyF3, [this] { return m_shell.F3Command(); }, window);
    // Matches the three controls numbered 1 to 3 above; a control added to this module needs the
    // next number and a higher count.
    window.Count = 3;
  }
  // Paints the screen, runs the window until it closes, then stores the screen as the document's
  // picture. The pointer is hidden while the screen is painted and again while it is stored, and
  // shown in between for the user's clicks.
  uint16_t Run() override {
    Toolkit& tk = m_tk;
    tk.mouse.MouseHide();
    // The fill comes before the picture, because a picture smaller than the screen covers only
    // part of it: with a 100 x 50 picture the rest of the 320 x 200 screen keeps the text colour.
    // In the other order the fill would wipe out the picture.
    Bar(tk.vga, 0, 0, 319, 199, tk.TextColour);
    m_shell.ShowMainPicture();
    tk.mouse.MouseShow();
    const uint16_t result = RunWindow(tk, m_window);
    tk.mouse.MouseHide();
    // Draw stores the screen before it draws, so the latest stroke exists on the screen alone
    // until this call. Without it, closing the window after one stroke would leave the main
    // picture without that stroke.
    m_shell.StoreScreen();
    tk.mouse.MouseShow();
    return result;
  }

 private:
  // The strokes run along row 10 in colour 40: the first at column 10, the second at 11, and so
  // on. Since the store precedes the pixel, the main picture is one stroke behind the screen:
  // after two strokes it holds column 10 but not column 11. The tests tell screen and undo copy
  // apart by this.
  uint16_t Draw() {
    m_doc.MarkUnsaved();
    m_shell.StoreScreen();
    PutPixel(m_tk.vga, static_cast<int16_t>(10 + m_strokes++), 10, 40);
    // Keeps the window open, so that a test can click "Draw" several times in a row.
    return kResultStay;
  }
  // References to objects owned elsewhere, which must outlive the module.
  EditingCommands& m_shell;
  Toolkit& m_tk;
  Document& m_doc;
  Window& m_window;
  // Offset of the next stroke from column 10; a newly made module starts again at 0.
  int m_strokes = 0;
};

// A screen position, as the host's clicks need: the point (15, 18) inside the window plus the
// window's origin (0, 120).
inline constexpr ScreenPoint kDrawButton{15, 138};  // in the Editor window at (0, 120)

// Only the Editor gets a module. A test assigns the result to editing before it calls Run.
EditingModuleFactories Scribble() {
  return {{EditingWindow::kEditor, [](const EditingContext& context, Window& window) {
             return std::make_unique<ScribbleModule>(context, window);
           }}};
}

// The host calls before Run only queue steps, which are played while Run is working. Checks on the
// living program therefore sit inside host.Call, and checks on snapshots, console and files follow
// Run.
TEST_F(PixtorRun, GreetsWithTheAboutWindowAndWritesTheSettingsAtTheEnd) {
  // Parks the pointer outside the rectangle compared for the About window, which spans x 80 to 239
  // and y 50 to 169. The menu bar snapshot covers the whole screen, so there the pointer needs a
  // fixed place too.
  host.MoveMouse(300, 150);
  host.Idle(20);
  host.Snapshot("about");
  host.KeyNamed("Esc");
  host.Idle(20);
  host.Snapshot("menu bar");
  host.KeyNamed("Alt-X");
  EXPECT_EQ(Run(), kExitOk);

  ASSERT_EQ(host.Snapshots().size(), 2u);
  EXPECT_TRUE(ShowsGolden(host.Snapshots()[0], {80, 50, 160, 120}, "pixtor_about"));
  EXPECT_TRUE(ShowsGolden(host.Snapshots()[1], {0, 0, 320, 200}, "pixtor_menu_bar"));
  EXPECT_TRUE(host.ConsoleLines().empty());
  EXPECT_FALSE(host.InGraphicsMode());
  // Nothing in this run changes a setting, so the file must equal the defaults byte for byte.
  const std::string expected = SettingsFileBytes(EditorSettings{});
  EXPECT_EQ(ReadBytes(Settings()), std::vector<uint8_t>(expected.begin(), expected.end()));
}

TEST_F(PixtorRun, AltXInTheGreetingQuitsAtOnce) {
  host.Idle(20);
  host.KeyNamed("Alt-X");
  EXPECT_EQ(Run(), kExitOk);
  // No step is left over, and there was no Esc: the one Alt-X both left the greeting and ended the
  // program.
  EXPECT_EQ(host.StepsLeft(), 0);
  EXPECT_FALSE(host.InGraphicsMode());
  EXPECT_TRUE(std::filesystem::exists(Settings())) << "the settings are written as at every end";
}

// The default name counts as no picture at all: unlike another name without a file, it brings up
// the greeting and no error message.
TEST_F(PixtorRun, TheDefaultNameAsArgumentGreetsWithTheAboutWindowAndLoadsNothing) {
  host.MoveMouse(300, 150);
  host.Idle(20);
  host.Snapshot("about");
  host.Call([this] {
    EXPECT_EQ(pixtor->Doc().FileName(), "newpage.blk");
    EXPECT_EQ(pixtor->Doc().MainPicture().width, 320);
    EXPECT_EQ(pixtor->Doc().MainPicture().height, 200);
    // The font image starts as an 8 x 8 font with every glyph blank.
    const std::span<uint8_t> font = pixtor->Doc().FontImage();
    EXPECT_EQ(font[0], 8);
    EXPECT_EQ(font[1], 8);
    EXPECT_TRUE(std::all_of(font.begin() + 2, font.end(), [](uint8_t b) { return b == 0; }));
  });
  host.KeyNamed("Esc");
  host.KeyNamed("Alt-X");
  EXPECT_EQ(Run({"newpage.blk"}), kExitOk);
  ASSERT_EQ(host.Snapshots().size(), 1u);
  EXPECT_TRUE(ShowsGolden(host.Snapshots()[0], {80, 50, 160, 120}, "pixtor_about"));
}

TEST_F(PixtorRun, StartsWithTheNamedPictureAndItsPalette) {
  Picture picture = MakePicture();
  picture.width = 320;
  picture.height = 200;
  // The pattern has a period of 251, which does not divide the width of 320: row 1 starts with 320
  // % 251 = 69 where row 0 starts with 0. Rows that are shifted or in the wrong order thus fail
  // the comparison below.
  for (std::size_t i = 0; i < 64000; ++i) picture.pixels[i] = static_cast<uint8_t>(i % 251);
  Palette palette{};
  // The remainder keeps the values within 0 to 63, the range of a VGA colour register, so they can
  // be compared directly with the registers later.
  for (std::size_t i = 0; i < 768; ++i) palette[i] = static_cast<uint8_t>((i * 5) % 64);
  PictureFiles files;
  files.SaveBmp(dir.File("start.bmp"), palette, picture);
  // A failed save would make the rest meaningless, so the test stops here.
  ASSERT_EQ(files.TakePictureFileError(), PictureFileCode::kOk);

  host.Idle(20);
  // Captures by reference, which works because palette and picture are still in scope when Run
  // plays this step.
  host.Call([&] {
    EXPECT_EQ(pixtor->Doc().FileName(), "start.bmp");
    EXPECT_EQ(pixtor->Path(), dir.File("")) << "the picture's own directory";
    EXPECT_EQ(pixtor->Doc().PicturePalette(), palette);
    EXPECT_TRUE(std::equal(palette.begin(), palette.end(), host.DacRegisters()));
    // Below the menu bar the screen shows the picture.
    for (int y = 30; y < 200; ++y) {
      for (int x = 0; x < 320; ++x) {
        // The assertion leaves the lambda at the first wrong pixel; otherwise a bad picture could
        // report up to 170 * 320 = 54400 failures.
        ASSERT_EQ(host.ScreenMemory()[y * 320 + x], picture.pixels[y * 320 + x]) << x << "," << y;
      }
    }
  });
  host.KeyNamed("Alt-X");
  EXPECT_EQ(Run({dir.File("start.bmp")}), kExitOk);
  EXPECT_EQ(host.StepsLeft(), 0);
}

TEST_F(PixtorRun, AMissingPictureIsReportedAndTheProgramGoesOn) {
  host.MoveMouse(300, 190);
  host.Idle(20);
  host.Snapshot("error");
  host.KeyNamed("Enter");
  host.Idle(20);
  // After the message is closed the program has a 320 x 200 picture, but keeps the name and
  // directory of the file it did not find.
  host.Call([this] {
    EXPECT_EQ(pixtor->Doc().MainPicture().width, 320);
    EXPECT_EQ(pixtor->Doc().FileName(), "missing.blk");
    EXPECT_EQ(pixtor->Path(), dir.File(""));
  });
  host.KeyNamed("Alt-X");
  EXPECT_EQ(Run({dir.File("missing.blk")}), kExitOk);
  ASSERT_EQ(host.Snapshots().size(), 1u);
  EXPECT_TRUE(ShowsGolden(host.Snapshots()[0], MessageArea(7, 14), "pixtor_file_not_found"));
}

// Each case starts from a working set-up and spoils one thing in it, so the single console line
// can be traced to that cause.
TEST(PixtorStart, AStartThatFailsSaysWhyEndsWithStatusOneAndWritesNothing) {
  // An empty directory, so the font file cannot be found in it. It is declared before the table
  // because a lambda there refers to it.
  TempDir no_data;
  const struct {
    const char* what;
    std::function<void(HeadlessHost&, PixtorOptions&)> arrange;
    const char* line;
  } cases[] = {
      {"no display",
       [](HeadlessHost& host, PixtorOptions&) {
         host.SimulateNoDisplay("No display: cannot open the picture window");
       },
       "No display: cannot open the picture window"},
      {"no mouse", [](HeadlessHost& host, PixtorOptions&) { host.SetMouseDriverPresent(false); },
       "Mouse driver not found"},
      {"no interface font",
       [&](HeadlessHost&, PixtorOptions& options) {
         options.data_directories = std::vector<std::string>{no_data.Path().string()};
       },
       "File px.fnt not found"},
  };
  for (const auto& c : cases) {
    // A fresh directory for each case holds the settings path and nothing else, so one emptiness
    // check covers the settings and any other file left there.
    TempDir dir;
    HeadlessHost host;
    PixtorOptions options;
    options.settings_file = dir.File("kelvo.ini");
    options.data_directories = std::vector<std::string>{PX_ASSETS_DIR};
    // Must come before the Pixtor is constructed, which takes both the host and the options.
    c.arrange(host, options);
    Pixtor pixtor(host, options);
    EXPECT_EQ(pixtor.Run({"pixtor"}), kExitFailure) << c.what;
    EXPECT_THAT(host.ConsoleLines(), ElementsAre(c.line)) << c.what;
    EXPECT_FALSE(host.InGraphicsMode()) << c.what;
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path())) << c.what << ": nothing is written";
  }
}

// The program itself with no display to open its window on: one line, status 1, nothing written.
TEST(PixtorProcess, WithoutADisplaySaysSoInOneLineAndWritesNothing) {
  TempDir dir;
  // The program runs inside the empty directory, so files written to its working directory are
  // noticed. Removing both display variables and forcing the x11 driver leaves SDL nothing to
  // open. Standard error is discarded, so the message has to arrive on standard output, the stream
  // the pipe reads.
  const std::string command = "cd '" + dir.Path().string() +
                              "' && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 '" +
                              PIXTOR_PATH + "' picture.bmp </dev/null 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  // The output has been read to its end before the pipe is closed. The result is a wait status,
  // not an exit code, and WEXITSTATUS is meaningful only after WIFEXITED has confirmed a normal
  // exit.
  const int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kExitFailure);
  // Only the beginning is compared, so more text may follow on the same line; the newline count
  // below keeps it to one line.
  EXPECT_TRUE(out.starts_with("No display: cannot open the picture window")) << out;
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST_F(PixtorRun, ASettingsFileThatCannotBeWrittenEndsWithStatusOne) {
  // A directory in place of the file makes writing fail even for root, which removing permission
  // bits would not.
  std::filesystem::create_directory(Settings());
  host.KeyNamed("Esc");
  host.KeyNamed("Alt-X");
  EXPECT_EQ(Run(), kExitFailure);
  ASSERT_EQ(host.ConsoleLines().size(), 1u);
  EXPECT_EQ(host.ConsoleLines()[0], SettingsWriteFailureLine(Settings(), kErrorAccessDenied));
  // The failed write has not replaced the directory with a file.
  EXPECT_TRUE(std::filesystem::is_directory(Settings()));
}

TEST_F(PixtorRun, ASettingsFileThatIsANamedPipeIsRefusedWithoutWaiting) {
  // Neither read at the start nor written at the end: a pipe would hold the program until some
  // other program opened its other end.
  ASSERT_EQ(mkfifo(Settings().c_str(), 0600), 0);
  host.KeyNamed("Esc");
  host.KeyNamed("Alt-X");
  EXPECT_EQ(Run(), kExitFailure);
  EXPECT_THAT(host.ConsoleLines(),
              ElementsAre(SettingsWriteFailureLine(Settings(), kErrorAccessDenied)));
  struct stat st {};
  // lstat examines the entry itself without opening it, so the check cannot block on the pipe.
  ASSERT_EQ(lstat(Settings().c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// Unsaved work: "Edit", one stroke, the window closed, then Alt-X in the menu bar.
void DrawAndQuit(HeadlessHost& host) {
  // These calls only queue steps. When they have been played the quit question is open, and the
  // caller queues the answer.
  host.KeyNamed("Esc");  // the About window
  host.ClickAt(kEditButton);
  host.ClickAt(kDrawButton);
  // Closing the Editor stores the screen, which brings the stroke into the main picture.
  host.KeyNamed("Esc");
  host.KeyNamed("Alt-X");
}

TEST_F(PixtorRun, TheQuitQuestionKeepsTheWorkOnEsc) {
  editing = Scribble();
  DrawAndQuit(host);
  // The compared rectangle spans x 50 to 269 and y 30 to 109, so the pointer is moved clear of it.
  host.MoveMouse(300, 190);
  host.Idle(20);
  host.Snapshot("question");
  host.KeyNamed("Esc");
  host.Idle(20);
  host.Call([this] {
    EXPECT_EQ(pixtor->Doc().SavedFlag(), kUnsaved);
    EXPECT_EQ(pixtor->Doc().MainPicture().pixels[10 * 320 + 10], 40) << "the stroke is still there";
    // The settings are written at the end, so their absence shows that Esc returned to the
    // program.
    EXPECT_FALSE(std::filesystem::exists(Settings())) << "the program has not ended";
  });
  // The work is still unsaved, so the question comes a second time, and "No" is needed to finish.
  host.KeyNamed("Alt-X");
  host.ClickAt(kNoButton);
  EXPECT_EQ(Run(), kExitOk);
  ASSERT_EQ(host.Snapshots().size(), 1u);
  EXPECT_TRUE(ShowsGolden(host.Snapshots()[0], {50, 30, 220, 80}, "pixtor_information"));
  EXPECT_TRUE(std::filesystem::exists(Settings()));
}

// "No" gives up the work but is otherwise an ordinary end, with status 0 and the settings written.
TEST_F(PixtorRun, NoInTheQuitQuestionEndsWithoutSaving) {
  editing = Scribble();
  DrawAndQuit(host);
  host.ClickAt(kNoButton);
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_FALSE(std::filesystem::exists(Path() + "newpage.blk"));
  EXPECT_TRUE(std::filesystem::exists(Settings()));
}

// Three rounds of "Yes": the first leaves the File window with Esc, the second with "Quit", and
// both return to the question. The third saves before "Quit", and only then does the program end.
TEST_F(PixtorRun, YesOpensTheFileWindowAndAsksAgainUntilTheWorkIsSaved) {
  editing = Scribble();
  DrawAndQuit(host);
  host.ClickAt(kYesButton);
  host.KeyNamed("Esc");  // out of the File window: the question again
  host.ClickAt(kYesButton);
  host.ClickAt(kQuitButton);  // Quit with nothing saved: the question again
  host.Idle(20);
  host.Call([this] { EXPECT_FALSE(std::filesystem::exists(Settings())); });
  host.ClickAt(kYesButton);
  // Set while the File window is open, so that the save goes to the test's directory.
  host.Call([this] { pixtor->Path() = Path(); });
  TypeInField(host, kNameField, "work.blk");
  host.ClickAt(kSaveButton);
  host.ClickAt(kQuitButton);
  EXPECT_EQ(Run(), kExitOk);
  const std::vector<uint8_t> saved = ReadBytes(Path() + "work.blk");
  // A BLK file is 768 bytes of palette, 4 bytes for width and height, then one byte per pixel:
  // 64772 bytes for a full screen. The stroke at column 10 of row 10 is at 768 + 4 + 3210 = 3982.
  ASSERT_EQ(saved.size(), 768u + 4 + 64000);
  EXPECT_EQ(saved[768 + 4 + 10 * 320 + 10], 40);
  EXPECT_TRUE(std::filesystem::exists(Settings()));
}

// The File window opens under the pointer with "Save" where "Yes" was: the click on "Yes",
// however long, does not save.
class YesHeld : public PixtorRun, public ::testing::WithParamInterface<int> {};

TEST_P(YesHeld, DoesNotSaveInTheFileWindowItOpens) {
  editing = Scribble();
  DrawAndQuit(host);
  host.Idle(20);
  // Directs a mistaken save into the test's directory, where the loop at the end would find it.
  host.Call([this] { pixtor->Path() = Path(); });
  host.MoveMouse(kYesButton);
  host.HoldButton(MouseButton::kLeft, GetParam());
  host.Idle(20);
  host.Call([this] { EXPECT_EQ(pixtor->Doc().SavedFlag(), kUnsaved); });
  host.KeyNamed("Esc");  // out of the File window: the question again
  host.ClickAt(kNoButton);
  EXPECT_EQ(Run(), kExitOk);
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    EXPECT_EQ(entry.path().filename(), "kelvo.ini") << "written: " << entry.path();
  }
}

// Hold times in ticks, from a brief click to a long press; each value runs as a test of its own.
INSTANTIATE_TEST_SUITE_P(PressTicks, YesHeld, ::testing::Values(1, 2, 3, 5, 12, 30));

TEST_F(PixtorRun, F2SavesTheScreenAndOnlyWhatChangesAfterItIsUnsaved) {
  editing = Scribble();
  host.KeyNamed("Esc");  // the About window
  host.Idle(20);
  // F2 saves under the document's path and name without asking, so the path has to be set before
  // the key.
  host.Call([this] { pixtor->Path() = Path(); });
  host.ClickAt(kEditButton);
  host.ClickAt(kDrawButton);  // a first stroke
  host.ClickAt(kDrawButton);  // a second stroke; the main picture holds the first
  // F2 writes the screen and not the main picture: the file gets columns 10 and 11, while the main
  // picture still holds column 10 alone.
  host.KeyNamed("F2");
  host.Idle(20);
  host.Call([this] {
    EXPECT_EQ(pixtor->Doc().SavedFlag(), kSaved);
    EXPECT_NE(pixtor->Doc().MainPicture().pixels[10 * 320 + 11], 40) << "the undo copy is kept";
  });
  // The Editor stores the screen F2 wrote: nothing is unsaved.
  host.KeyNamed("Esc");
  host.Idle(20);
  host.Call([this] { EXPECT_EQ(pixtor->Doc().SavedFlag(), kSaved); });
  host.ClickAt(kEditButton);
  host.ClickAt(kDrawButton);  // a third stroke, after the save
  host.KeyNamed("Esc");
  host.Idle(20);
  host.Call([this] { EXPECT_EQ(pixtor->Doc().SavedFlag(), kUnsaved); });
  host.KeyNamed("Alt-X");
  host.Idle(20);
  host.Snapshot("question");
  host.ClickAt(kNoButton);
  EXPECT_EQ(Run(), kExitOk);
  ASSERT_EQ(host.Snapshots().size(), 1u);
  // Read after the program has ended, so it also shows that neither the third stroke nor the
  // answer "No" changed what F2 wrote.
  const std::vector<uint8_t> saved = ReadBytes(Path() + "newpage.blk");
  ASSERT_EQ(saved.size(), 768u + 4 + 64000);
  EXPECT_EQ(saved[768 + 4 + 10 * 320 + 10], 40) << "the first stroke";
  EXPECT_EQ(saved[768 + 4 + 10 * 320 + 11], 40) << "the second, drawn after the undo copy";
  EXPECT_NE(saved[768 + 4 + 10 * 320 + 12], 40) << "not the third, drawn after F2";
}

TEST_F(PixtorRun, F2OverASmallPictureKeepsItsSizeUntilSomethingIsDrawn) {
  // A 100 x 50 BLK opened in an editing window and saved with F2 before any stroke stays
  // 100 x 50; after a stroke the file is the 320 x 200 screen that shows it.
  {
    PictureFiles pictures;
    Picture small = MakePicture();
    small.width = 100;
    small.height = 50;
    // Fills the 100 * 50 = 5000 pixels in use with one colour, to be recognised after the saves.
    std::fill(small.pixels.begin(), small.pixels.begin() + 5000, uint8_t{77});
    pictures.SaveBlk(dir.File("small.blk"), Palette{}, small);
  }
  editing = Scribble();
  host.Idle(20);
  host.Call([this] { EXPECT_EQ(pixtor->Doc().MainPicture().width, 100); });
  // No Esc is needed first: with a picture named at the start there is no greeting to close.
  host.ClickAt(kEditButton);
  host.KeyNamed("F2");
  host.Idle(20);
  host.Call([this] {
    // Checked during the run, because the second F2 writes over the same file. 5000 pixels rather
    // than 64000 show that the surrounding screen was not saved.
    EXPECT_EQ(ReadBytes(dir.File("small.blk")).size(), 768u + 4 + 5000);
    EXPECT_EQ(pixtor->Doc().SavedFlag(), kSaved);
  });
  host.ClickAt(kDrawButton);
  host.KeyNamed("F2");
  host.Idle(20);
  host.Call([this] {
    const std::vector<uint8_t> saved = ReadBytes(dir.File("small.blk"));
    ASSERT_EQ(saved.size(), 768u + 4 + 64000);
    EXPECT_EQ(saved[768 + 4 + 10 * 320 + 10], 40) << "the stroke";
    // Column 11 of row 10 lies inside the 100 x 50 area, so it must still have the picture's
    // colour.
    EXPECT_EQ(saved[768 + 4 + 10 * 320 + 11], 77) << "the picture";
  });
  // The last F2 came after the last stroke, so nothing is unsaved and Alt-X ends without a
  // question.
  host.KeyNamed("Esc");
  host.KeyNamed("Alt-X");
  EXPECT_EQ(Run({dir.File("small.blk")}), kExitOk);
}

TEST_F(PixtorRun, F3SavesTheBlockWithTheScreensPaletteAndLeavesTheSavedFlag) {
  editing = Scribble();
  host.KeyNamed("Esc");
  host.Idle(20);
  host.Call([this] {
    pixtor->Path() = Path();
    pixtor->Doc().FileName() = "block.blk";
  });
  host.ClickAt(kEditButton);
  host.ClickAt(kDrawButton);
  host.KeyNamed("F3");
  host.Idle(20);
  host.Call([this] {
    EXPECT_EQ(pixtor->Doc().SavedFlag(), kUnsaved);
    // Built inside the run from the live registers, since F3 takes the screen's palette and not
    // the document's.
    std::vector<uint8_t> expected(host.DacRegisters(), host.DacRegisters() + 768);
    // Width and height as 16-bit numbers, low byte first: 20 by 20, hence the 400 pixels that
    // follow and 1172 bytes in total.
    expected.insert(expected.end(), {20, 0, 20, 0});
    expected.insert(expected.end(), 400, pixtor->Tk().TextColour);
    EXPECT_EQ(ReadBytes(Path() + "block.blk"), expected);
  });
  host.KeyNamed("Esc");
  host.KeyNamed("Alt-X");
  // F3 did not count as saving the stroke, so the question has to be answered.
  host.ClickAt(kNoButton);
  EXPECT_EQ(Run(), kExitOk);
}

// The extension of the document's name chooses the format, for the whole screen with F2 and for
// the block with F3.
TEST_F(PixtorRun, F2AndF3SaveAsPngWithAPngName) {
  editing = Scribble();
  host.KeyNamed("Esc");
  host.Idle(20);
  host.Call([this] {
    pixtor->Path() = Path();
    pixtor->Doc().FileName() = "work.png";
  });
  host.ClickAt(kEditButton);
  host.ClickAt(kDrawButton);  // a first stroke
  host.ClickAt(kDrawButton);  // the main picture now holds it
  host.KeyNamed("F2");
  host.Idle(20);
  // Renamed between the two keys, so that the block does not overwrite the picture F2 has just
  // saved.
  host.Call([this] { pixtor->Doc().FileName() = "block.png"; });
  host.KeyNamed("F3");
  host.Idle(20);
  host.Call([this] {
    // Still the flag F2 set: F3 leaves it alone in this direction too.
    EXPECT_EQ(pixtor->Doc().SavedFlag(), kSaved);
    PictureFiles files;
    Palette palette{};
    Picture picture = MakePicture();
    files.LoadPng(Path() + "work.png", palette, picture);
    EXPECT_EQ(files.TakePictureFileError(), PictureFileCode::kOk);
    EXPECT_EQ(picture.width, 320);
    EXPECT_EQ(picture.pixels[10 * 320 + 10], 40) << "the first stroke";
    EXPECT_TRUE(std::equal(palette.begin(), palette.end(), pixtor->Doc().PicturePalette().begin()));
    // The block, with the screen's palette.
    files.LoadPng(Path() + "block.png", palette, picture);
    EXPECT_EQ(files.TakePictureFileError(), PictureFileCode::kOk);
    EXPECT_EQ(picture.width, 20);
    EXPECT_EQ(picture.height, 20);
    EXPECT_TRUE(std::equal(palette.begin(), palette.end(), host.DacRegisters()));
  });
  host.KeyNamed("Esc");
  host.KeyNamed("Alt-X");
  host.ClickAt(kNoButton);
  EXPECT_EQ(Run(), kExitOk);
}

// No editing module is supplied here, so opening the window gives a message, and the program goes
// on after Enter.
TEST_F(PixtorRun, AWindowThatIsNotBuiltSaysSo) {
  host.KeyNamed("Esc");
  host.ClickAt(kBloksButton);
  host.MoveMouse(300, 190);
  host.Idle(20);
  host.Snapshot("not built");
  host.KeyNamed("Enter");
  host.KeyNamed("Alt-X");
  EXPECT_EQ(Run(), kExitOk);
  ASSERT_EQ(host.Snapshots().size(), 1u);
  EXPECT_TRUE(ShowsGolden(host.Snapshots()[0], MessageArea(18, 29), "pixtor_not_built"));
}

TEST_F(PixtorRun, TheOptionsWindowTicksTheWindowsThatMarkTheColour) {
  host.KeyNamed("Esc");
  host.ClickAt(kOptionsButton);
  host.MoveMouse(300, 190);
  host.Idle(20);
  host.Snapshot("options");
  // The window's corner (25, 50) plus offsets inside it, giving (54, 79). The snapshot was taken
  // before this click, so the golden image shows the default ticks.
  host.ClickAt(25 + 3 + 6 + 20, 50 + 20 + 5 + 4);  // "Editor", the first item
  host.ClickAt(300, 190);                          // out of the group
  host.KeyNamed("Esc");
  host.KeyNamed("Alt-X");
  EXPECT_EQ(Run(), kExitOk);
  ASSERT_EQ(host.Snapshots().size(), 1u);
  EXPECT_TRUE(ShowsGolden(host.Snapshots()[0], {25, 50, 117, 81}, "pixtor_options"));
  EditorSettings expected;
  // The click clears this one setting and the rest keep their defaults. Leaving the window with
  // Esc keeps the change, which reaches the file at the end.
  expected.Esetbox = 0;
  const std::string bytes = SettingsFileBytes(expected);
  EXPECT_EQ(ReadBytes(Settings()), std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

TEST_F(PixtorRun, HelpOnHelpWithoutTheHelpFileSaysSoAndTheHelpMenuStays) {
  TempDir data;
  // The font is needed to start at all, so it is the one file copied; the help file is then what
  // is missing.
  std::filesystem::copy_file(std::string(PX_ASSETS_DIR) + "/px.fnt", data.File("px.fnt"));
  host.KeyNamed("Esc");
  host.ClickAt(kHelpButton);
  host.ClickAt(150, 111);  // "Help on help" in the Help menu at (110, 80)
  // The last click was inside the menu's rectangle, so the pointer is moved away before the
  // snapshots.
  host.MoveMouse(300, 190);
  host.Idle(20);
  host.Snapshot("no help");
  host.KeyNamed("Enter");
  host.Idle(20);
  host.Snapshot("help menu");
  host.KeyNamed("Esc");
  host.KeyNamed("Alt-X");
  // Creates the program before Run, so that its data directories can be replaced in time. The
  // steps queued above are unaffected, as they are played only during Run.
  Make();
  pixtor->Tk().DataDirectories = {data.Path().string()};
  EXPECT_EQ(Run(), kExitOk);
  ASSERT_EQ(host.Snapshots().size(), 2u);
  EXPECT_TRUE(ShowsGolden(host.Snapshots()[0], MessageArea(5, 22), "pixtor_no_help"));
  EXPECT_TRUE(ShowsGolden(host.Snapshots()[1], {110, 80, 93, 40}, "pixtor_help_menu"));
}

TEST_F(PixtorRun, TheHelpMenuOpensAboutAndAltXEndsFromThere) {
  host.KeyNamed("Esc");
  host.ClickAt(kHelpButton);
  host.ClickAt(150, 99);  // "About" in the Help menu at (110, 80)
  host.Idle(20);
  // Confirms that About is really open before Alt-X; 80 is also the left edge of the rectangle
  // compared for the greeting.
  host.Call([this] { EXPECT_EQ(*pixtor->Help().AboutRecord().PosX, 80); });
  // One key ends the program through both the About window and the Help menu beneath it.
  host.KeyNamed("Alt-X");
  EXPECT_EQ(Run(), kExitOk);
}

}  // namespace
}  // namespace px::test
