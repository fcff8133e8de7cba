// Whole Pixtor runs where work could be lost or written where the user did not ask: Load and New
// over unsaved work, font work apart from the picture, F2 with a name of another kind, and a file
// named on the command line.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "editing/editing_modules.h"
#include "files/palette_files.h"
#include "files/picture_files.h"
#include "host/pc/cp866.h"
#include "pixtor_script.h"
#include "settings/editor_settings.h"
#include "shell/yes_no_question.h"
#include "support/param_names.h"
#include "support/temp_dir.h"

namespace px::test {
namespace {

// Each test scripts a whole run of the program on a headless host and checks that unsaved pictures
// and fonts survive, and that files change only where expected. Input files go into a temporary
// directory first; then keys, clicks, waits and Call steps are queued. Nothing queued happens
// until Run plays the script, either called directly or through QuitAsks, so program state is
// checked inside Call steps and files are compared after Run. Locals that a step captures by
// reference must live until Run returns.
constexpr ScreenPoint kFontButton{179, 18};
// A cell of the Font editor's grid at its start place (60, 50).
constexpr ScreenPoint kFirstCell{66, 67};
constexpr ScreenPoint kEmptyPlace{200, 38};

// Compared whole with the text F2 puts up, so a change of wording in the program must be made here
// too.
constexpr std::string_view kF2FontOnly = "Name a .fnt file in the File window to save the font";
constexpr std::string_view kF2PictureOnly = "F2 saves pictures: name a .bmp .png .vga or .blk";

// Seeds 1 and 2 differ at every pixel, so a picture that was replaced cannot pass for the old one.
Picture Pattern(uint16_t width, uint16_t height, uint8_t seed) {
  Picture picture = MakePicture();
  picture.width = width;
  picture.height = height;
  for (std::size_t i = 0; i < std::size_t{width} * height; ++i) {
    // Wraps at 256: with seed 1, pixel 37 is 37 * 7 + 1 = 260, stored as 4.
    picture.pixels[i] = static_cast<uint8_t>(i * 7 + seed);
  }
  return picture;
}

// The remainder keeps each value in 0 to 63, the range of a VGA colour component: with seed 2,
// entry 21 is 65 and becomes 1.
Palette PatternPalette(uint8_t seed) {
  Palette palette{};
  for (std::size_t i = 0; i < palette.size(); ++i) {
    palette[i] = static_cast<uint8_t>((i * 3 + seed) % 64);
  }
  return palette;
}

// Two leading bytes of 8, then 2048 bytes: 256 codes of 8 rows, one byte a row. Different seeds
// change the rows but not the two leading bytes.
std::vector<uint8_t> FontFile(uint8_t seed) {
  std::vector<uint8_t> font(2050);
  font[0] = 8;
  font[1] = 8;
  for (std::size_t i = 2; i < font.size(); ++i) font[i] = static_cast<uint8_t>(i * 13 + seed);
  return font;
}

// Compares the sizes first, then just the width * height pixels in use. What either buffer holds
// after them does not count.
bool SamePixels(const Picture& a, const Picture& b) {
  const std::size_t n = std::size_t{a.width} * a.height;
  return a.width == b.width && a.height == b.height &&
         std::equal(a.pixels.begin(), a.pixels.begin() + static_cast<std::ptrdiff_t>(n),
                    b.pixels.begin());
}

// Every file of a directory with its bytes, to show what a run wrote.
std::vector<std::pair<std::string, std::vector<uint8_t>>> Files(const std::filesystem::path& dir) {
  std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    // The ini file is left out, so a run may write it without failing the comparison of before and
    // after.
    if (entry.is_regular_file() && entry.path().filename() != "kelvo.ini") {
      files.emplace_back(entry.path().string(), ReadBytes(entry.path().string()));
    }
  }
  // Directory iteration has no fixed order. Sorting by path lets two listings be compared directly
  // and lets a test rely on a file's index.
  std::sort(files.begin(), files.end());
  return files;
}

class KeepsWork : public PixtorRun {
 protected:
  // Set in the constructor, so the tests that do not call Start() have the editing modules too.
  KeepsWork() { editing = EditingModules(); }

  // Past the About window, with the File window's path at the test's directory.
  void Start() {
    host.KeyNamed("Esc");
    host.Idle(20);
    // Bare names such as "a.blk" are then looked up and saved in the test's own directory.
    host.Call([this] { pixtor->Path() = Path(); });
  }
  void Name(const std::string& name) {
    // Sets the name in the document without typing it in the field. The name is captured by value
    // because the step runs long after the caller's temporary string is gone.
    host.Call([this, name] { pixtor->Doc().FileName() = name; });
  }
  // Alt-X, and whether the quit question came (then "No" ends the program).
  bool QuitAsks(std::vector<std::string> args = {}) {
    // Stays false if the program ends at Alt-X before the check below is reached.
    bool asked = false;
    host.KeyNamed("Alt-X");
    host.Idle(5);
    host.Call([this, &asked] {
      asked = Shows(pixtor->Information());
      // The click is queued from inside the running script, since whether there is a question to
      // answer is known only now.
      if (asked) host.ClickAt(kNoButton);
    });
    // Plays the whole script queued so far, so QuitAsks must come after every other step of a
    // test.
    EXPECT_EQ(Run(std::move(args)), kExitOk);
    return asked;
  }
  // Queued like a key press, so a later check sees only messages that came after this point.
  void ForgetMessage() {
    host.Call([this] { pixtor->Tk().Message.Text.clear(); });
  }
  // Reads at once, not as a step: call it from inside a Call step.
  std::string LastMessage() { return pixtor->Tk().Message.Text; }
  // A window counts as showing while it holds a Background.
  static bool Shows(const Window& window) { return window.Background != nullptr; }
};

// One replacement of unsaved work: which work is at stake, how it is replaced, and the answer
// given.
struct ReplaceCase {
  const char* what;
  const char* name;
  bool font;  // the work at stake is the font image's, else the picture's
  bool load;  // Load, else New
  // "Yes", "No" or "Esc"; the test sends no input for other text.
  const char* answer;
};

// GoogleTest finds this by argument lookup and prints a case as, say, "font New Esc". The answer
// is included because each "what" occurs three times.
void PrintTo(const ReplaceCase& c, std::ostream* out) {
  *out << c.what << " " << c.answer;
}

class ReplacingWork : public KeepsWork, public ::testing::WithParamInterface<ReplaceCase> {};

// Only "No" lets the Load or New go ahead. "Yes" and "Esc" both hold it back and leave the old
// content still marked unsaved, so "Yes" does not save by itself.
TEST_P(ReplacingWork, GoesOnOnlyForNoAndLeavesTheFileWindowOpen) {
  const ReplaceCase& c = GetParam();
  PictureFiles pictures;
  pictures.SaveBlk(dir.File("a.blk"), PatternPalette(1), Pattern(320, 200, 1));
  pictures.SaveBlk(dir.File("b.blk"), PatternPalette(2), Pattern(40, 30, 2));
  WriteBytes(dir.File("e.fnt"), FontFile(1));
  WriteBytes(dir.File("f.fnt"), FontFile(2));
  Start();
  host.ClickAt(kFileButton);
  // Both kinds are loaded in every case, so the one not at stake can be checked as untouched.
  for (const char* name : {"a.blk", "e.fnt"}) {
    Name(name);
    host.ClickAt(kLoadButton);
  }
  // Marks the work unsaved without changing it, so the seed 1 patterns still describe the old
  // content.
  host.Call([&] {
    if (c.font) {
      pixtor->Doc().MarkFontUnsaved();
    } else {
      pixtor->Doc().MarkUnsaved();
    }
  });
  Name(c.name);
  host.ClickAt(c.load ? kLoadButton : kNewButton);
  host.Idle(5);
  host.Call([&] {
    EXPECT_TRUE(Shows(pixtor->Files().UnsavedQuestion().Record())) << "the question shows";
  });
  const std::string_view answer = c.answer;
  if (answer == "Yes") host.ClickAt(kYesButton);
  if (answer == "No") host.ClickAt(kNoButton);
  if (answer == "Esc") host.KeyNamed("Esc");
  host.Idle(5);
  const bool goes_on = answer == "No";
  host.Call([&] {
    EXPECT_FALSE(Shows(pixtor->Files().UnsavedQuestion().Record()));
    EXPECT_TRUE(Shows(pixtor->Files().Record())) << "the File window stays open";
    const Picture& main = pixtor->Doc().MainPicture();
    const std::span<uint8_t> font = pixtor->Doc().FontImage();
    const std::vector<uint8_t> old_font = FontFile(1);
    // The old picture must be gone only when picture work was given up. For "picture New No" the
    // right side is false || false, so a match fails the test; the font line mirrors this.
    EXPECT_EQ(SamePixels(main, Pattern(320, 200, 1)), c.font || !goes_on) << "the picture kept";
    EXPECT_EQ(std::equal(old_font.begin(), old_font.end(), font.begin()), !c.font || !goes_on)
        << "the font kept";
    if (goes_on && !c.font && c.load) {
      EXPECT_TRUE(SamePixels(main, Pattern(40, 30, 2)));
    }
    if (goes_on && c.font && c.load) {
      const std::vector<uint8_t> new_font = FontFile(2);
      EXPECT_TRUE(std::equal(new_font.begin(), new_font.end(), font.begin()));
    }
    // What the user chose to give up is not asked about again at the end.
    EXPECT_EQ(pixtor->Doc().IsAllSaved(), goes_on);
  });
  host.ClickAt(kQuitButton);
  // Answers the quit question in the runs where the work was held back and is still unsaved.
  host.ClickAt(kNoButton);
  EXPECT_EQ(Run(), kExitOk);
}

std::vector<ReplaceCase> ReplaceCases() {
  std::vector<ReplaceCase> cases;
  for (const char* answer : {"Yes", "No", "Esc"}) {
    cases.push_back({"picture Load", "b.blk", false, true, answer});
    cases.push_back({"picture New", "b.blk", false, false, answer});
    cases.push_back({"font Load", "f.fnt", true, true, answer});
    cases.push_back({"font New", "f.fnt", true, false, answer});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Answers, ReplacingWork, ::testing::ValuesIn(ReplaceCases()),
                         PrintedName());

// A palette file replaces no pixels, so loading it over an unsaved picture needs no question and
// must not clear the unsaved mark.
TEST_F(KeepsWork, APaletteLoadAsksNothingAndSavedWorkIsReplacedAtOnce) {
  PictureFiles pictures;
  PaletteFiles palettes;
  pictures.SaveBlk(dir.File("b.blk"), PatternPalette(2), Pattern(40, 30, 2));
  palettes.SavePal(dir.File("p.pal"), PatternPalette(3));
  Start();
  host.Call([this] { pixtor->Doc().MarkUnsaved(); });
  host.ClickAt(kFileButton);
  Name("p.pal");
  host.ClickAt(kLoadButton);
  host.Idle(5);
  host.Call([this] {
    EXPECT_FALSE(Shows(pixtor->Files().UnsavedQuestion().Record()));
    EXPECT_EQ(pixtor->Doc().PicturePalette(), PatternPalette(3));
    EXPECT_FALSE(pixtor->Doc().IsSaved()) << "the picture's work is still there, unsaved";
    pixtor->Doc().MarkSaved();
  });
  // Nothing unsaved: a picture Load goes ahead without a question.
  Name("b.blk");
  host.ClickAt(kLoadButton);
  host.Idle(5);
  host.Call([this] {
    EXPECT_FALSE(Shows(pixtor->Files().UnsavedQuestion().Record()));
    EXPECT_TRUE(SamePixels(pixtor->Doc().MainPicture(), Pattern(40, 30, 2)));
  });
  host.ClickAt(kQuitButton);
  EXPECT_FALSE(QuitAsks());
}

TEST_F(KeepsWork, ClosingTheFileWindowShowsThePictureALoadOrNewMade) {
  PictureFiles pictures;
  pictures.SaveBlk(dir.File("b.blk"), PatternPalette(2), Pattern(320, 200, 2));
  Start();
  host.ClickAt(kFileButton);
  Name("b.blk");
  host.ClickAt(kLoadButton);
  host.KeyNamed("Esc");
  host.Idle(20);
  const Picture loaded = Pattern(320, 200, 2);
  host.Call([&] {
    // Below the menu bar the screen shows the loaded picture, not the blank one from before.
    for (int y = 30; y < 200; ++y) {
      for (int x = 0; x < 320; ++x) {
        const std::size_t i = static_cast<std::size_t>(y * 320 + x);
        // ASSERT leaves just this lambda, so one wrong pixel is reported instead of up to 54400,
        // and the script goes on.
        ASSERT_EQ(host.ScreenMemory()[i], loaded.pixels[i]) << x << "," << y;
      }
    }
  });
  host.ClickAt(kFileButton);
  host.ClickAt(kNewButton);
  host.KeyNamed("Esc");
  host.Idle(20);
  host.Call([&] {
    const uint8_t text = pixtor->Tk().TextColour;
    // Skips 30 rows of 320, or 9600 bytes, and leaves the 54400 pixels of rows 30 to 199. A new
    // picture fills them with the text colour.
    const auto screen = std::span(host.ScreenMemory(), 64000).subspan(30 * 320);
    EXPECT_TRUE(std::all_of(screen.begin(), screen.end(), [text](uint8_t p) { return p == text; }));
  });
  EXPECT_FALSE(QuitAsks());
}

// One way to leave the Font editor: the name F2 meets, and what should be said, written and asked.
struct FontF2Case {
  const char* what;
  const char* name;
  bool edit;
  std::string_view message;  // what F2 says, if anything
  bool font_written;
  bool asks;
};

void PrintTo(const FontF2Case& c, std::ostream* out) {
  *out << c.what;
}

class FontWork : public KeepsWork, public ::testing::WithParamInterface<FontF2Case> {};

TEST_P(FontWork, IsSavedOnlyAsAFontAndAskedAboutAtTheEnd) {
  const FontF2Case& c = GetParam();
  WriteBytes(dir.File("f.fnt"), FontFile(1));
  PaletteFiles palettes;
  palettes.SavePal(dir.File("f.pal"), PatternPalette(1));
  // Holds the bytes as well as the names, so a new file and an overwritten one both show up.
  const auto before = Files(dir.Path());
  Start();
  host.ClickAt(kFileButton);
  Name("f.fnt");
  host.ClickAt(kLoadButton);
  // Renamed after the Load, so F2 meets this name while the font of f.fnt is in memory.
  Name(c.name);
  host.KeyNamed("Esc");
  host.ClickAt(kFontButton);
  ForgetMessage();
  if (c.edit) {
    host.ClickAt(kFirstCell);  // code 0, cell (0, 0)
    host.KeyNamed("F2");
    host.Idle(15);
    host.Call([&] { EXPECT_EQ(LastMessage(), c.message); });
    // A message takes one Esc of its own, before the two that end the grid and the window.
    if (!c.message.empty()) host.KeyNamed("Esc");
  }
  // The grid keeps the keyboard after a click: the first Esc ends it, the second the window.
  host.KeyNamed("Esc");
  host.KeyNamed("Esc");
  host.Idle(5);
  host.Call([&] { EXPECT_TRUE(pixtor->Doc().IsSaved()) << "the picture did not change"; });
  EXPECT_EQ(QuitAsks(), c.asks);

  auto expected = before;
  if (c.font_written) {
    std::vector<uint8_t> font = FontFile(1);
    // Byte 2 is the top row of code 0 and 0x80 its leftmost cell: the click turns 27 into 155.
    font[2] ^= 0x80;
    expected[0].second = font;  // f.fnt sorts first
  }
  EXPECT_EQ(Files(dir.Path()), expected) << "nothing but the font is written, and only as .fnt";
}

INSTANTIATE_TEST_SUITE_P(
    Names, FontWork,
    ::testing::Values(FontF2Case{"an FNT name", "f.fnt", true, {}, true, false},
                      FontF2Case{"a picture name", "newpage.blk", true, kF2FontOnly, false, true},
                      FontF2Case{"a palette name", "f.pal", true, kF2FontOnly, false, true},
                      FontF2Case{"no edit and no F2", "newpage.blk", false, {}, false, false}),
    PrintedName());

// The Load leaves a.pal as the current name. F2 in the Editor must refuse it rather than write a
// picture over the palette.
TEST_F(KeepsWork, F2InAPictureWindowWritesOnlyAPictureFile) {
  PaletteFiles palettes;
  palettes.SavePal(dir.File("a.pal"), PatternPalette(1));
  const auto before = Files(dir.Path());
  Start();
  host.ClickAt(kFileButton);
  Name("a.pal");
  host.ClickAt(kLoadButton);
  host.KeyNamed("Esc");
  host.ClickAt(kEditButton);
  ForgetMessage();
  host.KeyNamed("F2");
  host.Idle(15);
  host.Call([this] { EXPECT_EQ(LastMessage(), kF2PictureOnly); });
  // The first Esc closes the message, the second the Editor.
  host.KeyNamed("Esc");
  host.KeyNamed("Esc");
  EXPECT_FALSE(QuitAsks());
  EXPECT_EQ(Files(dir.Path()), before);
}

TEST_F(KeepsWork, APictureNamedAtStartIsSavedWhereItCameFrom) {
  std::filesystem::create_directory(dir.Path() / "blocks");
  EditorSettings settings;
  // Points the BLK directory away from the picture's own, so a save that followed the setting
  // would land in "blocks".
  settings.BLKPath = Path() + "blocks/";
  ASSERT_EQ(WriteSettings(settings, Settings()), 0);
  PictureFiles pictures;
  const Palette palette = PatternPalette(1);
  pictures.SaveBmp(dir.File("pic.bmp"), palette, Pattern(320, 200, 1));
  // Start() is not used here: it would set the path that this test checks.
  host.Idle(20);
  host.Call([this] {
    EXPECT_EQ(pixtor->Path(), Path());
    EXPECT_EQ(pixtor->Doc().FileName(), "pic.bmp");
    EXPECT_EQ(pixtor->FileTable().ItemText(1), "") << "the list shows the BLK directory";
    // A change the Editor shows and F2 writes.
    pixtor->Doc().MainPicture().pixels[0] = 200;
  });
  host.ClickAt(kEditButton);
  host.KeyNamed("F2");
  host.KeyNamed("Esc");
  // No answer is queued for a quit question, as F2 has just saved the change.
  host.KeyNamed("Alt-X");
  EXPECT_EQ(Run({dir.File("pic.bmp")}), kExitOk);
  Picture expected = Pattern(320, 200, 1);
  expected.pixels[0] = 200;
  Palette read_palette{};
  Picture read = MakePicture();
  pictures.LoadBmp(dir.File("pic.bmp"), read_palette, read);
  EXPECT_TRUE(SamePixels(read, expected)) << "F2 wrote the picture where it was loaded from";
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path() / "blocks"));
}

TEST_F(KeepsWork, TheDefaultNameOnTheCommandLineLoadsAFileOfThatName) {
  const std::filesystem::path before = std::filesystem::current_path();
  // The bare name on the command line is resolved against the current directory. That is shared by
  // the whole process, so it is put back at the end.
  std::filesystem::current_path(dir.Path());
  PictureFiles pictures;
  pictures.SaveBlk("newpage.blk", PatternPalette(1), Pattern(100, 50, 1));
  const std::vector<uint8_t> file = ReadBytes("newpage.blk");
  host.Idle(20);
  host.Call([this] {
    EXPECT_EQ(pixtor->Help().AboutRecord().Background, nullptr) << "no About window";
    EXPECT_TRUE(SamePixels(pixtor->Doc().MainPicture(), Pattern(100, 50, 1)));
    // The argument has no directory part, so the path stays empty.
    EXPECT_EQ(pixtor->Path(), "");
  });
  host.KeyNamed("Alt-X");
  EXPECT_EQ(Run({"newpage.blk"}), kExitOk);
  EXPECT_EQ(ReadBytes("newpage.blk"), file);
  std::filesystem::current_path(before);
}

}  // namespace
}  // namespace px::test
